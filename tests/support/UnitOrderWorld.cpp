/*
 * Extends the group-order world with items, building types, units, an army and a fleet for orders
 * on single units and ships. Records refer to each other by id or code: a unit names its carrier,
 * a ship its fleet, a science the building type it opens. Changing an id here means changing it
 * wherever another record names it.
 */
#include "UnitOrderWorld.h"

#include "GroupOrderWorld.h"

World UnitOrderWorld() {
    World w = GroupOrderWorld();
    w.resources.push_back({.code = "w1", .name = "Sword", .attack = 2, .range = 1, .ammo = 3, .weight = 1});
    w.resources.push_back({.code = "w2", .name = "Spear", .attack = 1, .range = 2, .weight = 2});
    w.resources.push_back({.code = "a1", .name = "Mail", .defence = 2, .weight = 2});
    w.resources.push_back({.code = "e1", .name = "Horse", .speed = 2, .carryingCapacity = 4, .weight = 1});
    w.resources.push_back({.code = "i1", .name = "Timber"});
    // Copies into the base list the resources whose code has exactly two characters: "w1" passes,
    // a three-character code does not. It runs over the inherited resources too, and has to come
    // after the additions above to catch them.
    for (const rec::Resource& resource : w.resources)
        if (resource.code.size() == 2) w.baseResources.push_back({.code = resource.code, .name = resource.name});
    w.baseBuildingTypes.push_back({.code = "t2", .name = "Tower House"});
    w.buildingTypes.push_back({.code = "t1", .name = "Mill House"});
    w.buildingTypes.push_back(
        {.code = "t2", .name = "Tower House", .moneyCost = 30, .buildResourceQuantity = 10, .buildResource = "i1"});
    // newBuildingType has to match the code "t2" of the building type above, and that type's
    // buildResource "i1" is the Timber stocked below.
    w.sciences.push_back({.code = "si001", .name = "Masonry", .newBuildingType = "t2", .state = 1});
    // Index 0 relies on the inherited world having at least one city and one turn government, with
    // Rome as the first city.
    w.cities[0].money = 500;
    w.turnGovernments[0].population = 4000;
    w.turnGovernments[0].peopleInUnits = 200;
    // An assignment, not an addition: stocks from the inherited world are replaced.
    w.cityResources = {{"abc1", "w1", 6}, {"abc1", "w2", 6}, {"abc1", "a1", 10}, {"abc1", "i1", 50}};
    w.units.push_back({.id = "abcu9", .carrier = "abcg9", .supportCity = "abc1", .name = "Veterans", .people = 10,
                       .attack = 3, .speed = 3, .experience = 20, .weapon = "w1"});
    w.units.push_back({.id = "abcu10", .carrier = "abcg9", .supportCity = "abc1", .name = "Recruits", .people = 10,
                       .attack = 1, .speed = 2});
    // Supported by "abc" and not by the city abc1, unlike the other units added here. Its carrier
    // abcg1 comes from the inherited world.
    w.units.push_back({.id = "abcn4", .carrier = "abcg1", .supportCity = "abc", .name = "Shadow", .people = 1,
                       .productivity = 3, .speed = 4, .experience = 7});
    w.units.push_back(
        {.id = "abcu11", .carrier = "abcs3", .supportCity = "abc1", .name = "Marines", .people = 5, .speed = 2});
    // The army moves at the pace of its slower unit: abcu9 has speed 3, abcu10 speed 2, so 2.
    w.armies.push_back({.id = "abcg9", .name = "Legion", .speed = 2, .x = 10, .y = 4});
    w.ships.push_back({.id = "abcs3", .fleet = "abcf3", .hull = "v1", .supportCity = "abc1", .name = "Hawk",
                       .capacity = 20, .crew = 60, .attack = 2, .speed = 3});
    w.ships.push_back({.id = "abcs4", .fleet = "abcf3", .hull = "v1", .supportCity = "abc1", .name = "Kite",
                       .crew = 60, .attack = 2, .speed = 2});
    w.ships.push_back(
        {.id = "abcs5", .fleet = "abcf3", .hull = "v1", .supportCity = "abc1", .name = "Barge", .crew = 5, .speed = 1});
    // Again the slowest counts: the ships have speeds 3, 2 and 1, so the fleet has 1. A faster or
    // slower ship added above would call for a new value here.
    w.fleets.push_back({.id = "abcf3", .name = "Warships", .speed = 1, .x = 2, .y = 4});
    return w;
}
