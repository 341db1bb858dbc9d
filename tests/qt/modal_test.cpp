// Modal forms under the Qt front end (run with QT_QPA_PLATFORM=offscreen):
// a modal form is window-modal to the window below and disables the windows
// that are open when it starts, windows shown while it runs stay usable,
// nested modal forms each disable what is open when they start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <vector>

#include "qt/ablauf.h"
#include "ui/ui.h"

namespace qz {
namespace {

qt::QtAblauf& Ablauf() { return dynamic_cast<qt::QtAblauf&>(ui::Anwendung().GetRunner()); }

qt::FormFenster* Fenster(ui::Form& form) { return Ablauf().Fenster(form); }

// A form with one button that counts its clicks and may do more.
class TKnopfForm : public ui::Form {
public:
    explicit TKnopfForm(std::string name) : Form(std::move(name)) {
        SetClientSize(300, 200);
        Knopf.OnClick = [this](ui::Control&) {
            ++klicks;
            if (beimKlick) beimKlick();
        };
    }
    ui::Button& Knopf = Add<ui::Button>("Knopf", {10, 10, 90, 25}, "Knopf");
    ui::Button& OKButton = Add<ui::Button>("OKButton", {110, 10, 90, 25}, "OK");
    int klicks = 0;
    std::function<void()> beimKlick;
};

QPushButton* KnopfVon(ui::Form& form, const char* name) {
    qt::FormFenster* f = Fenster(form);
    return f ? f->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

void Klicken(ui::Form& form, const char* name) {
    QPushButton* k = KnopfVon(form, name);
    ASSERT_NE(k, nullptr) << form.Name() << "." << name;
    QTest::mouseClick(k, Qt::LeftButton);
}

// Acts once the event loop runs again (inside a modal form's loop).
void Gleich(std::function<void()> aktion) { QTimer::singleShot(0, qApp, std::move(aktion)); }

// Ends modal forms left running by a failed check, so a fault fails the test
// instead of hanging it.
class Notbremse {
public:
    explicit Notbremse(std::vector<ui::Form*> formen) {
        zeit_.setSingleShot(true);
        QObject::connect(&zeit_, &QTimer::timeout, [formen] {
            ADD_FAILURE() << "modale Fenster nach 10 s noch offen";
            for (ui::Form* f : formen) f->SetModalResult(ui::mrAbort);
        });
        zeit_.start(10000);
    }

private:
    QTimer zeit_;
};

class ModalesFenster : public ::testing::Test {
protected:
    void SetUp() override {
        haupt.Show();
        ASSERT_NE(Fenster(haupt), nullptr);
        Fenster(haupt)->activateWindow();
        QCoreApplication::processEvents();
    }
    TKnopfForm haupt{"THaupt"};
};

TEST_F(ModalesFenster, SperrtDieOffenenFensterUndLaesstSpaeterGezeigteBenutzbar) {
    TKnopfForm modal("TModal");
    modal.OKButton.SetModalResult(ui::mrOk);
    TKnopfForm hilfe("THilfe");      // shown first from inside the modal form
    TKnopfForm versteckt("TVersteckt");  // exists, hidden when the modal form starts
    TKnopfForm gesperrt("TGesperrt");    // disabled already before
    versteckt.Show();
    versteckt.Hide();
    gesperrt.Show();
    Fenster(gesperrt)->setEnabled(false);
    modal.beimKlick = [&] {
        hilfe.Show();
        versteckt.Show();
    };
    int hauptGeschlossen = 0;
    haupt.OnClose = [&](ui::Form&, ui::CloseAction&) { ++hauptGeschlossen; };

    Notbremse bremse({&modal});
    bool gelaufen = false;
    Gleich([&] {
        gelaufen = true;
        qt::FormFenster* m = Fenster(modal);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(qt::FormFenster::LaufendesModal(), m);
        EXPECT_TRUE(m->isEnabled());
        // Window-modal to the window below: the desktop keeps it in front.
        EXPECT_EQ(m->windowModality(), Qt::WindowModal);
        EXPECT_EQ(QApplication::activeModalWidget(), m);
        EXPECT_EQ(m->parent(), nullptr);
        ASSERT_NE(m->windowHandle(), nullptr);
        EXPECT_EQ(m->windowHandle()->transientParent(), Fenster(haupt)->windowHandle());

        // The main window takes no click and no close.
        EXPECT_FALSE(Fenster(haupt)->isEnabled());
        Klicken(haupt, "Knopf");
        EXPECT_EQ(haupt.klicks, 0);
        Fenster(haupt)->close();
        EXPECT_EQ(hauptGeschlossen, 0);
        EXPECT_TRUE(haupt.Visible());

        // Windows shown from the modal form are usable.
        Klicken(modal, "Knopf");
        for (TKnopfForm* f : {&hilfe, &versteckt}) {
            ASSERT_NE(Fenster(*f), nullptr) << f->Name();
            EXPECT_TRUE(Fenster(*f)->isVisible()) << f->Name();
            EXPECT_TRUE(Fenster(*f)->isEnabled()) << f->Name();
            Klicken(*f, "Knopf");
            EXPECT_EQ(f->klicks, 1) << f->Name();
        }
        Klicken(modal, "OKButton");
    });
    EXPECT_EQ(modal.ShowModal(), ui::mrOk);
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(qt::FormFenster::LaufendesModal(), nullptr);
    EXPECT_TRUE(Fenster(haupt)->isEnabled());
    EXPECT_TRUE(Fenster(hilfe)->isEnabled());
    EXPECT_TRUE(Fenster(versteckt)->isEnabled());
    EXPECT_FALSE(Fenster(gesperrt)->isEnabled());  // not ours to enable
    Klicken(haupt, "Knopf");
    EXPECT_EQ(haupt.klicks, 1);
}

TEST_F(ModalesFenster, EinInneresModalesFensterSperrtDasAeussereBisZuSeinemEnde) {
    TKnopfForm aussen("TAussen");
    TKnopfForm innen("TInnen");
    aussen.OKButton.SetModalResult(ui::mrOk);
    int innenErgebnis = ui::mrNone;
    aussen.beimKlick = [&] { innenErgebnis = innen.ShowModal(); };

    Notbremse bremse({&innen, &aussen});
    int schritte = 0;
    Gleich([&] {
        ++schritte;
        Gleich([&] {
            // Inside the inner form's loop.
            ++schritte;
            qt::FormFenster* i = Fenster(innen);
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(qt::FormFenster::LaufendesModal(), i);
            EXPECT_TRUE(i->isEnabled());
            EXPECT_FALSE(Fenster(aussen)->isEnabled());
            EXPECT_FALSE(Fenster(haupt)->isEnabled());
            ASSERT_NE(i->windowHandle(), nullptr);
            EXPECT_EQ(i->windowHandle()->transientParent(), Fenster(aussen)->windowHandle());
            Klicken(aussen, "Knopf");
            EXPECT_EQ(aussen.klicks, 1);  // the outer window took no click
            // Closing the running modal window (as the smoke tests' auto-quit
            // does) cancels it.
            i->close();
        });
        Klicken(aussen, "Knopf");  // runs the inner form
        EXPECT_EQ(innenErgebnis, ui::mrCancel);
        EXPECT_EQ(qt::FormFenster::LaufendesModal(), Fenster(aussen));
        EXPECT_TRUE(Fenster(aussen)->isEnabled());
        EXPECT_FALSE(Fenster(haupt)->isEnabled());
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), Fenster(aussen));  // active again
        Klicken(aussen, "OKButton");
    });
    EXPECT_EQ(aussen.ShowModal(), ui::mrOk);
    EXPECT_EQ(schritte, 2);
    EXPECT_EQ(qt::FormFenster::LaufendesModal(), nullptr);
    EXPECT_TRUE(Fenster(haupt)->isEnabled());
    EXPECT_TRUE(Fenster(aussen)->isEnabled());
}

// Program termination ends the modal loop; the windows it disabled are
// enabled again. Runs in a child process, since the application stays
// terminated.
TEST_F(ModalesFenster, ProgrammendeGibtDieGesperrtenFensterFrei) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TKnopfForm modal("TModal");
            Gleich([] { ui::Anwendung().Terminate(); });
            const int ergebnis = modal.ShowModal();
            const bool frei = Fenster(haupt)->isEnabled() && !qt::FormFenster::LaufendesModal();
            std::_Exit(ergebnis == ui::mrCancel && frei ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qz
