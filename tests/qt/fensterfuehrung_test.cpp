// How the windows behave on a desktop (run with QT_QPA_PLATFORM=offscreen):
// every window belongs to the window that opened it, message boxes stand in
// front of the window that asked and give the focus back, lists choose
// nothing by themselves, every control shows its colour, Escape closes the
// dialogs and tool windows through their cancel path, and a missing
// companion program is named.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/begleitprogramme.h"
#include "data/dienstgebersatz.h"
#include "editions/edition.h"
#include "programmordner_umgebung.h"
#include "qt/ablauf.h"
#include "qt/fenster.h"
#include "qt/umwandlung.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "shell/datopenform.h"
#include "shell/hilfeform.h"
#include "shell/kalenderform.h"
#include "shell/programmstart.h"
#include "shell/videoform.h"
#include "temp_arbeitsordner.h"
#include "ui/application.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz {
namespace {

qt::QtAblauf& Ablauf() { return dynamic_cast<qt::QtAblauf&>(ui::Anwendung().GetRunner()); }

qt::FormFenster* Fenster(ui::Form& form) { return Ablauf().Fenster(form); }

// Acts on the message box or modal form once it runs (the code under test
// blocks in it meanwhile); gives up after three seconds.
void BeiModal(std::function<void(QWidget*)> aktion) {
    auto* suche = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(suche, &QTimer::timeout, [suche, versuche, aktion] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* f = qt::FormFenster::LaufendesModal(); f && !qobject_cast<QMessageBox*>(modal)) modal = f;
        if (!modal && ++*versuche < 300) return;
        suche->stop();
        suche->deleteLater();
        aktion(modal);
    });
    suche->start(10);
}

// Presses a key where the window's focus is (the window itself when no
// control has it).
void Taste(QWidget* fenster, Qt::Key taste) {
    QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QTest::keyClick(ziel, taste);
}

// A working folder with the employer DEMO and a second one; the program's
// windows are freed at the end.
class Fensterfuehrung : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_.Betreten("qzfenster");
        EditionWaehlen(2018);
        vorherDG_ = AktuellerDienstgeber;
        AktuellerDienstgeber = "DEMO";
        for (const char* dg : {"DEMO", "ANDERE"}) {
            testing::InhaltSchreiben(std::string(dg) + ".PER", "");
            testing::InhaltSchreiben(std::string(dg) + ".ABR", "");
            const Bytes adr = DienstgebersatzKodieren(Dienstgebersatz{});
            testing::InhaltSchreiben(std::string(dg) + ".ADR", std::string(adr.begin(), adr.end()));
        }
        testing::InhaltSchreiben("hilfe.txt", "Hilfe\r\n");
    }
    void TearDown() override {
        ui::Anwendung().FreeAll();
        QApplication::processEvents();
        AktuellerDienstgeber = vorherDG_;
        ordner_.Verlassen();
    }

private:
    testing::TemporaererArbeitsordner ordner_;
    std::string vorherDG_;
};

class TFarbForm : public ui::Form {
public:
    TFarbForm() : Form("TFarbForm") {
        SetClientSize(300, 120);
        for (ui::ComboBox* c : {&Liste, &Feld}) {
            c->Items().Assign({"Anmeldung", "Abmeldung"});
            c->SetItemIndex(0);
        }
        Liste.SetStyle(ui::ComboStyle::DropDownList);
        Feld.SetStyle(ui::ComboStyle::DropDown);
    }
    ui::ComboBox& Liste = Add<ui::ComboBox>("Liste", {10, 10, 200, 21});
    ui::ComboBox& Feld = Add<ui::ComboBox>("Feld", {10, 50, 200, 21});
};

// The share of the picture's pixels nearer to `farbe` than to the colour
// the style draws without it.
double Anteil(const QImage& bild, QColor farbe, QColor ohne) {
    const auto abstand = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int treffer = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (abstand(c, farbe) < abstand(c, ohne)) ++treffer;
        }
    }
    return static_cast<double>(treffer) / std::max(1, bild.width() * bild.height());
}

