#pragma once
// The structure of a picture file, walked without decoding a pixel: the
// formats the program shows (BMP, PNG, JPEG, GIF and icons), each with the
// size its header states and everything in it that makes a decoder work
// beyond that size. A decoder's memory for the pixels is bounded by the
// size it allocates; its time is not, nor is what it allocates for a length
// the file states. A GIF frame far larger than the picture, LZW or deflate
// data that unpacks to far more than the picture holds, a JPEG of countless
// scans each cost seconds in a file of a few kilobytes; a PNG of 46 bytes
// whose text chunk states 2 GB has the decoder allocate and fill them before
// it finds the file ends; megabytes of metadata cost seconds at every draw.
// The walk costs time in proportion to the file's bytes and finds all of
// these, so a picture is decoded only when it costs no more than a
// page-sized picture of its kind.
#include <cstddef>
#include <cstdint>
#include <span>

namespace qz::ui {

enum class Bildformat { Unbekannt, Bmp, Png, Jpeg, Gif, Ico };

enum class Bildbefund {
    // None of the formats the walk knows.
    Unbekannt,
    // The size is stated and within a printed page, and the structure holds
    // nothing larger than it.
    Gueltig,
    // The stated size is impossible or larger than a printed page.
    GroesseUnzulaessig,
    // Cut, garbled, or something in it reaches beyond the stated size: a
    // chunk, segment or block whose stated length runs past the end of the
    // file, a frame beyond the picture, data that unpacks to more than the
    // picture holds, more scans than an encoder writes, more metadata than
    // kBildBeiwerkGrenze, an icon whose picture is not the one its
    // directory states.
    Unlesbar,
};

struct Bildaufbau {
    Bildformat format = Bildformat::Unbekannt;
    Bildbefund befund = Bildbefund::Unbekannt;
    // The stated size (valid with Gueltig): what the decoder makes of it.
    int breite = 0;
    int hoehe = 0;
};

// The size from the first kBildkopfLaenge bytes of a BMP or PNG file,
// without walking the rest: Unbekannt for fewer bytes or another format.
inline constexpr std::size_t kBildkopfLaenge = 26;
Bildaufbau BildkopfLesen(std::span<const std::uint8_t> kopf);

// The whole file walked.
Bildaufbau BildaufbauLesen(std::span<const std::uint8_t> daten);

// The most scans a JPEG may have. Each scan passes over every 8x8 block of
// its components (about a millisecond on a page) and may take a dozen bytes;
// encoders write one scan, or up to 18 when progressive.
inline constexpr int kJpegHoechstScans = 32;
// The most application and comment segments a JPEG may have (its metadata:
// a few, a colour profile in pieces up to 255). The decoder's list of them
// costs time with the square of their number: 40,000 empty ones, 160 KB,
// take seconds.
inline constexpr int kJpegHoechstZusaetze = 1024;

// The most bytes of metadata a picture file may hold, counted over the whole
// file: a PNG's ancillary chunks (text, colour profile and the rest, with
// their length, type and check sum), a JPEG's application and comment
// segments (with their markers), a GIF's extensions other than the one that
// says how a frame is shown (with their sub-blocks' lengths). The same bound
// holds for what a PNG's compressed text and colour profile unpack to. A
// decoder reads each of them into memory and hands it on, in time with its
// bytes: 60 MB of text under a logo of 16 x 16 take seconds at every draw.
// A logo or a form page has a few kilobytes of it, a photo's colour profile
// up to some hundred, the print profile an image editor embeds in a CMYK
// picture over half a megabyte.
inline constexpr std::uint64_t kBildBeiwerkGrenze = std::uint64_t{1} << 20;

}  // namespace qz::ui
