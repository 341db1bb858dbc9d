#pragma once
// The message shown when another user or process holds an employer's data,
// byte for byte (CP1252), as the tests of every layer expect it.
#include <string>

namespace qz::testing {

inline const std::string kSperrMeldung =
    "Die Daten dieses Mandanten werden gerade von einem anderen Anwender oder Prozess bearbeitet. Wenn die "
    "Daten l\xE4nger nicht verf\xFC" "gbar sind, beenden Sie bitte alle anderen Lohn-Programme und w\xE4hlen Sie "
    "im Hauptmen\xFC: \"Extras / Lohndaten freigeben\"";

}  // namespace qz::testing
