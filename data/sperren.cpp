#include "data/sperren.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/errors.h"
#include "core/files.h"
#include "data/dienstgeber.h"
#include "ui/dialogs.h"

namespace qz {

std::string SperrTextPersonal() { return "Daten (Typ) bearbeiten"; }
std::string SperrTextAdresse() { return "Konto anlegen / ´ändern"; }
std::string SperrTextProtokoll() { return "DSGVO-Protokoll"; }

std::string SperrMeldung() {
    return "Die Daten dieses Mandanten werden gerade von einem anderen Anwender oder Prozess bearbeitet. "
           "Wenn die Daten länger nicht verfügbar sind, beenden Sie bitte alle anderen Lohn-Programme und "
           "wählen Sie im Hauptmenü: \"Extras / Lohndaten freigeben\"";
}

std::string SperrDateiName(std::string_view dienstgeber, std::string_view suffix) {
    return DienstgeberDateiName(dienstgeber, suffix.substr(suffix.starts_with('.') ? 1 : 0));
}

bool SperreVorhanden(std::string_view dienstgeber, std::string_view suffix) {
    return DateiExistiert(SperrDateiName(dienstgeber, suffix));
}

namespace {

// Creates `name` exclusively with `text`. False when it exists already.
bool ExklusivAnlegen(const std::string& name, std::string_view text) {
    const std::string pfad = Pfad(name).string();
    int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw EInOutError("Die Sperrdatei " + name + " kann nicht angelegt werden.");
    }
    std::size_t geschrieben = 0;
    bool ok = true;
    while (geschrieben < text.size()) {
        ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(pfad.c_str());
        throw EInOutError("Die Sperrdatei " + name + " kann nicht geschrieben werden.");
    }
    return true;
}

}  // namespace

SperrenSatz::SperrenSatz(std::string dienstgeber) : dienstgeber_(std::move(dienstgeber)) {}

SperrenSatz::~SperrenSatz() { Freigeben(); }

SperrenSatz::SperrenSatz(SperrenSatz&& other) noexcept
    : dienstgeber_(std::move(other.dienstgeber_)), gehalten_(std::move(other.gehalten_)) {
    other.gehalten_.clear();
}

bool SperrenSatz::Nehmen(std::string_view suffix, std::string_view text, bool pruefen) {
    const std::string name = SperrDateiName(dienstgeber_, suffix);
    if (ExklusivAnlegen(name, text) || !pruefen) {
        gehalten_.push_back(name);
        return true;
    }
    return false;
}

void SperrenSatz::Freigeben() { FreigebenAb(0); }

void SperrenSatz::FreigebenAb(std::size_t behalten) {
    for (std::size_t i = behalten; i < gehalten_.size(); ++i) {
        ::unlink(Pfad(gehalten_[i]).c_str());
    }
    if (behalten < gehalten_.size()) gehalten_.resize(behalten);
}

namespace {

bool MitMeldung(SperrenSatz& sperren, std::size_t vorher, bool genommen) {
    if (!genommen) {
        sperren.FreigebenAb(vorher);
        Dialog().Meldung(SperrMeldung());
    }
    return genommen;
}

}  // namespace

bool AbrechnungsSperrenNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    const std::string text = SperrTextPersonal();
    bool ok = sperren.Nehmen(kSperreAbrechnung, text) && sperren.Nehmen(kSperrePersonal, text);
    return MitMeldung(sperren, vorher, ok);
}

bool DienstnehmerLoeschSperrenNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    const std::string text = SperrTextPersonal();
    bool ok = sperren.Nehmen(kSperrePersonal, text) && sperren.Nehmen(kSperreAbrechnung, text, false);
    return MitMeldung(sperren, vorher, ok);
}

bool PersonalSperreNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    return MitMeldung(sperren, vorher, sperren.Nehmen(kSperrePersonal, SperrTextPersonal()));
}

bool AdressSperreNehmen(SperrenSatz& sperren) {
    const std::size_t vorher = sperren.Gehalten().size();
    return MitMeldung(sperren, vorher, sperren.Nehmen(kSperreAdresse, SperrTextAdresse()));
}

bool ProtokollSperreNehmen(SperrenSatz& sperren) {
    return sperren.Nehmen(kSperreProtokoll, SperrTextProtokoll());
}

}  // namespace qz
