/*
 * Installs itself as the application's runner for its lifetime, records forms shown, and answers
 * each modal form with a handler registered by name: one-shot handlers first, in registration
 * order, then persistent ones. Timers get due times on a simulated clock that Vergehen advances.
 */
#include "ui/testing/test_runner.h"

namespace qz::ui {

// Timers that already exist are scheduled from the current simulated time.
TestAblauf::TestAblauf() : vorher_(&Anwendung().GetRunner()) {
    Anwendung().SetRunner(this);
    for (Timer* t : Anwendung().Timers()) TimerChanged(*t, false);
}

TestAblauf::~TestAblauf() { Anwendung().SetRunner(vorher_); }

void TestAblauf::BeiModal(const std::string& formName, FormHandler handler) {
    einmal_.push_back({formName, std::move(handler)});
}

void TestAblauf::ImmerBeiModal(const std::string& formName, FormHandler handler) { immer_[formName] = std::move(handler); }

void TestAblauf::ShowForm(Form& form) { gezeigt.push_back(form.Name()); }

void TestAblauf::RunModal(Form& form) {
    modal.push_back(form.Name());
    FormHandler handler;
    // Only the first matching one-shot handler is used and removed.
    for (auto it = einmal_.begin(); it != einmal_.end(); ++it) {
        if (it->form == form.Name()) {
            handler = std::move(it->handler);
            einmal_.erase(it);
            break;
        }
    }
    if (!handler) {
        auto it = immer_.find(form.Name());
        if (it != immer_.end()) handler = it->second;
    }
    if (!handler) throw Testabbruch("Kein Testablauf für das modale Fenster " + form.Name());
    handler(form);
    // The handler must set a modal result, or the form is treated as left open.
    if (form.ModalResult() == mrNone) throw Testabbruch("Das modale Fenster " + form.Name() + " blieb offen");
}

void TestAblauf::TimerChanged(Timer& timer, bool destroyed) {
    // Dropping timers with a non-positive interval keeps Vergehen from looping forever.
    if (destroyed || !timer.Enabled() || timer.Interval() <= 0) {
        faellig_.erase(&timer);
    } else {
        faellig_[&timer] = jetzt_ + timer.Interval();
    }
}

void TestAblauf::Vergehen(int ms) {
    const long long ziel = jetzt_ + ms;
    while (true) {
        Timer* naechster = nullptr;
        // Starting past ziel means only timers due by ziel fire. With interval 100 from 0,
        // Vergehen(250) ticks at 100 and 200 and leaves the next due at 300.
        long long zeit = ziel + 1;
        for (const auto& [t, f] : faellig_) {
            if (f < zeit) {
                zeit = f;
                naechster = t;
            }
        }
        if (!naechster) break;
        jetzt_ = zeit;
        // Rescheduling comes before Tick so that a TimerChanged inside Tick overrides it.
        faellig_[naechster] = zeit + naechster->Interval();
        naechster->Tick();
    }
    jetzt_ = ziel;
}

void TestAblauf::Run(Form& mainForm) {
    beendet = false;
    mainForm.Show();
    if (hauptschleife) hauptschleife(mainForm);
}

}  // namespace qz::ui
