/*
 * Draws text, fills and pictures onto a QPainter for both the printer and in-memory pictures,
 * decodes picture bytes only after their structure walk has passed, drives a QPrinter through
 * begin, page and end, and runs message, input, file and print dialogs in front of the window that
 * asked. QtCanvas holds the font and brush state; QtDrucker owns a QPrinter and a QPainter scaled
 * to tenths of a millimetre and forwards drawing to its canvas only while a document is open.
 * BildRendern decodes a picture's bytes and replays its recorded drawing calls on a 96-unit
 * canvas. Every dialog runs through Ausfuehren, which gives focus and activation back afterwards,
 * and QtDialoge hands a print dialog's choice to its QtDrucker when it has one.
 */
#include "qt/dienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "qt/fenster.h"
#include "qt/umwandlung.h"
#include "ui/application.h"
#include "ui/bildrahmen.h"

namespace qz::qt {

// QtCanvas -------------------------------------------------------------------

void QtCanvas::SetFont(const ui::Font& font) { font_ = font; }

// Pixel size from the font: an explicit height is taken as it is, otherwise the point size is
// turned into canvas units at einheitenProZoll_ per inch. A 10-point font on the printer canvas
// (254) gives lround(10 * 254 / 72) = 35 units, 3.5 mm; on a picture canvas (96) it gives
// lround(13.33) = 13 pixels. The result is at least 1, so a font with size 0 still gets a usable
// pixel size.
QFont QtCanvas::QSchrift() const {
    QFont f = SchriftZuQ(font_);
    const int hoehe = font_.height > 0 ? font_.height
                                        : static_cast<int>(std::lround(font_.size * einheitenProZoll_ / 72.0));
    f.setPixelSize(std::max(hoehe, 1));
    return f;
}

// Opaque text: the box the text takes (its advance width by the font's line height) is filled with
// the brush colour first, then the text is drawn with its baseline at y plus the ascent, so y is
// the top of the text line. A system colour for the font is drawn as black, since no widget
// palette stands behind this canvas.
void QtCanvas::TextOut(int x, int y, const std::string& text) {
    // Without a painter (a printer canvas outside BeginDoc and EndDoc) nothing is drawn; Draw,
    // StretchDraw and FillRect do the same.
    if (!painter_) return;
    const QFont f = QSchrift();
    const QFontMetrics fm(f);
    const QString t = ZuQ(text);
    painter_->setFont(f);
    painter_->fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), FarbeZuQ(brush_, QPalette()));
    const ui::Color farbe = ui::IstSystemfarbe(font_.color) ? ui::clBlack : font_.color;
    painter_->setPen(FarbeZuQ(farbe, QPalette()));
    painter_->drawText(QPoint(x, y + fm.ascent()), t);
}

// Measured from the font alone, with no painter, so text can be measured before a document is
// begun; the result is in the canvas's own units.
int QtCanvas::TextWidth(const std::string& text) { return QFontMetrics(QSchrift()).horizontalAdvance(ZuQ(text)); }

// The line height of the font; the text itself does not change it.
int QtCanvas::TextHeight(const std::string&) { return QFontMetrics(QSchrift()).height(); }

// Drawn at the picture's own pixel size taken as canvas units: on the printer canvas a picture 96
// pixels wide is 96 tenths of a millimetre, 9.6 mm, wide.
void QtCanvas::Draw(int x, int y, const ui::Picture& picture) {
    if (!painter_) return;
    const QImage bild = BildRendern(picture);
    if (!bild.isNull()) painter_->drawImage(QRect(x, y, bild.width(), bild.height()), bild);
}

// Scaled into the rectangle without keeping the picture's aspect ratio; a picture that does not
// render draws nothing.
void QtCanvas::StretchDraw(const ui::Rect& rect, const ui::Picture& picture) {
    if (!painter_) return;
    const QImage bild = BildRendern(picture);
    if (!bild.isNull()) painter_->drawImage(QRect(rect.left, rect.top, rect.Width(), rect.Height()), bild);
}

void QtCanvas::FillRect(const ui::Rect& rect) {
    if (!painter_) return;
    painter_->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), FarbeZuQ(brush_, QPalette()));
}

