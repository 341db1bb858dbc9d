#pragma once
// The base of everything a form owns (controls, menus, timers), the observer
// through which a front end mirrors the model, the string lists of list and
// combo boxes and memos, and the handler types.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/testabbruch.h"

namespace qz::ui {

class Form;
class Component;
class Control;

// What changed on a component; a front end updates the matching part of its
// widget.
enum class Aspect {
    Text,         // text or caption
    Checked,
    Items,        // list entries (and with them usually the index)
    ItemIndex,
    Visible,
    Enabled,
    ReadOnly,
    Bounds,
    Color,
    Font,
    Hint,
    Focus,        // the control was given the input focus from code
    SelectAll,    // select the whole text of an edit
    Picture,      // an image's picture or drawing changed
    Cells,        // string grid cells or dimensions
    ModalResult,  // a form's modal result was set
    Repaint,      // repaint now
    ZOrder,       // brought to front
    Children,     // a control was added to this container (or form)
    Menu,         // a menu item or the menu structure changed
    Timer,        // interval or enabled state of a timer
    Page,         // active page of a page control, tab visibility
    Other,        // any further property (alignment, style, ...)
};

class Observer {
public:
    virtual ~Observer() = default;
    virtual void Changed(Component& component, Aspect aspect) = 0;
};

class Component {
public:
    // `owner` is the form that owns the component (nullptr only for a form
    // itself, which owns itself).
    Component(std::string name, Form* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& Name() const { return name_; }
    Form& Owner() const { return *owner_; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // One observer (the front end's peer); nullptr detaches.
    void SetObserver(Observer* observer) { observer_ = observer; }
    Observer* GetObserver() const { return observer_; }
    // Tells the observer that something changed.
    void Notify(Aspect aspect) {
        if (observer_) observer_->Changed(*this, aspect);
    }

private:
    std::string name_;
    Form* owner_;
    int tag_ = 0;
    Observer* observer_ = nullptr;
};

// Handlers. The sender is the control whose event it is, so one handler
// can serve many controls.
using Handler = std::function<void(Control& sender)>;
// `key` may be changed by the handler; 0 swallows the key.
using KeyHandler = std::function<void(Control& sender, char& key)>;
using MouseHandler = std::function<void(Control& sender, int x, int y)>;

// Case-insensitive comparison of Windows-1252 text as the lists sort:
// letters with accents and umlauts sort with their base letter (a before ä
// before b), case counts last. <0, 0, >0.
int CompareText(std::string_view a, std::string_view b);
// Equal without regard to case (Windows-1252 letters included).
bool SameText(std::string_view a, std::string_view b);

// An ordered list of strings whose owner is told about every change.
class StringList {
public:
    // Reset: the list was cleared or replaced as a whole; Edit: single
    // entries were added, changed, removed or sorted.
    enum class Change { Reset, Edit };
    explicit StringList(std::function<void(Change)> changed = {}) : changed_(std::move(changed)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    const std::string& operator[](int index) const { return items_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::string>& Strings() const { return items_; }
    std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::string>::const_iterator end() const { return items_.end(); }

    // Appends (or, when sorted, inserts at its place); returns the index.
    int Add(const std::string& text);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Set(int index, const std::string& text);
    void Clear();
    void Assign(std::vector<std::string> items);
    // First entry equal to `text` without regard to case; -1 when none.
    int IndexOf(std::string_view text) const;
    // First entry exactly equal to `text`; -1 when none.
    int IndexOfExact(std::string_view text) const;

    // All lines, each followed by CR LF.
    std::string Text() const;
    // Splits at CR LF, LF or CR; a final line end adds no empty line.
    void SetText(std::string_view text);

    // Sorted lists keep their entries in CompareText order.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);

private:
    void Changed(Change change = Change::Edit) {
        if (changed_) changed_(change);
    }
    std::vector<std::string> items_;
    std::function<void(Change)> changed_;
    bool sorted_ = false;
};

}  // namespace qz::ui
