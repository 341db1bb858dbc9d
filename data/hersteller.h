#pragma once
// The maker's addresses (web site, e-mail, update page) that messages, the
// footer of printouts and the update questions name. They are settings, not
// built in: "Hersteller.cfg" in the working folder may hold the lines
//   Web=<web site as printed>
//   EMail=<e-mail address>
//   Update=<address of the update page, opened through the shell>
// and further addresses that commands open, each as "<key>=<address>".
// Without the file the texts name the product and no page is opened. A file
// that cannot be read (also one larger than kTextdateiGrenze, which is not
// read at all) counts as missing; its message names it once, until the file
// is read again.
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

// An address as it may be opened: only "http://", "https://" and "mailto:"
// addresses (any letter case; "www." counts as "https://www."), since the
// settings file lies in the data folder, which is often shared; characters
// an address cannot hold as they are (blanks, control characters, quotes,
// angle brackets, '\', characters beyond ASCII ...) percent-encoded. Of a
// "mailto:" address only the recipient is kept (nothing from '?' on: no
// subject, no further recipients, no "attach="). Empty for any other
// address ("file:", a path, a program), which is not opened.
std::string SichereAdresse(std::string_view adresse);
// A "mailto:" address: the recipient (a leading "mailto:" and anything from
// '?' on dropped), the subject and the body each percent-encoded, so that
// none of them can add recipients, header fields or attachments.
std::string MailtoAdresse(std::string_view an, std::string_view betreff, std::string_view text);

// Opens the address set under `schluessel` with `anhang` appended (the
// update page's year part). Tells the user what could not be opened and why:
// no address set (naming the key and "Hersteller.cfg"), an address that is
// no web or mail address, or no program to open it. True when opened.
bool HerstellerAdresseOeffnen(std::string_view schluessel, std::string_view anhang = {});
// Opens `adresse`, read from the setting `schluessel`, after SichereAdresse,
// with the same messages (an empty address: no address set). True when
// opened.
bool EingestellteAdresseOeffnen(std::string_view adresse, std::string_view schluessel);
// The messages.
std::string KeineAdresseText(std::string_view schluessel);
std::string AdresseAbgelehntText(std::string_view adresse, std::string_view schluessel);
std::string AdresseNichtGeoeffnetText(std::string_view adresse);

}  // namespace qz
