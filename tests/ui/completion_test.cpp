// "Change on completion": typed text of an edit or an editable combo box runs
// OnChange once the entry is complete, so a correcting handler never works on
// half-typed text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/ui.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::ui {
namespace {

// A year box that corrects its text to at least 2018, as the payroll screen's
// does, beside a plain edit, a speed button and a list box.
class JahrForm : public Form {
public:
    JahrForm() : Form("TJahrForm") {
        SetClientSize(400, 300);
        Jahr.Items().Assign({"2018", "2019", "2020"});
        Jahr.SetChangeOnCompletion(true);
        Jahr.OnChange = [this](Control&) {
            ++jahrAenderungen;
            if (StrToIntDef(Jahr.Text(), 0) < 2018) Jahr.SetText("2018");
        };
        JahrEdit.SetChangeOnCompletion(true);
        JahrEdit.OnChange = [this](Control&) { ++editAenderungen; };
        Knopf.SetKind(ButtonKind::Speed);
        Knopf.OnClick = [this](Control&) { jahrBeimKlick = Jahr.Text(); };
    }
    static int StrToIntDef(const std::string& s, int d) {
        try {
            return std::stoi(s);
        } catch (...) {
            return d;
        }
    }
    ComboBox& Jahr = Add<ComboBox>("Jahr", {10, 10, 60, 21});
    Edit& JahrEdit = Add<Edit>("JahrEdit", {80, 10, 60, 21});
    Edit& Anderes = Add<Edit>("Anderes", {150, 10, 60, 21});
    Button& Knopf = Add<Button>("Knopf", {220, 10, 24, 22}, "...");
    ListBox& Liste = Add<ListBox>("Liste", {10, 40, 100, 100});
    int jahrAenderungen = 0;
    int editAenderungen = 0;
    std::string jahrBeimKlick;
};

// Typing "2017" key by key: each key gives the typed text and no OnChange.
void Tippen(Control& c, const std::string& text) {
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (auto* box = dynamic_cast<ComboBox*>(&c)) box->UserInput(text.substr(0, i));
        if (auto* edit = dynamic_cast<Edit*>(&c)) edit->UserInput(text.substr(0, i));
        EXPECT_EQ(c.Text(), text.substr(0, i));
    }
}

TEST(ChangeOnCompletion, EachWayOfCompletingRunsOnChangeOnce) {
    ScriptedDialogs dialoge;
    struct Fall {
        const char* wie;
        std::function<void(JahrForm&)> abschliessen;
    };
    const Fall faelle[] = {
        {"Enter", [](JahrForm& f) { f.Jahr.UserKey('\r'); }},
        {"Fokus auf ein anderes Feld", [](JahrForm& f) { f.Anderes.UserEnter(); }},
        {"Klick auf einen Knopf ohne Fokus", [](JahrForm& f) { f.Knopf.UserClick(); }},
        {"Eingabe in ein anderes Feld", [](JahrForm& f) { f.Anderes.UserInput("x"); }},
        {"Auswahl in einer Liste", [](JahrForm& f) {
             f.Liste.Items().Assign({"a"});
             f.Liste.UserSelect(0);
         }},
        {"Schliessen", [](JahrForm& f) { f.UserClose(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        JahrForm f;
        f.Show();
        Tippen(f.Jahr, "2017");
        EXPECT_EQ(f.jahrAenderungen, 0);
        fall.abschliessen(f);
        EXPECT_EQ(f.jahrAenderungen, 1);
        EXPECT_EQ(f.Jahr.Text(), "2018");  // the correction ran on the complete entry
        if (std::string(fall.wie) == "Klick auf einen Knopf ohne Fokus") {
            EXPECT_EQ(f.jahrBeimKlick, "2018");  // before the button's own action
        }
    }
}

TEST(ChangeOnCompletion, ChoosingFromTheListRunsOnChangeOnceWithTheChoice) {
    JahrForm f;
    f.Show();
    Tippen(f.Jahr, "20");
    f.Jahr.UserSelect(2);
    EXPECT_EQ(f.jahrAenderungen, 1);
    EXPECT_EQ(f.Jahr.Text(), "2020");
    f.Jahr.UserKey('\r');
    EXPECT_EQ(f.jahrAenderungen, 1);
}

TEST(ChangeOnCompletion, ValidTextStaysAndTheSameTextRunsNothing) {
    JahrForm f;
    f.Show();
    Tippen(f.Jahr, "2019");
    f.Jahr.UserKey('\r');
    EXPECT_EQ(f.Jahr.Text(), "2019");
    EXPECT_EQ(f.Jahr.ItemIndex(), 1);
    EXPECT_EQ(f.jahrAenderungen, 1);
    // retyping the same year changes nothing, so nothing runs
    Tippen(f.Jahr, "2019");
    f.Anderes.UserEnter();
    EXPECT_EQ(f.jahrAenderungen, 1);
}

TEST(ChangeOnCompletion, TextFromCodeEndsThePendingEntryWithoutOnChange) {
    JahrForm f;
    f.Show();
    Tippen(f.Jahr, "20");
    f.Jahr.SetText("2019");
    f.Jahr.UserKey('\r');
    EXPECT_EQ(f.jahrAenderungen, 0);
    EXPECT_EQ(f.Jahr.Text(), "2019");
}

TEST(ChangeOnCompletion, AnEditWaitsToo) {
    JahrForm f;
    f.Show();
    Tippen(f.JahrEdit, "2017");
    EXPECT_EQ(f.editAenderungen, 0);
    f.Anderes.UserEnter();
    EXPECT_EQ(f.editAenderungen, 1);
    EXPECT_EQ(f.JahrEdit.Text(), "2017");
}

TEST(ChangeOnCompletion, WithoutItEveryKeyRunsOnChange) {
    JahrForm f;
    f.Show();
    f.Jahr.SetChangeOnCompletion(false);
    f.Jahr.UserInput("2");
    EXPECT_EQ(f.jahrAenderungen, 1);
    EXPECT_EQ(f.Jahr.Text(), "2018");
}

}  // namespace
}  // namespace qz::ui
