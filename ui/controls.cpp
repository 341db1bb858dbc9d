/*
 * Implements the control model that a front end mirrors and that tests drive. Control keeps the
 * parent/child tree built in its constructor and walks it upward for visibility, enabling and
 * containment. It also lays out aligned children and routes focus and held-back input through its
 * owning Form. Property setters change state and call Notify with the matching Aspect so the
 * observer can update its widget, and many skip both when the value is unchanged. The User*
 * methods act as a user would: they throw Testabbruch when the control cannot be reached, then
 * pass a lambda to UserEvent that, depending on the control, completes other pending input, moves
 * focus, changes state and fires handlers.
 */
#include "ui/controls.h"

#include <algorithm>
#include <filesystem>

#include "core/clock.h"
#include "core/cp1252.h"
#include "core/errors.h"
#include "core/files.h"
#include "ui/application.h"
#include "ui/form.h"

namespace qz::ui {

// Control ------------------------------------------------------------------

Control::Control(std::string name, Form& owner, Control* parent) : Component(std::move(name), &owner), parent_(parent) {
    // &owner converts to Control*, so a control created without a parent is placed directly on its
    // form. Only the form itself, whose owner is itself, ends up with no parent.
    Control* alsControl = &owner;
    if (!parent_ && alsControl != this) parent_ = alsControl;
    if (parent_) {
        // Both checks throw from the constructor, before the control is added to any child list.
        // The font is copied from the parent only here; SetFont does not pass later changes down.
        if (!parent_->IsContainer()) throw std::logic_error(Name() + ": " + parent_->Name() + " kann keine Controls enthalten");
        if (&parent_->Owner() != &owner) throw std::logic_error(Name() + ": " + parent_->Name() + " gehört zu einem anderen Formular");
        font_ = parent_->font_;
        // children_ holds plain pointers in creation order, and RealignChildren and
        // RadioButton::SetChecked walk it in that order.
        parent_->AddChild(this);
    }
}

Control::~Control() = default;

void Control::AddChild(Control* child) { children_.push_back(child); }

// Tells the observer only when the text really changes and fires no handler; subclasses build
// their SetText, with its OnChange, on top of it.
void Control::SetTextQuiet(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    Notify(Aspect::Text);
}

void Control::SetText(const std::string& text) { SetTextQuiet(text); }

// Completes the form's pending input only when this control is the one holding it.
void Control::CompleteInput() {
    if (Owner().PendingInput() == this) Owner().CompletePendingInput();
}

// With changeOnCompletion_ set, a new text is shown but its change is held back. Any other
// control's pending input is completed first, then the text from before the first held-back edit
// is recorded only once. Typing "12" and then "123" over "1" therefore keeps "1" as the pending
// original. When the flag is off, nothing changes and false is returned.
bool Control::HoldBackChange(const std::string& text) {
    if (!changeOnCompletion_) return false;
    CompleteOtherInput();
    if (Owner().PendingInput() != this) Owner().SetPendingInput(this, Text());
    SetTextQuiet(text);
    return true;
}

// Programmatic setters call this so the form no longer holds an edit of this control once code
// sets the value.
void Control::DropPendingInput() {
    if (Owner().PendingInput() == this) Owner().SetPendingInput(nullptr, {});
}

void Control::CompleteOtherInput() {
    if (this != &Owner()) Owner().CompletePendingInput(this);
}

// Walks up from other through the parents, so a control contains itself and every one of its
// descendants.
bool Control::Contains(const Control* other) const {
    for (const Control* c = other; c; c = c->parent_) {
        if (c == this) return true;
    }
    return false;
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // Hiding asks the form to drop focus from this control. An aligned control's visibility
    // affects its parent's layout, because hidden children are skipped there.
    if (!visible && this != &Owner()) Owner().DropFocus(*this);
    Notify(Aspect::Visible);
    if (align_ != Align::None && parent_) parent_->RealignChildren();
}

bool Control::Showing() const {
    // The walk stops before the form, so the form's own visibility is not checked and a form
    // always counts as showing.
    for (const Control* c = this; c && c != &Owner(); c = c->parent_) {
        if (!c->visible_) return false;
    }
    return true;
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled && this != &Owner()) Owner().DropFocus(*this);
    Notify(Aspect::Enabled);
}

bool Control::EnabledChain() const {
    // Unlike Showing, this walk includes the form, so a disabled form makes EnabledChain false for
    // all its controls.
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->enabled_) return false;
    }
    return true;
}

void Control::SetColor(Color color) {
    // An explicit color ends the parentColor_ state and is announced even when the value is equal.
    if (color_ == color && !parentColor_) return;
    color_ = color;
    parentColor_ = false;
    Notify(Aspect::Color);
}

