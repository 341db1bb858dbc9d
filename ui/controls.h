#pragma once
// The controls of the window toolkit. They hold their state, run their
// handlers and tell an observer (the front end) what changed; nothing is
// drawn here.
//
// Handler rules, as the program relies on them:
// - Setting an edit's or memo's text from code runs OnChange when the text
//   changes (not when it stays the same), exactly as typing would.
// - Setting a check box's state from code runs OnClick when the state
//   changes; a radio button runs it when it becomes checked.
// - Setting a combo box's text or index, a list box's index, a page
//   control's page or a date picker's date from code runs nothing; only
//   the user's choice runs their handlers.
// - Handlers may set other controls (or their own), whose handlers then run
//   in turn.
// The User... methods are what a user does (the front end calls them, tests
// too); each is one event of the message loop, so an error that ends the
// command is shown in the error box instead of being passed on.
#include <memory>
#include <string>
#include <vector>

#include "core/numconv.h"
#include "ui/canvas.h"
#include "ui/component.h"
#include "ui/graphics.h"

namespace qz::ui {

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class Alignment { Left, Right, Center };

class Control : public Component {
public:
    // `parent` is a container of the same form, nullptr for the form itself.
    Control(std::string name, Form& owner, Control* parent);
    ~Control() override;

    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }
    virtual bool IsContainer() const { return false; }
    // Window controls that take the input focus (edits, boxes, lists, push
    // buttons); labels, images, panels and speed buttons do not.
    virtual bool TakesFocus() const { return false; }
    // This control or one inside it.
    bool Contains(const Control* other) const;

