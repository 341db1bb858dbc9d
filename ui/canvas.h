#pragma once
// Canvases: the printer page (tenths of a millimetre, origin top-left, y
// growing downwards) and pictures (pixels). The program draws text with a
// font, pictures in their own size or stretched, and filled rectangles.
// A picture records what is drawn on it, so the front end can show it and
// tests can read it; the printer is a service with a real implementation in
// the front end and a recording one for tests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fields.h"
#include "ui/bildrahmen.h"
#include "ui/dialogs.h"
#include "ui/graphics.h"

namespace qz::ui {

class Picture;

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetFont(const Font& font) = 0;
    virtual const Font& GetFont() const = 0;
    // Colour of the background behind text and of FillRect.
    virtual void SetBrushColor(Color color) = 0;
    // Text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    // A picture at (x, y), one picture pixel per unit.
    virtual void Draw(int x, int y, const Picture& picture) = 0;
    virtual void StretchDraw(const Rect& rect, const Picture& picture) = 0;
    virtual void FillRect(const Rect& rect) = 0;
};

// One call on a canvas, as recorded.
struct CanvasCall {
    enum class Kind {
        SetFont,
        SetBrushColor,
        TextOut,
        Draw,
        StretchDraw,
        FillRect,
        // printer only
        BeginDoc,
        NewPage,
        EndDoc,
        Abort,
        Select,
    };
    CanvasCall(Kind k) : kind(k) {}  // NOLINT: a call is made from its kind
    Kind kind;
    int x = 0;
    int y = 0;
    Rect rect;
    std::string text;  // TextOut: the text; BeginDoc: the job title; Select: the printer
    Font font;         // SetFont and TextOut: the font in effect
    Color color = clWhite;
    std::shared_ptr<const Picture> picture;  // Draw, StretchDraw: a copy
    int copies = 0;                          // Select
};

// The recording and the measuring shared by pictures and the recording
// printer. Text is measured as if every character were 0.6 of the font
// height wide (the front end measures real fonts).
class CallRecorder {
public:
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    void SetBrushColor(Color color);
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    void Draw(int x, int y, const Picture& picture);
    void StretchDraw(const Rect& rect, const Picture& picture);
    void FillRect(const Rect& rect);
    void Record(CanvasCall call) { calls_.push_back(std::move(call)); }
    const std::vector<CanvasCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // Height in units of a font: its height, or its size in points at
    // `unitsPerInch`.
    static int FontHeight(const Font& font, int unitsPerInch);
    int unitsPerInch = 96;

private:
    Font font_;
    std::vector<CanvasCall> calls_;
};

// Plays recorded calls onto another canvas (the drawing calls only).
void Replay(const std::vector<CanvasCall>& calls, Canvas& target);

// A picture is never larger than a printed page: A4 at 300 dpi, upright or
// across. A file whose header says more (or nothing, or a negative width)
// is no picture the program shows or prints.
inline constexpr int kBildHoechstBreite = 2480;
inline constexpr int kBildHoechstHoehe = 3508;
bool BildGroesseZulaessig(std::int64_t breite, std::int64_t hoehe);
// The largest picture file read: a page-sized bitmap of 32 bits a pixel
// with ample room for its header and palette.
inline constexpr std::size_t kBildDateiGrenze = std::size_t{64} << 20;

// The decode check of picture files, a service of the front end (which holds
// the decoders): whether the bytes of a file decode to a picture of at most a
// printed page, and its size as decoded. Until the front end or a test
// installs one there is none, and a file is taken by its header alone.
class Bildpruefung {
public:
    virtual ~Bildpruefung() = default;
    // True when `daten`, walked as a picture of `format` (ui/bildrahmen.h),
    // decode to a picture within kBildHoechstBreite x kBildHoechstHoehe
    // (either way up); `breite` and `hoehe` then receive its decoded size.
    virtual bool Pruefen(const Bytes& daten, Bildformat format, int& breite, int& hoehe) = 0;
};

