#include "calc/beitragssaetze.h"

#include <array>

#include "editions/edition.h"

namespace qz {

namespace {

// 2018 rates in percent: employee and employer on current pay, employee and
// employer on special payments, employee on special payments in Carinthia.
constexpr std::array<BeitragssatzZeile, 158> kSaetze2018{{
    {"B001", 18.12L, 21.48L, 17.12L, 20.98L, {}},
    {"B002", 18.12L, 21.48L, 17.12L, 20.98L, {}},
    {"B024", 18.12L, 21.48L, 17.12L, 20.98L, {}},
    {"B501", 18.12L, 21.48L, 17.12L, 20.98L, {}},
    {"B502", 18.12L, 21.48L, 17.12L, 20.98L, {}},
    {"B004", 17.62L, 21.48L, 17.12L, 20.98L, {}},
    {"B005", 17.62L, 21.48L, 17.12L, 20.98L, {}},
    {"B007", 17.62L, 21.48L, 17.12L, 20.98L, {}},
    {"B008", 17.62L, 21.48L, 17.12L, 20.98L, {}},
    {"B014", 17.62L, 21.48L, 17.12L, 20.98L, {}},
    {"B204", 17.62L, 21.48L, 17.12L, 20.98L, {}},
    {"B010", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B030", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B060", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B061", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B110", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B135", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B160", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B161", 0.00L, 1.30L, 0.00L, 1.30L, {}},
    {"B012", 17.12L, 20.98L, 17.12L, 20.98L, {}},
    {"B022", 17.12L, 20.98L, 17.12L, 20.98L, {}},
    {"B025", 17.12L, 20.98L, 17.12L, 20.98L, {}},
    {"B052", 17.12L, 20.98L, 17.12L, 20.98L, {}},
    {"B054", 17.12L, 20.98L, 17.12L, 20.98L, {}},
    {"B103", 17.12L, 20.98L, 17.12L, 20.98L, {}},
    {"B108", 17.12L, 20.98L, 17.12L, 20.98L, {}},
    {"B013", 17.62L, 21.13L, 17.12L, 20.63L, {}},
    {"B202", 17.62L, 21.13L, 17.12L, 20.63L, {}},
    {"B206", 17.62L, 21.13L, 17.12L, 20.63L, {}},
    {"B301", 17.62L, 21.13L, 17.12L, 20.63L, {}},
    {"B303", 17.62L, 21.13L, 17.12L, 20.63L, {}},
    {"B305", 17.62L, 21.13L, 17.12L, 20.63L, {}},
    {"B015", 14.12L, 17.63L, 14.12L, 17.63L, {}},
    {"B028", 14.12L, 17.63L, 14.12L, 17.63L, {}},
    {"B511", 14.12L, 17.63L, 14.12L, 17.63L, {}},
    {"B016", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B021", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B023", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B026", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B027", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B207", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B212", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B253", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B271", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B273", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B311", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B312", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B550", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B551", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B552", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B553", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B554", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B555", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B556", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B557", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B558", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B561", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B562", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B564", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B565", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B566", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B567", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B568", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B569", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B570", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B571", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B573", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B575", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B577", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B578", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B580", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B901", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B902", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B903", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B904", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B905", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B911", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B912", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B913", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B917", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B918", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B919", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B920", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B921", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B922", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B923", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B924", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B925", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B926", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B927", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B928", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B929", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B990", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B991", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B992", 17.12L, 20.63L, 17.12L, 20.63L, {}},
    {"B029", 7.87L, 8.93L, 6.87L, 8.43L, {}},
    {"B031", 7.37L, 8.93L, 6.87L, 8.43L, {}},
    {"B032", 6.87L, 8.08L, 6.87L, 8.08L, {}},
    {"B040", 14.20L, 16.25L, 14.20L, 16.25L, {}},
    {"B042", 14.20L, 16.25L, 14.20L, 16.25L, {}},
    {"B144", 14.20L, 16.25L, 14.20L, 16.25L, {}},
    {"B041", 17.20L, 19.25L, 17.20L, 19.25L, {}},
    {"B043", 17.20L, 19.25L, 17.20L, 19.25L, {}},
    {"B145", 17.20L, 19.25L, 17.20L, 19.25L, {}},
    {"B044", 13.12L, 15.43L, 13.12L, 15.43L, {}},
    {"B045", 13.12L, 15.43L, 13.12L, 15.43L, {}},
    {"B138", 13.12L, 15.43L, 13.12L, 15.43L, {}},
    {"B148", 13.12L, 15.43L, 13.12L, 15.43L, {}},
    {"B153", 13.12L, 15.43L, 13.12L, 15.43L, {}},
    {"B051", 17.62L, 20.98L, 17.12L, 20.98L, {}},
    {"B053", 17.62L, 20.98L, 17.12L, 20.98L, {}},
    {"B102", 17.62L, 20.98L, 17.12L, 20.98L, {}},
    {"B107", 17.62L, 20.98L, 17.12L, 20.98L, {}},
    {"B510", 17.62L, 20.98L, 17.12L, 20.98L, {}},
    {"B100", 17.62L, 20.63L, 17.12L, 20.63L, {}},
    {"B203", 17.62L, 20.63L, 17.12L, 20.63L, {}},
    {"B252", 17.62L, 20.63L, 17.12L, 20.63L, {}},
    {"B275", 17.62L, 20.63L, 17.12L, 20.63L, {}},
    {"B276", 17.62L, 20.63L, 17.12L, 20.63L, {}},
    {"B304", 17.62L, 20.63L, 17.12L, 20.63L, {}},
    {"B101", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L},
    {"B106", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L},
    {"B151", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L},
    {"B152", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L},
    {"B104", 18.37L, 21.48L, 17.12L, 20.98L, 17.87L},
    {"B105", 18.37L, 21.48L, 17.12L, 20.98L, 17.87L},
    {"B109", 18.37L, 21.48L, 17.12L, 20.98L, 17.87L},
    {"B111", 7.62L, 8.43L, 6.87L, 8.43L, 7.62L},
    {"B112", 7.37L, 8.43L, 6.87L, 8.43L, {}},
    {"B114", 7.37L, 8.43L, 6.87L, 8.43L, {}},
    {"B113", 6.87L, 8.43L, 6.87L, 8.43L, {}},
    {"B139", 13.87L, 15.43L, 13.12L, 15.43L, 13.87L},
    {"B149", 13.87L, 15.43L, 13.12L, 15.43L, 13.87L},
    {"B155", 13.87L, 15.43L, 13.12L, 15.43L, 13.87L},
    {"B140", 14.12L, 16.33L, 14.12L, 16.33L, {}},
    {"B141", 17.12L, 19.33L, 17.12L, 19.33L, {}},
    {"B142", 14.87L, 16.33L, 14.12L, 16.33L, 14.87L},
    {"B143", 17.87L, 19.33L, 17.12L, 19.33L, 17.87L},
    {"B146", 14.95L, 16.25L, 14.20L, 16.25L, 14.95L},
    {"B147", 17.95L, 19.25L, 17.20L, 19.25L, 17.95L},
    {"B154", 17.07L, 19.28L, 17.07L, 19.28L, {}},
    {"B156", 17.82L, 19.28L, 17.07L, 19.28L, 17.82L},
    {"B201", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B205", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B255", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B351", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B355", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B357", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B914", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B915", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B916", 18.12L, 21.13L, 17.12L, 20.63L, {}},
    {"B251", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L},
    {"B261", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L},
    {"B272", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L},
    {"B274", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L},
    {"B254", 18.37L, 21.13L, 17.12L, 20.63L, 17.87L},
    {"B262", 18.37L, 21.13L, 17.12L, 20.63L, 17.87L},
    {"B999", 0.00L, 0.00L, 0.00L, 0.00L, {}},
}};

constexpr BeitragssatzTabelle kTabelle2018{2018, kSaetze2018, true, false};

std::string_view CodeBereinigen(std::string_view code, bool steuerzeichen) {
    auto wegnehmen = [steuerzeichen](char c) {
        const auto u = static_cast<unsigned char>(c);
        return steuerzeichen ? u <= ' ' : c == ' ';
    };
    while (!code.empty() && wegnehmen(code.front())) code.remove_prefix(1);
    while (!code.empty() && wegnehmen(code.back())) code.remove_suffix(1);
    return code;
}

}  // namespace

const BeitragssatzTabelle& Beitragssaetze2018() { return kTabelle2018; }

const BeitragssatzZeile* BeitragssatzSuchen(const BeitragssatzTabelle& tabelle, std::string_view code) {
    for (const auto& zeile : tabelle.zeilen) {
        if (zeile.code == code) return &zeile;
    }
    return nullptr;
}

void BeitragssaetzeErmitteln(const BeitragssatzTabelle& tabelle, std::string_view code,
                             std::string_view ergaenzungen, bool kaernten, Real48& dnLfd,
                             Real48& dgLfd, Real48& dnSZ, Real48& dgSZ) {
    dnLfd = kBeitragsgruppeUnbekannt;
    dgLfd = kBeitragsgruppeUnbekannt;

    if (const auto* zeile = BeitragssatzSuchen(tabelle, CodeBereinigen(code, tabelle.steuerzeichenEntfernen))) {
        dnLfd = zeile->dnLfd;
        dgLfd = zeile->dgLfd;
        dnSZ = (kaernten && zeile->dnSZKaernten) ? *zeile->dnSZKaernten : zeile->dnSZ;
        dgSZ = zeile->dgSZ;
    }

    if (!tabelle.mitErgaenzungen) return;
    // Night heavy-work contribution (E01) and bad-weather compensation (E02).
    if (ergaenzungen == "E01E02") {
        dnLfd = dnLfd + 0.7L;
        dgLfd = dgLfd + 3.4L + 0.7L;
        dnSZ = dnSZ + 0.7L;
        dgSZ = dgSZ + 3.4L + 0.7L;
    }
    if (ergaenzungen == "E01") {
        dgLfd = dgLfd + 3.4L;
        dgSZ = dgSZ + 3.4L;
    }
    if (ergaenzungen == "E02") {
        dnLfd = dnLfd + 0.7L;
        dgLfd = dgLfd + 0.7L;
        dnSZ = dnSZ + 0.7L;
        dgSZ = dgSZ + 0.7L;
    }
}

void BeitragssaetzeErmitteln(std::string_view code, std::string_view ergaenzungen, bool kaernten,
                             Real48& dnLfd, Real48& dgLfd, Real48& dnSZ, Real48& dgSZ) {
    // The table of the year the edition computes.
    const BeitragssatzTabelle* tabelle = &kTabelle2018;
    for (const BeitragssatzTabelle* t : {&kTabelle2018, &Beitragssaetze2017()})
        if (t->jahr == AktuelleEdition().rechenjahr) tabelle = t;
    BeitragssaetzeErmitteln(*tabelle, code, ergaenzungen, kaernten, dnLfd, dgLfd, dnSZ, dgSZ);
}

int BeitragsgruppenKlasse(std::string_view code) {
    static constexpr std::array<std::string_view, 14> kKlasse2{
        "B040", "B041", "B042", "B043", "B140", "B141", "B142",
        "B143", "B144", "B145", "B146", "B147", "B154", "B156"};
    static constexpr std::array<std::string_view, 8> kKlasse1{
        "B044", "B045", "B138", "B139", "B148", "B149", "B153", "B155"};
    for (auto c : kKlasse2) {
        if (c == code) return 2;
    }
    for (auto c : kKlasse1) {
        if (c == code) return 1;
    }
    return 0;
}

}  // namespace qz
