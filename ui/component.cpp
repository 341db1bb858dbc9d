/*
 * Implements the Windows-1252 text comparison used for sorting and lookup, and the StringList that
 * list boxes, combo boxes and memos keep their entries in. CompareText turns each string into
 * three integer key vectors (base letters, accents, case) and compares them level by level. So a
 * difference in letters outweighs any difference in accents, and a difference in accents outweighs
 * any difference in case. Every StringList mutator ends by calling Changed, which passes Reset or
 * Edit to the owner's callback. Sorted lists place or re-sort their entries with CompareText so
 * that they stay in its order.
 */
#include "ui/component.h"

#include <algorithm>

namespace qz::ui {

Component::Component(std::string name, Form* owner) : name_(std::move(name)), owner_(owner) {}

Component::~Component() = default;

namespace {

// Casting to unsigned makes bytes above 0x7F compare as 128..255 rather than as negative values
// where char is signed.
unsigned char U(char c) { return static_cast<unsigned char>(c); }

bool IstGross(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F) return true;
    return c >= 0xC0 && c <= 0xDE && c != 0xD7;
}

// Lowers exactly the bytes that IstGross reports as upper case and returns every other byte
// unchanged, so applying it to lower-case text changes nothing.
unsigned char Klein(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

// Base letters of a lower-case character (empty when it is no letter).
std::string_view Grundbuchstaben(unsigned char c) {
    // substr yields a one-character view into this static literal, so the returned view stays
    // valid after the call, as the literal returns below do.
    static constexpr std::string_view kAbc = "abcdefghijklmnopqrstuvwxyz";
    if (c >= 'a' && c <= 'z') return kAbc.substr(c - 'a', 1);
    switch (c) {
        case 0x9A: return "s";
        case 0x9C: return "oe";
        case 0x9E: return "z";
        case 0xFF: case 0xFD: return "y";
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return "a";
        case 0xE6: return "ae";
        case 0xE7: return "c";
        case 0xE8: case 0xE9: case 0xEA: case 0xEB: return "e";
        case 0xEC: case 0xED: case 0xEE: case 0xEF: return "i";
        case 0xF0: return "d";
        case 0xF1: return "n";
        case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: case 0xF8: return "o";
        case 0xF9: case 0xFA: case 0xFB: case 0xFC: return "u";
        case 0xFE: return "th";
        case 0xDF: return "ss";
        default: return "";
    }
}

struct Schluessel {
    std::vector<int> primaer;   // base letters, digits, symbols
    std::vector<int> sekundaer; // accents
    std::vector<int> tertiaer;  // case
};

// Each byte adds one secondary and one tertiary entry, but one primary entry per base letter, so a
// two-letter base lengthens only the primary key. Symbols keep their raw byte (0..255), digits
// become 300..309 and letters 400..425, so symbols sort before digits and digits before letters.
// Example: "B" and "b" both give primary {401} and secondary {0}, but tertiary {1} versus {0}, so
// "b" sorts first. A letter above 0x7F whose base is 'a' gets primary 400 like 'a' but a non-zero
// secondary, so it falls after "a" and before "b" (401).
Schluessel Sortierschluessel(std::string_view text) {
    Schluessel s;
    for (char ch : text) {
        const unsigned char c = U(ch);
        const unsigned char k = Klein(c);
        const std::string_view basis = Grundbuchstaben(k);
        if (!basis.empty()) {
            for (char b : basis) s.primaer.push_back(400 + (b - 'a'));
            s.sekundaer.push_back(k < 0x80 ? 0 : k);
        } else if (c >= '0' && c <= '9') {
            s.primaer.push_back(300 + (c - '0'));
            s.sekundaer.push_back(0);
        } else {
            s.primaer.push_back(c);  // symbols and punctuation before digits and letters
            s.sekundaer.push_back(0);
        }
        s.tertiaer.push_back(IstGross(c) ? 1 : 0);
    }
    return s;
}

// A vector that is a prefix of the other sorts first, so "ab" comes before "abc".
int Vergleich(const std::vector<int>& a, const std::vector<int>& b) {
    const auto r = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const Schluessel sa = Sortierschluessel(a);
    const Schluessel sb = Sortierschluessel(b);
    if (int r = Vergleich(sa.primaer, sb.primaer)) return r;
    if (int r = Vergleich(sa.sekundaer, sb.sekundaer)) return r;
    return Vergleich(sa.tertiaer, sb.tertiaer);
}

// Compares byte by byte after Klein, so it folds case but not accents. Strings of different byte
// length never match, even when CompareText's primary keys would.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(U(a[i])) != Klein(U(b[i]))) return false;
    }
    return true;
}

// StringList -------------------------------------------------------------

int StringList::Add(const std::string& text) {
    // upper_bound places the new text after every entry that compares equal, so equal strings keep
    // their insertion order. Unsorted lists append. The returned index is the position at the
    // moment of insertion.
    int index = Count();
    if (sorted_) {
        auto pos = std::upper_bound(items_.begin(), items_.end(), text,
                                    [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
        index = static_cast<int>(pos - items_.begin());
    }
    items_.insert(items_.begin() + index, text);
    Changed();
    return index;
}

void StringList::Insert(int index, const std::string& text) {
    // A sorted list ignores index and places the text through Add, so index is not validated in
    // that case.
    if (sorted_) {
        Add(text);
        return;
    }
    // Valid positions are 0..Count(); Count() appends.
    if (index < 0 || index > Count()) throw std::out_of_range("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, text);
    Changed();
}

void StringList::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
    items_.erase(items_.begin() + index);
    Changed();
}

void StringList::Set(int index, const std::string& text) {
    if (index < 0 || index >= Count()) throw std::out_of_range("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
    items_[static_cast<std::size_t>(index)] = text;
    // The whole list is re-sorted after the replacement, so the new text may no longer be at
    // index.
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    }
    Changed();
}

void StringList::Clear() {
    items_.clear();
    // Reset is sent even when the list was already empty.
    Changed(Change::Reset);
}

void StringList::Assign(std::vector<std::string> items) {
    items_ = std::move(items);
    // The entries are sorted before the single Reset notification, so the callback sees the final
    // order.
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    }
    Changed(Change::Reset);
}

int StringList::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameText(items_[static_cast<std::size_t>(i)], text)) return i;
    }
    return -1;
}

int StringList::IndexOfExact(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)] == text) return i;
    }
    return -1;
}

std::string StringList::Text() const {
    // An empty list gives an empty string; the single entry "x" gives "x\r\n".
    std::string r;
    for (const auto& s : items_) {
        r += s;
        r += "\r\n";
    }
    return r;
}

void StringList::SetText(std::string_view text) {
    std::vector<std::string> zeilen;
    std::string zeile;
    // offen records whether characters followed the last line end, so trailing text without a line
    // end still becomes a line. Example: "a\n\nb\r\n" gives a, an empty line and b.
    bool offen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            offen = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            zeile += c;
            offen = true;
        }
    }
    if (offen) zeilen.push_back(zeile);
    Assign(std::move(zeilen));
}

void StringList::SetSorted(bool sorted) {
    // Turning sorting off keeps the current order and sends nothing. Turning it on re-sorts and
    // always sends Edit.
    if (sorted_ == sorted) return;
    sorted_ = sorted;
    if (sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
        Changed();
    }
}

}  // namespace qz::ui
