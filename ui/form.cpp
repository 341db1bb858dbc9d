/*
 * Implements the form as the owner and registry of its components and as the driver of showing,
 * closing and focus. Each Add call checks the name, then Register keeps the component in owned_
 * for ownership, in components_ for creation order and in byName_ for lookup. SetVisible and
 * ShowModal show the form through the application's runner. ShowModal repeats RunModal until
 * DoClose, which runs OnCloseQuery and OnClose, returns an action other than None. FocusChanged
 * completes pending typed input and then fires OnExit and OnEnter, tracked through active_ and
 * entered_.
 */
#include "ui/form.h"

#include <algorithm>

#include "core/errors.h"
#include "ui/application.h"

namespace qz::ui {

// The form passes itself as owner with no parent, and Add passes *this as owner to every control,
// so all of them share this form as Owner().
Form::Form(std::string className) : Control(std::move(className), *this, nullptr) {
    // The application outlives every form, also forms that are static
    // objects.
    Anwendung();
    visible_ = false;
    SetBounds(0, 0, 320, 240);
}

Form::~Form() {
    // The form removes itself from the runner and from the application's main-form slot so neither
    // keeps a pointer to it after destruction.
    Anwendung().GetRunner().FormDestroyed(*this);
    if (Anwendung().MainForm() == this) Anwendung().SetMainForm(nullptr);
    // Controls go before the lists that name them.
    active_ = nullptr;
    entered_ = nullptr;
    byName_.clear();
    components_.clear();
    while (!owned_.empty()) owned_.pop_back();
}

void Form::RequireFreeName(const std::string& name) const {
    // Empty names may repeat; a second non-empty name is a fault of the program, hence logic_error
    // rather than Fehler.
    if (!name.empty() && byName_.count(name)) throw std::logic_error("Name " + name + " doppelt in " + Name());
}

void Form::Register(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Unnamed components stay out of byName_ and are reachable only through components_.
    if (!c->Name().empty()) byName_[c->Name()] = c;
    components_.push_back(c);
    owned_.push_back(std::move(component));
    // A parent container hears of its new child through Notify(Aspect::Children); components that
    // are not controls, or have no parent, notify nobody.
    if (auto* control = dynamic_cast<Control*>(c); control && control->Parent()) control->Parent()->Notify(Aspect::Children);
}

MainMenu& Form::AddMainMenu(std::string name) {
    // A second menu bar is refused before the name check or any allocation.
    if (menu_) throw std::logic_error(Name() + " hat schon ein Hauptmenü");
    RequireFreeName(name);
    auto owned = std::make_unique<MainMenu>(std::move(name), *this);
    MainMenu& menu = *owned;
    Register(std::move(owned));
    menu_ = &menu;
    Notify(Aspect::Menu);
    return menu;
}

MenuItem& Form::AddMenuItem(std::string name, MenuItem& parent) {
    RequireFreeName(name);
    auto owned = std::make_unique<MenuItem>(std::move(name), *this, &parent);
    MenuItem& item = *owned;
    Register(std::move(owned));
    return item;
}

Timer& Form::AddTimer(std::string name, int intervalMs, bool enabled) {
    RequireFreeName(name);
    auto owned = std::make_unique<Timer>(std::move(name), *this);
    Timer& timer = *owned;
    Register(std::move(owned));
    timer.SetInterval(intervalMs);
    timer.SetEnabled(enabled);
    return timer;
}

Component* Form::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<Timer*> Form::Timers() const {
    // Scans components_ on each call, so timers come in creation order.
    std::vector<Timer*> r;
    for (Component* c : components_) {
        if (auto* t = dynamic_cast<Timer*>(c)) r.push_back(t);
    }
    return r;
}

void Form::SetBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    Notify(Aspect::Other);
}

