/*
 * Resolves a numeric id to a fixed text by binary search over an array built at compile time. The
 * search relies on ascending ids, which a static_assert enforces when the program is built. The
 * returned views point into string literals, so they stay valid for the whole run and nobody has
 * to free them. The entries are column lists, title and number parted by a comma and columns by a
 * semicolon, but nothing here parses them.
 */
#include "ui/resources/StringTable.h"

#include <algorithm>
#include <iterator>

namespace {

struct Entry {
    // The sort and search key. Gaps are allowed: 61419 is followed directly by 61422.
    unsigned id;
    // Handed out exactly as written, stray blanks included: 61413 ends in spaces and 61572 has one
    // before "Status". Code that splits the list has to cope with them.
    std::string_view text;
};

// Kept in ascending id order: one entry a line.
constexpr Entry kStrings[] = {
    {61413, "Materials,75;In city,50;Minerals,75;Productivity,75         "},
    {61414, "Weapon,80;In city,50;Attack,50;Range,50;Ammo,50;Weight,50"},
    {61415, "Armor,120;In city,50;Defence,50;Weight,50"},
    {61416, "Equipment,80;In city,50;Speed,50;Attack,50;Defence,50;Weight,50;Carrying,50"},
    {61417, "Resource,75;In city,50;In Prod,50;Mineral/Material,60;Productivity/Quantity,60"},
    {61418, "Country,180;Diplomatic Status,130;Your Diplomacy set,130"},
    {61419, "Command,75;Time,50;Route,50;TParam1,60;TParam2,60;TParam3,60;TParam4,60;TParam5,60;TParam6,60;TParam7,60;LParam1,50;LParam2,50;LParam3,50"},
    {61422, "Country,100;Leader,100;E-Mail addess,205"},
    {61428, "Resource,80;Quantity,60;Price,60"},
    {61429, "Resource,115;Quantity,50"},
    {61430, "Seller,65;Buyer,65;Resource,60;Quantity,50;Price,50"},
    {61432, "Weapon,80;In city,50;Attack,50;Range,50;Ammo,50;Size,50"},
    {61433, "Hull,80;In city,50;Damage,60;Max Crew,60;Speed,50;Capacity,60"},
    {61434, "Name,90;Food Support,80;Money Support,80;Type,80;People/Cargo,80;Speed,80;Attack,80;Defence/Damage,80"},
    {61568, "Item,120;Money,80"},
    {61569, "Buyer,59;Resource,59;Quantity,50;Price,50"},
    {61571, "Resource,82;In City,45;In Prod,45;Income/Outcome,45;Sale,45;Price,45"},
    {61572, "City-Trader,80; Status,60;Outcome resource,80;Quantity,50;Income resource,80;Quantity,50;Route,80"},
    {61573, "Resource,115;In City,75;In Prod,75"},
    {61574, "From City,103;To City,103;Resource,100;Quantity,50;Route,153"},
    {61575, "Name,80;Experience,50;People,50;Cost,50"},
    {61576, "Unit,60;A/D,40;Type,40;Ppl,35"},
    {61577, "Unit,90;Army,90;People,50;Experience,90;Attack,50;Range,50;Ammo,50;Weapon,90;Defence,50;Armor,90;Speed,40;Equipment,90;Support city,90;Support,50;Food support,50"},
    {61578, "Unit,90;Army,90;People,50;Production,50;Equipment,90;Speed,50;Support city,90;Support,50;Food support,50;Build,90"},
    {61579, "Unit,100;Army,100;Cargo,60;Good,80;Price,60;Speed,50;City owner,80;Route,80"},
    {61580, "Name,110;Spy experience,110;Security experience,110;Mission city,110;Mission,110"},
    {61581, "Name,90;Fleet,90;Crew,50;Experience,90;Attack,50;Quantity,50;Range,50;Ammo,50;Weapon,90;Damage,50;Speed,50;Hull,90;Cargo,60;Support city,90;Support,50;Food support,50"},
    {61582, "Status,90;City1,90;Resource1,90;Quantity1,50;Route1,90;City2,90;Resource2,90;Quantity2,50;Route2,90"},
    {61583, "From city,110;To city,110;Resource,110;Quantity,70;Route,110"},
    {61584, "City,110;Resource,110;Quantity,90;In Prod,90;Mineral/Material,110;Productivity/Quantity,90"},
    {61585, "Building,100;City,100;Ready/Build,88;People,70;Production,100;Quantity,70;Maintenance,70"},
    {61586, "Building,100;City,100;Ready/Build,70;People,70;Defence,70;Maintenance,70"},
    {61587, "Building,100;City,100;Ready/Build,70;People,70;Science,110;Research,70;Maintenance,70"},
    {61588, "City,100;Tax/Kingdom,70;Money,70;Money without overhead,70;Money balance,70;Support groups,70;Maintenance buildings,70;Produce resources,70;New buildings,70;Trade balance,70;Building income,70;Tax income,70"},
    {61589, "City,100;Population,70;Morale,50;Health,50;Tax/Kingdom,70;Money,70;Money balance,70;Eat food,50;Food,70;Food balance,70;Industrial prod,70;Science prod,70;Food prod,70;Money prod,70;Defence,70"},
};

// An entry put in the wrong place stops the build instead of making lookups miss at run time. The
// test accepts equal neighbours, so a duplicate id would compile, and the lookup would then return
// the first of the two.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }),
              "string table out of order");

}  // namespace

std::string_view LoadResourceString(unsigned id) {
    const Entry* end = std::end(kStrings);
    // Finds the first entry whose id is not below the key. That is a match only if the ids are
    // equal: 61418 lands on its own entry, while 61420 lands on 61422.
    const Entry* it = std::lower_bound(std::begin(kStrings), end, id,
                                       [](const Entry& e, unsigned key) { return e.id < key; });
    // The end test must come first, because an id above the last entry, such as 70000, gives end,
    // which must not be dereferenced. Both kinds of miss return an empty view, which a caller can
    // test with empty().
    return it != end && it->id == id ? it->text : std::string_view();
}
