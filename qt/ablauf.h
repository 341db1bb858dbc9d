#pragma once
// The Qt event loop as the application's runner: forms become windows when
// first shown, modal forms run a local event loop until their modal result
// is set, timers are QTimers.
#include <QObject>
#include <QTimer>
#include <map>

#include "qt/fenster.h"
#include "ui/application.h"

namespace qz::qt {

class QtAblauf : public ui::Runner {
public:
    QtAblauf();
    ~QtAblauf() override;

    // The window of a form; created on request, else nullptr when the form
    // was never shown.
    FormFenster* Fenster(ui::Form& form, bool erzeugen = false);

    void ShowForm(ui::Form& form) override;
    void HideForm(ui::Form& form) override;
    void RunModal(ui::Form& form) override;
    void FormDestroyed(ui::Form& form) override;
    void ProcessMessages() override;
    void TimerChanged(ui::Timer& timer, bool destroyed) override;
    void Run(ui::Form& mainForm) override;
    void Terminate() override;

private:
    QObject kontext_;
    std::map<ui::Form*, FormFenster*> fenster_;
    std::map<ui::Timer*, QTimer*> timer_;
};

}  // namespace qz::qt