    // Text and caption are one property, as in the framework.
    const std::string& Text() const { return text_; }
    virtual void SetText(const std::string& text);
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& caption) { SetText(caption); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible together with all its parents (the form's own visibility does
    // not count).
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled together with all its parents.
    bool EnabledChain() const;

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // True until a colour is set: the control shows its parent's background.
    bool ParentColor() const { return parentColor_; }
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    void SetFontColor(Color color);
    void SetFontStyle(bool bold, bool italic = false, bool underline = false);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    int ClientWidth() const { return bounds_.width; }
    int ClientHeight() const { return bounds_.height; }
    Bounds GetBounds() const { return bounds_; }
    virtual void SetBounds(Bounds bounds);
    void SetBounds(int left, int top, int width, int height) { SetBounds(Bounds{left, top, width, height}); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    Align GetAlign() const { return align_; }
    void SetAlign(Align align);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);

    // Focus: SetFocus runs OnExit of the control that had it, then OnEnter.
    // A hidden or disabled control does not take it (nothing happens);
    // hiding or disabling the focused control drops its focus without OnExit.
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;
    void Repaint();
    void Refresh() { Repaint(); }
    void BringToFront();

    Handler OnClick;
    Handler OnDblClick;
    Handler OnEnter;
    Handler OnExit;
    Handler OnResize;
    KeyHandler OnKeyPress;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseDown;

    // Runs OnClick as the program's own call of the control's click does.
    virtual void Click();

    // User actions (one message-loop event each).
    virtual void UserClick();
    void UserDblClick();
    // The user moves the focus here (click or Tab key).
    void UserEnter();
    // A key typed while the control has the focus: OnKeyPress may change or
    // swallow it; Enter and Escape left over press the form's default or
    // cancel button. Returns the key that remains (0 when swallowed).
    char UserKey(char key);
    void UserMouseMove(int x, int y);
    void UserMouseDown(int x, int y);

    // Called by the form when the focus moves (OnEnter/OnExit).
    void FireEnter() { Fire(OnEnter); }
    void FireExit() { Fire(OnExit); }

    // "Change on completion" (edits and editable combo boxes): text the user
    // types runs OnChange only once the entry is complete (Enter, the focus
    // leaving the control, an entry chosen from the list, or any user action
    // on another control of the form), so a correction in OnChange never
    // works on a half-typed value. Text set from code behaves as usual.
    bool ChangeOnCompletion() const { return changeOnCompletion_; }
    void SetChangeOnCompletion(bool on) { changeOnCompletion_ = on; }
    // Runs the OnChange that typed text holds back (nothing when none).
    void CompleteInput();

protected:
    void Fire(const Handler& handler) {
        if (handler) {
            Handler h = handler;  // the handler may replace itself
            h(*this);
        }
    }
    // A user cannot act on a hidden or disabled control: a test that tries
    // it is wrong.
    void RequireUsable(const char* action) const;
    void SetTextQuiet(const std::string& text);
    // Change on completion: takes typed text without OnChange and marks the
    // input pending (false, doing nothing, when the control runs OnChange
    // at once).
    bool HoldBackChange(const std::string& text);
    // Text set from code ends a pending input without OnChange.
    void DropPendingInput();
    // Completes held-back input of another control of the form (a user
    // action here ends the entry there).
    void CompleteOtherInput();
    // Runs OnChange of the control (edits and combo boxes).
    virtual void FireChange() {}
    void RealignChildren();
    void AddChild(Control* child);

private:
    friend class Form;
    Control* parent_;
    std::vector<Control*> children_;
    std::string text_;
    bool visible_ = true;
    bool enabled_ = true;
    Color color_ = clBtnFace;
    bool parentColor_ = true;
    Font font_;
    std::string hint_;
    bool showHint_ = true;
    Bounds bounds_;
    Align align_ = Align::None;
    int tabOrder_ = 0;
    bool changeOnCompletion_ = false;
};

class Edit : public Control {
public:
    Edit(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    // Runs OnChange when the text changes.
    void SetText(const std::string& text) override;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Longest text the user can type (0: no limit); code is not limited.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // Character shown for each typed one (0: the text itself).
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a);
    void SelectAll();

    Handler OnChange;

    // The user edits the text so that it reads `text` (focus first); text
    // beyond MaxLength is not taken.
    void UserInput(const std::string& text);
    // The user types `text` and completes the entry (UserInput, then what
    // Enter or leaving the edit does to a held-back change).
    void UserEnterText(const std::string& text);

protected:
    void FireChange() override { Fire(OnChange); }

private:
    bool readOnly_ = false;
    int maxLength_ = 0;
    char passwordChar_ = 0;
    Alignment alignment_ = Alignment::Left;
};

// A multi-line edit. Its text is its lines, each ended by CR LF when they are
// set as lines; any change of text or lines runs OnChange.
class Memo : public Control {
public:
    Memo(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    void SetText(const std::string& text) override;
    StringList& Lines() { return lines_; }
    const StringList& Lines() const { return lines_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool ScrollBars() const { return scrollBars_; }
    void SetScrollBars(bool scrollBars);
    void SelectAll();

    Handler OnChange;

    void UserInput(const std::string& text);

private:
    void LinesChanged();
    StringList lines_;
    bool syncing_ = false;
    bool readOnly_ = false;
    bool wordWrap_ = true;
    bool scrollBars_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    bool Checked() const { return checked_; }
    // Runs OnClick when the state changes.
    virtual void SetChecked(bool checked);
    // Toggles the box (focus first), which runs OnClick.
    void UserClick() override;

protected:
    bool checked_ = false;
};

// Radio buttons with the same parent form one group: checking one unchecks
// the others (without their handlers).
class RadioButton : public CheckBox {
public:
    using CheckBox::CheckBox;
    // Runs OnClick when the button becomes checked.
    void SetChecked(bool checked) override;
    void UserClick() override;
};

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public Control {
public:
    ComboBox(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    StringList& Items() { return items_; }
    const StringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Selects an entry (-1: none, empty text); runs no handler.
    void SetItemIndex(int index);
    // Sets the text; the index follows an entry with exactly this text (-1
    // when there is none). A drop-down list only takes the text of an entry
    // (matched without regard to case) and otherwise keeps its selection.
    // Runs no handler.
    void SetText(const std::string& text) override;
    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }
    void SelectAll();

    Handler OnChange;

    // The user picks an entry from the list: OnClick, then OnChange.
    void UserSelect(int index);
    // The user types into an editable box: OnChange.
    void UserInput(const std::string& text);
    // The user types `text` and completes the entry.
    void UserEnterText(const std::string& text);

protected:
    void FireChange() override { Fire(OnChange); }

private:
    void ItemsChanged();
    StringList items_;
    int itemIndex_ = -1;
    ComboStyle style_ = ComboStyle::DropDown;
};

class ListBox : public Control {
public:
    ListBox(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    StringList& Items() { return items_; }
    const StringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Runs no handler.
    void SetItemIndex(int index);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }
    // Width of the scrollable area in pixels (0: the list's width).
    int ScrollWidth() const { return scrollWidth_; }
    void SetScrollWidth(int width);

    // The user clicks an entry: OnClick.
    void UserSelect(int index);

protected:
    virtual void Selected() {}

private:
    void ItemsChanged();
    StringList items_;
    int itemIndex_ = -1;
    int scrollWidth_ = 0;
};

// A list of the files of a folder matching a mask ("*.ABR"), read by Update.
class FileListBox : public ListBox {
public:
    FileListBox(std::string name, Form& owner, Control* parent);
    // Empty: the working folder.
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& directory);
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);
    // Reads the folder again.
    void Update();
    // The selected file with its folder; empty when nothing is selected.
    std::string FileName() const;

    // Runs when the user selects an entry (after OnClick).
    Handler OnChange;

protected:
    void Selected() override { Fire(OnChange); }

private:
    std::string directory_;
    std::string mask_ = "*.*";
};

// Shows a folder; the program only reads and sets its path.
class DirectoryListBox : public Control {
public:
    DirectoryListBox(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    // The working folder at creation unless set.
    const std::string& Directory() const { return Text(); }
    void SetDirectory(const std::string& directory) { SetText(directory); }
};

class Label : public Control {
public:
    Label(std::string name, Form& owner, Control* parent);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a);

private:
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
};

// Modal results: a button with a result ends a modal form with it.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrAll = 8;

// Push button, picture button (Bit) or flat speed button (Speed, takes no
// focus and has no modal result).
enum class ButtonKind { Push, Bit, Speed };

class Button : public Control {
public:
    Button(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return kind_ != ButtonKind::Speed; }
    ButtonKind Kind() const { return kind_; }
    void SetKind(ButtonKind kind);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // The default button is pressed by Enter, the cancel button by Escape.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // Picture file of the button's glyph (optional).
    const std::string& Glyph() const { return glyph_; }
    void SetGlyph(const std::string& file);

    // A push or picture button first hands its modal result to the form,
    // then runs OnClick.
    void Click() override;

private:
    ButtonKind kind_ = ButtonKind::Push;
    int modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
    bool flat_ = false;
    std::string glyph_;
};

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
public:
    Panel(std::string name, Form& owner, Control* parent);
    bool IsContainer() const override { return true; }
    Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(Bevel bevel);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a);

