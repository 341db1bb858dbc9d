/*
 * Three visitors over a raw record buffer share the method names Int32, Bool, Real and Text.
 * Schreiber stores values, Leser loads them back, and Pruefer only checks bytes. A record type's
 * field list calls these methods with an offset, plus a capacity n for texts, so the same list
 * drives every visitor. The array overloads place element i at a fixed stride: 4 bytes for int32,
 * 1 for bool, 6 for Real48, and n + 1 for text (a length byte followed by n characters). Schreiber
 * and Leser never check offsets against the buffer size, so the buffer must hold every listed
 * field.
 */
#pragma once
// Field visitors of the record codecs: a record type lists its fields once
// (offset, type, capacity), and the same list serves for writing and reading.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/fields.h"
#include "core/real48.h"

namespace qz::feldcodec {

class Schreiber {
public:
    // The buffer is only pointed to, not owned, and it must outlive the Schreiber.
    explicit Schreiber(std::uint8_t* satz) : p_(satz) {}
    void Int32(std::size_t o, std::int32_t w) { SchreibInt32(p_, o, w); }
    void Bool(std::size_t o, bool w) { SchreibBool(p_, o, w); }
    // Copies the Real48's stored bytes unchanged to offset o.
    void Real(std::size_t o, const Real48& w) {
        const Real48Bytes b = w.Bytes();
        std::memcpy(p_ + o, b.data(), b.size());
    }
    void Text(std::size_t o, std::size_t n, const std::string& w) { SchreibString(p_, o, n, w); }

    template <std::size_t N>
    void Int32(std::size_t o, const std::array<std::int32_t, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Int32(o + 4 * i, a[i]);
    }
    template <std::size_t N>
    void Bool(std::size_t o, const std::array<bool, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Bool(o + i, a[i]);
    }
    template <std::size_t N>
    void Real(std::size_t o, const std::array<Real48, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Real(o + 6 * i, a[i]);
    }
    template <std::size_t N>
    void Text(std::size_t o, std::size_t n, const std::array<std::string, N>& a) {
        // Example: n = 20 at offset 100 puts the elements at 100, 121 and 142.
        for (std::size_t i = 0; i < N; ++i) Text(o + (n + 1) * i, n, a[i]);
    }

private:
    std::uint8_t* p_;
};

class Leser {
public:
    explicit Leser(const std::uint8_t* satz) : p_(satz) {}
    void Int32(std::size_t o, std::int32_t& w) { w = LiesInt32(p_, o); }
    void Bool(std::size_t o, bool& w) { w = LiesBool(p_, o); }
    // The stored bytes as they are: a decoded record encodes to the same bytes.
    void Real(std::size_t o, Real48& w) { w = Real48::AusBytes(p_ + o); }
    // Byte o holds the length and the characters start at o + 1. Example: n = 10 with a length
    // byte of 200 reads 10 characters.
    void Text(std::size_t o, std::size_t n, std::string& w) {
        // A damaged length byte never reads beyond the field.
        w.assign(reinterpret_cast<const char*>(p_ + o + 1), p_[o] < n ? p_[o] : n);
    }

    template <std::size_t N>
    void Int32(std::size_t o, std::array<std::int32_t, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Int32(o + 4 * i, a[i]);
    }
    template <std::size_t N>
    void Bool(std::size_t o, std::array<bool, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Bool(o + i, a[i]);
    }
    template <std::size_t N>
    void Real(std::size_t o, std::array<Real48, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Real(o + 6 * i, a[i]);
    }
    template <std::size_t N>
    void Text(std::size_t o, std::size_t n, std::array<std::string, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Text(o + (n + 1) * i, n, a[i]);
    }

private:
    const std::uint8_t* p_;
};

}  // namespace qz::feldcodec

namespace qz::feldcodec {

// Checks the text lengths and Booleans of the fields lying wholly within the
// first `laenge` bytes.
class Pruefer {
public:
    // `laenge` may be shorter than the record, so a shorter stored record can be checked; fields
    // that reach past it are left unchecked.
    Pruefer(const std::uint8_t* satz, std::size_t laenge) : p_(satz), laenge_(laenge) {}
    bool Gueltig() const { return gueltig_; }

    // Int32 and Real fields accept any bytes, so nothing is checked for them.
    template <class T>
    void Int32(std::size_t, const T&) {}
    template <class T>
    void Real(std::size_t, const T&) {}
    void Bool(std::size_t o, bool) { BoolPruefen(o); }
    template <std::size_t N>
    void Bool(std::size_t o, const std::array<bool, N>&) {
        for (std::size_t i = 0; i < N; ++i) BoolPruefen(o + i);
    }
    void Text(std::size_t o, std::size_t n, const std::string&) { TextPruefen(o, n); }
    template <std::size_t N>
    void Text(std::size_t o, std::size_t n, const std::array<std::string, N>&) {
        for (std::size_t i = 0; i < N; ++i) TextPruefen(o + (n + 1) * i, n);
    }

private:
    void BoolPruefen(std::size_t o) {
        // Any byte other than 0 or 1 marks the record invalid; bytes at or beyond `laenge` are
        // skipped.
        if (o < laenge_ && p_[o] > 1) gueltig_ = false;
    }
    void TextPruefen(std::size_t o, std::size_t n) {
        // A text is checked only when its whole field lies within `laenge`. Example: n = 20 at o =
        // 100 needs a `laenge` of at least 121.
        if (o + n + 1 <= laenge_ && p_[o] > n) gueltig_ = false;
    }
    const std::uint8_t* p_;
    std::size_t laenge_;
    // Once false, it stays false, so Gueltig reports on the whole field list after it has run.
    bool gueltig_ = true;
};

}  // namespace qz::feldcodec
