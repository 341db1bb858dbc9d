/*
 * Binds control events so that each stored handler carries the name of the part that bound it, and
 * refuses a second binding. `Binden` wraps the handler in `Gebunden` before storing it. `Eigner`
 * recovers the name by asking the std::function whether its target is a `Gebunden` of the same
 * signature. `HandlerTabelle` walks the form's controls and reports each non-empty event with that
 * name, or nullptr for a handler stored any other way.
 */
#include "entry/persform_verdrahtung.h"

#include <stdexcept>
#include <utility>

namespace qz {

namespace {

// A handler with the name of the part that bound it.
template <class... Args>
struct Gebunden {
    // Kept as given, never copied, so it must outlive every handler bound with it.
    const char* eigner;
    std::function<void(Args...)> handler;
    void operator()(Args... args) const { handler(args...); }
};

template <class... Args>
const char* Eigner(const std::function<void(Args...)>& ereignis) {
    // target<T>() gives nullptr unless the stored callable's type is exactly Gebunden<Args...>; a
    // lambda assigned straight to the event yields nullptr here.
    const auto* g = ereignis.template target<Gebunden<Args...>>();
    return g ? g->eigner : nullptr;
}

template <class... Args>
void Binden(ui::Control& c, std::function<void(Args...)>& ereignis, const char* name, const char* eigner,
            std::function<void(Args...)> handler) {
    // An empty handler would still be wrapped into a non-empty `Gebunden`, so the event would look
    // bound and calling it would throw std::bad_function_call.
    if (!handler) throw std::logic_error(c.Name() + "." + name + ": leerer Handler von " + eigner);
    // Any non-empty event counts as taken, whether it was bound here or assigned directly.
    if (ereignis) {
        const char* erster = Eigner(ereignis);
        throw std::logic_error(c.Name() + "." + name + " hat schon einen Handler (" +
                               (erster ? erster : "direkt zugewiesen") + "), " + eigner + " bindet ihn ein zweites Mal");
    }
    ereignis = Gebunden<Args...>{eigner, std::move(handler)};
}

// The OnChange event of the kinds of control that have one.
template <class T>
const ui::Handler* Aenderung(const ui::Control& c) {
    const auto* t = dynamic_cast<const T*>(&c);
    return t ? &t->OnChange : nullptr;
}
// Tries each control kind in turn and takes the first cast that succeeds; a control of none of
// these kinds yields nullptr, and its OnChange is not listed.
const ui::Handler* Aenderung(const ui::Control& c) {
    for (const ui::Handler* h :
         {Aenderung<ui::Edit>(c), Aenderung<ui::Memo>(c), Aenderung<ui::ComboBox>(c), Aenderung<ui::FileListBox>(c),
          Aenderung<ui::PageControl>(c), Aenderung<ui::StringGrid>(c), Aenderung<ui::DateTimePicker>(c),
          Aenderung<ui::Calendar>(c)})
        if (h) return h;
    return nullptr;
}

}  // namespace

void Verdrahtung::OnClick(ui::Control& c, ui::Handler h) { Binden(c, c.OnClick, "OnClick", eigner_, std::move(h)); }
void Verdrahtung::OnEnter(ui::Control& c, ui::Handler h) { Binden(c, c.OnEnter, "OnEnter", eigner_, std::move(h)); }
void Verdrahtung::OnExit(ui::Control& c, ui::Handler h) { Binden(c, c.OnExit, "OnExit", eigner_, std::move(h)); }
void Verdrahtung::OnMouseMove(ui::Control& c, ui::MouseHandler h) {
    Binden(c, c.OnMouseMove, "OnMouseMove", eigner_, std::move(h));
}
void Verdrahtung::OnChange(ui::Edit& c, ui::Handler h) { Binden(c, c.OnChange, "OnChange", eigner_, std::move(h)); }
void Verdrahtung::OnChange(ui::ComboBox& c, ui::Handler h) {
    Binden(c, c.OnChange, "OnChange", eigner_, std::move(h));
}

void Verdrahtung::Klick(const std::string& name, std::function<void()> befehl) {
    // The lambda ignores the sender control and owns the moved command.
    OnClick(name, [befehl = std::move(befehl)](ui::Control&) { befehl(); });
}

std::vector<Handlereintrag> HandlerTabelle(const ui::Form& f) {
    std::vector<Handlereintrag> tabelle;
    for (const ui::Component* k : f.Components()) {
        // Components that are not controls have no events to list.
        const auto* c = dynamic_cast<const ui::Control*>(k);
        if (!c) continue;
        // Generic because OnMouseMove's handler type differs; `Eigner` deduces the signature from
        // each event.
        auto eintrag = [&](const auto& ereignis, const char* name) {
            if (ereignis) tabelle.push_back({c, name, Eigner(ereignis)});
        };
        eintrag(c->OnClick, "OnClick");
        eintrag(c->OnDblClick, "OnDblClick");
        eintrag(c->OnEnter, "OnEnter");
        eintrag(c->OnExit, "OnExit");
        eintrag(c->OnResize, "OnResize");
        eintrag(c->OnKeyPress, "OnKeyPress");
        eintrag(c->OnMouseMove, "OnMouseMove");
        eintrag(c->OnMouseDown, "OnMouseDown");
        if (const ui::Handler* aenderung = Aenderung(*c)) eintrag(*aenderung, "OnChange");
    }
    return tabelle;
}

}  // namespace qz
