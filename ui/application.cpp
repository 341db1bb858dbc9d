/*
 * Owns the forms in creation order, tracks the main form and live timers, and forwards showing,
 * modal runs, timer changes and the message loop to a runner. When no runner is set, a built-in
 * one without an event loop stands in, and a modal form then throws. The first adopted form
 * becomes the main form; FreeAll clears it. UserEvent runs one command: Testabbruch passes
 * through, StillerAbbruch yields false silently, and any other std::exception is shown in the
 * error box.
 */
#include "ui/application.h"

#include <algorithm>

#include "ui/dialogs.h"

namespace qz::ui {
namespace {

// Without an event loop: modeless forms just change state, a modal form
// cannot be answered.
class OhneAblauf : public Runner {
public:
    void ShowForm(Form&) override {}
    void HideForm(Form&) override {}
    void RunModal(Form& form) override {
        throw Testabbruch("Kein Ablauf für das modale Fenster " + form.Name() + " eingerichtet");
    }
    void FormDestroyed(Form&) override {}
    void ProcessMessages() override {}
    void TimerChanged(Timer&, bool) override {}
    void Run(Form&) override {}
    void Terminate() override {}
};

OhneAblauf ohneAblauf;

}  // namespace

Application::Application() : runner_(&ohneAblauf) {}

Application::~Application() {
    // Switches back to the loop-less runner before freeing, so destroying the forms calls no
    // runner the caller owns and may already have destroyed.
    runner_ = &ohneAblauf;
    FreeAll();
}

void Application::Adopt(std::unique_ptr<Form> form) {
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void Application::FreeForm(Form& form) {
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
    if (it == forms_.end()) throw std::logic_error(form.Name() + " gehört nicht der Anwendung");
    // Moves the form out and erases its slot before destroying it, so anything its destructor
    // calls sees forms_ without it.
    std::unique_ptr<Form> weg = std::move(*it);
    forms_.erase(it);
    weg.reset();
}

void Application::FreeAll() {
    while (!forms_.empty()) {
        // Takes the newest form first and pops it before destroying it, so the loop re-checks
        // forms_ after each destructor.
        std::unique_ptr<Form> weg = std::move(forms_.back());
        forms_.pop_back();
        weg.reset();
    }
    mainForm_ = nullptr;
}

void Application::SetRunner(Runner* runner) { runner_ = runner ? runner : &ohneAblauf; }

void Application::Run() {
    if (!mainForm_) throw std::logic_error("Kein Hauptfenster");
    terminated_ = false;
    runner_->Run(*mainForm_);
}

void Application::Terminate() {
    terminated_ = true;
    runner_->Terminate();
}

void Application::TimerCreated(Timer& timer) {
    timers_.push_back(&timer);
    runner_->TimerChanged(timer, false);
}

void Application::TimerDestroyed(Timer& timer) {
    // The runner is told while the timer is still in timers_.
    runner_->TimerChanged(timer, true);
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

Application& Anwendung() {
    static Application anwendung;
    return anwendung;
}

bool UserEvent(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Testabbruch&) {
        throw;
    } catch (const StillerAbbruch&) {
        return false;
    } catch (const std::exception& e) {
        Dialog().Fehlermeldung(e.what());
    }
    return false;
}

}  // namespace qz::ui
