// Every window of the program drawn by the Qt front end with the fonts the
// set-up installs: no caption (label, button, check box, radio button, group
// box, tab) is wider than its control, no two captions lie over each other,
// and every amount edit shows "12345,67" in full. The report options dialog
// is checked in the layout of every report command.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "data/abrechnungsdatei.h"
#include "data/aktueller_dienstgeber.h"
#include "data/arbeitsordner_fixture.h"
#include "data/dienstgebersatz.h"
#include "data/personaldatei.h"
#include "editions/edition.h"
#include "entry/persform.h"
#include "qt/ablauf.h"
#include "qt/fenster.h"
#include "qt/umwandlung.h"
#include "reportui/berichtsbefehle.h"
#include "reportui/druckshowform.h"
#include "reportui/druoptform.h"
#include "reportui/pdfexport.h"
#include "shell/adresseform.h"
#include "shell/datopenform.h"
#include "shell/dokumentenordner.h"
#include "shell/hilfeform.h"
#include "shell/kalenderform.h"
#include "shell/programmstart.h"
#include "ui/application.h"

namespace qz {
namespace {

// Captions that the windows' own geometry cannot hold, by "<form>/<control>",
// with the reason.
const std::map<std::string, std::string> kAusnahmen = {
};

// Edits that hold amounts of another kind than money (hours, days, rates),
// which never reach five digits before the comma.
const std::set<std::string> kKeineGeldbetraege = {
    "NormalstundenEdit",   "MehrstundenEdit",   "Ueberstunden50Edit", "Ueberstunden75Edit",
    "Ueberstunden100Edit", "Ueberstunden200Edit", "UrlaubstundenEdit", "FehlstundenEdit",  // hours of a month
    "DZedit",  // the percentage of the employer's surcharge
};

qt::QtAblauf& Ablauf() { return dynamic_cast<qt::QtAblauf&>(ui::Anwendung().GetRunner()); }

// Removes mnemonic ampersands but keeps escaped ones. "&&" stands for a literal '&', so it is
// parked as '\x01' while every single '&' is removed, then put back. For example, "Daten &&
// &Speichern" becomes "Daten & Speichern".
QString OhneKuerzel(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Gives the width of the widest line in the widget's own font, so a caption that breaks with '\n'
// is measured per line. An empty text splits into one empty line and gives 0.
int Breite(const QWidget* w, const QString& text) {
    const QFontMetrics fm(w->font());
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) breite = std::max(breite, fm.horizontalAdvance(zeile));
    return breite;
}

// The control name of a widget (a panel's caption label has none of its own).
std::string Name(const QWidget* w) {
    // Walks up the parents until one has an object name, so a caption without a name is reported
    // under the nearest named ancestor. The tab widget's internal stacked widget is passed over;
    // "?" is returned when no ancestor has a name.
    for (const QWidget* x = w; x; x = x->parentWidget()) {
        if (!x->objectName().isEmpty() && x->objectName() != QLatin1String("qt_tabwidget_stackedwidget")) {
            return qt::AusQ(x->objectName());
        }
    }
    return "?";
}

// The area a caption covers, in the coordinates of the widget's parent.
QRect TextFlaeche(const QWidget* w) {
    // A label that does not wrap covers only its text, clipped to its geometry and placed by its
    // alignment. For example, left 10, width 100 and a 40-pixel text aligned right gives x = 109 -
    // 40 + 1 = 70; centred it gives 10 + (100 - 40) / 2 = 40. A wrapping label takes its whole
    // geometry.
    const QRect g = w->geometry();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const int breite = std::min(Breite(l, l->text()), g.width());
        if (l->wordWrap()) return g;
        if (l->alignment() & Qt::AlignRight) return QRect(g.right() - breite + 1, g.top(), breite, g.height());
        if (l->alignment() & Qt::AlignHCenter) return QRect(g.left() + (g.width() - breite) / 2, g.top(), breite, g.height());
        return QRect(g.left(), g.top(), breite, g.height());
    }
    // Check boxes and radio buttons cover the indicator, the spacing and the text, capped at their
    // width. Every other widget counts with its full geometry.
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* k = static_cast<const QAbstractButton*>(w);
        const int breite = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                           w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + Breite(w, OhneKuerzel(k->text()));
        return QRect(g.left(), g.top(), std::min(breite, g.width()), g.height());
    }
    return g;
}

