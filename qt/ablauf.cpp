/*
 * Runs the toolkit-neutral ui forms and timers on Qt. QtAblauf keeps two maps: each ui::Form to
 * its FormFenster, created on first show or modal run, and each ui::Timer to a QTimer parented to
 * kontext_. A timer change restarts or stops the QTimer to match Enabled and Interval. Destroyed
 * forms leave the map and their window is detached; destroyed timers are stopped, disconnected and
 * deleted later.
 */
#include "qt/ablauf.h"

#include <QApplication>

#include "qt/umwandlung.h"

namespace qz::qt {

QtAblauf::QtAblauf() {
    // Timers created before this object are adopted at once.
    for (ui::Timer* t : ui::Anwendung().Timers()) TimerChanged(*t, false);
}

QtAblauf::~QtAblauf() {
    for (auto& [form, fenster] : fenster_) fenster->Abkoppeln();
    for (auto& [timer, qtimer] : timer_) delete qtimer;
}

FormFenster* QtAblauf::Fenster(ui::Form& form, bool erzeugen) {
    auto it = fenster_.find(&form);
    if (it != fenster_.end()) return it->second;
    // Hiding never creates a window; this returns null for a form not yet shown.
    if (!erzeugen) return nullptr;
    auto* fenster = new FormFenster(form);
    fenster_[&form] = fenster;
    return fenster;
}

void QtAblauf::ShowForm(ui::Form& form) { Fenster(form, true)->Zeigen(); }

void QtAblauf::HideForm(ui::Form& form) {
    if (FormFenster* f = Fenster(form)) f->Verbergen();
}

void QtAblauf::RunModal(ui::Form& form) {
    if (ui::Anwendung().Terminated()) {
        // The program is ending: nobody will answer the form any more.
        form.SetModalResult(ui::mrCancel);
        return;
    }
    Fenster(form, true)->ModalAusfuehren();
    // A modal loop left without a result because the program ended counts as cancelled.
    if (form.ModalResult() == ui::mrNone && ui::Anwendung().Terminated()) form.SetModalResult(ui::mrCancel);
}

void QtAblauf::FormDestroyed(ui::Form& form) {
    auto it = fenster_.find(&form);
    if (it == fenster_.end()) return;
    FormFenster* f = it->second;
    fenster_.erase(it);
    f->Abkoppeln();
}

void QtAblauf::ProcessMessages() { QCoreApplication::processEvents(); }

void QtAblauf::TimerChanged(ui::Timer& timer, bool destroyed) {
    auto it = timer_.find(&timer);
    if (destroyed) {
        if (it != timer_.end()) {
            it->second->stop();
            it->second->disconnect();
            // deleteLater defers the deletion to the event loop.
            it->second->deleteLater();
            timer_.erase(it);
        }
        return;
    }
    QTimer* q = nullptr;
    if (it == timer_.end()) {
        q = new QTimer(&kontext_);
        ui::Timer* t = &timer;
        QObject::connect(q, &QTimer::timeout, &kontext_, [t] { Sicher([t] { t->Tick(); }); });
        timer_[&timer] = q;
    } else {
        q = it->second;
    }
    // A zero or negative interval stops the timer, the same as disabling it.
    if (timer.Enabled() && timer.Interval() > 0) {
        q->start(timer.Interval());
    } else {
        q->stop();
    }
}

void QtAblauf::Run(ui::Form& mainForm) {
    mainForm.Show();
    if (!ui::Anwendung().Terminated()) QApplication::exec();
}

void QtAblauf::Terminate() { QCoreApplication::exit(0); }

}  // namespace qz::qt
