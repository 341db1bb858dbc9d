#pragma once
// Draws a ui::Form as a Qt window: every control becomes a widget at its
// declared geometry (object name = control name), user input goes into the
// model's user events (so the same handlers run as in the tests), and model
// changes come back through the observer.
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "ui/form.h"

namespace qz::qt {

class Peer;

class FormFenster : public QWidget, public ui::Observer {
public:
    explicit FormFenster(ui::Form& form);
    ~FormFenster() override;

    ui::Form& Form() const { return form_; }
    // The widget of a control (nullptr when it has none).
    QWidget* Widget(const ui::Control& control) const;
    // The area of the form's controls (below the menu bar).
    QWidget* Client() const { return client_; }

    // Shows the window (maximised when the form says so).
    void Zeigen();
    void Verbergen();
    // Shows the window modally and returns when the form has a modal result.
    // Meanwhile every other visible window that is enabled is disabled (and
    // enabled again afterwards); windows shown while it runs stay usable.
    // The window stays above the window that was active when it started.
    void ModalAusfuehren();
    // The innermost form window running modally now (nullptr when none).
    static FormFenster* LaufendesModal();
    // The window of the main form (nullptr when it has none).
    static FormFenster* Hauptfenster();
    // The window that asks now, in front of which a message box belongs:
    // the form window shown, activated or worked last while it is visible,
    // else the active window, the running modal one or the main window.
    static QWidget* Fragender();
    // This window acts now (shown, activated, worked by the user).
    void Handelt();
    // The form is going away: cut every tie to the model, hide, and delete
    // the window later.
    void Abkoppeln();

    void Changed(ui::Component& component, ui::Aspect aspect) override;

    // Builds the widgets of the children of `container` not drawn yet.
    void KinderAufbauen(ui::Control& container);
    void PeerEintragen(std::unique_ptr<Peer> peer);
    Peer* PeerVon(const ui::Control& control) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Enter and Escape while no control has the focus go to the form (its
    // default and cancel buttons).
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MenuAufbauen();
    void MenuEintrag(ui::MenuItem& item, QWidget* ziel);
    void MenuAktualisieren(ui::MenuItem& item);
    void GroesseAnwenden();
    // Makes `oeffner` (its window) the transient parent of this window.
    void TransientSetzen(QWidget* oeffner);
    // The screen's available area (less the window frame, once shown).
    QRect VerfuegbarerBereich() const;
    void FarbeAnwenden();

    ui::Form& form_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::map<const ui::Control*, Peer*> peerVon_;
    std::map<ui::MenuItem*, QAction*> aktionen_;
    QPointer<QEventLoop> modalLoop_;
    // The window that was active when the modal run started; activated
    // again when this window is hidden.
    QPointer<QWidget> aktivVorModal_;
    // How many running modal windows have disabled this one; it ignores
    // close requests meanwhile.
    int gesperrt_ = 0;
    bool abgekoppelt_ = false;
    bool schliessen_ = false;
    int aktualisiere_ = 0;
};

}  // namespace qz::qt