// The check in use, or none (nullptr). The caller keeps ownership.
Bildpruefung* InstallierteBildpruefung();
void BildpruefungSetzen(Bildpruefung* pruefung);

// A bitmap: loaded from a file (or blank of a size) plus what was drawn on
// it, in pixels.
class Picture : public Canvas {
public:
    Picture() = default;
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    // Takes the file as the picture: it is read once, through the checked
    // open, and the bytes read are what is shown and printed (the front end
    // decodes them; nothing opens the file by name again). A missing file, a
    // link, pipe or device at its name, a file larger than kBildDateiGrenze,
    // a stated size that is impossible or larger than a printed page, and a
    // structure that is cut or reaches beyond its stated size (walked
    // before any decoding, ui/bildrahmen.h) raise EInOutError naming the
    // file. With a decode check installed, the bytes must also decode to at
    // most a printed page, whatever their format and whatever a header says
    // (else EInOutError naming the file), and the size is the decoded one.
    // Without a check the size is the stated one (BMP, PNG, JPEG, GIF,
    // icons), and a file of another format has size 0 and is a picture only
    // when it decodes when shown. After a refusal the picture is cleared: it
    // counts as no picture. Drawing is cleared.
    void LoadFromFile(const std::string& file);
    // A blank white picture of a size (drawing cleared).
    void SetSize(int width, int height);
    // No picture at all.
    void Clear();
    bool Empty() const { return !data_ && width_ == 0 && height_ == 0 && recorder_.Calls().empty(); }
    // The name the picture was loaded from (for messages and recordings
    // only) and the bytes read from it (none for a blank picture).
    const std::string& FileName() const { return file_; }
    const std::shared_ptr<const Bytes>& Data() const { return data_; }
    // The format the bytes were walked as at load (Unbekannt: none the walk
    // knows, or no bytes).
    Bildformat Format() const { return format_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<CanvasCall>& Calls() const { return recorder_.Calls(); }

    void SetFont(const Font& font) override;
    const Font& GetFont() const override { return recorder_.GetFont(); }
    void SetBrushColor(Color color) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override { return recorder_.TextWidth(text); }
    int TextHeight(const std::string& text) override { return recorder_.TextHeight(text); }
    void Draw(int x, int y, const Picture& picture) override;
    void StretchDraw(const Rect& rect, const Picture& picture) override;
    void FillRect(const Rect& rect) override;

    // Told about every change (the image control passes it on).
    std::function<void()> onChange;

private:
    void Changed() {
        if (onChange) onChange();
    }
    std::string file_;
    std::shared_ptr<const Bytes> data_;
    Bildformat format_ = Bildformat::Unbekannt;
    int width_ = 0;
    int height_ = 0;
    CallRecorder recorder_;
};

// Width and height of a BMP or PNG file from its header; false when the
// file cannot be read, has another format, or dimensions that are
// impossible or larger than a printed page.
bool PictureFileSize(const std::string& file, int& width, int& height);

}  // namespace qz::ui

namespace qz {

// The printer: a canvas in tenths of a millimetre over the printable area
// of the page, origin top-left.
class Printer : public ui::Canvas {
public:
    // Takes the printer and copy count chosen in the print dialog.
    virtual void Select(const DruckAuswahl& auswahl) = 0;
    // Starts a print job with its title; the first page begins.
    virtual void BeginDoc(const std::string& title) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    // Printable area in tenths of a millimetre.
    virtual int PageWidth() = 0;
    virtual int PageHeight() = 0;
    // Names of the printer's fonts.
    virtual std::vector<std::string> Fonts() = 0;
};

// The printer in use. Until the front end or a test installs one, a
// recording printer that keeps nothing stands in. The caller keeps
// ownership.
Printer& Drucker();
void DruckerSetzen(Printer* drucker);

}  // namespace qz