private:
    Bevel bevelOuter_ = Bevel::Raised;
    Alignment alignment_ = Alignment::Center;
};

class GroupBox : public Control {
public:
    using Control::Control;
    bool IsContainer() const override { return true; }
};

class ScrollBox : public Control {
public:
    using Control::Control;
    bool IsContainer() const override { return true; }
};

class TabSheet;

// Holds tab sheets (created with the page control as parent).
class PageControl : public Control {
public:
    PageControl(std::string name, Form& owner, Control* parent);
    bool IsContainer() const override { return true; }
    bool TakesFocus() const override { return true; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet& Page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
    int ActivePageIndex() const { return active_; }
    TabSheet* ActivePage() const { return active_ < 0 ? nullptr : pages_[static_cast<std::size_t>(active_)]; }
    // Runs no handler.
    void SetActivePageIndex(int index);
    void SetActivePage(TabSheet& page);

    Handler OnChange;

    // The user clicks a tab: OnChange.
    void UserSelect(int index);

private:
    friend class TabSheet;
    void AddPage(TabSheet* page);
    std::vector<TabSheet*> pages_;
    int active_ = -1;
};

class TabSheet : public Control {
public:
    // The parent must be a PageControl.
    TabSheet(std::string name, Form& owner, Control* parent);
    bool IsContainer() const override { return true; }
    PageControl& Pages() const { return *pageControl_; }
    int PageIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);

private:
    PageControl* pageControl_;
    bool tabVisible_ = true;
};

