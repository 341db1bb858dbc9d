#include "data/satzdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "ui/dialogs.h"

namespace qz {
namespace {

// Whether an open that failed with this errno means "missing or held by
// another program" (a refused open, also one refused for a lock held on a
// shared folder: EAGAIN, ENOLCK). Any other failure (an I/O error, no
// memory, no descriptors) is no answer about the file and ends the command;
// a link, a pipe, a device or a folder at the name is refused by
// DateiOeffnen itself.
bool NichtVerfuegbar(int fehler) {
    switch (fehler) {
        case ENOENT:
        case ENOTDIR:
        case EACCES:
        case EAGAIN:
        case ENOLCK:
        case EPERM:
        case EROFS:
        case EBUSY:
        case ETXTBSY:
        case ENAMETOOLONG:
            return true;
        default:
            return false;
    }
}

OffeneDatei OeffnenOderFehler(std::string_view dateiname) {
    int fehler = 0;
    OffeneDatei datei = DateiOeffnen(dateiname, Zugriff::LesenSchreiben, fehler);
    if (!datei.Offen() && !NichtVerfuegbar(fehler)) DateiLesefehler(dateiname, fehler);
    return datei;
}

}  // namespace

std::string MeldungDateiVerwendet(std::string_view dateiname) {
    return "Datei " + std::string(dateiname) + " wird von einer anderen Anwendung verwendet";
}

void DateiVerwendetMelden(std::string_view dateiname) { Dialog().Meldung(MeldungDateiVerwendet(dateiname)); }

Bytes EinstellungsdateiLesen(std::string_view dateiname) {
    try {
        return DateiLesenEinName(dateiname, kTextdateiGrenze);
    } catch (const EMehrereNamen& e) {
        Dialog().Meldung(e.what());
        return {};
    }
}

bool DateiVerfuegbar(std::string_view dateiname) {
    if (dateiname.empty()) return false;
    const OffeneDatei datei = OeffnenOderFehler(dateiname);
    if (!datei.Offen()) return false;
    // A shared lock conflicts only with a writer's exclusive one; it is
    // released again at once.
    return ::flock(datei.Fd(), LOCK_SH | LOCK_NB) == 0;
}

DateiSperre::DateiSperre(std::string_view dateiname) {
    if (dateiname.empty()) return;
    // The lock must sit on the file the name refers to: when another writer
    // renamed a new file over it in between, try again on the new one.
    for (int versuch = 0; versuch < 3; ++versuch) {
        OffeneDatei datei = OeffnenOderFehler(dateiname);
        if (!datei.Offen()) return;
        if (::flock(datei.Fd(), LOCK_EX | LOCK_NB) != 0) return;
        if (GleicheDatei(datei.Fd(), dateiname)) {
            fd_ = datei.Abgeben();
            return;
        }
    }
}

DateiSperre::~DateiSperre() {
    if (fd_ >= 0) ::close(fd_);
}

std::int32_t Satzbytes::Int32(std::size_t i, std::size_t offset) const { return LiesInt32(Satz(i), offset); }

Satzbytes SatzdateiLesen(std::string_view dateiname, std::size_t satzgroesse) {
    Satzbytes s;
    s.satzgroesse = satzgroesse;
    Satzleser leser(dateiname, satzgroesse);
    s.daten.reserve(leser.AnzahlBeimOeffnen() * satzgroesse);
    while (leser.Weiter()) s.daten.insert(s.daten.end(), leser.Satz(0), leser.Satz(leser.Anzahl()));
    return s;
}

Satzbytes SatzdateiLesenEinName(std::string_view dateiname, std::size_t satzgroesse) {
    Satzbytes s;
    s.satzgroesse = satzgroesse;
    s.daten = DateiLesenEinName(dateiname);
    // A trailing part shorter than one record is not part of the file.
    s.daten.resize(s.daten.size() - s.daten.size() % satzgroesse);
    return s;
}

namespace {
// A block holds this many bytes at most: it stays in the processor's cache
// while its records are looked at.
constexpr std::size_t kBlockBytes = 256 * 1024;
}  // namespace

Satzleser::Satzleser(std::string_view dateiname, std::size_t satzgroesse)
    : name_(dateiname), satzgroesse_(satzgroesse) {
    fd_ = DateiOeffnenLesen(dateiname).Abgeben();
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && st.st_size > 0) anzahlBeimOeffnen_ = static_cast<std::size_t>(st.st_size) / satzgroesse;
    // A small file fits into one block with room to spare, so that its end
    // is seen by the read after the first.
    const std::size_t saetze = std::max<std::size_t>(1, kBlockBytes / satzgroesse);
    kapazitaet_ = std::min(saetze, anzahlBeimOeffnen_ + 1) * satzgroesse;
    puffer_.reset(new std::uint8_t[kapazitaet_]);  // not cleared: every byte used is read first
}

Satzleser::~Satzleser() {
    if (fd_ >= 0) ::close(fd_);
}

void Satzleser::VonVorn() {
    if (::lseek(fd_, 0, SEEK_SET) != 0) DateiLesefehler(name_, errno);
    ende_ = false;
    anzahl_ = 0;
}

bool Satzleser::Weiter() {
    // The block is filled up unless the file ends: since it holds whole
    // records, only a cut-off last record can be left over, and that is not
    // part of the file.
    std::size_t gefuellt = 0;
    while (!ende_ && gefuellt < kapazitaet_) {
        const ssize_t n = ::read(fd_, puffer_.get() + gefuellt, kapazitaet_ - gefuellt);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            ::close(fd_);
            fd_ = -1;
            DateiLesefehler(name_, fehler);
        }
        if (n == 0) ende_ = true;
        gefuellt += static_cast<std::size_t>(n);
    }
    anzahl_ = gefuellt / satzgroesse_;
    return anzahl_ > 0;
}

NeueDatei& Neuschrift::Datei() {
    if (!datei_) datei_.emplace(name_);
    return *datei_;
}

void Neuschrift::Schreiben(const std::uint8_t* daten, std::size_t laenge) {
    if (laenge == 0) return;
    Datei().Schreiben(std::string_view(reinterpret_cast<const char*>(daten), laenge));
}

void Neuschrift::Saetze(const Satzbytes& alt, std::size_t von, std::size_t bis) {
    if (von < bis) Schreiben(alt.Satz(von), (bis - von) * alt.satzgroesse);
}

void Neuschrift::MitSatz(const Satzbytes& alt, std::size_t i, const Bytes& satz) {
    Saetze(alt, 0, i);
    Schreiben(satz.data(), satz.size());
    Saetze(alt, i + 1, alt.Anzahl());
}

void Neuschrift::Fertig() { Datei().Fertig(); }

void SatzdateiMitSatzSchreiben(std::string_view dateiname, const Satzbytes& alt, std::size_t i, const Bytes& satz) {
    Neuschrift neu(dateiname);
    neu.MitSatz(alt, i, satz);
    neu.Fertig();
}

void SatzAnhaengen(std::string_view dateiname, const Bytes& satz) {
    // Only to a file that exists: a missing one, or anything else than a
    // file at the name, is refused with the read error naming it.
    DateiOeffnenLesen(dateiname);
    // A cut-off last record is not part of the file: the new record takes its place.
    DateiAnhaengen(dateiname, satz, satz.size());
}

bool LeereDateiErzeugen(std::string_view dateiname) { return DateiAnlegen(dateiname); }

std::string Satzdateiname(std::string_view base, std::string_view suffix) {
    std::string n(base);
    n += '.';
    n += suffix;
    return n;
}

}  // namespace qz
