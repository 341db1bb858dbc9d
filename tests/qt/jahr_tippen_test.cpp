// Years and months typed key by key into the Qt widgets of the payroll
// screen and the report options: every key leaves exactly the typed text
// with the caret behind it, and the completed entry gives exactly that value.
// A digits-only field rewritten on every key shows the digits typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "calc/abrechnung.h"
#include "data/aktueller_dienstgeber.h"
#include "editions/edition.h"
#include "entry/lohnarten.h"
#include "entry/persform.h"
#include "lohnschirm_umgebung.h"
#include "qt/ablauf.h"
#include "qt/fenster.h"
#include "qt/umwandlung.h"
#include "reportui/druoptform.h"
#include "ui/application.h"

namespace qz {
namespace {

qt::QtAblauf& Ablauf() { return testing::QtLauf(); }

class Tippen : public testing::LohnschirmOrdner {
protected:

    // Shows the form's window, active, as a clerk has it in front of him.
    static qt::FormFenster& Zeigen(ui::Form& form) {
        qt::FormFenster* fenster = Ablauf().Fenster(form, true);
        fenster->show();
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
        return *fenster;
    }

    // Types `text` key by key over the selected old text; after each key the
    // field shows what was typed so far with the caret at its end.
    static void Eingeben(QLineEdit* feld, const QString& text) {
        feld->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        for (qsizetype i = 0; i < text.size(); ++i) {
            QTest::keyClick(feld, text.at(i).toLatin1());
            QApplication::processEvents();
            EXPECT_EQ(feld->text(), text.left(i + 1)) << "nach Taste " << i + 1 << " von " << text.toStdString();
            EXPECT_EQ(feld->cursorPosition(), i + 1) << "nach Taste " << i + 1 << " von " << text.toStdString();
        }
    }
};

TEST_F(Tippen, YearAndMonthOfThePayrollScreen) {
    Berechnungszustand zustand;
    TPersFormLohnarten lohnarten(zustand);
    TPersForm form(lohnarten, zustand);
    qt::FormFenster& fenster = Zeigen(form);
    auto* jahr = fenster.findChild<QComboBox*>(QStringLiteral("JahrComboBox"));
    auto* monat = fenster.findChild<QComboBox*>(QStringLiteral("MonatComboBox"));
    ASSERT_TRUE(jahr && jahr->lineEdit() && monat && monat->lineEdit());

    Eingeben(jahr->lineEdit(), QStringLiteral("2018"));
    QTest::keyClick(jahr->lineEdit(), Qt::Key_Return);  // Enter completes the entry
    EXPECT_EQ(form.JahrComboBox.Text(), "2018");
    EXPECT_EQ(form.MonatComboBox.Text(), "1");  // the year's completion puts in the first month
    EXPECT_EQ(jahr->lineEdit()->text(), QStringLiteral("2018"));

    Eingeben(monat->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(form.MonatComboBox.Text(), "12");
    QTest::keyClick(monat->lineEdit(), Qt::Key_Tab);  // leaving the box completes it
    EXPECT_EQ(form.MonatComboBox.Text(), "12");
    EXPECT_EQ(monat->lineEdit()->text(), QStringLiteral("12"));
    EXPECT_EQ(form.JahrComboBox.Text(), "2018");

    // A year below the first one is corrected, but only once it is complete.
    Eingeben(jahr->lineEdit(), QStringLiteral("2017"));
    EXPECT_EQ(form.JahrComboBox.Text(), "2017");
    QTest::keyClick(jahr->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form.JahrComboBox.Text(), "2018");
    EXPECT_EQ(jahr->lineEdit()->text(), QStringLiteral("2018"));
}

TEST_F(Tippen, YearOfTheReportOptions) {
    TDruOptForm& form = ui::Anwendung().CreateForm<TDruOptForm>();
    qt::FormFenster& fenster = Zeigen(form);
    auto* jahr = fenster.findChild<QLineEdit*>(QStringLiteral("AbfrageJahrEdit"));
    ASSERT_NE(jahr, nullptr);
    for (const char* eingabe : {"2017", "2018"}) {
        Eingeben(jahr, QString::fromLatin1(eingabe));
        QTest::keyClick(jahr, Qt::Key_Tab);
        EXPECT_EQ(form.AbfrageJahrEdit.Text(), eingabe);
        EXPECT_EQ(jahr->text(), QString::fromLatin1(eingabe));
    }
    // "2016" becomes the edition's year once the entry is complete.
    Eingeben(jahr, QStringLiteral("2016"));
    EXPECT_EQ(form.AbfrageJahrEdit.Text(), "2016");
    QTest::keyClick(jahr, Qt::Key_Tab);
    EXPECT_EQ(form.AbfrageJahrEdit.Text(), "2018");
}

// The postcode keeps only its digits on every change, and a field without
// digits shows "0". Typed key by key over the selected old text, the field
// shows the digits of what was typed: the "0" put in for a key without a
// digit is replaced by the next key, not kept in front of it.
TEST_F(Tippen, PostcodeShowsTheDigitsTyped) {
    Berechnungszustand zustand;
    TPersFormLohnarten lohnarten(zustand);
    TPersForm form(lohnarten, zustand);
    form.NeuerDienstnehmerVorbelegen();
    qt::FormFenster& fenster = Zeigen(form);
    auto* plz = fenster.findChild<QLineEdit*>(QStringLiteral("PLZEdit"));
    ASSERT_NE(plz, nullptr);
    struct Fall {
        const char* getippt;
        const char* sichtbar;
    };
    for (const Fall& f : {Fall{"A-12", "12"}, Fall{"1010", "1010"}, Fall{"A", "0"}, Fall{"1a0-1", "101"},
                          Fall{"--8", "8"}, Fall{"05", "05"}}) {
        plz->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(plz, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(plz, QString::fromLatin1(f.getippt));
        QApplication::processEvents();
        EXPECT_EQ(plz->text().toStdString(), f.sichtbar) << "getippt: " << f.getippt;
        EXPECT_EQ(form.Get<ui::Edit>("PLZEdit").Text(), f.sichtbar) << "getippt: " << f.getippt;
    }
    // Emptied with Backspace the field shows "0"; the next digit replaces it.
    QTest::keyClick(plz, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(plz, Qt::Key_Backspace);
    EXPECT_EQ(plz->text().toStdString(), "0");
    QTest::keyClicks(plz, QStringLiteral("4020"));
    EXPECT_EQ(plz->text().toStdString(), "4020");
    EXPECT_EQ(form.Get<ui::Edit>("PLZEdit").Text(), "4020");
    // A letter typed between digits goes; the caret stays where it was.
    plz->setCursorPosition(2);
    QTest::keyClick(plz, 'x');
    EXPECT_EQ(plz->text().toStdString(), "4020");
    EXPECT_EQ(plz->cursorPosition(), 2);
    QTest::keyClick(plz, '7');
    EXPECT_EQ(plz->text().toStdString(), "40720");
}

}  // namespace
}  // namespace qz
