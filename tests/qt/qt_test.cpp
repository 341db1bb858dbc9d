// Smoke tests of the Qt front end (run with QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "core/errors.h"
#include "core/helpers.h"
#include "qt/umgebung.h"
#include "qt/umwandlung.h"
#include "ui/ui.h"

namespace qz {
namespace {

// Converts a UTF-8 literal to a QString so that expected texts compare as Unicode. The cast is
// needed because a char8_t pointer does not convert to const char* on its own.
QString Q(const char8_t* utf8) { return QString::fromUtf8(reinterpret_cast<const char*>(utf8)); }

// Creates one QtUmgebung before the first test and destroys it after the last. Get() dereferences
// the static pointer, so it may only be called between SetUp and TearDown.
class QtTestUmgebung : public ::testing::Environment {
public:
    void SetUp() override { umgebung_ = std::make_unique<qt::QtUmgebung>(argc_, argv_); }
    void TearDown() override { umgebung_.reset(); }
    static qt::QtUmgebung& Get() { return *umgebung_; }

private:
    static inline std::unique_ptr<qt::QtUmgebung> umgebung_;
    // argc and argv are members, not locals, so they stay valid as long as the environment object.
    // gtest owns that object for the whole run.
    int argc_ = 1;
    char name_[8] = "test_qt";
    char* argv_[2] = {name_, nullptr};
};

// Registers the environment during static initialisation, before main runs the tests. The pointer
// is kept only so that the call has somewhere to go.
[[maybe_unused]] ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new QtTestUmgebung);

// Waits (running the event loop) until a modal window is open, then acts on
// it; used while the code under test blocks in that window.
void BeiModalFenster(std::function<void(QWidget*)> aktion) {
    // The timer lives on the heap and deletes itself with deleteLater once it has acted. It fires
    // every 10 ms inside whatever event loop is running, including the loop of a blocking dialog.
    // After 300 empty tries (about 3 s), aktion still runs, with a null window. Call this before
    // the blocking call, which does not return until the window closes.
    auto* suche = new QTimer;
    // The counter is shared so that every call of the copied lambda counts against the same limit.
    auto versuche = std::make_shared<int>(0);
    QObject::connect(suche, &QTimer::timeout, [suche, versuche, aktion] {
        // A message box shows up as Qt's active modal widget; otherwise the front end's own
        // running modal form is tried.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) modal = qt::FormFenster::LaufendesModal();
        if (!modal && ++*versuche < 300) return;
        suche->stop();
        suche->deleteLater();
        aktion(modal);
    });
    suche->start(10);
}

// Types text key by key (also characters beyond ASCII).
void Tippen(QWidget* w, const QString& text) {
    // Each character goes out as its own key click carrying the character as text, so characters
    // beyond ASCII such as "ä" arrive. OnChange runs once per character, which is why "Hä" counts
    // 2 changes.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Returns the first button whose text matches exactly, or null. Callers here dereference the
// result without a check.
QAbstractButton* KnopfMitText(QWidget* fenster, const QString& text) {
    for (auto* k : fenster->findChildren<QAbstractButton*>()) {
        if (k->text() == text) return k;
    }
    return nullptr;
}

class TTestForm : public ui::Form {
public:
    TTestForm() : Form("TTestForm") {
        SetCaption("Prüfung");
        SetClientSize(400, 300);
        Auswahl.Items().Assign({"Jänner", "Februar", "März"});
        NameEdit.OnChange = [this](ui::Control&) { ++aenderungen; };
        NameEdit.OnExit = [this](ui::Control&) { ++verlassen; };
        // The handler rewrites its own field on every change. After "1a" both the model and the
        // widget hold "1", as the typing test checks.
        CodeEdit.OnChange = [this](ui::Control&) { CodeEdit.SetText(NurZiffern(CodeEdit.Text())); };
        OKButton.OnClick = [this](ui::Control&) { ++klicks; };
    }
    ui::Edit& NameEdit = Add<ui::Edit>("NameEdit", {10, 10, 150, 21});
    ui::Edit& CodeEdit = Add<ui::Edit>("CodeEdit", {200, 10, 60, 21});
    ui::CheckBox& Haken = Add<ui::CheckBox>("Haken", {10, 40, 150, 17}, "Gehalt");
    ui::ComboBox& Auswahl = Add<ui::ComboBox>("Auswahl", {10, 70, 150, 21});
    ui::Button& OKButton = Add<ui::Button>("OKButton", {10, 100, 75, 25}, "&OK");
    int aenderungen = 0;
    int verlassen = 0;
    int klicks = 0;
};

// Finds the widget whose object name is the control's name. It gives null if the form has no
// window yet (not shown) or if no child has that name and type.
template <class W>
W* Finde(ui::Form& form, const char* name) {
    qt::FormFenster* fenster = QtTestUmgebung::Get().Ablauf().Fenster(form);
    return fenster ? fenster->findChild<W*>(QLatin1String(name)) : nullptr;
}

TEST(QtFront, AFormIsDrawnAtItsDeclaredGeometryWithGermanTexts) {
    TTestForm f;
    f.Show();
    qt::FormFenster* fenster = QtTestUmgebung::Get().Ablauf().Fenster(f);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), Q(u8"Prüfung"));
    EXPECT_EQ(fenster->Client()->size(), QSize(400, 300));
    auto* edit = Finde<QLineEdit>(f, "NameEdit");
    auto* haken = Finde<QCheckBox>(f, "Haken");
    auto* auswahl = Finde<QComboBox>(f, "Auswahl");
    auto* knopf = Finde<QPushButton>(f, "OKButton");
    ASSERT_TRUE(edit && haken && auswahl && knopf);
    EXPECT_EQ(edit->geometry(), QRect(10, 10, 150, 21));
    EXPECT_EQ(haken->text(), Q(u8"Gehalt"));
    ASSERT_EQ(auswahl->count(), 3);
    EXPECT_EQ(auswahl->itemText(0), Q(u8"Jänner"));
    EXPECT_EQ(knopf->geometry(), QRect(10, 100, 75, 25));
    f.Hide();
    EXPECT_FALSE(fenster->isVisible());
}

