/*
 * Extends the world that MoveWorld returns with the records that orders on groups, buildings and
 * routes need. It appends to the lists already filled there, so the ids and positions of the move
 * world keep their meaning.
 */
#include "GroupOrderWorld.h"

#include "MoveWorld.h"

World GroupOrderWorld() {
    World w = MoveWorld();
    // A resource is listed twice, in the base data and in the turn, just as MoveWorld does for
    // xa1.
    w.baseResources.push_back({.code = "xa2", .name = "Wood"});
    w.resources.push_back({.code = "xa2", .name = "Wood"});
    w.cities.push_back({.id = "abc2", .name = "Ostia", .x = 12, .y = 8, .population = 120});
    w.cities.push_back({.id = "xyz1", .name = "Far City", .x = 14, .y = 14, .population = 500});
    w.units.push_back({.id = "abcu7", .carrier = "abcg7", .supportCity = "abc1", .name = "Guard", .people = 10,
                       .attack = 1, .speed = 3});
    w.units.push_back({.id = "abcu8", .carrier = "abcg8", .supportCity = "abc1", .name = "Guard", .people = 10,
                       .attack = 1, .speed = 3});
    w.units.push_back({.id = "abcn2", .carrier = "abcn1", .supportCity = "abc", .name = "Eye", .people = 1,
                       .speed = 4});
    // Captors shares the cell (12, 8) with Ostia, which is what puts the prisoners inside a city.
    w.armies.push_back({.id = "abcg7", .name = "Captors", .speed = 3, .x = 12, .y = 8, .prisoners = 7});
    w.armies.push_back({.id = "abcg8", .name = "Guards", .speed = 3, .x = 10, .y = 4, .mission = "d"});
    w.armies.push_back({.id = "abcn1", .name = "Eyes", .speed = 4, .x = 10, .y = 4, .mission = "j"});
    w.buildings = {{.id = "abc51", .type = "t1", .name = "Mill", .x = 6, .y = 8},
                   {.id = "abc52", .type = "t1", .name = "Tower", .x = 9, .y = 4},
                   {.id = "abc53", .type = "h1", .name = "Well", .x = 9, .y = 4},
                   {.id = "abc54", .type = "h1", .name = "Ferry House", .x = 6, .y = 10},
                   {.id = "abc55", .type = "t1", .name = "Gate", .x = 10, .y = 4}};
    // The cargo goes by route 2, whose number refers to the routes of MoveWorld.
    w.cargoRoutes = {
        {.id = "abc7", .fromCity = "abc1", .toCity = "abc2", .resource = "xa1", .quantity = 5, .route = 2}};
    // Each side names its city, resource, quantity and route; the second side of abc5 has route 0,
    // a number no route here bears.
    w.tradeRoutes = {
        {.id = "abc5", .state = 1, .a = {"abc1", "xa1", 5, 1}, .b = {"xyz1", "xa2", 6, 0}},
        {.id = "xyz4", .state = 3, .a = {"xyz1", "xa2", 4, 3}, .b = {"abc2", "xa1", 4, 2}}};
    return w;
}