void Control::SetFont(const Font& font) {
    if (font_ == font) return;
    font_ = font;
    Notify(Aspect::Font);
}

void Control::SetFontColor(Color color) {
    Font f = font_;
    f.color = color;
    SetFont(f);
}

void Control::SetFontStyle(bool bold, bool italic, bool underline) {
    Font f = font_;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    SetFont(f);
}

void Control::SetHint(const std::string& hint) {
    if (hint_ == hint) return;
    hint_ = hint;
    Notify(Aspect::Hint);
}

void Control::SetShowHint(bool show) {
    if (showHint_ == show) return;
    showHint_ = show;
    Notify(Aspect::Hint);
}

void Control::SetBounds(Bounds bounds) {
    // Negative sizes are clamped to zero. Only a size change realigns the children and fires
    // OnResize; a pure move just notifies.
    if (bounds.width < 0) bounds.width = 0;
    if (bounds.height < 0) bounds.height = 0;
    if (!(bounds == bounds_)) {
        const bool groesse = bounds.width != bounds_.width || bounds.height != bounds_.height;
        bounds_ = bounds;
        Notify(Aspect::Bounds);
        if (groesse) {
            RealignChildren();
            Fire(OnResize);
        }
    }
    // This runs even when nothing changed, so an aligned control's bounds are overwritten again by
    // its parent's layout.
    if (align_ != Align::None && parent_) parent_->RealignChildren();
}

void Control::SetAlign(Align align) {
    if (align_ == align) return;
    align_ = align;
    if (parent_) parent_->RealignChildren();
}

void Control::RealignChildren() {
    // Lays out the aligned, visible children in passes Top, Bottom, Left, Right, Client, each
    // taking its share from the remaining rectangle r. Example: a 200x100 client area with a
    // 20-high top child, a 10-high bottom child and a client child gives (0,0,200,20),
    // (0,90,200,10) and (0,20,200,70). Every Client child gets the same remaining area.
    Rect r{0, 0, ClientWidth(), ClientHeight()};
    // Clearing the child's alignment during SetBounds keeps it from realigning this parent again,
    // which would recurse. A size change of the child still realigns the child's own children.
    auto setze = [](Control* c, Bounds b) {
        const Align a = c->align_;
        c->align_ = Align::None;  // no realignment of this parent from inside
        c->SetBounds(b);
        c->align_ = a;
    };
    for (Align a : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (Control* c : children_) {
            if (c->align_ != a || !c->visible_) continue;
            switch (a) {
                case Align::Top:
                    setze(c, {r.left, r.top, r.Width(), c->Height()});
                    r.top += c->Height();
                    break;
                case Align::Bottom:
                    setze(c, {r.left, r.bottom - c->Height(), r.Width(), c->Height()});
                    r.bottom -= c->Height();
                    break;
                case Align::Left:
                    setze(c, {r.left, r.top, c->Width(), r.Height()});
                    r.left += c->Width();
                    break;
                case Align::Right:
                    setze(c, {r.right - c->Width(), r.top, c->Width(), r.Height()});
                    r.right -= c->Width();
                    break;
                case Align::Client: setze(c, {r.left, r.top, r.Width(), r.Height()}); break;
                case Align::None: break;
            }
        }
    }
}

void Control::SetTabOrder(int order) {
    if (tabOrder_ == order) return;
    tabOrder_ = order;
    Notify(Aspect::Other);
}

// The form itself can never take focus, and neither can a control that is hidden or disabled
// anywhere above it.
bool Control::CanFocus() const { return TakesFocus() && Showing() && EnabledChain() && this != &Owner(); }

void Control::SetFocus() {
    // A refused focus request is silent; Focus is announced only when the form really made this
    // control the active one.
    if (!CanFocus()) return;
    Owner().FocusChanged(this);
    if (Owner().ActiveControl() == this) Notify(Aspect::Focus);
}

bool Control::Focused() const { return Owner().ActiveControl() == this; }

void Control::Repaint() { Notify(Aspect::Repaint); }

void Control::BringToFront() { Notify(Aspect::ZOrder); }

void Control::Click() { Fire(OnClick); }

void Control::RequireUsable(const char* action) const {
    // The form is exempt. For other controls the checks run before any event, so a failing user
    // action changes nothing.
    if (this == &Owner()) return;
    if (!Showing()) throw Testabbruch(Name() + " ist nicht sichtbar (" + action + ")");
    if (!EnabledChain()) throw Testabbruch(Name() + " ist deaktiviert (" + action + ")");
}

