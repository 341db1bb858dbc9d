#pragma once
// How a control of the payroll screen gets its handler. Each part of the
// screen binds the events it owns through a `Verdrahtung` carrying the
// part's name; a control event gets its handler exactly once. Binding an
// event that already has a handler is a fault of the program
// (std::logic_error naming the control, the event and the part that bound
// it first), so no part can silently replace another part's handler. The
// bound handler remembers its owner: `HandlerTabelle` lists who handles
// what, and a handler assigned past the helper shows as ownerless.
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace qz {

class Verdrahtung {
public:
    // `eigner`: the part's name, a literal (it is kept, not copied).
    Verdrahtung(ui::Form& f, const char* eigner) : f_(f), eigner_(eigner) {}

    void OnClick(ui::Control& c, ui::Handler h);
    void OnEnter(ui::Control& c, ui::Handler h);
    void OnExit(ui::Control& c, ui::Handler h);
    void OnMouseMove(ui::Control& c, ui::MouseHandler h);
    void OnChange(ui::Edit& c, ui::Handler h);
    void OnChange(ui::ComboBox& c, ui::Handler h);

    // The same by the control's name (OnChange: an edit's).
    void OnClick(const std::string& name, ui::Handler h) { OnClick(f_.Get<ui::Control>(name), std::move(h)); }
    void OnEnter(const std::string& name, ui::Handler h) { OnEnter(f_.Get<ui::Control>(name), std::move(h)); }
    void OnExit(const std::string& name, ui::Handler h) { OnExit(f_.Get<ui::Control>(name), std::move(h)); }
    void OnMouseMove(const std::string& name, ui::MouseHandler h) {
        OnMouseMove(f_.Get<ui::Control>(name), std::move(h));
    }
    void OnChange(const std::string& name, ui::Handler h) { OnChange(f_.Get<ui::Edit>(name), std::move(h)); }

    // A click that runs `befehl` whatever its sender.
    void Klick(const std::string& name, std::function<void()> befehl);

private:
    ui::Form& f_;
    const char* eigner_;
};

// One event of a control that has a handler, with the part that bound it
// (nullptr: assigned directly, not through a Verdrahtung).
struct Handlereintrag {
    const ui::Control* control;
    const char* ereignis;  // "OnClick", "OnChange" ...
    const char* eigner;
};
// Every event of every control of `f` that has a handler, in the order of
// the controls' creation.
std::vector<Handlereintrag> HandlerTabelle(const ui::Form& f);

}  // namespace qz
