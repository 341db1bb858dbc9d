/*
 * Converts text between UTF-8 and Windows-1252. Decoding builds each code point from its lead and
 * continuation bytes. It replaces truncated, overlong or out-of-range sequences with one '?', then
 * maps the code point through the Latin-1 ranges or the C1 table. Encoding goes back through the
 * same table and a UTF-8 writer of up to three bytes.
 */
#include "core/cp1252.h"

#include <cstdint>

namespace qz {

namespace {

// Unicode code points of 0x80..0x9F; the five unassigned codes stand for the
// control characters of the same number.
constexpr char16_t kC1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char ZuCp1252(char32_t cp) {
    // Below 0x80 and from 0xA0 to 0xFF the code points equal the Windows-1252 bytes.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        // The unassigned entries hold their own number, so U+0081 maps back to byte 0x81.
        if (kC1[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Called only with table entries or 0xA0..0xFF, all below U+10000, so three bytes suffice.
void Utf8Anhaengen(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Utf8ZuCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<std::uint8_t>(utf8[i]);
        int folge = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, and becomes '?'.
            folge = 1, cp = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            folge = 2, cp = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            folge = 3, cp = c & 0x07, minimum = 0x10000;
        } else {
            out += '?';  // stray continuation or invalid lead byte
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool gut = true;
        for (int k = 0; k < folge; ++k, ++j) {
            // The failing byte is not consumed: the loop breaks before advancing j, so that byte
            // is decoded on its own next.
            if (j >= utf8.size() || (static_cast<std::uint8_t>(utf8[j]) & 0xC0) != 0x80) {
                gut = false;
                break;
            }
            cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[j]) & 0x3F);
        }
        if (!gut || cp < minimum || cp > 0x10FFFF) {
            out += '?';
            // Skips the lead and any continuation bytes read, and always at least one byte, so the
            // loop advances.
            i = j > i + 1 ? j : i + 1;
            continue;
        }
        out += ZuCp1252(cp);
        i = j;
    }
    return out;
}

std::string Cp1252ZuUtf8(std::string_view text) {
    std::string out;
    // Bytes from 0x80 need two or three UTF-8 bytes, hence the extra quarter reserved.
    out.reserve(text.size() + text.size() / 4);
    for (const char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c < 0xA0) {
            Utf8Anhaengen(out, kC1[c - 0x80]);
        } else {
            Utf8Anhaengen(out, c);
        }
    }
    return out;
}

}  // namespace qz