void Control::UserClick() {
    RequireUsable("Klick");
    UserEvent([this] {
        CompleteOtherInput();
        // Focus moves before OnClick only for controls that take focus.
        if (TakesFocus()) SetFocus();
        Click();
    });
}

void Control::UserDblClick() {
    RequireUsable("Doppelklick");
    UserEvent([this] {
        CompleteOtherInput();
        Fire(OnDblClick);
    });
}

void Control::UserEnter() {
    RequireUsable("Fokus");
    UserEvent([this] { SetFocus(); });
}

// key is captured by reference, so the handler's change is what the method returns. Enter first
// completes this control's pending input. Enter outside a memo clicks the control itself if it is
// a button other than a speed button, otherwise the form's default button. Escape clicks the
// cancel button. A click sets key to 0, and a key already zeroed by OnKeyPress triggers no button.
char Control::UserKey(char key) {
    RequireUsable("Taste");
    UserEvent([this, &key] {
        CompleteOtherInput();
        if (key == '\r') CompleteInput();
        if (OnKeyPress) {
            // Calling a copy lets the handler reassign OnKeyPress while it runs without destroying
            // the function being executed.
            KeyHandler h = OnKeyPress;
            h(*this, key);
        }
        if (key == '\r' && !dynamic_cast<Memo*>(this)) {
            Button* b = dynamic_cast<Button*>(this);
            if (!b || b->Kind() == ButtonKind::Speed) b = Owner().DefaultButton();
            if (b) {
                b->Click();
                key = 0;
            }
        } else if (key == '\x1b') {
            if (Button* b = Owner().CancelButton()) {
                b->Click();
                key = 0;
            }
        }
    });
    return key;
}

void Control::UserMouseMove(int x, int y) {
    // Mouse moves skip the usability check and do nothing when no handler is set.
    if (!OnMouseMove) return;
    UserEvent([this, x, y] {
        MouseHandler h = OnMouseMove;
        h(*this, x, y);
    });
}

void Control::UserMouseDown(int x, int y) {
    // Unlike moves, a press on a hidden or disabled control throws even when no handler is set.
    RequireUsable("Maus");
    if (!OnMouseDown) return;
    UserEvent([this, x, y] {
        CompleteOtherInput();
        MouseHandler h = OnMouseDown;
        h(*this, x, y);
    });
}

// Edit ---------------------------------------------------------------------

Edit::Edit(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) { SetColor(clWindow); }

void Edit::SetText(const std::string& text) {
    // Discards any held-back input, then fires OnChange only on a real change.
    DropPendingInput();
    if (text == Text()) return;
    SetTextQuiet(text);
    Fire(OnChange);
}

void Edit::SetReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    Notify(Aspect::ReadOnly);
}

void Edit::SetMaxLength(int length) {
    maxLength_ = length;
    Notify(Aspect::Other);
}

void Edit::SetPasswordChar(char c) {
    passwordChar_ = c;
    Notify(Aspect::Other);
}

void Edit::SetAlignment(Alignment a) {
    alignment_ = a;
    Notify(Aspect::Other);
}

void Edit::SelectAll() { Notify(Aspect::SelectAll); }

void Edit::UserInput(const std::string& text) {
    RequireUsable("Eingabe");
    if (readOnly_) throw Testabbruch(Name() + " ist schreibgeschützt");
    UserEvent([this, &text] {
        if (!Focused()) SetFocus();
        // Text longer than a positive maxLength_ is cut, e.g. "abcd" with a limit of 3 becomes
        // "abc". The result is then either held back for completion or set at once with OnChange.
        const std::string neu =
            maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_ ? text.substr(0, static_cast<std::size_t>(maxLength_)) : text;
        if (!HoldBackChange(neu)) SetText(neu);
    });
}

// Memo ---------------------------------------------------------------------

Memo::Memo(std::string name, Form& owner, Control* parent)
    : Control(std::move(name), owner, parent), lines_([this](StringList::Change) { LinesChanged(); }) {
    SetColor(clWindow);
}

// Runs for every change of lines_: it rebuilds the text with each line ending in CR LF and fires
// OnChange when the text differs. syncing_ suppresses this while SetText fills the lines, so text
// given there is kept as it is. After SetText("a\nb"), adding "c" to the lines makes the text
// "a\r\nb\r\nc\r\n".
void Memo::LinesChanged() {
    if (syncing_) return;
    const std::string neu = lines_.Text();
    if (neu == Text()) return;
    SetTextQuiet(neu);
    Fire(OnChange);
}

