#pragma once
// Test double of the event loop. A modal form is answered by a handler the
// test registers for the form's name: it acts on the form like a user and
// sets its modal result (a button with a result, Close, SetModalResult).
// Timers tick when the test lets time pass. Installs itself for its
// lifetime.
//
//   ui::TestAblauf ablauf;
//   ablauf.BeiModal("TPasswordDlg", [](ui::Form& f) {
//       f.Get<ui::Edit>("Password").UserInput("geheim");
//       f.Get<ui::Button>("OKBtn").UserClick();   // its modal result is mrOk
//   });
//   EXPECT_EQ(dlg.ShowModal(), ui::mrOk);
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/application.h"

namespace qz::ui {

class TestAblauf : public Runner {
public:
    using FormHandler = std::function<void(Form&)>;

    TestAblauf();
    ~TestAblauf() override;
    TestAblauf(const TestAblauf&) = delete;
    TestAblauf& operator=(const TestAblauf&) = delete;

    // Answers the next modal showing of the form named `formName`
    // (handlers for one name are used in the order registered).
    void BeiModal(const std::string& formName, FormHandler handler);
    // Answers every modal showing of that form not answered by BeiModal.
    void ImmerBeiModal(const std::string& formName, FormHandler handler);
    // Lets time pass: every enabled timer ticks each time its interval
    // elapses, in time order.
    void Vergehen(int ms);
    long long Jetzt() const { return jetzt_; }

    std::vector<std::string> modal;    // forms shown modally, in order
    std::vector<std::string> gezeigt;  // forms shown modeless, in order
    int nachrichtenVerarbeitet = 0;    // ProcessMessages calls
    bool beendet = false;              // Terminate was called
    // What the user does while the message loop runs (Application::Run);
    // without it the loop returns at once.
    FormHandler hauptschleife;

    void ShowForm(Form& form) override;
    void HideForm(Form&) override {}
    void RunModal(Form& form) override;
    void FormDestroyed(Form&) override {}
    void ProcessMessages() override { ++nachrichtenVerarbeitet; }
    void TimerChanged(Timer& timer, bool destroyed) override;
    void Run(Form& mainForm) override;
    void Terminate() override { beendet = true; }

private:
    struct Antwort {
        std::string form;
        FormHandler handler;
    };
    std::deque<Antwort> einmal_;
    std::map<std::string, FormHandler> immer_;
    std::map<Timer*, long long> faellig_;
    long long jetzt_ = 0;
    Runner* vorher_;
};

}  // namespace qz::ui