namespace {

// The memory in megabytes that an image reader may take for one picture: a
// page-sized picture in the widest pixel format a reader gives (four 16-bit
// channels), rounded up.
constexpr int kBildSpeicherGrenzeMB =
    static_cast<int>((std::int64_t{ui::kBildHoechstBreite} * ui::kBildHoechstHoehe * 8 + (1 << 20) - 1) >> 20);

// The reader of each format the walk knows.
const char* Leserformat(ui::Bildformat format) {
    // The name handed to QImageReader; Unbekannt yields nullptr, which BildDekodieren takes as a
    // refusal.
    switch (format) {
        case ui::Bildformat::Bmp: return "bmp";
        case ui::Bildformat::Png: return "png";
        case ui::Bildformat::Jpeg: return "jpeg";
        case ui::Bildformat::Gif: return "gif";
        case ui::Bildformat::Ico: return "ico";
        case ui::Bildformat::Unbekannt: break;
    }
    return nullptr;
}

}  // namespace

QImage BildDekodieren(const Bytes& daten) {
    // Walked before it is decoded: only a format whose structure the walk
    // knows, with its stated size within a page and nothing in it beyond
    // that size (a decoder's time is not bounded by its memory).
    const ui::Bildaufbau aufbau = ui::BildaufbauLesen(daten);
    // Any finding but Gueltig gives a null image before a decoder has seen a byte.
    if (aufbau.befund != ui::Bildbefund::Gueltig) return {};
    return BildDekodieren(daten, aufbau.format);
}

QImage BildDekodieren(const Bytes& daten, ui::Bildformat gegangen) {
    const char* format = Leserformat(gegangen);
    if (!format) return {};
    // fromRawData does not copy: the array points into daten, which outlives the buffer and the
    // reader since both are locals of this call.
    const QByteArray roh =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten.data()), static_cast<qsizetype>(daten.size()));
    QBuffer puffer;
    puffer.setData(roh);
    if (!puffer.open(QIODevice::ReadOnly)) return {};
    // Qt's limit holds for every reader of the process, also for the one a
    // container starts for the picture inside it; nothing the program reads
    // needs more than a page.
    QImageReader::setAllocationLimit(kBildSpeicherGrenzeMB);
    // The reader of the walked format and no other: what another reader
    // would take from the bytes was never walked.
    QImageReader leser(&puffer, format);
    leser.setAutoDetectImageFormat(false);
    QImage bild;
    // A failed read gives a null image.
    if (!leser.read(&bild)) return {};
    // What the header said is no promise: the decoded picture counts.
    if (!ui::BildGroesseZulaessig(bild.width(), bild.height())) return {};
    return bild;
}

// breite and hoehe are written only when the bytes decode; on false they keep what the caller put
// in.
bool QtBildpruefung::Pruefen(const Bytes& daten, ui::Bildformat format, int& breite, int& hoehe) {
    const QImage bild = BildDekodieren(daten, format);
    if (bild.isNull()) return false;
    breite = bild.width();
    hoehe = bild.height();
    return true;
}