void Form::SetWindowState(WindowState state) {
    windowState_ = state;
    // Maximising a visible form stretches it to the screen at once; a hidden form gets the screen
    // size only when SetVisible shows it.
    if (visible_ && state == WindowState::Maximized) {
        SetBounds(0, 0, Anwendung().Screen().width, Anwendung().Screen().height);
    }
    Notify(Aspect::Other);
}

void Form::SetStayOnTop(bool onTop) {
    stayOnTop_ = onTop;
    Notify(Aspect::Other);
}

namespace {

// First control that takes the focus, in tab order, depth first.
Control* ErstesFokusControl(const Control& container) {
    std::vector<Control*> kinder = container.Children();
    // stable_sort keeps the order Children() gave among equal tab orders, so two controls with
    // TabOrder 0 stay as they were.
    std::stable_sort(kinder.begin(), kinder.end(), [](Control* a, Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (Control* c : kinder) {
        if (!c->Visible() || !c->Enabled()) continue;
        // A container is never returned itself; the search descends into it and goes on to the
        // next sibling if nothing inside can take focus.
        if (c->CanFocus() && !c->IsContainer()) return c;
        if (c->IsContainer()) {
            if (Control* innen = ErstesFokusControl(*c)) return innen;
        }
    }
    return nullptr;
}

}  // namespace

void Form::SetVisible(bool visible) {
    // The same state twice does nothing, so OnShow and OnHide fire once per change.
    if (visible_ == visible) return;
    Runner& runner = Anwendung().GetRunner();
    visible_ = visible;
    if (visible) {
        if (windowState_ == WindowState::Maximized) {
            SetBounds(0, 0, Anwendung().Screen().width, Anwendung().Screen().height);
        } else if (position_ == FormPosition::ScreenCenter || position_ == FormPosition::MainFormCenter) {
            // Both centred positions use the screen: 320 wide on a 1024 screen gives left (1024 -
            // 320) / 2 = 352.
            SetBounds((Anwendung().Screen().width - Width()) / 2, (Anwendung().Screen().height - Height()) / 2, Width(), Height());
        }
        Notify(Aspect::Visible);
        Fire(OnShow);
        if (!visible_) return;  // OnShow closed it again
        // Modal forms skip ShowForm and HideForm here; ShowModal hands them to the runner through
        // RunModal.
        if (!modal_) runner.ShowForm(*this);
        // An active control chosen before showing keeps the focus if it can still take it;
        // otherwise the first focusable control in tab order gets it.
        if (active_ && active_->CanFocus()) {
            FocusChanged(active_);
        } else if (Control* erstes = ErstesFokusControl(*this)) {
            FocusChanged(erstes);
        }
        if (active_) active_->Notify(Aspect::Focus);
    } else {
        Notify(Aspect::Visible);
        if (!modal_) runner.HideForm(*this);
        Fire(OnHide);
    }
}

int Form::ShowModal() {
    // This also refuses a nested ShowModal on the same form.
    if (visible_ || modal_) throw Fehler("Sichtbares Fenster kann nicht in ein modales geändert werden");
    modal_ = true;
    modalResult_ = mrNone;
    // The guard undoes the modal state when ShowModal leaves by an exception; on the normal path
    // modal_ is already false and it does nothing.
    struct Aufraeumen {
        Form& f;
        ~Aufraeumen() {
            if (f.modal_) {
                f.modal_ = false;
                if (f.visible_) {
                    f.visible_ = false;
                    f.Notify(Aspect::Visible);
                    Anwendung().GetRunner().HideForm(f);
                }
            }
        }
    } aufraeumen{*this};
    SetVisible(true);
    while (true) {
        // A result set by OnShow skips RunModal; when OnClose answers CloseAction::None the result
        // is reset and the runner runs again.
        if (modalResult_ == mrNone) Anwendung().GetRunner().RunModal(*this);
        if (DoClose() != CloseAction::None) break;
        modalResult_ = mrNone;
    }
    // OnHide fires only after modal_ is cleared and the runner hid the window, so its handler sees
    // the form neither modal nor visible.
    modal_ = false;
    visible_ = false;
    Notify(Aspect::Visible);
    Anwendung().GetRunner().HideForm(*this);
    Fire(OnHide);
    return modalResult_;
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    Notify(Aspect::ModalResult);
}

CloseAction Form::DoClose() {
    bool darf = true;
    if (OnCloseQuery) {
        // The handler is copied so it stays alive even if it reassigns OnCloseQuery while running.
        CloseQueryHandler h = OnCloseQuery;
        h(*this, darf);
    }
    if (!darf) return CloseAction::None;
    CloseAction aktion = CloseAction::Hide;
    if (OnClose) {
        CloseHandler h = OnClose;
        h(*this, aktion);
    }
    return aktion;
}

void Form::Close() {
    // A modal form is not closed here: mrCancel lets ShowModal's loop run DoClose and decide.
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    const CloseAction aktion = DoClose();
    // None and Minimize leave the form shown; Hide and Free both hide it.
    if (aktion == CloseAction::None || aktion == CloseAction::Minimize) return;
    SetVisible(false);
    if (Anwendung().MainForm() == this) Anwendung().Terminate();
}

void Form::SetActiveControl(Control* control) {
    if (control && &control->Owner() != this) throw std::logic_error(control->Name() + " gehört nicht zu " + Name());
    // Before showing, or when clearing, only active_ is recorded; SetVisible later focuses it.
    if (!visible_ || !control) {
        active_ = control;
        return;
    }
    control->SetFocus();
}

void Form::FocusChanged(Control* control) {
    // Another control's pending input fires its OnChange before any OnExit; the control getting
    // the focus keeps its own input pending.
    CompletePendingInput(control);
    if (active_ == control && entered_ == control) return;
    active_ = control;
    if (entered_ && entered_ != control) {
        Control* alt = entered_;
        entered_ = nullptr;
        alt->FireExit();
        if (active_ != control) return;  // OnExit moved the focus elsewhere
    }
    // A null control clears the focus without OnEnter, and a control already entered gets no
    // second OnEnter.
    if (!control || entered_ == control) return;
    entered_ = control;
    control->FireEnter();
}

void Form::DropFocus(const Control& control) {
    // Focus inside the hidden or disabled control is dropped without OnExit.
    if (active_ && control.Contains(active_)) active_ = nullptr;
    if (entered_ && control.Contains(entered_)) entered_ = nullptr;
}

Button* Form::DefaultButton() const {
    // The first matching button in creation order wins; later default buttons are ignored.
    for (Component* c : components_) {
        auto* b = dynamic_cast<Button*>(c);
        if (b && b->Default() && b->Showing() && b->EnabledChain()) return b;
    }
    return nullptr;
}

Button* Form::CancelButton() const {
    for (Component* c : components_) {
        auto* b = dynamic_cast<Button*>(c);
        if (b && b->Cancel() && b->Showing() && b->EnabledChain()) return b;
    }
    return nullptr;
}

void Form::SetPendingInput(Control* control, std::string textBefore) {
    pendingInput_ = control;
    pendingBefore_ = std::move(textBefore);
}

void Form::CompletePendingInput(const Control* except) {
    Control* p = pendingInput_;
    if (!p || p == except) return;
    // Cleared before FireChange so a handler that moves the focus cannot complete the same input
    // twice.
    pendingInput_ = nullptr;
    // Typing a letter and deleting it again leaves the text equal, so no OnChange fires.
    if (p->Text() != pendingBefore_) p->FireChange();
}

void Form::UserClose() {
    UserEvent([this] {
        CompletePendingInput();
        Close();
    });
}

void Form::UserResize(int width, int height) {
    // Only the size comes from the desktop; the position is kept.
    UserEvent([this, width, height] { SetBounds(Left(), Top(), width, height); });
}

}  // namespace qz::ui
