/*
 * Implements the recording canvas, pictures that load their bytes through a structural walk and an
 * optional decode check, and the printer that stands in until one is installed. Drawing calls on a
 * Picture go to its CallRecorder, which stores each as a CanvasCall carrying the font in effect
 * and a copy of any drawn picture; Replay plays them onto another canvas. LoadFromFile reads the
 * file once, walks it with BildaufbauLesen, runs the installed Bildpruefung if there is one, and
 * only then replaces the picture's state; each refusal clears the picture before throwing. Changes
 * to a picture's content and its drawing calls go through Changed, so onChange hears of them.
 */
#include "ui/canvas.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/errors.h"
#include "core/files.h"
#include "ui/bildrahmen.h"

namespace qz::ui {

// CallRecorder -----------------------------------------------------------

void CallRecorder::SetFont(const Font& font) {
    // Kept so that later TextOut calls record the font in effect and TextWidth and TextHeight
    // measure with it.
    font_ = font;
    CanvasCall c{CanvasCall::Kind::SetFont};
    c.font = font;
    Record(std::move(c));
}

void CallRecorder::SetBrushColor(Color color) {
    CanvasCall c{CanvasCall::Kind::SetBrushColor};
    c.color = color;
    Record(std::move(c));
}

void CallRecorder::TextOut(int x, int y, const std::string& text) {
    CanvasCall c{CanvasCall::Kind::TextOut};
    c.x = x;
    c.y = y;
    c.text = text;
    // Stored with each text so Replay can restore this font on a target whose font has changed
    // since.
    c.font = font_;
    Record(std::move(c));
}

int CallRecorder::FontHeight(const Font& font, int unitsPerInch) {
    if (font.height > 0) return font.height;
    // A set height wins; otherwise points are turned into units, rounded to nearest: 10 pt at 254
    // units per inch gives (2540 + 36) / 72 = 35.
    return (font.size * unitsPerInch + 36) / 72;
}

int CallRecorder::TextWidth(const std::string& text) const {
    // Multiplying before dividing keeps the 0.6: five characters at height 35 give 5 * 35 * 6 / 10
    // = 105. The count is of the string's bytes.
    return static_cast<int>(text.size()) * FontHeight(font_, unitsPerInch) * 6 / 10;
}

int CallRecorder::TextHeight(const std::string&) const { return FontHeight(font_, unitsPerInch); }

void CallRecorder::Draw(int x, int y, const Picture& picture) {
    CanvasCall c{CanvasCall::Kind::Draw};
    c.x = x;
    c.y = y;
    // The rectangle covers the picture at its own size, one picture pixel per unit.
    c.rect = Rect{x, y, x + picture.Width(), y + picture.Height()};
    // The copy keeps the recording independent of later changes to the source; through the copy
    // constructor it shares the bytes' shared_ptr rather than duplicating them, and it has no
    // onChange.
    c.picture = std::make_shared<Picture>(picture);
    c.text = picture.FileName();
    Record(std::move(c));
}

void CallRecorder::StretchDraw(const Rect& rect, const Picture& picture) {
    CanvasCall c{CanvasCall::Kind::StretchDraw};
    c.x = rect.left;
    c.y = rect.top;
    c.rect = rect;
    c.picture = std::make_shared<Picture>(picture);
    c.text = picture.FileName();
    Record(std::move(c));
}

void CallRecorder::FillRect(const Rect& rect) {
    CanvasCall c{CanvasCall::Kind::FillRect};
    c.x = rect.left;
    c.y = rect.top;
    c.rect = rect;
    Record(std::move(c));
}

void Replay(const std::vector<CanvasCall>& calls, Canvas& target) {
    for (const auto& c : calls) {
        switch (c.kind) {
            case CanvasCall::Kind::SetFont: target.SetFont(c.font); break;
            case CanvasCall::Kind::SetBrushColor: target.SetBrushColor(c.color); break;
            case CanvasCall::Kind::TextOut:
                // SetFont reaches the target only when its font differs from the recorded one.
                if (!(target.GetFont() == c.font)) target.SetFont(c.font);
                target.TextOut(c.x, c.y, c.text);
                break;
            case CanvasCall::Kind::Draw:
                // A call without a picture is skipped.
                if (c.picture) target.Draw(c.x, c.y, *c.picture);
                break;
            case CanvasCall::Kind::StretchDraw:
                if (c.picture) target.StretchDraw(c.rect, *c.picture);
                break;
            case CanvasCall::Kind::FillRect: target.FillRect(c.rect); break;
            // The printer-only kinds (BeginDoc, NewPage, EndDoc, Abort, Select) are not replayed.
            default: break;
        }
    }
}

// Picture -----------------------------------------------------------------

Picture::Picture(const Picture& other)
    : Canvas(),
      file_(other.file_),
      data_(other.data_),
      format_(other.format_),
      width_(other.width_),
      height_(other.height_),
      recorder_(other.recorder_) {}

// Everything is copied except onChange, which stays with this picture and is told of the new
// content.
Picture& Picture::operator=(const Picture& other) {
    if (this != &other) {
        file_ = other.file_;
        data_ = other.data_;
        format_ = other.format_;
        width_ = other.width_;
        height_ = other.height_;
        recorder_ = other.recorder_;
        Changed();
    }
    return *this;
}

// Either orientation passes: 3000 x 2000 fits across (3000 <= 3508, 2000 <= 2480); 3000 x 3000
// fits neither way. Zero or negative sizes never pass.
bool BildGroesseZulaessig(std::int64_t breite, std::int64_t hoehe) {
    if (breite <= 0 || hoehe <= 0) return false;
    return (breite <= kBildHoechstBreite && hoehe <= kBildHoechstHoehe) ||
           (breite <= kBildHoechstHoehe && hoehe <= kBildHoechstBreite);
}

namespace {

std::string KeinBildText(const std::string& file) {
    return "Die Datei \"" + file + "\" ist kein verwendbares Bild: Ihre Bildgröße ist ungültig oder größer als eine "
           "gedruckte Seite (höchstens " + std::to_string(kBildHoechstBreite) + " x " +
           std::to_string(kBildHoechstHoehe) + " Bildpunkte).";
}

std::string NichtLesbarText(const std::string& file) {
    return "Die Datei \"" + file + "\" ist kein verwendbares Bild: Sie lässt sich nicht als Bild von höchstens "
           "einer gedruckten Seite (" + std::to_string(kBildHoechstBreite) + " x " +
           std::to_string(kBildHoechstHoehe) + " Bildpunkte) lesen.";
}

// The installed decode check; null means none, and this pointer does not own it.
Bildpruefung* bildpruefung = nullptr;

}  // namespace

Bildpruefung* InstallierteBildpruefung() { return bildpruefung; }
void BildpruefungSetzen(Bildpruefung* pruefung) { bildpruefung = pruefung; }

// Nothing of the picture changes until every check has passed, so a refused file never leaves a
// mix of old and new state.
void Picture::LoadFromFile(const std::string& file) {
    Bytes inhalt;
    try {
        // The one read: a link, pipe or device at the name is refused here,
        // and the bytes read are the picture from now on.
        inhalt = DateiLesen(file, kBildDateiGrenze);
    } catch (...) {
        // A failed read clears the picture and passes the original exception on.
        Clear();
        throw;
    }
    // The structure walked before anything decodes it: a stated size beyond
    // a page, or anything in the file that reaches beyond its stated size
    // (a frame larger than the picture, data that unpacks to more), is no
    // picture, whatever a decoder would make of it.
    const Bildaufbau aufbau = BildaufbauLesen(inhalt);
    // Unbekannt falls through: without a decode check an unknown format is taken with size 0.
    if (aufbau.befund == Bildbefund::GroesseUnzulaessig) {
        Clear();
        throw EInOutError(KeinBildText(file));
    }
    if (aufbau.befund == Bildbefund::Unlesbar) {
        Clear();
        throw EInOutError(NichtLesbarText(file));
    }
    int w = aufbau.breite;
    int h = aufbau.hoehe;
    // The header is no promise: where the decoders are at hand, the picture
    // is what they make of the bytes.
    if (bildpruefung && (!bildpruefung->Pruefen(inhalt, aufbau.format, w, h) || !BildGroesseZulaessig(w, h))) {
        Clear();
        throw EInOutError(NichtLesbarText(file));
    }
    file_ = file;
    // Held in a shared_ptr so copies of the picture and recorded Draw calls share the bytes.
    data_ = std::make_shared<const Bytes>(std::move(inhalt));
    format_ = aufbau.format;
    width_ = w;
    height_ = h;
    // Drawing recorded on the previous content is dropped along with it.
    recorder_.Clear();
    Changed();
}

void Picture::SetSize(int width, int height) {
    file_.clear();
    data_.reset();
    format_ = Bildformat::Unbekannt;
    width_ = width;
    height_ = height;
    recorder_.Clear();
    Changed();
}

void Picture::Clear() {
    file_.clear();
    data_.reset();
    format_ = Bildformat::Unbekannt;
    width_ = 0;
    height_ = 0;
    recorder_.Clear();
    Changed();
}

// Font and brush changes are recorded but do not call Changed; only the drawing calls below do.
void Picture::SetFont(const Font& font) { recorder_.SetFont(font); }

void Picture::SetBrushColor(Color color) { recorder_.SetBrushColor(color); }

void Picture::TextOut(int x, int y, const std::string& text) {
    recorder_.TextOut(x, y, text);
    Changed();
}

void Picture::Draw(int x, int y, const Picture& picture) {
    recorder_.Draw(x, y, picture);
    Changed();
}

void Picture::StretchDraw(const Rect& rect, const Picture& picture) {
    recorder_.StretchDraw(rect, picture);
    Changed();
}

void Picture::FillRect(const Rect& rect) {
    recorder_.FillRect(rect);
    Changed();
}

// Only the first kBildkopfLaenge bytes are read. A short file, another format or a bad size gives
// false and leaves width and height untouched; EInOutError also gives false, while other
// exceptions pass through.
bool PictureFileSize(const std::string& file, int& width, int& height) {
    try {
        const Bildaufbau kopf = BildkopfLesen(DateiAnfangLesen(file, kBildkopfLaenge));
        if (kopf.befund != Bildbefund::Gueltig) return false;
        width = kopf.breite;
        height = kopf.hoehe;
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

}  // namespace qz::ui

namespace qz {
namespace {

// Stands in until a printer is installed: accepts everything, keeps nothing.
class OhneDrucker : public Printer {
public:
    void Select(const DruckAuswahl&) override {}
    void BeginDoc(const std::string&) override {}
    void NewPage() override {}
    void EndDoc() override {}
    void Abort() override {}
    // A fixed page in tenths of a millimetre, so layout code gets usable dimensions without a
    // printer.
    int PageWidth() override { return 2000; }
    int PageHeight() override { return 2870; }
    std::vector<std::string> Fonts() override { return {}; }
    void SetFont(const ui::Font& font) override { font_ = font; }
    const ui::Font& GetFont() const override { return font_; }
    void SetBrushColor(ui::Color) override {}
    void TextOut(int, int, const std::string&) override {}
    int TextWidth(const std::string& text) override {
        // 254 units per inch, since an inch is 25.4 mm.
        return static_cast<int>(text.size()) * ui::CallRecorder::FontHeight(font_, 254) * 6 / 10;
    }
    int TextHeight(const std::string&) override { return ui::CallRecorder::FontHeight(font_, 254); }
    void Draw(int, int, const ui::Picture&) override {}
    void StretchDraw(const ui::Rect&, const ui::Picture&) override {}
    void FillRect(const ui::Rect&) override {}

private:
    ui::Font font_;
};

OhneDrucker ohneDrucker;
Printer* aktuellerDrucker = &ohneDrucker;

}  // namespace

Printer& Drucker() { return *aktuellerDrucker; }
void DruckerSetzen(Printer* drucker) { aktuellerDrucker = drucker ? drucker : &ohneDrucker; }

}  // namespace qz
