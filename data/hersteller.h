#pragma once
// The maker's addresses (web site, e-mail, update page) that messages, the
// footer of printouts and the update questions name. They are settings, not
// built in: "Hersteller.cfg" in the working folder may hold the lines
//   Web=<web site as printed>
//   EMail=<e-mail address>
//   Update=<address of the update page, opened through the shell>
// and further addresses that commands open, each as "<key>=<address>".
// Without the file the texts name the product and no page is opened.
#include <string>
#include <string_view>

namespace qz {

inline constexpr const char* kHerstellerDatei = "Hersteller.cfg";

// The web site as the texts name it; "brelixon Lohnverrechnung" when unset.
std::string HerstellerWebAdresse();
// The e-mail address; empty when unset.
std::string HerstellerEMail();
// The update page; empty when unset (then nothing is opened).
std::string HerstellerUpdateSeite();

// A payroll or report year after this edition's needs the next edition: two
// notices naming the maker's web address, then the offer to read about the
// update (the update page opens only when one is set).
void UpdateHinweiseZeigen(const std::string& jahr);
inline constexpr const char* kFrageUpdateInformieren = "Wollen Sie sich jetzt über ein Update ihrer Software informieren?";
// The address set for `schluessel`; empty when unset.
std::string HerstellerAdresse(std::string_view schluessel);

}  // namespace qz