// Collects the findings for one form. form_ is the prefix of each finding's key, which is also the
// key looked up in kAusnahmen.
class Pruefung {
public:
    explicit Pruefung(std::string form) : form_(std::move(form)) {}

    // isVisibleTo judges visibility relative to the window, so hidden pages and panels are
    // skipped. The sizes of single widgets are checked first, then the overlaps between captions.
    void Fenster(QWidget& fenster) {
        for (QWidget* w : fenster.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&fenster)) continue;
            Widget(w);
        }
        Ueberdeckungen(fenster);
    }

    std::vector<std::string> befunde;

private:
    // Findings whose "<form>/<control>" key is listed in kAusnahmen are dropped.
    void Befund(const QWidget* w, const std::string& was) {
        const std::string schluessel = form_ + "/" + Name(w);
        if (kAusnahmen.count(schluessel)) return;
        befunde.push_back(schluessel + ": " + was);
    }
    void Zu(const QWidget* w, const QString& text, int noetig, int vorhanden) {
        // Only a real shortfall counts: needing exactly the width available passes.
        if (noetig > vorhanden) {
            Befund(w, "\"" + qt::AusQ(text) + "\" braucht " + std::to_string(noetig) + " Pixel, hat " +
                          std::to_string(vorhanden));
        }
    }

    void Widget(QWidget* w) {
        QStyle* stil = w->style();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) return;
            if (l->wordWrap()) {
                // A wrapping label is checked by the height its text needs at its contents width.
                // A shortfall of up to 2 pixels is tolerated.
                const int hoehe = l->heightForWidth(l->contentsRect().width());
                if (hoehe > l->contentsRect().height() + 2) Zu(l, l->text(), hoehe, l->contentsRect().height());
            } else {
                Zu(l, l->text(), Breite(l, l->text()), l->contentsRect().width());
            }
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* k = static_cast<QAbstractButton*>(w);
            const QString text = OhneKuerzel(k->text());
            if (text.isEmpty()) return;
            // Uses the same width formula as TextFlaeche, checked against the whole widget width.
            Zu(k, text,
               stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, k) +
                   stil->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, k) + Breite(k, text),
               k->width());
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            const QString text = OhneKuerzel(p->text());
            // Push buttons that a combo box contains are skipped. An icon adds its width plus 4
            // pixels, and a further 4 pixels are added to the text width.
            if (text.isEmpty() || qobject_cast<QComboBox*>(p->parentWidget())) return;
            const int bild = p->icon().isNull() ? 0 : p->iconSize().width() + 4;
            Zu(p, text, Breite(p, text) + bild + 4, p->width());
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            const QString text = OhneKuerzel(t->text());
            // Tool buttons that show only an icon, or that have no object name, are not checked.
            if (text.isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly || t->objectName().isEmpty()) return;
            const int bild = t->icon().isNull() ? 0 : t->iconSize().width() + 4;
            Zu(t, text, Breite(t, text) + bild + 4, t->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The title is measured without its mnemonic, plus 16 pixels. The finding quotes it as
            // written.
            if (!g->title().isEmpty()) Zu(g, g->title(), Breite(g, OhneKuerzel(g->title())) + 16, g->width());
        } else if (auto* r = qobject_cast<QTabWidget*>(w)) {
            // Sums the widths of the visible tabs and compares the sum with the tab widget's
            // width. The finding names all the tab texts, joined by spaces.
            QTabBar* leiste = r->tabBar();
            int summe = 0;
            QString alle;
            for (int i = 0; i < leiste->count(); ++i) {
                if (!leiste->isTabVisible(i)) continue;
                summe += leiste->tabRect(i).width();
                alle += leiste->tabText(i) + QLatin1Char(' ');
            }
            Zu(r, alle.trimmed(), summe, r->width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Line edits that belong to a combo box or spin box are skipped.
            if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget())) return;
            static const QRegularExpression betrag(QStringLiteral("^-?[0-9.]*[0-9],[0-9][0-9]$"));
            // Only edits whose current text reads as an amount with a comma and two decimals are
            // checked, such as "1.234,56" or "-0,50" but not "12,5". Edits named in
            // kKeineGeldbetraege are also left out.
            if (!betrag.match(e->text()).hasMatch() || kKeineGeldbetraege.count(Name(e))) return;
            QStyleOptionFrame opt;
            opt.initFrom(e);
            // The style's contents rectangle needs the frame width set in the option. Without it
            // the width available would be measured for a frameless edit.
            opt.lineWidth = stil->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
            const QRect innen = stil->subElementRect(QStyle::SE_LineEditContents, &opt, e);
            const QMargins rand = e->textMargins();
            const int platz = innen.width() - rand.left() - rand.right() - 4;  // Qt's margin of 2 on each side
            const QString muster = QStringLiteral("12345,67");
            Zu(e, muster, Breite(e, muster), platz);
        }
    }

    // Captions of the same parent lying over each other.
    void Ueberdeckungen(QWidget& fenster) {
        // Only visible, named captions are collected, grouped by parent. Captions of different
        // parents are never compared.
        std::map<QWidget*, std::vector<QWidget*>> nachEltern;
        for (QWidget* w : fenster.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&fenster) || w->objectName().isEmpty()) continue;
            const bool beschriftung =
                (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty()) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QRadioButton*>(w) || qobject_cast<QPushButton*>(w);
            if (beschriftung) nachEltern[w->parentWidget()].push_back(w);
        }
        for (auto& [eltern, liste] : nachEltern) {
            for (std::size_t i = 0; i < liste.size(); ++i) {
                // Each pair is compared once (j > i) and reported on the earlier widget. An
                // intersection must be wider and higher than 1 pixel, so captions that only touch
                // pass.
                for (std::size_t j = i + 1; j < liste.size(); ++j) {
                    const QRect a = TextFlaeche(liste[i]);
                    const QRect b = TextFlaeche(liste[j]);
                    const QRect schnitt = a.intersected(b);
                    if (schnitt.width() > 1 && schnitt.height() > 1) {
                        Befund(liste[i], "liegt über " + Name(liste[j]));
                    }
                }
            }
        }
    }

    std::string form_;
};

