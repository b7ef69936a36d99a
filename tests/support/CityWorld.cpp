/*
 * Builds a fixed world of two own cities, two foreign ones and a ruin as plain records, and gives
 * tests a fixture that opens it and reads back the orders. CityWorld fills the lists by hand, so
 * later lines refer to earlier entries by code, id or position. Open hands the world to the base
 * fixture and then recalculates. SaveAndReplay and OrderLines both work on the file at OrderPath,
 * so an order has to be written before its lines can be read.
 */
#include "CityWorld.h"

#include <fstream>
#include <sstream>

#include "model/objects/CGameGovernment.h"

namespace {

constexpr int kSize = 16;

// Cells are added column by column, so cell (x, y) stands at index 16 * x + y. Columns 0 and 1 are
// sea, column 15 is coast and the 13 columns between are grass.
rec::MapFile CityMap() {
    rec::MapFile map{.width = kSize, .height = kSize};
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            map.cells.push_back({.x = static_cast<std::int16_t>(x),
                                 .y = static_cast<std::int16_t>(y),
                                 .surface = x < 2 ? "-0" : (x == kSize - 1 ? "c1" : "g1")});
    return map;
}

// Each building made here stands in Rome at (8, 4) and is finished; a caller that wants another
// state changes the record afterwards.
rec::Building CityBuilding(std::string id, std::string type, std::string name, std::int16_t people) {
    return {.id = std::move(id),
            .type = std::move(type),
            .name = std::move(name),
            .city = "abc1",
            .people = people,
            .x = 8,
            .y = 4,
            .finished = 1,
            .level = 1};
}

}  // namespace

