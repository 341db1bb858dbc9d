#pragma once
// The services on Qt: message and input boxes, file and print dialogs, the
// printer (QPrinter over CUPS, or a PDF file), the shell (QDesktopServices
// and QProcess::startDetached with an argument vector), the clipboard and the
// decode check of picture files.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "ui/canvas.h"
#include "ui/clipboard.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

namespace qz::qt {

// A canvas on a QPainter. `einheitenProZoll`: 254 for the printer (tenths
// of a millimetre, the painter scaled to them), 96 for pictures (pixels).
class QtCanvas : public ui::Canvas {
public:
    QtCanvas(QPainter* painter, int einheitenProZoll) : painter_(painter), einheitenProZoll_(einheitenProZoll) {}
    void SetPainter(QPainter* painter) { painter_ = painter; }

    void SetFont(const ui::Font& font) override;
    const ui::Font& GetFont() const override { return font_; }
    void SetBrushColor(ui::Color color) override { brush_ = color; }
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Draw(int x, int y, const ui::Picture& picture) override;
    void StretchDraw(const ui::Rect& rect, const ui::Picture& picture) override;
    void FillRect(const ui::Rect& rect) override;

private:
    QFont QSchrift() const;
    QPainter* painter_;
    int einheitenProZoll_;
    ui::Font font_;
    ui::Color brush_ = ui::clWhite;
};

// A picture as an image: the bytes read from its file, decoded (or a white
// area of its size) with what was drawn on it. Nothing is opened by name.
QImage BildRendern(const ui::Picture& picture);
// The bytes of a picture file decoded; a null image when they do not decode
// or when the picture is larger than a printed page. That bound holds for the
// decoded picture, whatever its container says (an icon file's directory
// may announce 16 x 16 and hold a far larger picture): the decoders may
// take no more memory than a page-sized picture needs. Before that, the
// structure is walked (ui/bildrahmen.h): a format the walk does not know, a
// stated size beyond a page, and anything in the file beyond its stated
// size (a GIF frame larger than the picture, data that unpacks to more than
// it holds, countless JPEG scans) are not decoded at all, so no picture
// costs more time than a page-sized one.
QImage BildDekodieren(const Bytes& daten);
// As BildDekodieren for bytes walked already as a picture of `format` (a
// loaded ui::Picture's, walked at its load): decoded by that format's
// reader alone, without walking them again.
QImage BildDekodieren(const Bytes& daten, ui::Bildformat format);

// The decode check of picture files over BildDekodieren: a file is taken as
// a picture when it loads only if its bytes decode within the page bound.
class QtBildpruefung : public ui::Bildpruefung {
public:
    bool Pruefen(const Bytes& daten, ui::Bildformat format, int& breite, int& hoehe) override;
};

class QtDrucker : public Printer {
public:
    QtDrucker();
    ~QtDrucker() override;
    // Print into a PDF file instead of the printer (tests, "print to file").
    void PdfDatei(const QString& datei);
    // Takes over what the user chose in the print dialog.
    void Uebernehmen(const QPrinter& gewaehlt);
    QPrinter& QDrucker() { return *printer_; }

    void Select(const DruckAuswahl& auswahl) override;
    void BeginDoc(const std::string& title) override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    int PageWidth() override;
    int PageHeight() override;
    std::vector<std::string> Fonts() override;

    void SetFont(const ui::Font& font) override { canvas_.SetFont(font); }
    const ui::Font& GetFont() const override { return canvas_.GetFont(); }
    void SetBrushColor(ui::Color color) override { canvas_.SetBrushColor(color); }
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override { return canvas_.TextWidth(text); }
    int TextHeight(const std::string& text) override { return canvas_.TextHeight(text); }
    void Draw(int x, int y, const ui::Picture& picture) override;
    void StretchDraw(const ui::Rect& rect, const ui::Picture& picture) override;
    void FillRect(const ui::Rect& rect) override;

private:
    void RequireDocument() const;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QtCanvas canvas_;
};

class QtDialoge : public Dialoge {
public:
    explicit QtDialoge(QtDrucker* drucker) : drucker_(drucker) {}
    void Meldung(const std::string& text) override;
    Antwort Frage(const std::string& text, Meldungsart art, unsigned tasten, const std::string& titel) override;
    void Fehlermeldung(const std::string& text) override;
    bool Eingabe(const std::string& titel, const std::string& aufforderung, std::string& wert, bool verdeckt) override;
    bool DateinameWaehlen(const std::string& titel, const std::string& filter, std::string& name, bool speichern) override;
    bool DruckDialog(DruckAuswahl& auswahl) override;

private:
    QtDrucker* drucker_;
};

class QtShell : public Shell {
public:
    bool Oeffnen(const std::string& datei) override;
    bool AdresseOeffnen(const std::string& adresse) override;
    bool Starten(const std::string& programm, const std::vector<std::string>& argumente) override;
};

class QtZwischenablage : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string Text() override;
};

}  // namespace qz::qt