class StringGrid : public Control {
public:
    StringGrid(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    // Cells outside the grid read as empty; setting one raises an error.
    std::string Cell(int col, int row) const;
    // Runs no handler.
    void SetCell(int col, int row, const std::string& text);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);
    void SetRow(int row);
    // Whether the user may edit the cells.
    bool Editing() const { return editing_; }
    void SetEditing(bool editing);

    // Runs after the user changed a cell's text.
    Handler OnChange;

    // The user selects a cell: OnClick.
    void UserSelectCell(int col, int row);
    // The user edits a cell (selecting it first): OnChange.
    void UserEditCell(int col, int row, const std::string& text);

private:
    std::vector<std::string>& CellRef(int col, int row);
    int cols_ = 5;
    int rows_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
    int col_ = 1;
    int row_ = 1;
    bool editing_ = false;
};

// Shows a picture; drawing on the picture's canvas shows on the image.
class Image : public Control {
public:
    Image(std::string name, Form& owner, Control* parent);
    Picture& GetPicture() { return picture_; }
    const Picture& GetPicture() const { return picture_; }
    Canvas& GetCanvas() { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool proportional);

private:
    Picture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
};

struct StatusPanel {
    std::string text;
    int width = 50;
};

class StatusBar : public Control {
public:
    StatusBar(std::string name, Form& owner, Control* parent);
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool simple);
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text);
    const std::vector<StatusPanel>& Panels() const { return panels_; }
    void AddPanel(int width, const std::string& text = "");
    void SetPanelText(int index, const std::string& text);

private:
    bool simplePanel_ = true;
    std::string simpleText_;
    std::vector<StatusPanel> panels_;
};

// A date field with a drop-down calendar.
class DateTimePicker : public Control {
public:
    DateTimePicker(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    const Datum& Date() const { return date_; }
    // Runs no handler.
    void SetDate(const Datum& date);

    Handler OnChange;

    void UserSetDate(const Datum& date);

private:
    Datum date_;
};

// A month calendar; every change of its date runs OnChange.
class Calendar : public Control {
public:
    Calendar(std::string name, Form& owner, Control* parent);
    bool TakesFocus() const override { return true; }
    const Datum& Date() const { return date_; }
    void SetDate(const Datum& date);

    Handler OnChange;

    void UserSetDate(const Datum& date);

private:
    Datum date_;
};

// Menus ------------------------------------------------------------------

class MenuItem;
using MenuHandler = std::function<void(MenuItem& sender)>;

class MenuItem : public Component {
public:
    MenuItem(std::string name, Form& owner, MenuItem* parent);

    // Adds an item (caption "-" is a separator) to this menu; it belongs to
    // the form and can be looked up by name there.
    MenuItem& Add(std::string name, const std::string& caption, MenuHandler onClick = {});
    const std::vector<MenuItem*>& Items() const { return items_; }
    MenuItem* Parent() const { return parent_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool IsSeparator() const { return caption_ == "-"; }
    // Key text such as "Ctrl+D" or "F1".
    const std::string& ShortCut() const { return shortCut_; }
    void SetShortCut(const std::string& keys);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }

    MenuHandler OnClick;

    void Click();
    void UserClick();

protected:
    void ChangedStructure();

private:
    MenuItem* parent_;
    std::vector<MenuItem*> items_;
    std::string caption_;
    std::string shortCut_;
    std::string hint_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
};

// The menu bar of a form; its items are the top-level menus.
class MainMenu : public MenuItem {
public:
    MainMenu(std::string name, Form& owner);
};

// Timers ------------------------------------------------------------------

class Timer;
using TimerHandler = std::function<void(Timer& sender)>;

// Ticks every Interval milliseconds while enabled; the ticks come from the
// message loop (the front end's, or a test's when it lets time pass).
class Timer : public Component {
public:
    Timer(std::string name, Form& owner);
    ~Timer() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TimerHandler OnTimer;

    // One tick (a message-loop event).
    void Tick();

private:
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace qz::ui
