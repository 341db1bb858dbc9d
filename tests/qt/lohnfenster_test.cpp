// The payroll screen's windows as a clerk works them (run with
// QT_QPA_PLATFORM=offscreen): the special-payment box shows the beginning of
// the entry chosen once the focus leaves it, and Escape closes the wage-type
// window through its "Schließen" button.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "calc/abrechnung.h"
#include "data/aktueller_dienstgeber.h"
#include "editions/edition.h"
#include "entry/lohnarten.h"
#include "entry/persform.h"
#include "lohnschirm_umgebung.h"
#include "qt/ablauf.h"
#include "qt/fenster.h"
#include "ui/application.h"

namespace qz {
namespace {

qt::QtAblauf& Ablauf() { return testing::QtLauf(); }

class Lohnfenster : public testing::LohnschirmOrdner {};

// "Weihnachtsgeld" is wider than the box. Chosen from the list with the
// mouse, then left with Tab, the box shows "Weihnach...", not "...achtsgeld".
TEST_F(Lohnfenster, SonderzahlungZeigtOhneFokusDenAnfang) {
    Berechnungszustand zustand;
    TPersFormLohnarten lohnarten(zustand);
    TPersForm form(lohnarten, zustand);
    form.NeuerDienstnehmerVorbelegen();
    qt::FormFenster* fenster = Ablauf().Fenster(form, true);
    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    auto* box = fenster->findChild<QComboBox*>(QStringLiteral("SonderZlgComboBox"));
    ASSERT_TRUE(box && box->lineEdit());
    QLineEdit* feld = box->lineEdit();

    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);  // opens the list
    QApplication::processEvents();
    ASSERT_TRUE(box->view()->isVisible());
    const QRect zeile = box->view()->visualRect(box->model()->index(1, 0));
    QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, zeile.center());
    QApplication::processEvents();
    ASSERT_EQ(form.SonderZlgComboBox.Text(), "Weihnachtsgeld");
    ASSERT_TRUE(box->hasFocus());

    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(feld->text(), QStringLiteral("Weihnachtsgeld"));
    EXPECT_EQ(feld->cursorPosition(), 0);
    EXPECT_FALSE(feld->hasSelectedText());

    // Back in the box the clerk types where he was shown.
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(feld->text(), QStringLiteral("Weihnachtsgeld"));
}

// Escape in "mehr Lohnarten" (modal over the payroll screen) closes it as
// its "Schließen" button does.
TEST_F(Lohnfenster, EscapeSchliesstMehrLohnarten) {
    Berechnungszustand zustand;
    TPersFormLohnarten lohnarten(zustand);
    lohnarten.Label9.SetCaption("von 5/2018");
    int gelaufen = 0;
    auto* suche = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(suche, &QTimer::timeout, [&, suche, versuche] {
        qt::FormFenster* modal = qt::FormFenster::LaufendesModal();
        if ((!modal || !modal->isVisible()) && ++*versuche < 300) return;
        suche->stop();
        suche->deleteLater();
        ++gelaufen;
        ASSERT_NE(modal, nullptr);
        modal->activateWindow();
        QApplication::processEvents();
        // Where the focus is as the window opens: in a field of the list.
        QWidget* ziel = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(ziel, Qt::Key_Escape);
        if (lohnarten.ModalResult() == ui::mrNone) {
            ADD_FAILURE() << "Escape closes nothing";
            modal->close();  // the title bar's close, so the test ends
        }
    });
    suche->start(10);
    EXPECT_EQ(lohnarten.ShowModal(), ui::mrCancel);
    EXPECT_EQ(gelaufen, 1);
    EXPECT_FALSE(Ablauf().Fenster(lohnarten)->isVisible());
    EXPECT_EQ(lohnarten.Label9.Caption(), "von ...");
}

}  // namespace
}  // namespace qz
