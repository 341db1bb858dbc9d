#pragma once
// Brings the tab page holding a control of the payroll screen to the front
// (the other pages are hidden), as a clerk clicks its tab before using it.
#include "persform_umgebung.h"

namespace qz::test {

template <class T = ui::Edit>
T& Seite(TPersForm& f, const std::string& name) {
    T& c = f.Get<T>(name);
    for (ui::Control* p = c.Parent(); p; p = p->Parent()) {
        if (auto* s = dynamic_cast<ui::TabSheet*>(p)) s->Pages().SetActivePage(*s);
    }
    return c;
}

}  // namespace qz::test