World CityWorld() {
    World w;
    w.player = "abc";
    w.surfaces = {{.code = "g1", .groundMoveCost = 12, .navyMoveCost = -1, .defence = 2, .name = "Grass"},
                  {.code = "c1", .groundMoveCost = 6, .navyMoveCost = 4, .defence = 1, .name = "Coast"},
                  {.code = "-0", .groundMoveCost = -1, .navyMoveCost = 4, .name = "Sea"}};
    w.baseResources = {{.code = "wa9", .name = "Iron"}};
    w.map = CityMap();
    // The visible map is the same full map, so no cell of this world is out of sight.
    w.visible = CityMap();
    w.governments = {{.id = "xyz", .email = "far@example.org", .nation = "Far", .leader = "Hanno", .relation = "3"},
                     {.id = "qqq", .nation = "Foe", .leader = "Leo", .relation = "4"}};
    // The player's own government goes into a list of its own, apart from the foreign ones above.
    w.turnGovernments = {{.id = "abc",
                          .nation = "Home",
                          .leader = "Boss",
                          .capital = "abc1",
                          .governmentMoney = 900,
                          .relation = "1",
                          .spyTrainingCost = 100}};
    w.buildingTypes = {
        {.code = "pa1", .name = "Farm", .maxPeople = 50, .level = 10},
        {.code = "sn1", .name = "Lab", .maxPeople = 40, .level = 5},
        {.code = "sa1", .name = "University", .maxPeople = 30, .level = 4},
        {.code = "ja1", .name = "Palace", .maxPeople = 10, .level = 1},
        {.code = "fa1", .name = "Wall", .maxPeople = 10, .level = 3},
        {.code = "wa1", .name = "Smithy", .maxPeople = 20, .level = 2, .moneyCost = 100},
        {.code = "ba1", .name = "Bridge", .level = 1, .costOfBuild = 5},
        {.code = "ra1", .name = "Road", .level = 1, .costOfBuild = 3},
        {.code = "ha1", .name = "Hut", .level = 1, .costOfBuild = 2},
        {.code = "xa1", .name = "Odd", .level = 1, .costOfBuild = 2}};
    w.resources = {{.code = "ppppp", .name = "Food"},
                   {.code = "ddddd", .name = "Money"},
                   {.code = "wa9", .name = "Iron"},
                   {.code = "wa001", .name = "Sword", .costOfProduction = 30, .moneyCost = 50,
                    .componentCode = "wa9", .componentQuantity = 5},
                   {.code = "wa002", .name = "Axe", .costOfProduction = 20, .moneyCost = 10}};
    w.sciences = {
        {.code = "sn001", .name = "Optics", .costOfResearch = 100, .pointsNeeded = 60},
        {.code = "sn002", .name = "Physics", .costOfResearch = 200, .pointsNeeded = 200},
        {.code = "ss001", .name = "Law", .costOfResearch = 80, .pointsNeeded = 80},
        {.code = "se001", .name = "Trade", .costOfResearch = 50, .state = 1},
        {.code = "si001", .name = "Forging", .costOfResearch = 50, .newResource = "wa001", .state = 1},
        {.code = "si002", .name = "Tools", .costOfResearch = 50, .newResource = "wa002", .state = 1},
        {.code = "si003", .name = "Spans", .costOfResearch = 50, .newBuildingType = "ba1", .state = 1},
        {.code = "si004", .name = "Paving", .costOfResearch = 50, .newBuildingType = "ra1", .state = 1},
        {.code = "si005", .name = "Huts", .costOfResearch = 50, .newBuildingType = "ha1", .state = 1},
        {.code = "si006", .name = "Oddity", .costOfResearch = 50, .newBuildingType = "xa1", .state = 1}};
    rec::City rome{.id = "abc1", .name = "Rome", .x = 8, .y = 4, .population = 1000};
    rome.peopleInFood = 10;
    rome.peopleInScience = 9;
    rome.peopleInOther = 8;
    rome.money = 5000;
    rome.taxRate = 33;
    rome.productivity = 100;
    rome.health = 75;
    rome.food = 500;
    rome.ration = 2;
    rome.zoneScience = 10;
    rome.zoneFood = 100;
    rome.zoneProduction = 100;
    rome.researchNatural = "sn001";
    rec::City ostia{.id = "abc2", .name = "Ostia", .x = 5, .y = 8, .population = 80};
    ostia.money = 300;
    ostia.taxRate = 33;
    ostia.ration = 2;
    w.cities = {rome, ostia,
                {.id = "xyz1", .name = "Carthage", .x = 12, .y = 10, .population = 500},
                {.id = "qqq1", .name = "Sparta", .x = 12, .y = 2, .population = 500},
                {.id = "***1", .name = "Ruin", .x = 3, .y = 12}};
    w.cityResources = {{.city = "abc1", .resource = "wa9", .stock = 40}};
    w.cityTrades = {{.city = "abc1", .resource = "wa9", .quantity = 10, .price = 2.5f},
                    {.city = "xyz1", .resource = "wa9", .quantity = 30, .price = 4.0f},
                    {.city = "xyz1", .resource = "ppppp", .quantity = 100, .price = 1.0f},
                    {.city = "qqq1", .resource = "wa9", .quantity = 5, .price = 9.0f}};
    w.buildings = {CityBuilding("abc101", "pa1", "Farm", 10),   CityBuilding("abc102", "sn1", "Lab", 5),
                   CityBuilding("abc103", "sa1", "University", 4), CityBuilding("abc104", "ja1", "Palace", 0),
                   CityBuilding("abc105", "fa1", "Wall", 0),   CityBuilding("abc106", "wa1", "Smithy", 6),
                   CityBuilding("abc107", "sn1", "Tower", 2)};
    // Index 2 is the University and index 6 the Tower, so the order of the list above matters: a
    // building inserted earlier would shift these changes to the wrong records.
    w.buildings[2].production = "ss000";
    w.buildings[6].finished = 0;
    w.buildings[6].buildCost = 7;
    return w;
}

// The base fixture has to load the model first, since the recalculations work on what it holds. A
// model without a government "abc" skips that one step.
CGameModel& CityWorldTest::Open(const World& world) {
    MoveWorldTest::Open(world);
    model->RecalcMyCities();
    if (CGameGovernment* government = model->GetGovernment("abc")) model->RecalcGovernment(government);
    model->RecalcResearch();
    return *model;
}

bool CityWorldTest::SaveAndReplay() {
    // The replay runs only if the order file was written; a failed write gives false at once.
    return system.CreateOrder(OrderPath()) && model->RecalculateTurn(OrderPath());
}

std::vector<std::string> CityWorldTest::OrderLines() {
    // Binary mode keeps the carriage returns, which the split below looks for, on a platform that
    // would translate line ends.
    std::ifstream in(OrderPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines;
    std::string all = text.str(), line;
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find("\r\n", start);
        // A last line without a line end still counts and runs to the end of the text. A line end
        // at the very end adds no empty line, because start then reaches the size and the loop
        // stops.
        if (end == std::string::npos) end = all.size();
        lines.push_back(all.substr(start, end - start));
        start = end + 2;
    }
    // The password, the turn and "begin" before the lines, "end" after them.
    if (lines.size() >= 4) return {lines.begin() + 3, lines.end() - 1};
    // Reached with fewer than four lines, as when the file could not be opened and the text is
    // empty. Exactly four lines also give an empty result, through the return above.
    return {};
}
