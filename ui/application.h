#pragma once
// The application object: creates and owns the long-lived forms, knows the
// main form, runs modal forms and timers through a pluggable runner (the Qt
// front end's event loop, or a test's scripted one), and dispatches user
// events so that an error ending a command shows in the error box.
#include <functional>
#include <memory>
#include <exception>
#include <string>
#include <vector>

#include "ui/form.h"

namespace qz::ui {

// The event loop behind the application.
class Runner {
public:
    virtual ~Runner() = default;
    // A form becomes visible or hidden (modeless).
    virtual void ShowForm(Form& form) = 0;
    virtual void HideForm(Form& form) = 0;
    // Runs until form.ModalResult() is not mrNone; the form is visible.
    virtual void RunModal(Form& form) = 0;
    virtual void FormDestroyed(Form& form) = 0;
    // Handles pending events (repaints, timer ticks, input) and returns.
    virtual void ProcessMessages() = 0;
    // A timer was created, changed its interval or enabled state, or is
    // about to be destroyed (`destroyed`).
    virtual void TimerChanged(Timer& timer, bool destroyed) = 0;
    // The message loop: runs until Terminate.
    virtual void Run(Form& mainForm) = 0;
    virtual void Terminate() = 0;
};

// Facts of the screen the forms are shown on.
struct ScreenInfo {
    int width = 1280;
    int height = 1024;
    int pixelsPerInch = 96;
    std::vector<std::string> fonts;           // all font families
    std::vector<std::string> fixedPitchFonts;  // those of fixed pitch
};

class Application {
public:
    Application();
    ~Application();

    // Creates a form owned by the application until FreeForm or program
    // end. The first form created becomes the main form.
    template <class T, class... Args>
    T& CreateForm(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& form = *owned;
        Adopt(std::move(owned));
        return form;
    }
    void FreeForm(Form& form);
    // Frees every form the application owns (end of a test or the program).
    void FreeAll();
    // The forms the application owns, in the order of their creation.
    std::vector<Form*> Forms() const {
        std::vector<Form*> r;
        for (const auto& f : forms_) r.push_back(f.get());
        return r;
    }

    Form* MainForm() const { return mainForm_; }
    void SetMainForm(Form* form) { mainForm_ = form; }

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The running program file with its folder.
    const std::string& ExeName() const { return exeName_; }
    void SetExeName(const std::string& name) { exeName_ = name; }
    ScreenInfo& Screen() { return screen_; }

    Runner& GetRunner() const { return *runner_; }
    // nullptr restores the runner that has no event loop (modal forms then
    // fail); the caller keeps ownership.
    void SetRunner(Runner* runner);

    // Lets the event loop handle what is pending (repaints, ticks).
    void ProcessMessages() { runner_->ProcessMessages(); }
    // Shows the main form and runs the message loop until the main form is
    // closed or Terminate is called.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Live timers (of all forms).
    const std::vector<Timer*>& Timers() const { return timers_; }
    void TimerCreated(Timer& timer);
    void TimerDestroyed(Timer& timer);

private:
    void Adopt(std::unique_ptr<Form> form);
    std::vector<std::unique_ptr<Form>> forms_;
    Form* mainForm_ = nullptr;
    std::string title_;
    std::string exeName_;
    ScreenInfo screen_;
    Runner* runner_;
    std::vector<Timer*> timers_;
    bool terminated_ = false;
};

// The one application object.
Application& Anwendung();

// Ends the current command without any message (the message loop ignores
// it).
class StillerAbbruch : public std::exception {
public:
    const char* what() const noexcept override { return "Abbruch"; }
};

// Runs one user event: an error that ends the command (qz::Fehler, any
// std::exception) is caught here and shown with Dialog().Fehlermeldung;
// a test double's Testabbruch passes through. Returns false after an error.
bool UserEvent(const std::function<void()>& action);

}  // namespace qz::ui
