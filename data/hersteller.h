#pragma once
// The maker's addresses (web site, e-mail, update page) that messages, the
// footer of printouts and the update questions name. They are settings, not
// built in: "Hersteller.cfg" in the working folder may hold the lines
//   Web=<web site as printed>
//   EMail=<e-mail address>
//   Update=<address of the update page, opened through the shell>
// Without the file the texts name the product and no page is opened.
#include <string>

namespace qz {

inline constexpr const char* kHerstellerDatei = "Hersteller.cfg";

// The web site as the texts name it; "brelixon Lohnverrechnung" when unset.
std::string HerstellerWebAdresse();
// The e-mail address; empty when unset.
std::string HerstellerEMail();
// The update page; empty when unset (then nothing is opened).
std::string HerstellerUpdateSeite();

}  // namespace qz