void Memo::SetText(const std::string& text) {
    if (text == Text()) return;
    syncing_ = true;
    lines_.SetText(text);
    syncing_ = false;
    SetTextQuiet(text);
    Fire(OnChange);
}

void Memo::SetReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    Notify(Aspect::ReadOnly);
}

void Memo::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Notify(Aspect::Other);
}

void Memo::SetScrollBars(bool scrollBars) {
    scrollBars_ = scrollBars;
    Notify(Aspect::Other);
}

void Memo::SelectAll() { Notify(Aspect::SelectAll); }

void Memo::UserInput(const std::string& text) {
    RequireUsable("Eingabe");
    if (readOnly_) throw Testabbruch(Name() + " ist schreibgeschützt");
    UserEvent([this, &text] {
        if (!Focused()) SetFocus();
        // Memo input is never held back; SetText fires OnChange at once.
        SetText(text);
    });
}

// CheckBox, RadioButton ----------------------------------------------------

CheckBox::CheckBox(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {}

void CheckBox::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Notify(Aspect::Checked);
    // OnClick fires on every change, including one made from code.
    Fire(OnClick);
}

void CheckBox::UserClick() {
    RequireUsable("Klick");
    UserEvent([this] {
        CompleteOtherInput();
        SetFocus();
        SetChecked(!checked_);
    });
}

void RadioButton::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Notify(Aspect::Checked);
    if (!checked) return;
    // Only radio buttons under the same parent form a group. Checking one unchecks the others with
    // a notification but without their OnClick, and OnClick fires only for the button being
    // checked.
    if (Parent()) {
        for (Control* c : Parent()->Children()) {
            auto* r = dynamic_cast<RadioButton*>(c);
            if (r && r != this && r->checked_) {
                r->checked_ = false;
                r->Notify(Aspect::Checked);
            }
        }
    }
    Fire(OnClick);
}

void RadioButton::UserClick() {
    RequireUsable("Klick");
    UserEvent([this] {
        CompleteOtherInput();
        SetFocus();
        SetChecked(true);
    });
}

void Edit::UserEnterText(const std::string& text) {
    // Types the text, then in a second event completes any input this edit still holds pending.
    UserInput(text);
    UserEvent([this] { CompleteInput(); });
}

// ComboBox -----------------------------------------------------------------

ComboBox::ComboBox(std::string name, Form& owner, Control* parent)
    : Control(std::move(name), owner, parent), items_([this](StringList::Change c) {
          // A cleared or replaced list drops both the index and the text before ItemsChanged runs.
          if (c == StringList::Change::Reset) {
              itemIndex_ = -1;
              SetTextQuiet("");
          }
          ItemsChanged();
      }) {
    SetColor(clWindow);
}

void ComboBox::ItemsChanged() {
    // Keeps the index while it still names an entry equal to the text; otherwise the text is
    // looked up exactly, and a drop-down list with no match clears its text. Example: with items
    // a, b and b selected, inserting x at 0 leaves index 1 naming a, so the index moves to 2.
    if (itemIndex_ < 0 || itemIndex_ >= items_.Count() || items_[itemIndex_] != Text()) {
        itemIndex_ = items_.IndexOfExact(Text());
        if (style_ == ComboStyle::DropDownList && itemIndex_ < 0) SetTextQuiet("");
    }
    Notify(Aspect::Items);
}

void ComboBox::SetItemIndex(int index) {
    DropPendingInput();
    // Out-of-range indexes become -1, which empties the text. ItemIndex is announced even when
    // unchanged, and no handler fires.
    if (index < -1 || index >= items_.Count()) index = -1;
    itemIndex_ = index;
    SetTextQuiet(index < 0 ? std::string() : items_[index]);
    Notify(Aspect::ItemIndex);
}

void ComboBox::SetText(const std::string& text) {
    DropPendingInput();
    if (style_ == ComboStyle::DropDownList) {
        // A drop-down list only accepts text that names an entry, matched without regard to case,
        // and then shows the entry's own spelling. Empty text clears the selection; other text is
        // ignored.
        const int i = items_.IndexOf(text);
        if (i >= 0 || text.empty()) SetItemIndex(i);
        return;
    }
    // Other styles accept any text, and the index follows an exact match or becomes -1.
    SetTextQuiet(text);
    const int i = items_.IndexOfExact(text);
    if (i != itemIndex_) {
        itemIndex_ = i;
        Notify(Aspect::ItemIndex);
    }
}

void ComboBox::SetStyle(ComboStyle style) {
    style_ = style;
    // Re-applying the current text selects a case-insensitively matching entry under the new
    // style.
    if (style_ == ComboStyle::DropDownList) SetText(Text());
    Notify(Aspect::Other);
}

