#pragma once
// Colours, fonts and rectangles of the window toolkit and the canvases.
#include <cstdint>
#include <string>

namespace qz::ui {

// A colour as the program writes it: 0x00BBGGRR (so $5BFFFF is a light
// yellow). Values with the top byte 0xFF are the desktop's system colours.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RotAnteil(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GruenAnteil(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlauAnteil(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr bool IstSystemfarbe(Color c) { return (c & 0xFF000000u) == 0xFF000000u; }

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;
// System colours: the background of input fields, of buttons and windows,
// and the text colours that go with them.
inline constexpr Color clWindow = 0xFF000005;
inline constexpr Color clWindowText = 0xFF000008;
inline constexpr Color clBtnFace = 0xFF00000F;
inline constexpr Color clBtnText = 0xFF000012;
inline constexpr Color clHighlight = 0xFF00000D;
inline constexpr Color clGrayText = 0xFF000011;

struct Font {
    std::string name = "Arial";
    int size = 8;    // points
    int height = 0;  // in the units of the canvas; when > 0 it counts instead of size
    Color color = clWindowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool fixedPitch = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// Position and size of a control in pixels, relative to its parent's client
// area (a form's client area for controls placed directly on the form).
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// A rectangle by its edges (right and bottom exclusive).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qz::ui