TEST_F(Fensterfuehrung, EinKlappfeldZeigtSeineFarbeAuchAlsReineListe) {
    TFarbForm f;
    f.Show();
    struct Fall {
        ui::ComboBox* box;
        ui::Color farbe;
        QColor erwartet;
    };
    const ui::Color hellgelb = 0xB7FFFF;  // $00BBGGRR
    for (const Fall& fall : {Fall{&f.Liste, hellgelb, QColor(255, 255, 0xB7)}, Fall{&f.Feld, hellgelb, QColor(255, 255, 0xB7)},
                             Fall{&f.Liste, ui::clRed, QColor(255, 0, 0)}}) {
        SCOPED_TRACE(fall.box->Name());
        fall.box->SetColor(fall.farbe);
        QApplication::processEvents();
        auto* w = Fenster(f)->findChild<QComboBox*>(qt::ZuQ(fall.box->Name()));
        ASSERT_NE(w, nullptr);
        const QImage bild = w->grab().toImage();
        const QColor ohne = QApplication::palette(w).color(fall.box == &f.Liste ? QPalette::Button : QPalette::Base);
        EXPECT_GT(Anteil(bild, fall.erwartet, ohne), 0.5);
    }
}

TEST_F(Fensterfuehrung, DerDienstgeberDialogWaehltNichtsVonSelbst) {
    int gelaufen = 0;
    BeiModal([&](QWidget* fenster) {
        ++gelaufen;
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->objectName(), QStringLiteral("TDatOpenForm"));
        auto* liste = fenster->findChild<QListWidget*>(QStringLiteral("FileListBox1"));
        auto* auswaehlen = fenster->findChild<QPushButton*>(QStringLiteral("Button3"));
        auto* loeschen = fenster->findChild<QPushButton*>(QStringLiteral("Button4"));
        ASSERT_TRUE(liste && auswaehlen && loeschen);
        EXPECT_EQ(liste->count(), 2);
        // The list with the focus, as the tab order gives it when the dialog opens.
        liste->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(auswaehlen->isEnabled());
        EXPECT_FALSE(loeschen->isEnabled());
        EXPECT_EQ(liste->currentRow(), -1);
        // Enter changes nothing.
        QTest::keyClick(liste, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(qt::FormFenster::LaufendesModal(), fenster);
        EXPECT_EQ(AktuellerDienstgeber, "DEMO");
        // A click on an entry is the clerk's choice.
        const QRect zeile = liste->visualItemRect(liste->item(1));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
        EXPECT_TRUE(auswaehlen->isEnabled());
        EXPECT_TRUE(loeschen->isEnabled());
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    });
    DienstgeberDialogZeigen(false);
    EXPECT_EQ(gelaufen, 1);
    EXPECT_EQ(AktuellerDienstgeber, "DEMO");
}

TEST_F(Fensterfuehrung, EinNeuerDienstgeberBeginntInDerKurzbezeichnung) {
    QString fokus;
    BeiModal([&](QWidget* fenster) {
        ASSERT_NE(fenster, nullptr);
        QApplication::processEvents();
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        Taste(fenster, Qt::Key_Escape);
    });
    DienstgeberDialogZeigen(true);
    EXPECT_EQ(fokus, QStringLiteral("Edit1"));
}