void ComboBox::SelectAll() { Notify(Aspect::SelectAll); }

void ComboBox::UserSelect(int index) {
    RequireUsable("Auswahl");
    // A bad index throws before the event. A selection fires OnClick and then OnChange.
    if (index < 0 || index >= items_.Count()) throw Testabbruch(Name() + ": kein Eintrag " + std::to_string(index));
    UserEvent([this, index] {
        if (!Focused()) SetFocus();
        SetItemIndex(index);
        Fire(OnClick);
        Fire(OnChange);
    });
}

void ComboBox::UserInput(const std::string& text) {
    RequireUsable("Eingabe");
    if (style_ == ComboStyle::DropDownList) throw Testabbruch(Name() + " ist nicht editierbar");
    UserEvent([this, &text] {
        if (!Focused()) SetFocus();
        if (text == Text()) return;
        // A held-back change still moves the index to an exact match but fires no OnChange yet.
        if (HoldBackChange(text)) {
            const int i = Items().IndexOfExact(text);
            if (i != itemIndex_) {
                itemIndex_ = i;
                Notify(Aspect::ItemIndex);
            }
            return;
        }
        SetText(text);
        Fire(OnChange);
    });
}

void ComboBox::UserEnterText(const std::string& text) {
    UserInput(text);
    UserEvent([this] { CompleteInput(); });
}

// ListBox ------------------------------------------------------------------

ListBox::ListBox(std::string name, Form& owner, Control* parent)
    : Control(std::move(name), owner, parent), items_([this](StringList::Change c) {
          // Reset clears the selection. Other edits keep the index unless it falls past the end,
          // so inserting above the selection shifts which entry it names.
          if (c == StringList::Change::Reset) itemIndex_ = -1;
          ItemsChanged();
      }) {
    SetColor(clWindow);
}

void ListBox::ItemsChanged() {
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    Notify(Aspect::Items);
}

void ListBox::SetItemIndex(int index) {
    // Out-of-range indexes become -1, and nothing is announced when the index is unchanged.
    if (index < -1 || index >= items_.Count()) index = -1;
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Notify(Aspect::ItemIndex);
}

void ListBox::SetScrollWidth(int width) {
    scrollWidth_ = width;
    Notify(Aspect::Other);
}

void ListBox::UserSelect(int index) {
    RequireUsable("Auswahl");
    if (index < 0 || index >= items_.Count()) throw Testabbruch(Name() + ": kein Eintrag " + std::to_string(index));
    UserEvent([this, index] {
        // Completes other input and moves focus before selecting; OnClick then runs before
        // Selected.
        CompleteOtherInput();
        if (!Focused()) SetFocus();
        SetItemIndex(index);
        Fire(OnClick);
        Selected();
    });
}

FileListBox::FileListBox(std::string name, Form& owner, Control* parent) : ListBox(std::move(name), owner, parent) {}

void FileListBox::SetDirectory(const std::string& directory) {
    directory_ = directory;
    Update();
}

void FileListBox::SetMask(const std::string& mask) {
    mask_ = mask;
    Update();
}

// An empty directory searches "."; Assign resets the list, so the selection is cleared.
void FileListBox::Update() { Items().Assign(DateienSuchen(directory_.empty() ? "." : directory_, mask_)); }

// Joins directory and entry with a backslash unless the directory already ends in one or in a
// slash: "dir" and "a.txt" give "dir\a.txt". With no directory the bare name is returned, and with
// no selection an empty string.
std::string FileListBox::FileName() const {
    if (ItemIndex() < 0) return {};
    const std::string& name = Items()[ItemIndex()];
    if (directory_.empty()) return name;
    const char letztes = directory_.back();
    if (letztes == '\\' || letztes == '/') return directory_ + name;
    return directory_ + "\\" + name;
}

DirectoryListBox::DirectoryListBox(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {
    std::error_code fehler;
    // The error_code overload reports failure instead of throwing; if the directory cannot be
    // read, the text stays empty.
    const auto ordner = std::filesystem::current_path(fehler);
    if (!fehler) SetTextQuiet(Utf8ZuCp1252(ordner.string()));
    SetColor(clWindow);
}

// Label, Button, containers --------------------------------------------------

Label::Label(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Notify(Aspect::Other);
}

void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Notify(Aspect::Other);
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Notify(Aspect::Color);
}

void Label::SetAlignment(Alignment a) {
    alignment_ = a;
    Notify(Aspect::Other);
}