// Builds the failure message: each finding on its own line, indented by two spaces, converted with
// Cp1252ZuUtf8.
std::string Zeilen(const std::vector<std::string>& befunde) {
    std::string r;
    for (const auto& b : befunde) r += "  " + Cp1252ZuUtf8(b) + "\n";
    return r;
}

class Beschriftungen : public testing::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // Works in edition 2018 with the employer "DEMO". Its personnel and payroll files start
        // empty, and its address file holds an encoded default Dienstgebersatz. The previous
        // employer is kept for TearDown.
        EditionWaehlen(2018);
        vorherDG_ = AktuellerDienstgeber;
        AktuellerDienstgeber = "DEMO";
        Schreiben("DEMO.PER", "");
        Schreiben("DEMO.ABR", "");
        const Bytes adr = DienstgebersatzKodieren(Dienstgebersatz{});
        Schreiben("DEMO.ADR", std::string(adr.begin(), adr.end()));
    }
    void TearDown() override {
        // The forms are freed and pending events processed before the employer and the working
        // folder are restored.
        ui::Anwendung().FreeAll();
        QApplication::processEvents();
        AktuellerDienstgeber = vorherDG_;
        ArbeitsordnerTest::TearDown();
    }

    // Draws the form's window (without running its show handler) and checks it.
    std::vector<std::string> Pruefen(ui::Form& form) {
        qt::FormFenster* fenster = Ablauf().Fenster(form, true);
        // The window is shown and events processed so that layouts apply before anything is
        // measured. It is hidden afterwards, so each form is checked alone.
        fenster->show();
        QApplication::processEvents();
        Pruefung p(form.Name());
        p.Fenster(*fenster);
        fenster->hide();
        return p.befunde;
    }

private:
    std::string vorherDG_;
};

TEST_F(Beschriftungen, TheSetUpsFontsAreThere) {
    for (const char* familie : {"Liberation Sans", "Liberation Mono", "Liberation Serif"}) {
        // The failure message names scripts/setup.sh as the place that installs the missing
        // family.
        EXPECT_TRUE(QFontDatabase::hasFamily(QLatin1String(familie))) << familie << ": scripts/setup.sh installiert sie";
    }
}

