/*
 * Tests when controls run their event handlers. Setting a value from code fires OnChange or
 * OnClick only if the value really changes, while the User* methods act as the user would and
 * throw Testabbruch on controls the user cannot reach. ProbeForm gives an edit, a check box and a
 * combo box whose handlers count their runs, and every test builds a fresh form so all counts
 * start at zero. The later tests cover focus order, errors shown in the error box, the default and
 * cancel keys, aligned layout, sorted string lists, lookup by name, menus and grid cells.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/helpers.h"
#include "ui/ui.h"
#include "ui/testing/scripted_dialogs.h"

namespace qz::ui {
namespace {

// A form with one control of each kind the handler rules are about; each
// handler counts its runs.
class ProbeForm : public Form {
public:
    // The combo box gets its items after its handlers are wired, and the combo box test expects no
    // handler run in total, so Assign fires neither OnChange nor OnClick.
    ProbeForm() : Form("TProbeForm") {
        SetClientSize(400, 300);
        NameEdit.OnChange = [this](Control&) { ++editChanges; };
        Haken.OnClick = [this](Control&) { ++checkClicks; };
        Auswahl.OnChange = [this](Control&) { ++comboChanges; };
        Auswahl.OnClick = [this](Control&) { ++comboClicks; };
        Auswahl.Items().Assign({"1", "2", "3"});
    }
    // Default member initialisers run before the constructor body, so every control is already
    // added when the constructor wires its handlers.
    Edit& NameEdit = Add<Edit>("NameEdit", {10, 10, 120, 21});
    CheckBox& Haken = Add<CheckBox>("Haken", {10, 40, 120, 17}, "Gehalt");
    ComboBox& Auswahl = Add<ComboBox>("Auswahl", {10, 70, 120, 21});
    int editChanges = 0;
    int checkClicks = 0;
    int comboChanges = 0;
    int comboClicks = 0;
};

// The total only rises when the text differs from the one before, so setting "Huber" twice counts
// once. Going from "Huber" to "" is a change, and a second "" is not.
TEST(Handler, EditFromCodeFiresOnChangeOnlyWhenTheTextChanges) {
    ProbeForm f;
    const struct {
        std::string text;
        int changes;  // total after setting
    } schritte[] = {{"Huber", 1}, {"Huber", 1}, {"", 2}, {"", 2}, {"Müller", 3}};
    for (const auto& s : schritte) {
        f.NameEdit.SetText(s.text);
        EXPECT_EQ(f.editChanges, s.changes) << s.text;
        EXPECT_EQ(f.NameEdit.Text(), s.text);
    }
}

// A second SetChecked(true) changes nothing and runs nothing. UserClick toggles the box from
// unchecked to checked and then runs OnClick, which brings the total to 3.
TEST(Handler, CheckBoxFromCodeFiresOnClickOnlyOnAChange) {
    ProbeForm f;
    f.Haken.SetChecked(true);
    f.Haken.SetChecked(true);
    EXPECT_EQ(f.checkClicks, 1);
    f.Haken.SetChecked(false);
    EXPECT_EQ(f.checkClicks, 2);
    f.Haken.UserClick();  // the user toggles it
    EXPECT_TRUE(f.Haken.Checked());
    EXPECT_EQ(f.checkClicks, 3);
}

// From code, SetText selects the entry with the same text, SetItemIndex copies the entry's text,
// free text sets ItemIndex to -1, and adding items fires nothing. A user's choice runs both
// OnClick and OnChange. Typed text such as "12" runs OnChange at once and, because it matches no
// entry, resets ItemIndex to -1.
TEST(Handler, ComboBoxFromCodeFiresNothingTheUsersChoiceFiresClickAndChange) {
    ProbeForm f;
    f.Auswahl.SetText("2");
    EXPECT_EQ(f.Auswahl.ItemIndex(), 1);
    f.Auswahl.SetItemIndex(2);
    EXPECT_EQ(f.Auswahl.Text(), "3");
    f.Auswahl.SetText("frei");
    EXPECT_EQ(f.Auswahl.ItemIndex(), -1);
    f.Auswahl.Items().Add("4");
    EXPECT_EQ(f.comboChanges + f.comboClicks, 0);

    f.Auswahl.UserSelect(0);
    EXPECT_EQ(f.Auswahl.Text(), "1");
    EXPECT_EQ(f.comboClicks, 1);
    EXPECT_EQ(f.comboChanges, 1);
    f.Auswahl.UserInput("12");
    EXPECT_EQ(f.comboChanges, 2);
    EXPECT_EQ(f.Auswahl.ItemIndex(), -1);
}

// In DropDownList style the text must match an entry. "JÄNNER" picks entry 0 and takes that
// entry's spelling, while "März" matches none and leaves the selection as it was. Clearing the
// items leaves empty text and index -1, and the test expects typing to throw Testabbruch.
TEST(Handler, DropDownListTakesOnlyTheTextOfAnEntryAndClearingTheItemsEmptiesIt) {
    ProbeForm f;
    f.Auswahl.Items().Assign({"Jänner", "Februar"});
    f.Auswahl.SetStyle(ComboStyle::DropDownList);
    f.Auswahl.SetText("JÄNNER");  // matched without regard to case
    EXPECT_EQ(f.Auswahl.Text(), "Jänner");
    EXPECT_EQ(f.Auswahl.ItemIndex(), 0);
    f.Auswahl.SetText("März");  // no such entry: the selection stays
    EXPECT_EQ(f.Auswahl.Text(), "Jänner");
    f.Auswahl.Items().Clear();
    EXPECT_EQ(f.Auswahl.Text(), "");
    EXPECT_EQ(f.Auswahl.ItemIndex(), -1);
    EXPECT_THROW(f.Auswahl.UserInput("x"), Testabbruch);
}

// The calls nest. SetChecked runs Haken's OnClick, which sets the edit's text and so runs the
// edit's OnChange, which sets the combo box text. That last step is done from code, so
// comboChanges stays 0.
TEST(Handler, AHandlerThatSetsAnotherControlRunsThatControlsHandler) {
    ProbeForm f;
    // Unticking the box empties the edit, whose handler fills the combo box
    // text (no handler) and counts.
    f.Haken.OnClick = [&](Control&) {
        ++f.checkClicks;
        f.NameEdit.SetText(f.Haken.Checked() ? "an" : "");
    };
    f.NameEdit.OnChange = [&](Control&) {
        ++f.editChanges;
        f.Auswahl.SetText(f.NameEdit.Text());
    };
    f.Haken.SetChecked(true);
    EXPECT_EQ(f.checkClicks, 1);
    EXPECT_EQ(f.editChanges, 1);
    EXPECT_EQ(f.Auswahl.Text(), "an");
    EXPECT_EQ(f.comboChanges, 0);
}

// "1a" runs OnChange (count 1). The handler sets "1", which runs it again (count 2). The nested
// set of "1" matches the text already there, so the chain stops there instead of recursing without
// end. The test expects text with no digits to end as "0".
TEST(Handler, AChangeHandlerMayRewriteItsOwnText) {
    ProbeForm f;
    // The code field keeps digits only: typing "1a" leaves "1".
    f.NameEdit.OnChange = [&](Control&) {
        ++f.editChanges;
        f.NameEdit.SetText(NurZiffern(f.NameEdit.Text()));
    };
    f.NameEdit.UserInput("1a");
    EXPECT_EQ(f.NameEdit.Text(), "1");
    EXPECT_EQ(f.editChanges, 2);  // "1a", then "1"; the third set changes nothing
    f.NameEdit.UserInput("abc");
    EXPECT_EQ(f.NameEdit.Text(), "0");
}

// A and B share the group box as their parent, so clicking B unchecks A. C sits on the form and
// stays checked. A's handler ran only for its own SetChecked(true), not when it was unchecked.
TEST(Handler, RadioButtonsOfOneParentExcludeEachOther) {
    Form f("TRadio");
    auto& gruppe = f.Add<GroupBox>("Gruppe", {0, 0, 200, 100});
    auto& a = f.Add<RadioButton>("A", {5, 15, 90, 17}, gruppe, "A");
    auto& b = f.Add<RadioButton>("B", {5, 35, 90, 17}, gruppe, "B");
    auto& draussen = f.Add<RadioButton>("C", {5, 120, 90, 17}, "C");
    int klicksA = 0;
    int klicksB = 0;
    a.OnClick = [&](Control&) { ++klicksA; };
    b.OnClick = [&](Control&) { ++klicksB; };
    draussen.SetChecked(true);
    a.SetChecked(true);
    b.UserClick();
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(draussen.Checked());  // another parent, another group
    EXPECT_EQ(klicksA, 1);             // unchecking runs no handler
    EXPECT_EQ(klicksB, 1);
}

// SetText splits at CRLF into two lines. Adding a line rebuilds the text with a CRLF after every
// line, trailing one included. SetText, Add and Clear each count as one change.
TEST(Handler, MemoTextAndLinesStayInStepAndEveryChangeFiresOnChange) {
    Form f("TMemo");
    auto& memo = f.Add<Memo>("Memo1", {0, 0, 200, 100});
    int changes = 0;
    memo.OnChange = [&](Control&) { ++changes; };
    memo.SetText("eins\r\nzwei");
    EXPECT_EQ(memo.Lines().Count(), 2);
    memo.Lines().Add("drei");
    EXPECT_EQ(memo.Text(), "eins\r\nzwei\r\ndrei\r\n");
    memo.Lines().Clear();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(changes, 3);
}

// The first UserInput moves the focus to NameEdit and runs its OnEnter. The second finds the focus
// already there and runs nothing.
TEST(Focus, MovingTheFocusRunsExitOfTheOldThenEnterOfTheNewControl) {
    ProbeForm f;
    auto& zweites = f.Add<Edit>("Zweites", {10, 100, 120, 21});
    std::vector<std::string> ablauf;
    for (Control* c : {static_cast<Control*>(&f.NameEdit), static_cast<Control*>(&zweites)}) {
        c->OnEnter = [&](Control& s) { ablauf.push_back("enter " + s.Name()); };
        c->OnExit = [&](Control& s) { ablauf.push_back("exit " + s.Name()); };
    }
    f.NameEdit.UserInput("a");
    f.NameEdit.UserInput("ab");  // keeps the focus: no further events
    zweites.UserInput("x");
    EXPECT_EQ(ablauf, (std::vector<std::string>{"enter NameEdit", "exit NameEdit", "enter Zweites"}));

    // An exit check that puts the focus back: the field is entered again.
    ablauf.clear();
    // This OnExit pulls the focus back, so NameEdit never gets it and never sees OnEnter. Zweites
    // stays active and is entered again.
    zweites.OnExit = [&](Control& s) {
        ablauf.push_back("exit " + s.Name());
        zweites.SetFocus();
    };
    f.NameEdit.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &zweites);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"exit Zweites", "enter Zweites"}));

    // Hiding the focused control drops its focus without OnExit.
    ablauf.clear();
    zweites.OnExit = [&](Control& s) { ablauf.push_back("exit " + s.Name()); };
    // Hiding the focused control leaves the form with no active control, and it runs no OnExit.
    zweites.Hide();
    EXPECT_EQ(f.ActiveControl(), nullptr);
    f.NameEdit.SetFocus();
    EXPECT_EQ(ablauf, (std::vector<std::string>{"enter NameEdit"}));
    zweites.Show();
    zweites.SetFocus();

    // Hidden or disabled controls take no focus; users cannot act on them.
    f.Haken.Hide();
    // The hidden box takes no focus, so Zweites keeps it.
    f.Haken.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &zweites);
    EXPECT_THROW(f.Haken.UserClick(), Testabbruch);
}

// UserClick catches the exception from the handler and logs one error dialog with the exception's
// message. The text set before the throw stays.
TEST(Dispatch, AnErrorEndingTheCommandShowsInTheErrorBoxOnly) {
    ScriptedDialogs dialoge;
    ProbeForm f;
    auto& knopf = f.Add<Button>("BerechnenButon", {10, 200, 75, 25}, "Berechnen");
    knopf.OnClick = [&](Control&) {
        f.NameEdit.SetText("vorher");
        throw EConvertError("'1,2,3' ist kein gültiger Fließkommawert");
    };
    knopf.UserClick();
    ASSERT_EQ(dialoge.log.size(), 1u);
    EXPECT_EQ(dialoge.log[0].art, ScriptedDialogs::Eintrag::Art::Fehler);
    EXPECT_EQ(dialoge.log[0].text, "'1,2,3' ist kein g\xFCltiger Flie\xDFkommawert");
    EXPECT_EQ(f.NameEdit.Text(), "vorher");  // nothing is rolled back

    // Set from code, the error reaches the caller.
    f.NameEdit.OnChange = [](Control&) { throw Fehler("x"); };
    // Here no user action sits around the handler, so the exception comes out of SetText.
    EXPECT_THROW(f.NameEdit.SetText("neu"), Fehler);
    // A question nobody scripted fails the test instead of becoming an error box.
    knopf.OnClick = [](Control&) { Dialog().Frage("Wirklich?", Meldungsart::Bestaetigung, tJa | tNein); };
    // The unscripted question makes UserClick throw Testabbruch rather than log an error dialog.
    EXPECT_THROW(knopf.UserClick(), Testabbruch);
}

// UserKey returns the key as the handlers leave it. The KeyPress handler swallows 'x' by setting
// it to 0. Enter presses the default button, running its OnClick and setting ModalResult to mrOk,
// and returns 0. Escape presses the cancel button. Other keys such as 'a' come back unchanged.
TEST(Dispatch, EnterAndEscapePressTheDefaultAndCancelButtons) {
    ProbeForm f;
    auto& ok = f.Add<Button>("OK", {10, 200, 75, 25}, "&OK");
    auto& abbrechen = f.Add<Button>("Abbrechen", {100, 200, 75, 25}, "&Abbrechen");
    ok.SetDefault(true);
    ok.SetModalResult(mrOk);
    abbrechen.SetCancel(true);
    abbrechen.SetModalResult(mrCancel);
    int oks = 0;
    ok.OnClick = [&](Control&) { ++oks; };
    f.NameEdit.OnKeyPress = [](Control&, char& key) {
        if (key == 'x') key = 0;
    };
    EXPECT_EQ(f.NameEdit.UserKey('x'), 0);
    EXPECT_EQ(f.NameEdit.UserKey('\r'), 0);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(f.ModalResult(), mrOk);
    f.NameEdit.UserKey('\x1b');
    EXPECT_EQ(f.ModalResult(), mrCancel);
    EXPECT_EQ(f.NameEdit.UserKey('a'), 'a');
}

// The status bar sits at the bottom with height 19, so at 500x400 its top is 400-19=381, and after
// the resize to 600x300 it is 281. The Top panel keeps its height of 40 at full width. The Client
// memo fills what is left: from y=40, with height 281-40=241.
TEST(Layout, AlignedControlsFollowTheirParentsSize) {
    Form f("TLayout");
    f.SetClientSize(500, 400);
    auto& status = f.Add<StatusBar>("StatusBar1");
    auto& oben = f.Add<Panel>("Oben", {0, 0, 10, 40});
    oben.SetAlign(Align::Top);
    auto& rest = f.Add<Memo>("Rest");
    rest.SetAlign(Align::Client);
    EXPECT_EQ(status.GetBounds(), (Bounds{0, 381, 500, 19}));
    f.UserResize(600, 300);
    EXPECT_EQ(status.GetBounds(), (Bounds{0, 281, 600, 19}));
    EXPECT_EQ(oben.GetBounds(), (Bounds{0, 0, 600, 40}));
    EXPECT_EQ(rest.GetBounds(), (Bounds{0, 40, 600, 241}));
}

// The sorted list ignores case and puts Ä right after plain A, so "Äpfel" comes after "Apfel" and
// before "auer". The empty string sorts first. IndexOf ignores case, IndexOfExact does not, and
// Delete with an index past the end throws std::out_of_range.
TEST(Lists, SortWithoutRegardToCaseAndWithUmlautsBesideTheirBaseLetter) {
    StringList l;
    l.SetSorted(true);
    for (const char* s : {"Zeller | Nr. 1", "", "auer | Nr. 2", "Äpfel | Nr. 4", "Azur | Nr. 5", "Apfel | Nr. 3"}) l.Add(s);
    EXPECT_EQ(l.Strings(), (std::vector<std::string>{"", "Apfel | Nr. 3", "Äpfel | Nr. 4", "auer | Nr. 2", "Azur | Nr. 5",
                                                     "Zeller | Nr. 1"}));
    EXPECT_EQ(l.IndexOf("ZELLER | NR. 1"), 5);
    EXPECT_EQ(l.IndexOfExact("ZELLER | NR. 1"), -1);
    EXPECT_THROW(l.Delete(9), std::out_of_range);
}

// Get checks the kind as well as the name and throws std::logic_error on a mismatch, and Add
// throws if the name is already taken. The first TabSheet is the active page. A control on the
// second page cannot take the focus. Changing the page from code runs no OnChange, but the user's
// choice runs it once. A TabSheet whose parent is not a PageControl throws std::logic_error.
TEST(Forms, ControlsAreLookedUpByNameAndKind) {
    ProbeForm f;
    EXPECT_EQ(&f.Get<Edit>("NameEdit"), &f.NameEdit);
    EXPECT_EQ(f.Find("fehlt"), nullptr);
    EXPECT_THROW(f.Get<CheckBox>("NameEdit"), std::logic_error);
    EXPECT_THROW(f.Add<Edit>("NameEdit"), std::logic_error);
    auto& seiten = f.Add<PageControl>("Seiten", {0, 0, 300, 200});
    auto& s1 = f.Add<TabSheet>("Seite1", {}, seiten, "Eins");
    auto& s2 = f.Add<TabSheet>("Seite2", {}, seiten, "Zwei");
    auto& aufSeite2 = f.Add<Edit>("AufSeite2", {5, 5, 50, 21}, s2);
    EXPECT_TRUE(s1.Visible());
    EXPECT_FALSE(aufSeite2.CanFocus());  // not on the active page
    int wechsel = 0;
    seiten.OnChange = [&](Control&) { ++wechsel; };
    seiten.SetActivePage(s2);
    EXPECT_EQ(wechsel, 0);
    seiten.UserSelect(0);
    EXPECT_EQ(wechsel, 1);
    EXPECT_THROW(f.Add<TabSheet>("Falsch", {}, f.Get<Edit>("NameEdit")), std::logic_error);
}

// Menu items are registered with the form, so Get finds them by name, and a caption of "-" makes a
// separator. Hiding the parent menu makes UserClick throw, yet Click from code still runs the
// handler.
TEST(Menus, ItemsBelongToTheFormAndRunTheirHandlers) {
    Form f("THauptmenue");
    auto& menu = f.AddMainMenu("MainMenu1");
    auto& datei = menu.Add("Dienstgeber1", "&Dienstgeber");
    int beendet = 0;
    datei.Add("N5", "-");
    auto& beenden = datei.Add("Beenden1", "B&eenden", [&](MenuItem&) { ++beendet; });
    EXPECT_EQ(&f.Get<MenuItem>("Beenden1"), &beenden);
    EXPECT_TRUE(f.Get<MenuItem>("N5").IsSeparator());
    beenden.UserClick();
    EXPECT_EQ(beendet, 1);
    datei.SetVisible(false);
    EXPECT_THROW(beenden.UserClick(), Testabbruch);
    beenden.Click();  // the program may still call it
    EXPECT_EQ(beendet, 2);
}

// The first argument is the column. With 3 columns and 4 rows, (2,3) is the last cell, while
// SetCell(3,0) names a fourth column and throws Fehler. Reading a cell outside the grid gives "".
// A user edit needs SetEditing(true); it then runs OnChange once and moves Col to the edited
// column.
TEST(Grid, CellsAreSetFromCodeSilentlyAndEditedByTheUser) {
    Form f("TGrid");
    auto& g = f.Add<StringGrid>("Gitter", {0, 0, 300, 200});
    g.SetColCount(3);
    g.SetRowCount(4);
    int edits = 0;
    g.OnChange = [&](Control&) { ++edits; };
    g.SetCell(2, 3, "x");
    EXPECT_EQ(g.Cell(2, 3), "x");
    EXPECT_EQ(g.Cell(9, 9), "");
    EXPECT_THROW(g.SetCell(3, 0, "y"), Fehler);
    EXPECT_THROW(g.UserEditCell(1, 1, "z"), Testabbruch);  // not editable
    g.SetEditing(true);
    g.UserEditCell(1, 1, "z");
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Cell(1, 1), "z");
}

}  // namespace
}  // namespace qz::ui