Button::Button(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {}

void Button::SetKind(ButtonKind kind) {
    kind_ = kind;
    Notify(Aspect::Other);
}

void Button::SetDefault(bool isDefault) {
    default_ = isDefault;
    Notify(Aspect::Other);
}

void Button::SetFlat(bool flat) {
    flat_ = flat;
    Notify(Aspect::Other);
}

void Button::SetGlyph(const std::string& file) {
    glyph_ = file;
    Notify(Aspect::Picture);
}

void Button::Click() {
    // Every button except a speed button sets the form's modal result before OnClick runs.
    if (kind_ != ButtonKind::Speed) Owner().SetModalResult(modalResult_);
    Fire(OnClick);
}

Panel::Panel(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {}

void Panel::SetBevelOuter(Bevel bevel) {
    bevelOuter_ = bevel;
    Notify(Aspect::Other);
}

void Panel::SetAlignment(Alignment a) {
    alignment_ = a;
    Notify(Aspect::Other);
}

// PageControl, TabSheet ------------------------------------------------------

PageControl::PageControl(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {}

void PageControl::AddPage(TabSheet* page) {
    pages_.push_back(page);
    // The first page becomes active and stays visible; each later page is hidden until selected.
    if (active_ < 0) {
        active_ = 0;
    } else {
        page->SetVisible(false);
    }
    Notify(Aspect::Page);
}

void PageControl::SetActivePageIndex(int index) {
    // -1 is accepted and hides every page; any other out-of-range index throws out_of_range. Only
    // the active page is left visible.
    if (index < -1 || index >= PageCount()) throw std::out_of_range(Name() + ": keine Seite " + std::to_string(index));
    if (index == active_) return;
    active_ = index;
    for (int i = 0; i < PageCount(); ++i) pages_[static_cast<std::size_t>(i)]->SetVisible(i == active_);
    Notify(Aspect::Page);
}

void PageControl::SetActivePage(TabSheet& page) { SetActivePageIndex(page.PageIndex()); }

void PageControl::UserSelect(int index) {
    RequireUsable("Seite");
    if (index < 0 || index >= PageCount()) throw Testabbruch(Name() + ": keine Seite " + std::to_string(index));
    UserEvent([this, index] {
        CompleteOtherInput();
        // Selecting the already active page only completes other input and fires no OnChange.
        if (index == active_) return;
        SetActivePageIndex(index);
        Fire(OnChange);
    });
}

namespace {

// Runs inside the base initializer, so a wrong parent throws before the Control constructor
// registers the page anywhere.
Control* SeitenParent(const std::string& name, Control* parent) {
    if (!dynamic_cast<PageControl*>(parent)) throw std::logic_error(name + ": eine Registerseite gehört auf ein PageControl");
    return parent;
}

}  // namespace

// name is copied rather than moved because SeitenParent also reads it, and the order in which
// constructor arguments are evaluated is unspecified.
TabSheet::TabSheet(std::string name, Form& owner, Control* parent)
    : Control(name, owner, SeitenParent(name, parent)), pageControl_(dynamic_cast<PageControl*>(parent)) {
    pageControl_->AddPage(this);
}

int TabSheet::PageIndex() const {
    for (int i = 0; i < pageControl_->PageCount(); ++i) {
        if (&pageControl_->Page(i) == this) return i;
    }
    return -1;
}

void TabSheet::SetTabVisible(bool visible) {
    tabVisible_ = visible;
    pageControl_->Notify(Aspect::Page);
}

// StringGrid -----------------------------------------------------------------

StringGrid::StringGrid(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {
    SetColor(clWindow);
}

void StringGrid::SetColCount(int count) {
    // Counts never fall below 1 and fixed counts never below 0. Stored cells are not trimmed when
    // the counts shrink, and Cell still returns them.
    cols_ = std::max(count, 1);
    Notify(Aspect::Cells);
}

void StringGrid::SetRowCount(int count) {
    rows_ = std::max(count, 1);
    Notify(Aspect::Cells);
}

void StringGrid::SetFixedCols(int count) {
    fixedCols_ = std::max(count, 0);
    Notify(Aspect::Cells);
}

void StringGrid::SetFixedRows(int count) {
    fixedRows_ = std::max(count, 0);
    Notify(Aspect::Cells);
}

std::string StringGrid::Cell(int col, int row) const {
    // Cells are stored only as far as they have been set; any other position reads as an empty
    // string.
    if (row < 0 || row >= static_cast<int>(cells_.size())) return {};
    const auto& zeile = cells_[static_cast<std::size_t>(row)];
    if (col < 0 || col >= static_cast<int>(zeile.size())) return {};
    return zeile[static_cast<std::size_t>(col)];
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
    // Writes must lie inside the current counts or Fehler is thrown. Rows and columns grow on
    // demand, and only a real change is announced.
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) throw Fehler("Gitterindex außerhalb des gültigen Bereichs");
    if (static_cast<int>(cells_.size()) <= row) cells_.resize(static_cast<std::size_t>(row) + 1);
    auto& zeile = cells_[static_cast<std::size_t>(row)];
    if (static_cast<int>(zeile.size()) <= col) zeile.resize(static_cast<std::size_t>(col) + 1);
    if (zeile[static_cast<std::size_t>(col)] == text) return;
    zeile[static_cast<std::size_t>(col)] = text;
    Notify(Aspect::Cells);
}

void StringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    Notify(Aspect::Cells);
}

void StringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    Notify(Aspect::Cells);
}

int StringGrid::ColWidth(int col) const {
    // Widths below 0, including the -1 padding from SetColWidth, fall back to the default.
    // SetColWidth(3, 80) stores -1, -1, -1, 80, so ColWidth(1) returns defaultColWidth_.
    if (col >= 0 && col < static_cast<int>(colWidths_.size()) && colWidths_[static_cast<std::size_t>(col)] >= 0) {
        return colWidths_[static_cast<std::size_t>(col)];
    }
    return defaultColWidth_;
}

void StringGrid::SetColWidth(int col, int width) {
    if (col < 0) return;
    if (static_cast<int>(colWidths_.size()) <= col) colWidths_.resize(static_cast<std::size_t>(col) + 1, -1);
    colWidths_[static_cast<std::size_t>(col)] = width;
    Notify(Aspect::Cells);
}

void StringGrid::SetCol(int col) {
    // Clamped into the grid: SetCol(9) with 5 columns selects column 4.
    col_ = std::clamp(col, 0, cols_ - 1);
    Notify(Aspect::ItemIndex);
}

void StringGrid::SetRow(int row) {
    row_ = std::clamp(row, 0, rows_ - 1);
    Notify(Aspect::ItemIndex);
}

void StringGrid::SetEditing(bool editing) {
    editing_ = editing;
    Notify(Aspect::Other);
}

void StringGrid::UserSelectCell(int col, int row) {
    RequireUsable("Zelle");
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) throw Testabbruch(Name() + ": keine Zelle");
    UserEvent([this, col, row] {
        CompleteOtherInput();
        if (!Focused()) SetFocus();
        // Writes col_ and row_ directly rather than through SetCol and SetRow, since the range was
        // already checked above.
        col_ = col;
        row_ = row;
        Notify(Aspect::ItemIndex);
        Fire(OnClick);
    });
}