// Three cases: decodable bytes become the base image; bytes that fail while drawing calls exist,
// or no bytes at all, fall back to a white area of the picture's stated size; failing bytes
// without calls, or a stated size with a zero or negative side, give a null image. A 200 x 100
// picture with calls and no bytes becomes a white 200 x 100 image with the calls replayed on it.
QImage BildRendern(const ui::Picture& picture) {
    QImage bild;
    if (picture.Data()) {
        bild = BildDekodieren(*picture.Data(), picture.Format());
        // Bytes that do not decode are no picture: only what was drawn on it
        // is shown, on white of its size.
        if (bild.isNull() && picture.Calls().empty()) return {};
    }
    if (bild.isNull()) {
        if (picture.Width() <= 0 || picture.Height() <= 0) return {};
        bild = QImage(picture.Width(), picture.Height(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
    } else {
        // A decoded image of any format becomes premultiplied ARGB, which a QPainter can paint on
        // whatever the file held (an indexed GIF image is not paintable).
        bild = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (!picture.Calls().empty()) {
        QPainter painter(&bild);
        // Replayed at 96 units per inch, so a recorded 10-point font comes out 13 pixels high.
        QtCanvas canvas(&painter, 96);
        ui::Replay(picture.Calls(), canvas);
    }
    return bild;
}

// QtDrucker ------------------------------------------------------------------

QtDrucker::QtDrucker() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), canvas_(nullptr, 254) {}

// A document still open when the printer goes is ended, so the painter is never destroyed while
// active.
QtDrucker::~QtDrucker() {
    if (painter_.isActive()) painter_.end();
}

// Stays PDF output until Uebernehmen takes over a native printer choice.
void QtDrucker::PdfDatei(const QString& datei) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(datei);
}

// A PDF choice in the dialog keeps its file name; any other choice means native output to the
// chosen printer. Copies and page layout are taken in either case.
void QtDrucker::Uebernehmen(const QPrinter& gewaehlt) {
    if (gewaehlt.outputFormat() == QPrinter::PdfFormat) {
        PdfDatei(gewaehlt.outputFileName());
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(gewaehlt.printerName());
    }
    printer_->setCopyCount(gewaehlt.copyCount());
    printer_->setPageLayout(gewaehlt.pageLayout());
}

// The printer name applies only to native output, so a PDF file set before is kept; copies below 1
// become 1.
void QtDrucker::Select(const DruckAuswahl& auswahl) {
    if (!auswahl.drucker.empty() && printer_->outputFormat() == QPrinter::NativeFormat) {
        printer_->setPrinterName(ZuQ(auswahl.drucker));
    }
    printer_->setCopyCount(std::max(auswahl.kopien, 1));
}

// One document at a time: a second BeginDoc throws. The canvas gets the painter only once begin
// has succeeded, so after a failed start drawing calls still throw in RequireDocument.
void QtDrucker::BeginDoc(const std::string& title) {
    if (painter_.isActive()) throw Fehler("Druckvorgang läuft.");
    printer_->setDocName(ZuQ(title));
    if (!painter_.begin(printer_.get())) throw Fehler("Der Drucker ist nicht bereit.");
    // Device pixels per tenth of a millimetre: at 1200 dpi the scale is 1200 / 254 = 4.72, so a
    // coordinate of 100 units lands at 472 device pixels, 10 mm in.
    const double massstab = printer_->resolution() / 254.0;
    painter_.scale(massstab, massstab);
    canvas_.SetPainter(&painter_);
}

// Page and drawing calls throw when no document is open; measuring text and the font calls do not
// come through here.
void QtDrucker::RequireDocument() const {
    if (!painter_.isActive()) throw Fehler("Drucker druckt gerade nicht.");
}

void QtDrucker::NewPage() {
    RequireDocument();
    printer_->newPage();
}

// The canvas loses its painter before the painter ends, so drawing through it afterwards does
// nothing.
void QtDrucker::EndDoc() {
    RequireDocument();
    canvas_.SetPainter(nullptr);
    painter_.end();
}

// Does nothing when no document is open; otherwise the print job is abandoned and the painter
// ended as in EndDoc.
void QtDrucker::Abort() {
    if (!painter_.isActive()) return;
    printer_->abort();
    canvas_.SetPainter(nullptr);
    painter_.end();
}

// The printable area in tenths of a millimetre: a paint rectangle 4800 pixels wide at 600 dpi
// gives 4800 * 254 / 600 = 2032, 203.2 mm; multiplying before dividing keeps the integer division
// from losing whole millimetres.
int QtDrucker::PageWidth() {
    const int aufloesung = printer_->resolution();
    return printer_->pageLayout().paintRectPixels(aufloesung).width() * 254 / aufloesung;
}

int QtDrucker::PageHeight() {
    const int aufloesung = printer_->resolution();
    return printer_->pageLayout().paintRectPixels(aufloesung).height() * 254 / aufloesung;
}

// The font families Qt knows on this system, not a list the printer reports.
std::vector<std::string> QtDrucker::Fonts() {
    std::vector<std::string> r;
    for (const QString& f : QFontDatabase::families()) r.push_back(AusQ(f));
    return r;
}

// Unlike on a picture canvas, drawing without an open document throws here instead of doing
// nothing.
void QtDrucker::TextOut(int x, int y, const std::string& text) {
    RequireDocument();
    canvas_.TextOut(x, y, text);
}

void QtDrucker::Draw(int x, int y, const ui::Picture& picture) {
    RequireDocument();
    canvas_.Draw(x, y, picture);
}

void QtDrucker::StretchDraw(const ui::Rect& rect, const ui::Picture& picture) {
    RequireDocument();
    canvas_.StretchDraw(rect, picture);
}

void QtDrucker::FillRect(const ui::Rect& rect) {
    RequireDocument();
    canvas_.FillRect(rect);
}

// QtDialoge ------------------------------------------------------------------

namespace {

// The window that asks: a box or dialog stands in front of it.
QWidget* Elternfenster() { return FormFenster::Fragender(); }

// A box in front of its window also when a window that stays on top (the
// start wizard, the calendar) is open: it stays on top itself.
void ImVordergrund(QWidget& dialog) {
    // The first visible top-level widget other than the dialog that stays on top makes the dialog
    // stay on top too; the flag is set before exec shows the dialog.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &dialog && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
    }
}

// Runs a box or dialog in front of the window that asked; afterwards that
// window is active again and the control that had the focus has it again.
int Ausfuehren(QDialog& dialog) {
    // QPointer, so a widget destroyed while the dialog runs reads as null afterwards instead of
    // dangling.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    // The dialog's parent window; a dialog without one falls back below to the window of the
    // widget that had the focus.
    const QPointer<QWidget> fenster = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    ImVordergrund(dialog);
    const int ergebnis = dialog.exec();
    // Back to the window that asked (a window shown just before the box may
    // not have had the focus yet).
    const QPointer<QWidget> zurueck = fenster ? fenster.data() : (fokus ? fokus->window() : nullptr);
    // A window that is gone, hidden or disabled gets neither focus nor activation back.
    if (!zurueck || !zurueck->isVisible() || !zurueck->isEnabled()) return ergebnis;
    // The focus comes back as after an activation: no control is entered
    // anew.
    if (fokus && fokus->window() == zurueck && fokus->isVisible() && fokus->isEnabled())
        fokus->setFocus(Qt::ActiveWindowFocusReason);
    // The window is activated once the command has gone on, unless it has
    // shown another window meanwhile (which keeps the activation).
    const QPointer<QWidget> fragend = FormFenster::Fragender();
    // Runs once control has returned to the event loop; it does nothing when the window was
    // destroyed or when another window has become the asking one meanwhile.
    QTimer::singleShot(0, zurueck, [zurueck, fragend] {
        if (!zurueck || FormFenster::Fragender() != fragend.data()) return;
        if (zurueck->isVisible() && zurueck->isEnabled() && !zurueck->isActiveWindow()) zurueck->activateWindow();
    });
    return ergebnis;
}

// Windows line ends become single newlines for Qt's text.
QString MeldungsText(const std::string& text) { return ZuQ(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString AnwendungsTitel() { return ZuQ(ui::Anwendung().Title()); }

// Shows a message box with German buttons; returns the button pressed.
Antwort Zeigen(QMessageBox::Icon symbol, const QString& titel, const std::string& text, unsigned tasten) {
    // Plain text, so characters in the message are never read as markup.
    QMessageBox box(symbol, titel, MeldungsText(text), QMessageBox::NoButton, Elternfenster());
    box.setTextFormat(Qt::PlainText);
    struct Knopf {
        Taste taste;
        const char* text;
        QMessageBox::ButtonRole rolle;
        Antwort antwort;
    };
    // The table's order is the order of the buttons and decides the default, since the first
    // button added becomes the default one. With tJa | tNein, Ja is added first and is the
    // default, and Nein becomes the escape button.
    const Knopf knoepfe[] = {
        {tJa, "Ja", QMessageBox::YesRole, Antwort::Ja},
        {tNein, "Nein", QMessageBox::NoRole, Antwort::Nein},
        {tOK, "OK", QMessageBox::AcceptRole, Antwort::OK},
        {tAbbrechen, "Abbrechen", QMessageBox::RejectRole, Antwort::Abbrechen},
        {tAbbruch, "Abbruch", QMessageBox::RejectRole, Antwort::Abbruch},
        {tWiederholen, "Wiederholen", QMessageBox::AcceptRole, Antwort::Wiederholen},
        {tIgnorieren, "Ignorieren", QMessageBox::AcceptRole, Antwort::Ignorieren},
        {tAlle, "Alle", QMessageBox::AcceptRole, Antwort::Alle},
    };
    // No button bit in the low byte means a single OK button.
    if ((tasten & 0xFFu) == 0) tasten = tOK;
    std::vector<std::pair<QAbstractButton*, Antwort>> zuordnung;
    QAbstractButton* escape = nullptr;
    QAbstractButton* nein = nullptr;
    QAbstractButton* ok = nullptr;
    for (const Knopf& k : knoepfe) {
        if (!(tasten & k.taste)) continue;
        QPushButton* b = box.addButton(ZuQ(k.text), k.rolle);
        if (zuordnung.empty()) box.setDefaultButton(b);
        zuordnung.emplace_back(b, k.antwort);
        if (k.taste == tAbbrechen) escape = b;
        if (k.taste == tNein) nein = b;
        if (k.taste == tOK) ok = b;
    }
    // Escape goes to Abbrechen, else Nein, else OK; with only Wiederholen and Ignorieren no escape
    // button is set.
    box.setEscapeButton(escape ? escape : (nein ? nein : ok));
    Ausfuehren(box);
    // The answer belongs to the button clicked; when none of the added buttons was clicked it is
    // Keine.
    for (const auto& [knopf, antwort] : zuordnung) {
        if (box.clickedButton() == knopf) return antwort;
    }
    return Antwort::Keine;
}

}  // namespace

void QtDialoge::Meldung(const std::string& text) { Zeigen(QMessageBox::NoIcon, AnwendungsTitel(), text, tOK); }

// The kind gives the icon and, when no title was passed, a default title; Ohne without a title
// uses the application's title.
Antwort QtDialoge::Frage(const std::string& text, Meldungsart art, unsigned tasten, const std::string& titel) {
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    std::string ueberschrift = titel;
    switch (art) {
        case Meldungsart::Warnung:
            symbol = QMessageBox::Warning;
            if (ueberschrift.empty()) ueberschrift = "Warnung";
            break;
        case Meldungsart::Fehler:
            symbol = QMessageBox::Critical;
            if (ueberschrift.empty()) ueberschrift = "Fehler";
            break;
        case Meldungsart::Information:
            symbol = QMessageBox::Information;
            if (ueberschrift.empty()) ueberschrift = "Information";
            break;
        case Meldungsart::Bestaetigung:
            symbol = QMessageBox::Question;
            if (ueberschrift.empty()) ueberschrift = "Bestätigen";
            break;
        case Meldungsart::Ohne: break;
    }
    return Zeigen(symbol, ueberschrift.empty() ? AnwendungsTitel() : ZuQ(ueberschrift), text, tasten);
}

void QtDialoge::Fehlermeldung(const std::string& text) { Zeigen(QMessageBox::Critical, AnwendungsTitel(), text, tOK); }

// wert is both the preset text and the result, and keeps its value when the dialog is cancelled;
// verdeckt hides the typed characters.
bool QtDialoge::Eingabe(const std::string& titel, const std::string& aufforderung, std::string& wert, bool verdeckt) {
    QInputDialog dlg(Elternfenster());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(ZuQ(titel));
    dlg.setLabelText(MeldungsText(aufforderung));
    dlg.setTextValue(ZuQ(wert));
    dlg.setTextEchoMode(verdeckt ? QLineEdit::Password : QLineEdit::Normal);
    dlg.setOkButtonText(ZuQ("OK"));
    dlg.setCancelButtonText(ZuQ("Abbrechen"));
    if (Ausfuehren(dlg) != QDialog::Accepted) return false;
    wert = AusQ(dlg.textValue());
    return true;
}

namespace {

// "Text (*.txt)|*.txt|Alle|*.*" -> "Text (*.txt)", "Alle (*.*)"
QStringList NamensFilter(const std::string& filter) {
    // Parts are taken in pairs of description and pattern; a last part without a pattern is
    // dropped. Semicolons in a pattern become spaces, Qt's separator: "Bilder|*.png;*.jpg" gives
    // "Bilder (*.png *.jpg)". A description that already holds a parenthesis is taken as it is,
    // with its own patterns.
    QStringList teile = ZuQ(filter).split(QLatin1Char('|'));
    QStringList r;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile[i + 1];
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (teile[i].contains(QLatin1Char('('))) {
            r << teile[i];
        } else {
            r << teile[i] + QStringLiteral(" (") + muster + QLatin1Char(')');
        }
    }
    return r;
}

}  // namespace

// Qt's own dialog rather than the platform's, with the labels below set on it. Saving allows any
// name, opening only an existing file; name is the preselected file and is replaced by the first
// selected one only on acceptance.
bool QtDialoge::DateinameWaehlen(const std::string& titel, const std::string& filter, std::string& name, bool speichern) {
    QFileDialog dlg(Elternfenster(), ZuQ(titel));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filterListe = NamensFilter(filter);
    if (!filterListe.isEmpty()) dlg.setNameFilters(filterListe);
    if (!name.empty()) dlg.selectFile(PfadZuQ(name));
    dlg.setLabelText(QFileDialog::Accept, ZuQ(speichern ? "Speichern" : "Öffnen"));
    dlg.setLabelText(QFileDialog::Reject, ZuQ("Abbrechen"));
    dlg.setLabelText(QFileDialog::FileName, ZuQ("Dateiname:"));
    dlg.setLabelText(QFileDialog::FileType, ZuQ("Dateityp:"));
    dlg.setLabelText(QFileDialog::LookIn, ZuQ("Suchen in:"));
    if (Ausfuehren(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    name = AusQ(dlg.selectedFiles().constFirst());
    return true;
}

// The dialog works on a printer preset from auswahl. On acceptance auswahl receives the copies and
// the printer name, and the QtDrucker, when one was given, takes over the whole choice including
// PDF output and page layout; on cancel nothing changes.
bool QtDialoge::DruckDialog(DruckAuswahl& auswahl) {
    QPrinter gewaehlt(QPrinter::HighResolution);
    if (auswahl.kopien > 0) gewaehlt.setCopyCount(auswahl.kopien);
    if (!auswahl.drucker.empty()) gewaehlt.setPrinterName(ZuQ(auswahl.drucker));
    QPrintDialog dlg(&gewaehlt, Elternfenster());
    dlg.setWindowTitle(ZuQ("Drucken"));
    if (Ausfuehren(dlg) != QDialog::Accepted) return false;
    auswahl.kopien = gewaehlt.copyCount();
    auswahl.drucker = AusQ(gewaehlt.printerName());
    if (drucker_) drucker_->Uebernehmen(gewaehlt);
    return true;
}

// QtShell, QtZwischenablage ----------------------------------------------------

bool QtShell::Oeffnen(const std::string& datei) {
    // Always a local file by its absolute path: no scheme is read from the
    // name.
    if (datei.empty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(PfadZuQ(datei)).absoluteFilePath()));
}

// Only http, https and mailto, compared without case, are opened; any other scheme, or an address
// Qt finds invalid, returns false without opening anything.
bool QtShell::AdresseOeffnen(const std::string& adresse) {
    const QUrl url(ZuQ(adresse), QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https") &&
                           schema != QLatin1String("mailto")))
        return false;
    return QDesktopServices::openUrl(url);
}

// Each argument is passed on its own, so spaces inside one never split it. A name with a slash or
// backslash is converted as a path, a bare name is left for QProcess to find; the result tells
// whether the start succeeded, not how the program ended.
bool QtShell::Starten(const std::string& programm, const std::vector<std::string>& argumente) {
    QStringList args;
    for (const auto& a : argumente) args << ZuQ(a);
    const bool mitPfad = programm.find_first_of("\\/") != std::string::npos;
    return QProcess::startDetached(mitPfad ? PfadZuQ(programm) : ZuQ(programm), args);
}

void QtZwischenablage::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ZuQ(text)); }

std::string QtZwischenablage::Text() { return AusQ(QGuiApplication::clipboard()->text()); }

}  // namespace qz::qt
