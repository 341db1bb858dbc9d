#pragma once
// A form (window): owns its controls, menus and timers by name, declares
// their geometry in code, and is shown modeless (Show) or modal (ShowModal)
// through the application's runner.
//
//   class TBeispielForm : public ui::Form {
//   public:
//       TBeispielForm() : Form("TBeispielForm") {
//           SetCaption("Beispiel");
//           SetClientSize(300, 120);
//           NameEdit.OnChange = [this](ui::Control&) { ... };
//           OKButton.SetModalResult(ui::mrOk);
//       }
//       ui::Edit& NameEdit = Add<ui::Edit>("NameEdit", {10, 10, 200, 21});
//       ui::Button& OKButton = Add<ui::Button>("OKButton", {10, 50, 75, 25}, "&OK");
//   };
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/controls.h"

namespace qz::ui {

enum class CloseAction { None, Hide, Free, Minimize };
enum class BorderStyle { Sizeable, Dialog, Single, ToolWindow, None };
enum class FormPosition { Designed, ScreenCenter, MainFormCenter };
enum class WindowState { Normal, Maximized, Minimized };

using CloseHandler = std::function<void(Form& sender, CloseAction& action)>;
using CloseQueryHandler = std::function<void(Form& sender, bool& canClose)>;

class Form : public Control {
public:
    // `className` names the form class ("TPersForm"); it is the form's name,
    // by which tests answer its modal showing.
    explicit Form(std::string className);
    ~Form() override;
    bool IsContainer() const override { return true; }

    // Creates a control named `name` (empty: unnamed) at `bounds` on
    // `parent` (a container of this form; nullptr: the form itself), with a
    // text or caption.
    template <class T>
    T& Add(std::string name, Bounds bounds = {}, Control* parent = nullptr, const std::string& text = {}) {
        static_assert(std::is_base_of_v<Control, T>);
        RequireFreeName(name);
        auto owned = std::make_unique<T>(std::move(name), *this, parent);
        T& control = *owned;
        Register(std::move(owned));
        if (!(bounds == Bounds{})) control.SetBounds(bounds);
        if (!text.empty()) control.SetText(text);
        return control;
    }
    template <class T>
    T& Add(std::string name, Bounds bounds, const std::string& text) {
        return Add<T>(std::move(name), bounds, nullptr, text);
    }
    template <class T>
    T& Add(std::string name, Bounds bounds, Control& parent, const std::string& text = {}) {
        return Add<T>(std::move(name), bounds, &parent, text);
    }
    // The form's menu bar (one per form).
    MainMenu& AddMainMenu(std::string name);
    Timer& AddTimer(std::string name, int intervalMs, bool enabled = true);
    // Called by menu items for their sub-items.
    MenuItem& AddMenuItem(std::string name, MenuItem& parent);

    // Lookup by name; nullptr when there is none.
    Component* Find(const std::string& name) const;
    // Lookup by name and kind; a missing name or another kind is a fault of
    // the program (std::logic_error).
    template <class T>
    T& Get(const std::string& name) const {
        Component* c = Find(name);
        T* t = dynamic_cast<T*>(c);
        if (!t) throw std::logic_error("Komponente " + name + " fehlt in " + Name());
        return *t;
    }
    // All components in order of creation.
    const std::vector<Component*>& Components() const { return components_; }
    MainMenu* Menu() const { return menu_; }
    // The form's timers.
    std::vector<Timer*> Timers() const;

    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle style);
    FormPosition Position() const { return position_; }
    void SetPosition(FormPosition position) { position_ = position; }
    WindowState GetWindowState() const { return windowState_; }
    void SetWindowState(WindowState state);
    bool StayOnTop() const { return stayOnTop_; }
    void SetStayOnTop(bool onTop);

    // Modeless: visible, OnShow, the runner shows the window.
    void SetVisible(bool visible) override;
    // Modal: shows the form and returns when its modal result is set (by a
    // button with a result, by Close, or by the program); OnClose runs then
    // and may keep it open (CloseAction::None). Returns the modal result.
    int ShowModal();
    bool Modal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);
    // Closes: OnCloseQuery, then OnClose with the default action Hide; a
    // modal form gets the result mrCancel. Closing the main form ends the
    // application's message loop.
    void Close();

    // The control that has the input focus (nullptr: none).
    Control* ActiveControl() const { return active_; }
    void SetActiveControl(Control* control);
    // The focus moves to `control` (from code or from the front end): OnExit
    // of the control entered before, then OnEnter of `control`.
    void FocusChanged(Control* control);
    // `control` (or a container around the focused control) is hidden or
    // disabled: the focus leaves it without OnExit, as the framework did.
    void DropFocus(const Control& control);
    // The control whose typed text waits for completion (change on
    // completion) with its text before the typing; completing runs its
    // OnChange when the text differs from that (`except` keeps its own
    // input pending).
    Control* PendingInput() const { return pendingInput_; }
    void SetPendingInput(Control* control, std::string textBefore);
    void CompletePendingInput(const Control* except = nullptr);
    // The default (Enter) and cancel (Escape) buttons, if any is visible
    // and enabled.
    Button* DefaultButton() const;
    Button* CancelButton() const;

    Handler OnShow;
    Handler OnHide;
    Handler OnActivate;
    CloseHandler OnClose;
    CloseQueryHandler OnCloseQuery;

    // The user closes the window (title bar).
    void UserClose();
    // The window was resized by the user or the desktop.
    void UserResize(int width, int height);

private:
    void RequireFreeName(const std::string& name) const;
    void Register(std::unique_ptr<Component> component);
    // OnCloseQuery and OnClose; returns the action.
    CloseAction DoClose();
    std::vector<std::unique_ptr<Component>> owned_;
    std::vector<Component*> components_;
    std::map<std::string, Component*> byName_;
    MainMenu* menu_ = nullptr;
    Control* active_ = nullptr;
    Control* entered_ = nullptr;
    Control* pendingInput_ = nullptr;
    std::string pendingBefore_;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    FormPosition position_ = FormPosition::Designed;
    WindowState windowState_ = WindowState::Normal;
    bool stayOnTop_ = false;
    bool modal_ = false;
    int modalResult_ = mrNone;
};

}  // namespace qz::ui