void StringGrid::UserEditCell(int col, int row, const std::string& text) {
    // Requires editing mode. The cell is first selected in its own event with its own checks, and
    // OnChange fires only when the text differs.
    if (!editing_) throw Testabbruch(Name() + " ist nicht editierbar");
    UserSelectCell(col, row);
    UserEvent([this, col, row, &text] {
        if (Cell(col, row) == text) return;
        SetCell(col, row, text);
        Fire(OnChange);
    });
}

// Image, StatusBar, dates -----------------------------------------------------

Image::Image(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {
    // Every change of the picture reaches the observer through onChange.
    picture_.onChange = [this] { Notify(Aspect::Picture); };
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    Notify(Aspect::Picture);
}

void Image::SetCenter(bool center) {
    center_ = center;
    Notify(Aspect::Picture);
}

void Image::SetProportional(bool proportional) {
    proportional_ = proportional;
    Notify(Aspect::Picture);
}

StatusBar::StatusBar(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent) {
    // A status bar starts 19 high and docked at the bottom of its parent.
    SetBounds(0, 0, 0, 19);
    SetAlign(Align::Bottom);
}

void StatusBar::SetSimplePanel(bool simple) {
    simplePanel_ = simple;
    Notify(Aspect::Text);
}

void StatusBar::SetSimpleText(const std::string& text) {
    if (simpleText_ == text) return;
    simpleText_ = text;
    Notify(Aspect::Text);
}

void StatusBar::AddPanel(int width, const std::string& text) {
    panels_.push_back({text, width});
    Notify(Aspect::Text);
}

void StatusBar::SetPanelText(int index, const std::string& text) {
    // at throws out_of_range for an index that has no panel.
    panels_.at(static_cast<std::size_t>(index)).text = text;
    Notify(Aspect::Text);
}

DateTimePicker::DateTimePicker(std::string name, Form& owner, Control* parent)
    : Control(std::move(name), owner, parent), date_(Heute()) {
    SetColor(clWindow);
}

void DateTimePicker::SetDate(const Datum& date) {
    // Setting the date from code fires no OnChange; UserSetDate fires it after a real change.
    if (date_ == date) return;
    date_ = date;
    Notify(Aspect::Text);
}

void DateTimePicker::UserSetDate(const Datum& date) {
    RequireUsable("Datum");
    UserEvent([this, &date] {
        CompleteOtherInput();
        if (!Focused()) SetFocus();
        if (date_ == date) return;
        SetDate(date);
        Fire(OnChange);
    });
}

Calendar::Calendar(std::string name, Form& owner, Control* parent) : Control(std::move(name), owner, parent), date_(Heute()) {}

void Calendar::SetDate(const Datum& date) {
    // Unlike DateTimePicker, Calendar fires OnChange on every real change, including one made from
    // code.
    if (date_ == date) return;
    date_ = date;
    Notify(Aspect::Text);
    Fire(OnChange);
}

void Calendar::UserSetDate(const Datum& date) {
    RequireUsable("Datum");
    UserEvent([this, &date] {
        CompleteOtherInput();
        if (!Focused()) SetFocus();
        SetDate(date);
    });
}

// Menus ----------------------------------------------------------------------

MenuItem::MenuItem(std::string name, Form& owner, MenuItem* parent) : Component(std::move(name), &owner), parent_(parent) {
    // Registers with its parent menu in creation order; a MainMenu has no parent.
    if (parent_) parent_->items_.push_back(this);
}

MenuItem& MenuItem::Add(std::string name, const std::string& caption, MenuHandler onClick) {
    // The form creates the item, and the menu's root is then told that its structure changed.
    MenuItem& item = Owner().AddMenuItem(std::move(name), *this);
    item.caption_ = caption;
    item.OnClick = std::move(onClick);
    ChangedStructure();
    return item;
}

void MenuItem::ChangedStructure() {
    MenuItem* wurzel = this;
    while (wurzel->parent_) wurzel = wurzel->parent_;
    // Structure changes are announced on the root item only.
    wurzel->Notify(Aspect::Children);
}

void MenuItem::SetCaption(const std::string& caption) {
    if (caption_ == caption) return;
    // Both the old and the new caption are checked, so turning an item into "-" or a "-" into text
    // is reported as a structure change, and other caption changes as a Menu change.
    const bool trenner = IsSeparator() || caption == "-";
    caption_ = caption;
    if (trenner) {
        ChangedStructure();
    } else {
        Notify(Aspect::Menu);
    }
}

void MenuItem::SetShortCut(const std::string& keys) {
    shortCut_ = keys;
    Notify(Aspect::Menu);
}

void MenuItem::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Notify(Aspect::Menu);
}

