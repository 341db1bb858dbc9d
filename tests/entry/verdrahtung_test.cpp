// One owner for each control event of the payroll screen: the screen's parts
// bind their handlers through a Verdrahtung, which refuses a second handler
// for an event, so no part silently replaces another part's handler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "editions/edition.h"
#include "entry/persform_verdrahtung.h"
#include "persform_umgebung.h"

namespace qz::test {
namespace {

// The notice panel's controls are bound by its own class, in one place.
bool AufDemMeldungspanel(const ui::Control& c) {
    for (const ui::Control* p = &c; p; p = p->Parent())
        if (p->Name() == "DnEldaPanel") return true;
    return false;
}

const char* Eigner(const ui::Form& f, const std::string& control, const std::string& ereignis) {
    for (const Handlereintrag& h : HandlerTabelle(f))
        if (h.control->Name() == control && h.ereignis == ereignis) return h.eigner ? h.eigner : "direkt";
    return "keiner";
}

// Built under each edition (their parts bind different events), every
// handler of the screen's controls comes from a Verdrahtung; the events two
// parts once both bound have the owner whose handler ran.
TEST_F(PersFormTest, JedesEreignisDesBildschirmsHatEinenEigner) {
    for (const Edition* edition : {&Edition2018(), &Edition2017()}) {
        SCOPED_TRACE(edition->jahr);
        EditionGewaehlt gewaehlt(*edition);
        Oeffnen();
        std::vector<std::string> ohneEigner;
        for (const Handlereintrag& h : HandlerTabelle(*form))
            if (!h.eigner && !AufDemMeldungspanel(*h.control))
                ohneEigner.push_back(h.control->Name() + "." + h.ereignis);
        EXPECT_EQ(ohneEigner, std::vector<std::string>{});

        EXPECT_STREQ(Eigner(*form, "Label166", "OnClick"), "Seitenbefehle");
        EXPECT_STREQ(Eigner(*form, "Label220", "OnClick"), "Beitragsgruppenfelder");
        EXPECT_STREQ(Eigner(*form, "Label232", "OnClick"), "Beitragsgruppenfelder");
        form.reset();
        lohnarten.reset();
    }
}

// A second handler for a bound event is refused with the control, the event
// and the first owner, and the first handler stays; an event assigned past
// the helper is refused as well and shows without an owner.
TEST_F(PersFormTest, EinZweiterHandlerWirdAbgelehnt) {
    Oeffnen();
    Verdrahtung v(*form, "Test");
    bool zweiter = false;
    try {
        v.Klick("SpeedButton5", [&zweiter] { zweiter = true; });
        ADD_FAILURE() << "der zweite Handler wurde gebunden";
    } catch (const std::logic_error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("SpeedButton5.OnClick"), std::string::npos) << text;
        EXPECT_NE(text.find("Seitenbefehle"), std::string::npos) << text;
    }
    EXPECT_STREQ(Eigner(*form, "SpeedButton5", "OnClick"), "Seitenbefehle");

    ui::Control& titel = form->Ctl("Label172");
    ASSERT_STREQ(Eigner(*form, "Label172", "OnClick"), "keiner");
    titel.OnClick = [](ui::Control&) {};
    EXPECT_STREQ(Eigner(*form, "Label172", "OnClick"), "direkt");
    EXPECT_THROW(v.OnClick(titel, [](ui::Control&) {}), std::logic_error);
    EXPECT_FALSE(zweiter);
}

}  // namespace
}  // namespace qz::test