TEST(QtFront, TypingUpdatesTheModelAndRunsOnChange) {
    TTestForm f;
    f.Show();
    auto* edit = Finde<QLineEdit>(f, "NameEdit");
    ASSERT_NE(edit, nullptr);
    Tippen(edit, Q(u8"Hä"));
    // "ä" is stored as the single byte 0xE4, not as two UTF-8 bytes.
    EXPECT_EQ(f.NameEdit.Text(), "H\xE4");  // Windows-1252 in the model
    EXPECT_EQ(f.aenderungen, 2);

    // A handler that rewrites its own field shows its result in the widget.
    auto* code = Finde<QLineEdit>(f, "CodeEdit");
    Tippen(code, QStringLiteral("1a"));
    EXPECT_EQ(f.CodeEdit.Text(), "1");
    EXPECT_EQ(code->text(), QStringLiteral("1"));
}

TEST(QtFront, ClickingTheButtonRunsTheModelsOnClick) {
    TTestForm f;
    f.Show();
    auto* edit = Finde<QLineEdit>(f, "NameEdit");
    auto* knopf = Finde<QPushButton>(f, "OKButton");
    ASSERT_TRUE(edit && knopf);
    f.NameEdit.SetFocus();
    // The click moves the focus from the edit to the button. That runs the edit's OnExit and makes
    // the button the form's active control.
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(f.klicks, 1);
    EXPECT_EQ(f.ActiveControl(), &f.OKButton);
    EXPECT_EQ(f.verlassen, 1);  // the edit was left

    auto* haken = Finde<QCheckBox>(f, "Haken");
    int hakenKlicks = 0;
    f.Haken.OnClick = [&](ui::Control&) { ++hakenKlicks; };
    // The click lands 5 pixels from the left edge, on the check box's indicator rather than the
    // middle of its label.
    QTest::mouseClick(haken, Qt::LeftButton, {}, QPoint(5, haken->height() / 2));
    EXPECT_TRUE(f.Haken.Checked());
    EXPECT_EQ(hakenKlicks, 1);
}

TEST(QtFront, ModelChangesShowInTheWidgets) {
    TTestForm f;
    f.Show();
    auto* edit = Finde<QLineEdit>(f, "NameEdit");
    auto* haken = Finde<QCheckBox>(f, "Haken");
    auto* auswahl = Finde<QComboBox>(f, "Auswahl");
    auto* knopf = Finde<QPushButton>(f, "OKButton");
    ASSERT_TRUE(edit && haken && auswahl && knopf);
    f.NameEdit.SetText("Müller");
    f.NameEdit.SetColor(ui::clYellow);
    f.Haken.SetChecked(true);
    f.Auswahl.SetItemIndex(2);
    f.OKButton.SetCaption("Schlie&ßen");
    f.OKButton.SetBounds(20, 120, 90, 30);
    f.CodeEdit.SetEnabled(false);
    f.Haken.Hide();
    EXPECT_EQ(edit->text(), Q(u8"Müller"));
    // ui::clYellow is expected to show as the line edit's Base palette colour, pure yellow.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_TRUE(haken->isChecked());
    EXPECT_FALSE(haken->isVisible());
    EXPECT_EQ(auswahl->currentText(), Q(u8"März"));
    EXPECT_EQ(knopf->text(), Q(u8"Schlie&ßen"));
    EXPECT_EQ(knopf->geometry(), QRect(20, 120, 90, 30));
    EXPECT_FALSE(Finde<QLineEdit>(f, "CodeEdit")->isEnabled());
}