void MenuItem::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Notify(Aspect::Menu);
}

void MenuItem::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Notify(Aspect::Menu);
}

void MenuItem::Click() {
    if (OnClick) {
        MenuHandler h = OnClick;
        h(*this);
    }
}

void MenuItem::UserClick() {
    // Every menu item up to the root must be visible and enabled, otherwise Testabbruch is thrown.
    // The form's pending input is completed before the click.
    for (const MenuItem* m = this; m; m = m->parent_) {
        if (!m->visible_ || !m->enabled_) throw Testabbruch("Menüpunkt " + Name() + " ist nicht erreichbar");
    }
    UserEvent([this] {
        Owner().CompletePendingInput();
        Click();
    });
}

MainMenu::MainMenu(std::string name, Form& owner) : MenuItem(std::move(name), owner, nullptr) {}

// Timer ----------------------------------------------------------------------

Timer::Timer(std::string name, Form& owner) : Component(std::move(name), &owner) { Anwendung().TimerCreated(*this); }

// Unregisters from the application, matching the registration in the constructor.
Timer::~Timer() { Anwendung().TimerDestroyed(*this); }

void Timer::SetInterval(int ms) {
    if (interval_ == ms) return;
    interval_ = ms;
    // The runner is told of each interval change, as SetEnabled tells it of each enabled change.
    Anwendung().GetRunner().TimerChanged(*this, false);
    Notify(Aspect::Timer);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Anwendung().GetRunner().TimerChanged(*this, false);
    Notify(Aspect::Timer);
}

void Timer::Tick() {
    // A disabled timer, a non-positive interval or a missing handler makes a tick do nothing.
    if (!enabled_ || interval_ <= 0 || !OnTimer) return;
    UserEvent([this] {
        TimerHandler h = OnTimer;
        h(*this);
    });
}

}  // namespace qz::ui
