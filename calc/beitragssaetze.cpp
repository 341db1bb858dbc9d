/*
 * Builds the 2017 and 2018 employment-group rate tables at compile time from one shared list, and
 * resolves a group code plus a supplement code into four rates. Each entry of kEintraege carries a
 * bit mask naming the years it belongs to. Zeilen filters the list by that mask into a fixed-size
 * array per year, keeping list order. The accessors wrap these arrays in table objects that carry
 * the year and whether supplements apply. BeitragssaetzeErmitteln looks up the trimmed code, fills
 * the outputs and then adds supplement points; its code-only overload first picks the table whose
 * year equals the current edition's. BeitragsgruppenKlasse works from its own fixed lists and does
 * not read the tables.
 */
#include "calc/beitragssaetze.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/helpers.h"
#include "editions/edition.h"

namespace qz {

namespace {

// Which of the two tables lists a row.
enum In : unsigned { nur17 = 1, nur18 = 2, beide = nur17 | nur18 };

// Pairs a rate row with its year mask. Only Zeilen reads the mask; the finished tables hold plain
// BeitragssatzZeile rows without it.
struct Eintrag {
    In in;
    BeitragssatzZeile zeile;
};

// The rates of both years in percent: employee and employer on current pay,
// employee and employer on special payments, employee on special payments in
// Carinthia. A row the years share stands once ("beide"); where they differ,
// each year has its own row. Each table holds its rows in the order they
// stand here. The 2017 table knows no supplement codes, and "B511" is not
// yet a group there.
constexpr Eintrag kEintraege[] = {
    {beide, {"B001", 18.12L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B002", 18.12L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B024", 18.12L, 21.48L, 17.12L, 20.98L, {}}},
    {nur17, {"B029", 18.12L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B501", 18.12L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B502", 18.12L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B004", 17.62L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B005", 17.62L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B007", 17.62L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B008", 17.62L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B014", 17.62L, 21.48L, 17.12L, 20.98L, {}}},
    {nur17, {"B031", 17.62L, 21.48L, 17.12L, 20.98L, {}}},
    {beide, {"B204", 17.62L, 21.48L, 17.12L, 20.98L, {}}},
    {nur17, {"B010", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B015", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur18, {"B010", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B030", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B060", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B061", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B110", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B135", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B160", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B161", 0.00L, 1.30L, 0.00L, 1.30L, {}}},
    {nur18, {"B012", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur18, {"B022", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur18, {"B025", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur18, {"B052", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur18, {"B054", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur18, {"B103", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur18, {"B108", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur18, {"B013", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B202", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B206", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B301", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B303", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B305", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B015", 14.12L, 17.63L, 14.12L, 17.63L, {}}},
    {nur18, {"B028", 14.12L, 17.63L, 14.12L, 17.63L, {}}},
    {nur18, {"B511", 14.12L, 17.63L, 14.12L, 17.63L, {}}},
    {beide, {"B016", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B021", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B023", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B026", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B027", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B028", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B030", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B032", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B040", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B041", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B042", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B043", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B044", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B045", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B060", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B061", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B110", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B135", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B138", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B140", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B141", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B144", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B145", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B148", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B153", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B154", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B160", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B161", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B207", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B212", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B253", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B271", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B273", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B311", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B312", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B550", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B551", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B552", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B553", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B554", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B555", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B556", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B557", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B558", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B561", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B562", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B564", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B565", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B566", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B567", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B568", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B569", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B570", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B571", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B573", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B575", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B577", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B578", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B580", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B901", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B902", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B903", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B904", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B905", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B911", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B912", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B913", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B917", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B918", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B919", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B920", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B921", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B922", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B923", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B924", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B925", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B926", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B927", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B928", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B929", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B990", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B991", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B992", 17.12L, 20.63L, 17.12L, 20.63L, {}}},
    {nur17, {"B012", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B022", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B025", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B052", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B054", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B103", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B108", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B113", 17.12L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B013", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur17, {"B202", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur17, {"B206", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur17, {"B301", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur17, {"B303", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur17, {"B305", 17.62L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B029", 7.87L, 8.93L, 6.87L, 8.43L, {}}},
    {nur18, {"B031", 7.37L, 8.93L, 6.87L, 8.43L, {}}},
    {nur18, {"B032", 6.87L, 8.08L, 6.87L, 8.08L, {}}},
    {nur18, {"B040", 14.20L, 16.25L, 14.20L, 16.25L, {}}},
    {nur18, {"B042", 14.20L, 16.25L, 14.20L, 16.25L, {}}},
    {nur18, {"B144", 14.20L, 16.25L, 14.20L, 16.25L, {}}},
    {nur18, {"B041", 17.20L, 19.25L, 17.20L, 19.25L, {}}},
    {nur18, {"B043", 17.20L, 19.25L, 17.20L, 19.25L, {}}},
    {nur18, {"B145", 17.20L, 19.25L, 17.20L, 19.25L, {}}},
    {nur18, {"B044", 13.12L, 15.43L, 13.12L, 15.43L, {}}},
    {nur18, {"B045", 13.12L, 15.43L, 13.12L, 15.43L, {}}},
    {nur18, {"B138", 13.12L, 15.43L, 13.12L, 15.43L, {}}},
    {nur18, {"B148", 13.12L, 15.43L, 13.12L, 15.43L, {}}},
    {nur18, {"B153", 13.12L, 15.43L, 13.12L, 15.43L, {}}},
    {beide, {"B051", 17.62L, 20.98L, 17.12L, 20.98L, {}}},
    {beide, {"B053", 17.62L, 20.98L, 17.12L, 20.98L, {}}},
    {beide, {"B102", 17.62L, 20.98L, 17.12L, 20.98L, {}}},
    {beide, {"B107", 17.62L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B112", 17.62L, 20.98L, 17.12L, 20.98L, {}}},
    {nur17, {"B114", 17.62L, 20.98L, 17.12L, 20.98L, {}}},
    {beide, {"B510", 17.62L, 20.98L, 17.12L, 20.98L, {}}},
    {beide, {"B100", 17.62L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B203", 17.62L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B252", 17.62L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B275", 17.62L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B276", 17.62L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B304", 17.62L, 20.63L, 17.12L, 20.63L, {}}},
    {beide, {"B101", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L}},
    {beide, {"B106", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L}},
    {nur17, {"B111", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L}},
    {beide, {"B151", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L}},
    {beide, {"B152", 17.87L, 20.98L, 17.12L, 20.98L, 17.87L}},
    {beide, {"B104", 18.37L, 21.48L, 17.12L, 20.98L, 17.87L}},
    {beide, {"B105", 18.37L, 21.48L, 17.12L, 20.98L, 17.87L}},
    {beide, {"B109", 18.37L, 21.48L, 17.12L, 20.98L, 17.87L}},
    {nur17, {"B139", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B142", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B143", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B146", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B147", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B149", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B155", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B156", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B251", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B261", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B272", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur17, {"B274", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur18, {"B111", 7.62L, 8.43L, 6.87L, 8.43L, 7.62L}},
    {nur18, {"B112", 7.37L, 8.43L, 6.87L, 8.43L, {}}},
    {nur18, {"B114", 7.37L, 8.43L, 6.87L, 8.43L, {}}},
    {nur18, {"B113", 6.87L, 8.43L, 6.87L, 8.43L, {}}},
    {nur18, {"B139", 13.87L, 15.43L, 13.12L, 15.43L, 13.87L}},
    {nur18, {"B149", 13.87L, 15.43L, 13.12L, 15.43L, 13.87L}},
    {nur18, {"B155", 13.87L, 15.43L, 13.12L, 15.43L, 13.87L}},
    {nur18, {"B140", 14.12L, 16.33L, 14.12L, 16.33L, {}}},
    {nur18, {"B141", 17.12L, 19.33L, 17.12L, 19.33L, {}}},
    {nur18, {"B142", 14.87L, 16.33L, 14.12L, 16.33L, 14.87L}},
    {nur18, {"B143", 17.87L, 19.33L, 17.12L, 19.33L, 17.87L}},
    {nur18, {"B146", 14.95L, 16.25L, 14.20L, 16.25L, 14.95L}},
    {nur18, {"B147", 17.95L, 19.25L, 17.20L, 19.25L, 17.95L}},
    {nur18, {"B154", 17.07L, 19.28L, 17.07L, 19.28L, {}}},
    {nur18, {"B156", 17.82L, 19.28L, 17.07L, 19.28L, 17.82L}},
    {beide, {"B201", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B205", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B255", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B351", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B355", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B357", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B914", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B915", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {beide, {"B916", 18.12L, 21.13L, 17.12L, 20.63L, {}}},
    {nur18, {"B251", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur18, {"B261", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur18, {"B272", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {nur18, {"B274", 17.87L, 20.63L, 17.12L, 20.63L, 17.87L}},
    {beide, {"B254", 18.37L, 21.13L, 17.12L, 20.63L, 17.87L}},
    {beide, {"B262", 18.37L, 21.13L, 17.12L, 20.63L, 17.87L}},
    {beide, {"B999", 0.00L, 0.00L, 0.00L, 0.00L, {}}},
};

// The rows of one table, in their order.
template <In tabelle>
constexpr auto Zeilen() {
    // Counted at compile time so that the array size is a constant. An entry belongs to a table
    // when its mask shares a bit with the table's: beide (3) & nur18 (2) = 2 keeps a shared row,
    // while nur17 (1) & nur18 (2) = 0 drops a 2017-only row.
    constexpr auto n = static_cast<std::size_t>(
        std::ranges::count_if(kEintraege, [](const Eintrag& e) { return (e.in & tabelle) != 0; }));
    // Value-initialized so that every element is defined before the loop, as a constexpr
    // evaluation needs. The loop then fills exactly n slots, because it applies the same test as
    // the count.
    std::array<BeitragssatzZeile, n> zeilen{};
    std::size_t i = 0;
    // Copying in list order is what makes each table's row order, and therefore which row a lookup
    // meets first, follow kEintraege.
    for (const Eintrag& e : kEintraege)
        if ((e.in & tabelle) != 0) zeilen[i++] = e.zeile;
    return zeilen;
}

// The supplements of the table that has them, in percentage points: night
// heavy work (E01, employer only) and bad-weather compensation (E02, both).
constexpr long double kErgaenzungE01 = 3.4L;
constexpr long double kErgaenzungE02 = 0.7L;

// Both arrays are computed during compilation and have static storage, so the spans held by the
// table objects below keep pointing at live data.
constexpr auto kSaetze2018 = Zeilen<nur18>();
constexpr auto kSaetze2017 = Zeilen<nur17>();
// Guards the list. Adding, removing or re-tagging an entry changes these counts and stops the
// build until the numbers here are brought in line.
static_assert(kSaetze2018.size() == 158 && kSaetze2017.size() == 157);

}  // namespace

// Built once, on the first call. The true flag enables the E01/E02 supplements for this year's
// table.
const BeitragssatzTabelle& Beitragssaetze2018() {
    static const BeitragssatzTabelle tabelle{Edition2018().rechenjahr, kSaetze2018, true};
    return tabelle;
}

// The false flag makes BeitragssaetzeErmitteln return right after the lookup, so supplement codes
// passed with this table have no effect.
const BeitragssatzTabelle& Beitragssaetze2017() {
    static const BeitragssatzTabelle tabelle{Edition2017().rechenjahr, kSaetze2017, false};
    return tabelle;
}

// A linear scan that returns the first equal code. Codes with a different row per year, such as
// B010 or B015, are split by the year mask, so each table holds only its own row for them.
const BeitragssatzZeile* BeitragssatzSuchen(const BeitragssatzTabelle& tabelle, std::string_view code) {
    for (const auto& zeile : tabelle.zeilen) {
        if (zeile.code == code) return &zeile;
    }
    return nullptr;
}

void BeitragssaetzeErmitteln(const BeitragssatzTabelle& tabelle, std::string_view code,
                             std::string_view ergaenzungen, bool kaernten, Real48& dnLfd,
                             Real48& dgLfd, Real48& dnSZ, Real48& dgSZ) {
    // The marker is written before the lookup. Every path out of the function, including the early
    // return below, therefore leaves either a found rate or -999 in both current-pay outputs.
    dnLfd = kBeitragsgruppeUnbekannt;
    dgLfd = kBeitragsgruppeUnbekannt;

    // Only the lookup key is trimmed, so " B001 " finds the B001 row. The comparison itself stays
    // exact, so "b001" still finds nothing.
    if (const auto* zeile = BeitragssatzSuchen(tabelle, Getrimmt(code))) {
        dnLfd = zeile->dnLfd;
        dgLfd = zeile->dgLfd;
        // The Carinthia rate replaces the employee special-payment rate only when the flag is set
        // and the row has one. B101 with kaernten gives 17.87 instead of 17.12, while B001 with
        // kaernten keeps 17.12.
        dnSZ = (kaernten && zeile->dnSZKaernten) ? *zeile->dnSZKaernten : zeile->dnSZ;
        dgSZ = zeile->dgSZ;
    }

    // For the 2017 table the function ends here, so the outputs hold exactly the row values or the
    // marker.
    if (!tabelle.mitErgaenzungen) return;
    // The three codes are distinct exact strings, so at most one of these blocks runs; any other
    // text, such as "E02E01" or a padded code, adds nothing. For B001 in 2018: dnLfd 18.12 + 0.7 =
    // 18.82, dgLfd 21.48 + 3.4 + 0.7 = 25.58, dnSZ 17.12 + 0.7 = 17.82, dgSZ 20.98 + 4.1 = 25.08.
    if (ergaenzungen == "E01E02") {
        dnLfd = dnLfd + kErgaenzungE02;
        dgLfd = dgLfd + kErgaenzungE01 + kErgaenzungE02;
        dnSZ = dnSZ + kErgaenzungE02;
        dgSZ = dgSZ + kErgaenzungE01 + kErgaenzungE02;
    }
    // E01 changes only the employer side. B001 gets dgLfd 21.48 + 3.4 = 24.88 and dgSZ 20.98 + 3.4
    // = 24.38, and its employee rates are unchanged.
    if (ergaenzungen == "E01") {
        dgLfd = dgLfd + kErgaenzungE01;
        dgSZ = dgSZ + kErgaenzungE01;
    }
    // This also runs for an unknown code. The marker -999 becomes -998.3, which is still below the
    // -99 limit, so the code still reads as unknown. dnSZ and dgSZ get 0.7 added to whatever
    // values the caller passed in.
    if (ergaenzungen == "E02") {
        dnLfd = dnLfd + kErgaenzungE02;
        dgLfd = dgLfd + kErgaenzungE02;
        dnSZ = dnSZ + kErgaenzungE02;
        dgSZ = dgSZ + kErgaenzungE02;
    }
}

void BeitragssaetzeErmitteln(std::string_view code, std::string_view ergaenzungen, bool kaernten,
                             Real48& dnLfd, Real48& dgLfd, Real48& dnSZ, Real48& dgSZ) {
    // The table of the year the edition computes.
    const BeitragssatzTabelle* tabelle = &Beitragssaetze2018();
    // The table starts as 2018, so a year that matches neither table still gets the 2018 rates.
    // The loop tests 2018 and then 2017, and the last match wins.
    for (const BeitragssatzTabelle* t : {&Beitragssaetze2018(), &Beitragssaetze2017()})
        if (t->jahr == AktuelleEdition().rechenjahr) tabelle = t;
    BeitragssaetzeErmitteln(*tabelle, code, ergaenzungen, kaernten, dnLfd, dgLfd, dnSZ, dgSZ);
}

// Unlike BeitragssaetzeErmitteln, this compares the untrimmed code, so " B040 " yields 0. The two
// lists share no code, so testing class 2 first does not change any result.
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