TEST(QtFront, AMessageBoxShowsGermanTextsAndButtons) {
    QString gelesen;
    QString titel;
    QStringList knoepfe;
    // This must be set up before Frage, because Frage blocks until the box is answered. The
    // handler then runs inside the box's event loop.
    BeiModalFenster([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        gelesen = box->text();
        titel = box->windowTitle();
        for (auto* k : box->buttons()) knoepfe << k->text();
        KnopfMitText(box, QStringLiteral("Ja"))->click();
    });
    const Antwort a = Dialog().Frage(
        "Die Lohnverrechnung 2018 läuft bereits und kann nicht gleichzeitig zwei mal gestartet werden!",
        Meldungsart::Bestaetigung, tJa | tNein);
    EXPECT_EQ(a, Antwort::Ja);
    EXPECT_EQ(gelesen, Q(u8"Die Lohnverrechnung 2018 läuft bereits und kann nicht gleichzeitig zwei mal gestartet werden!"));
    EXPECT_EQ(titel, Q(u8"Bestätigen"));
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Ja")));
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Nein")));

    // Escape answers a Yes/No question with No.
    BeiModalFenster([](QWidget* fenster) { QTest::keyClick(fenster, Qt::Key_Escape); });
    EXPECT_EQ(Dialog().Frage("Wirklich?", Meldungsart::Warnung, tJa | tNein), Antwort::Nein);
}

TEST(QtFront, AnErrorInAHandlerShowsInTheErrorBox) {
    TTestForm f;
    // The exception leaves the click handler. The test expects it to be caught and its message
    // shown in a modal box rather than to end the test.
    f.OKButton.OnClick = [](ui::Control&) { throw EConvertError("'1,2,3' ist kein gültiger Fließkommawert"); };
    f.Show();
    QString gelesen;
    BeiModalFenster([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        gelesen = box->text();
        // Closing the box lets mouseClick return, so gelesen can be checked afterwards.
        box->close();
    });
    QTest::mouseClick(Finde<QPushButton>(f, "OKButton"), Qt::LeftButton);
    EXPECT_EQ(gelesen, Q(u8"'1,2,3' ist kein gültiger Fließkommawert"));
}

TEST(QtFront, AModalFormRunsUntilItsButtonSetsTheResult) {
    TTestForm dlg;
    // The button's modal result is what ends ShowModal. The button's own OnClick still only
    // counts.
    dlg.OKButton.SetModalResult(ui::mrOk);
    BeiModalFenster([&](QWidget* fenster) {
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->objectName(), QStringLiteral("TTestForm"));
        Tippen(fenster->findChild<QLineEdit*>(QStringLiteral("NameEdit")), QStringLiteral("Maier"));
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.ShowModal(), ui::mrOk);
    EXPECT_EQ(dlg.NameEdit.Text(), "Maier");
    // Once ShowModal has returned, the window still exists but is hidden.
    EXPECT_FALSE(QtTestUmgebung::Get().Ablauf().Fenster(dlg)->isVisible());
}

TEST(QtFront, MenusTimersAndThePrinterWork) {
    ui::Form f("THauptmenue");
    auto& menu = f.AddMainMenu("MainMenu1");
    int beendet = 0;
    menu.Add("Dienstgeber1", "&Dienstgeber").Add("Beenden1", "B&eenden", [&](ui::MenuItem&) { ++beendet; });
    int ticks = 0;
    f.AddTimer("Timer1", 10).OnTimer = [&](ui::Timer& t) {
        // On the second tick the timer turns itself off, so the count must stop at exactly 2.
        if (++ticks == 2) t.SetEnabled(false);
    };
    f.Show();
    auto* aktion = Finde<QAction>(f, "Beenden1");
    ASSERT_NE(aktion, nullptr);
    aktion->trigger();
    EXPECT_EQ(beendet, 1);
    // Waits up to 100 × 10 ms for two ticks. The extra 30 ms afterwards is time in which a third
    // tick would show if the timer had not stopped.
    for (int i = 0; i < 100 && ticks < 2; ++i) QTest::qWait(10);
    QTest::qWait(30);
    EXPECT_EQ(ticks, 2);

    const auto pdf = std::filesystem::temp_directory_path() / "qz_qt_druck.pdf";
    // Removes an old file first, so the header check reads this run's output.
    std::filesystem::remove(pdf);
    // Print output goes to this PDF file instead of a printer.
    QtTestUmgebung::Get().Drucker().PdfDatei(QString::fromStdString(pdf.string()));
    EXPECT_GT(Drucker().PageWidth(), 1800);
    Drucker().BeginDoc("brelixon QZ");
    ui::Font schrift;
    schrift.name = "Courier New";
    schrift.height = 24;
    Drucker().SetFont(schrift);
    Drucker().TextOut(100, 100, "läuft");
    EXPECT_GT(Drucker().TextWidth("läuft"), 0);
    Drucker().NewPage();
    Drucker().TextOut(100, 100, "Seite: 2");
    Drucker().EndDoc();
    QFile datei(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Every PDF file begins with "%PDF-", so this proves a document was written.
    EXPECT_TRUE(datei.read(5) == "%PDF-");
    // After EndDoc no document is open, and drawing text must throw Fehler.
    EXPECT_THROW(Drucker().TextOut(0, 0, "x"), Fehler);  // no document open
}

}  // namespace
}  // namespace qz