TEST_F(Beschriftungen, EveryWindowHoldsItsCaptions) {
    // An employee with a stored payroll, so the payroll screen shows amounts.
    Personalsatz s;
    s.PersonalNr = 1;
    s.FamName = "Huber";
    s.Beitragsgruppe = "D1";
    s.BezugGehalt = true;
    s.Gehalt = 2000;
    s.mBSGR = "B001";
    s.mVERG = "1";
    s.ZuAbschlaege = std::string(50, '0');
    // Employee 1 with a stored payroll for March 2018, so that PersForm has something to load.
    ASSERT_TRUE(PersonalsatzEinfuegen("DEMO", "PER", s, false));
    Abrechnungssatz a;
    a.PersonalNr = 1;
    a.Monat = 3;
    a.Jahr = 2018;
    a.VVON = 1;
    ASSERT_TRUE(AbrechnungAnhaengen("DEMO", "ABR", a));

    // Besides the two form groups, the other forms are created one by one. EXPECT_NO_THROW lets a
    // failing creation be reported without stopping the rest.
    ErsteFenstergruppeErzeugen();
    ZweiteFenstergruppeErzeugen();
    ui::Application& anw = ui::Anwendung();
    EXPECT_NO_THROW(anw.CreateForm<TDatOpenForm>());
    EXPECT_NO_THROW(anw.CreateForm<TAdresseForm>());
    // The help form is given a help file, written first.
    Schreiben("hilfe.txt", "Hilfe\r\n");
    HilfeDateiName = "hilfe.txt";
    EXPECT_NO_THROW(anw.CreateForm<THilfeForm>());
    EXPECT_NO_THROW(anw.CreateForm<TKalenderForm>());
    EXPECT_NO_THROW(anw.CreateForm<TBuchgBelegForm>());
    EXPECT_NO_THROW(anw.CreateForm<TDruckShowForm>());
    EXPECT_NO_THROW(anw.CreateForm<TsendenAnDruckerForm>());
    EXPECT_NO_THROW(anw.CreateForm<TPDFAuswahlForm>());
    EXPECT_NO_THROW(anw.CreateForm<TPDFvorbereitenForm>());

    // Loads employee 1 for 3/2018 so that the payroll screen's edits hold amounts the regular
    // expression can match.
    if (TPersForm* pers = PersForm) {
        pers->MonatComboBox.SetText("3");
        pers->JahrComboBox.SetText("2018");
        pers->DienstnehmerLaden(1);
    }

    std::vector<std::string> befunde;
    // Every form the application holds is checked. The findings are gathered and reported
    // together, so one run lists every fault.
    for (ui::Form* form : anw.Forms()) {
        // The options dialog is never shown as created: each report command
        // lays it out first (next test).
        if (form->Name() == "TDruOptForm") continue;
        for (auto& b : Pruefen(*form)) befunde.push_back(b);
    }
    EXPECT_TRUE(befunde.empty()) << Zeilen(befunde);
}

// The options dialog as each report command lays it out.
TEST_F(Beschriftungen, TheOptionsDialogHoldsItsCaptionsForEveryReport) {
    ErsteFenstergruppeErzeugen();
    ZweiteFenstergruppeErzeugen();
    TDruOptForm& f = DruOptForm();
    std::vector<std::string> befunde;
    // Runs each report command in turn, and each one shows the options dialog laid out for its
    // report.
    for (const Berichtsbefehl& befehl : Berichtsbefehle()) {
        befehl.ausfuehren();  // shows the dialog laid out for the report
        QApplication::processEvents();
        qt::FormFenster* fenster = Ablauf().Fenster(f);
        // ASSERT ends the test at the first command whose dialog is not visible, naming its
        // handler.
        ASSERT_TRUE(fenster && fenster->isVisible()) << befehl.handler;
        // The key includes the handler in brackets, so an exception for this dialog in kAusnahmen
        // needs "TDruOptForm[<handler>]/<control>".
        Pruefung p(std::string(f.Name()) + "[" + befehl.handler + "]");
        p.Fenster(*fenster);
        for (auto& b : p.befunde) befunde.push_back(b);
        // Cancelling closes the dialog before the next command lays it out again.
        f.AbbrechenClick();
    }
    EXPECT_TRUE(befunde.empty()) << Zeilen(befunde);
}

}  // namespace
}  // namespace qz