// Escape closes each dialog and tool window as its cancel or close button
// does.
TEST_F(Fensterfuehrung, EscapeSchliesstDialogeUndWerkzeugfenster) {
    ScriptedDialogs dialoge;  // the hints of the commands
    ErsteFenstergruppeErzeugen();
    ZweiteFenstergruppeErzeugen();
    Ablauf().Fenster(*ui::Anwendung().MainForm(), true)->Zeigen();  // without its show handler
    struct Fall {
        const char* name;
        std::function<ui::Form&()> zeigen;
        std::function<void(ui::Form&)> pruefen;  // the cancel path ran
    };
    const std::vector<Fall> faelle{
        {"Optionen",
         [] () -> ui::Form& {
             Berichtsbefehle().front().ausfuehren();
             DruOptForm().ZeilenEdit.Show();
             return DruOptForm();
         },
         [](ui::Form&) { EXPECT_FALSE(DruOptForm().ZeilenEdit.Visible()); }},  // "Abbrechen" hides it
        {"Bericht", [] () -> ui::Form& { auto& f = ui::Anwendung().CreateForm<TDruckShowForm>(); f.Show(); return f; }, {}},
        {"Kalender", [] () -> ui::Form& { return KalenderZeigen(); }, {}},
        {"Hilfe", [] () -> ui::Form& { return HilfeZeigen("hilfe.txt", "Hilfe", 10, 10); }, {}},
        {"Videos", [] () -> ui::Form& { VideosZeigen(); return VideosForm(); }, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ui::Form& form = fall.zeigen();
        QApplication::processEvents();
        QPointer<qt::FormFenster> fenster = Fenster(form);
        ASSERT_TRUE(fenster && fenster->isVisible());
        fenster->activateWindow();
        QApplication::processEvents();
        Taste(fenster, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(!fenster || !fenster->isVisible());
        if (fall.pruefen) fall.pruefen(form);
    }

    // The employer dialog (modal) ends as with "Abbrechen".
    BeiModal([](QWidget* fenster) {
        ASSERT_NE(fenster, nullptr);
        Taste(fenster, Qt::Key_Escape);
    });
    TDatOpenForm dlg;
    EXPECT_EQ(dlg.ShowModal(), ui::mrCancel);
}

TEST_F(Fensterfuehrung, JedesFensterGehoertZumFensterDasEsOeffnet) {
    {
        ScriptedDialogs dialoge;
        ErsteFenstergruppeErzeugen();
        ZweiteFenstergruppeErzeugen();
    }
    ui::Form& haupt = *ui::Anwendung().MainForm();
    Ablauf().Fenster(haupt, true)->Zeigen();  // without its show handler
    ASSERT_NE(Fenster(haupt), nullptr);
    QWindow* hauptfenster = Fenster(haupt)->windowHandle();
    ui::Anwendung().CreateForm<TDatOpenForm>();
    HilfeDateiName = "hilfe.txt";
    ui::Anwendung().CreateForm<THilfeForm>();
    ui::Anwendung().CreateForm<TKalenderForm>();
    ui::Anwendung().CreateForm<TDruckShowForm>();
    for (ui::Form* form : ui::Anwendung().Forms()) {
        if (form == &haupt) continue;
        SCOPED_TRACE(form->Name());
        // Drawn and shown without the form's show handler.
        qt::FormFenster* f = Ablauf().Fenster(*form, true);
        f->Zeigen();
        ASSERT_NE(f->windowHandle(), nullptr);
        EXPECT_EQ(f->windowHandle()->transientParent(), hauptfenster);
        // Known to the desktop as belonging to another window.
        EXPECT_TRUE(f->windowType() == Qt::Dialog || f->windowType() == Qt::Tool);
        f->Verbergen();
    }
    EXPECT_EQ(Fenster(haupt)->windowHandle()->transientParent(), nullptr);

    // A modal form opened right after a message box, when no window is
    // active, is modal to the main window.
    BeiModal([](QWidget* box) { box->close(); });
    Dialog().Meldung("Hinweis");
    QPointer<qt::FormFenster> modal;
    BeiModal([&](QWidget* fenster) {
        modal = dynamic_cast<qt::FormFenster*>(fenster);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->windowModality(), Qt::WindowModal);
        EXPECT_EQ(modal->windowHandle()->transientParent(), hauptfenster);
        Taste(modal, Qt::Key_Escape);
    });
    TDatOpenForm dlg;
    dlg.ShowModal();
    EXPECT_NE(modal, nullptr);
}

// A message box stands in front of the window that asked, also when that
// window stays on top, and the control that had the focus has it again
// afterwards.
TEST_F(Fensterfuehrung, MeldungVorDemFragendenFensterUndFokusZurueck) {
    class TOben : public ui::Form {
    public:
        TOben() : Form("TOben") {
            SetClientSize(300, 100);
            SetStayOnTop(true);
        }
        ui::Edit& Eins = Add<ui::Edit>("Eins", {10, 10, 100, 21});
        ui::Edit& Zwei = Add<ui::Edit>("Zwei", {10, 40, 100, 21});
    } oben;
    oben.Show();
    QApplication::processEvents();
    auto* zwei = Fenster(oben)->findChild<QLineEdit*>(QStringLiteral("Zwei"));
    ASSERT_NE(zwei, nullptr);
    zwei->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QWidget* eltern = nullptr;
    bool obenAuf = false;
    BeiModal([&](QWidget* box) {
        ASSERT_NE(box, nullptr);
        eltern = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        obenAuf = box->windowFlags() & Qt::WindowStaysOnTopHint;
        Taste(box, Qt::Key_Escape);
    });
    Dialog().Meldung("Bitte prüfen");
    EXPECT_EQ(eltern, Fenster(oben));
    EXPECT_TRUE(obenAuf);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), zwei);
    EXPECT_EQ(oben.ActiveControl(), &oben.Zwei);
}

TEST_F(Fensterfuehrung, EinFehlendesBegleitprogrammWirdGenannt) {
    const testing::Programmordner programme;
    QString text;
    BeiModal([&](QWidget* box) {
        ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
        text = static_cast<QMessageBox*>(box)->text();
        Taste(box, Qt::Key_Escape);
    });
    EXPECT_FALSE(DatensicherungStarten());
    EXPECT_TRUE(text.contains(QStringLiteral("\"vamoBackup.exe\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(qt::PfadZuQ(programme.Ordner()))) << text.toStdString();
}

}  // namespace
}  // namespace qz
