/*
 * Sets up the Qt side of the program. The constructor creates the QApplication first, then sets
 * the locale, translations and fonts, creates the runner, printer and dialog objects, registers
 * them and its members with the ui layer, and fills the ui screen info. The destructor frees the
 * forms, undoes every registration, and flushes pending deferred deletes. Ausfuehren hands control
 * to the ui application's Run, optionally with a repeating timer that closes windows one at a
 * time.
 */
#include "qt/umgebung.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <cstdlib>

#include "qt/schriften.h"
#include "qt/umwandlung.h"

namespace qz::qt {

QtUmgebung::QtUmgebung(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
    // Qt does not quit on its own when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // German (Austria) for dates, month and day names (calendar, date
    // edits), and Qt's own German texts ("Drucken", "Abbrechen", ...;
    // Debian's package qt6-translations-l10n).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    // QLocale() is now the default just set, so the German qtbase file is looked up under Qt's
    // translation path; a miss is reported, not fatal.
    if (uebersetzung_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&uebersetzung_);
    } else {
        MeldeUnerwartet("Qt-Übersetzungen (qtbase_de.qm) nicht gefunden; Qt-Dialoge bleiben englisch");
    }
    SchriftenEinrichten();
    ablauf_ = std::make_unique<QtAblauf>();
    drucker_ = std::make_unique<QtDrucker>();
    // The printer is created first because the dialogs receive its pointer.
    dialoge_ = std::make_unique<QtDialoge>(drucker_.get());
    DialogeSetzen(dialoge_.get());
    ShellSetzen(&shell_);
    ZwischenablageSetzen(&ablage_);
    DruckerSetzen(drucker_.get());
    ui::BildpruefungSetzen(&bildpruefung_);

    ui::Application& anwendung = ui::Anwendung();
    anwendung.SetRunner(ablauf_.get());
    anwendung.SetExeName(AusQ(QCoreApplication::applicationFilePath()));
    ui::ScreenInfo& bildschirm = anwendung.Screen();
    // Without a primary screen, the size and resolution keep their earlier values.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        bildschirm.width = s->availableGeometry().width();
        bildschirm.height = s->availableGeometry().height();
        bildschirm.pixelsPerInch = static_cast<int>(s->logicalDotsPerInch());
    }
    // Cleared first so the lists hold exactly the families Qt reports.
    bildschirm.fonts.clear();
    bildschirm.fixedPitchFonts.clear();
    for (const QString& familie : QFontDatabase::families()) {
        bildschirm.fonts.push_back(AusQ(familie));
        if (QFontDatabase::isFixedPitch(familie)) bildschirm.fixedPitchFonts.push_back(AusQ(familie));
    }
}

QtUmgebung::~QtUmgebung() {
    // Stopped first so AutoEnde cannot fire during teardown.
    autoEnde_.stop();
    // Forms are freed while the runner and services are still registered.
    ui::Anwendung().FreeAll();
    ui::Anwendung().SetRunner(nullptr);
    DialogeSetzen(nullptr);
    ShellSetzen(nullptr);
    ZwischenablageSetzen(nullptr);
    DruckerSetzen(nullptr);
    ui::BildpruefungSetzen(nullptr);
    ablauf_.reset();
    // Windows deleted later are posted as DeferredDelete; sending those events here deletes them
    // before app_ is destroyed with the members.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int QtUmgebung::Ausfuehren() {
    // The value is the first delay in ms: atoi gives 0 for non-numbers and negatives are clamped
    // to 0. After the first timeout the interval is 100 ms, so "2000" makes the first attempt
    // after 2 s and later ones every 100 ms.
    if (const char* ms = std::getenv("QZ_AUTOQUIT_MS")) {
        const int warten = std::atoi(ms);
        autoEnde_.setSingleShot(false);
        QObject::connect(&autoEnde_, &QTimer::timeout, [this] {
            autoEnde_.setInterval(100);
            AutoEnde();
        });
        autoEnde_.start(std::max(warten, 0));
    }
    ui::Anwendung().Run();
    return 0;
}

void QtUmgebung::AutoEnde() {
    // The 51st call exits regardless of open windows.
    if (++autoEndeVersuche_ > 50) {
        QCoreApplication::exit(0);
        return;
    }
    // Message boxes and file dialogs first (they lie above a modal form),
    // then the innermost modal form.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) modal = FormFenster::LaufendesModal();
    if (modal) {
        modal->close();
        return;
    }
    ui::Form* haupt = ui::Anwendung().MainForm();
    if (haupt && haupt->Visible()) {
        // The visible main form is closed the way a user would close it. With no main form, or a
        // hidden one, the event loop exits instead.
        Sicher([haupt] { haupt->UserClose(); });
    } else {
        QCoreApplication::exit(0);
    }
}

}  // namespace qz::qt
