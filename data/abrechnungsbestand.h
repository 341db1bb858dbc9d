#pragma once
// The payroll records a report works with, read once: each employee's
// records together and, within them, in file order, found by personnel
// number. The reports visit the employee file in its order and, per
// employee, the payrolls of that employee in file order; this gives them
// exactly those records without scanning the whole file per employee.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "data/abrechnungssatz.h"

namespace qz {

// A record file a command reads exists but cannot be read now: another
// program holds it, or its open is refused (no rights, a lock of the
// shared folder). It ends the command with the message naming the file,
// before any figure is taken from the file.
class EDateiVerwendet : public EInOutError {
public:
    explicit EDateiVerwendet(std::string_view dateiname);
};

// The availability probe (DateiVerfuegbar) of a reader to which a missing
// file means "no records": true when the file can be read, false when
// nothing of that name exists. Raises EDateiVerwendet when the file exists
// but is in use or refused (never read as "no records"), EInOutError where
// DateiVerfuegbar does.
bool SatzdateiLesbar(std::string_view dateiname);

class Abrechnungsbestand {
public:
    // Which months a report needs: true for the records of month `monat`
    // of year `jahr` it looks at.
    using Zeitraum = std::function<bool(std::int32_t monat, std::int32_t jahr)>;

    // The vacation and time accounts of an employee's payrolls: the sums of
    // UrlaubsKontoTage and ZeitKontoStd, added up in file order.
    struct Konten {
        long double urlaubsTage = 0;
        long double zeitStunden = 0;
    };

    Abrechnungsbestand() = default;
    // Reads the payroll file (probe it first: DateiVerfuegbar or
    // SatzdateiLesbar); with
    // nurPersonalNr != 0 only the records of that employee are decoded, with
    // a zeitraum only those of the months it accepts: the others are passed
    // over by their key. With a kontenZeitraum the accounts of the records
    // of the months it accepts are added up, decoded or not. EInOutError
    // when it cannot be read.
    static Abrechnungsbestand Lesen(std::string_view dateiname, std::int32_t nurPersonalNr = 0,
                                    const Zeitraum& zeitraum = {}, const Zeitraum& kontenZeitraum = {});

    // The employee's records in file order (empty when there are none).
    std::span<const Abrechnungssatz> Von(std::int32_t personalNr) const;
    std::size_t Anzahl() const { return saetze_.size(); }
    // The employee's accounts over the kontenZeitraum (0 without one).
    Konten KontenVon(std::int32_t personalNr) const;

private:
    struct Gruppe {
        std::int32_t personalNr;
        std::size_t anfang, ende;
    };
    struct Kontenstand {
        std::int32_t personalNr;
        Konten konten;
    };
    std::vector<Abrechnungssatz> saetze_;  // grouped by personnel number
    std::vector<Gruppe> gruppen_;          // ascending personnel number
    std::vector<Kontenstand> konten_;      // ascending personnel number
};

}  // namespace qz
