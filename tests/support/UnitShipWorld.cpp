/*
 * Builds the world for orders on single units and ships, and gives its test fixture the means to
 * compare game states as text. UnitShipWorld adapts the group-order world, with small helpers
 * filling in the fields that soldiers, caravans and ships share. DescribeAll renders the model,
 * ExpectReplayKeepsAll compares that text before and after a saved order is replayed, and Lines
 * gives the current orders in their encoded form.
 */
#include "UnitShipWorld.h"

#include <sstream>

#include "GroupOrderWorld.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"

namespace {

// The full map and the visible one hold separate cells, so both are changed; otherwise they would
// disagree about the coast. Coordinates that match no cell change nothing.
void SetSurface(World& w, int x, int y, const std::string& surface) {
    for (rec::MapFile* map : {&w.map, &w.visible})
        for (rec::MapCell& cell : map->cells)
            if (cell.x == x && cell.y == y) cell.surface = surface;
}

rec::Unit Soldier(std::string id, std::string carrier, std::int16_t speed) {
    return {.id = std::move(id), .carrier = std::move(carrier), .supportCity = "abc1", .name = "Guard",
            .people = 10, .attack = 1, .speed = speed};
}

// A caravan is a unit record with fields put to other use: people holds the amount of goods and
// armor the code of the cargo. Goods("qqqc1", "qqqg1", 3.0f, "xa1", 50) is thus 50 of xa1 at a
// price of 3.
rec::Unit Goods(std::string id, std::string carrier, float price, std::string cargo = "xa1",
                std::uint16_t quantity = 30) {
    return {.id = std::move(id), .carrier = std::move(carrier), .supportCity = "abc1", .name = "Carts",
            .people = quantity, .speed = 3, .armor = std::move(cargo), .price = price};
}

// capacity is the cargo space still free, so what is already aboard is not subtracted from it.
rec::Ship Vessel(std::string id, std::string fleet, std::int16_t speed, std::int16_t capacity = 100) {
    return {.id = std::move(id), .fleet = std::move(fleet), .hull = "v1", .supportCity = "abc1", .name = "Boat",
            .capacity = capacity, .crew = 5, .speed = speed, .support = 3};
}

}  // namespace

World UnitShipWorld() {
    World w = GroupOrderWorld();
    SetSurface(w, 1, 13, "g1");
    // MoveSW changes the coordinates through the pointers, so the land cell is worked out by the
    // game's own map geometry from the fleet's place at (1, 10). If that fleet moves, this start
    // has to move with it.
    short x = 1;
    short y = 10;
    MoveSW(&x, &y);
    SetSurface(w, x, y, "g1");

    w.baseResources.push_back({.code = "v1", .name = "Hull"});
    w.baseResources.push_back({.code = "w1", .name = "Bow"});
    w.baseResources.push_back({.code = "ppppp", .name = "Food"});
    w.resources.push_back({.code = "v1", .name = "Hull", .carryingCapacity = 30});
    w.resources.push_back({.code = "w1", .name = "Bow", .attack = 2, .weight = 3});
    w.resources.push_back({.code = "ppppp", .name = "Food"});
    // Replaces the inherited stocks, so Rome holds just these three goods.
    w.cityResources = {{"abc1", "xa1", 50}, {"abc1", "v1", 2}, {"abc1", "w1", 10}};
    for (rec::City& city : w.cities)
        if (city.id == "abc1") {
            city.food = 60;
            city.money = 20;
        }
    // Runs before the two foreign nations are inserted, so they do not get this population.
    for (rec::Government& g : w.turnGovernments) g.population = 1000;
    // The player's own record stays the last one.
    w.turnGovernments.insert(w.turnGovernments.begin(), {{.id = "qqq", .nation = "Neutral", .relation = "3"},
                                                         {.id = "xyz", .nation = "Far", .relation = "4"}});
    w.governments.push_back({.id = "qqq", .nation = "Neutral", .relation = "3"});

    // A reference to the list itself, so adding through it stays valid when the list grows.
    auto& u = w.units;
    u.push_back(Soldier("abcu9", "abcs1", 2));
    u.push_back({.id = "abcn9", .carrier = "abcs1", .supportCity = "abc", .name = "Eye", .people = 1, .speed = 4});
    u.push_back(Soldier("abcu10", "abcs5", 2));
    u.push_back(Soldier("abcu11", "abcs6", 2));
    u.push_back(Soldier("abcu12", "abcg9", 2));
    u.push_back(Soldier("abcu13", "abcg10", 3));
    // abcc6 is not among the units added here; it is found by id in the inherited list, wherever
    // it stands, and only its price changes.
    for (rec::Unit& unit : u)
        if (unit.id == "abcc6") unit.price = 2.5f;
    u.push_back(Goods("qqqc1", "qqqg1", 3.0f, "xa1", 50));
    u.push_back(Goods("xyzc2", "xyzg1", 1.0f));
    u.push_back(Goods("abcc8", "abcg6", 1.0f, "ddddd"));
    u.push_back(Goods("abcc9", "abcs7", 1.0f));

    // Replaces the inherited ships, so the ships that carry the units above, abcs1, abcs5, abcs6
    // and abcs7, have to be in this list. The fleets abcf1, abcf2 and xyzf1 are not added below
    // and have to come from the inherited world.
    w.ships = {Vessel("abcs1", "abcf1", 2),       Vessel("abcs3", "abcf1", 4),       Vessel("abcs4", "abcf3", 6),
               Vessel("abcs5", "abcf4", 2),       Vessel("abcs6", "abcf5", 2),       Vessel("abcs7", "abcf6", 2, 100),
               Vessel("abcs8", "abcf6", 2, 50),   Vessel("abcs2", "abcf2", 1),       Vessel("abcs10", "abcf7", 2),
               {.id = "xyzs1", .fleet = "xyzf1", .hull = "v1", .name = "Raider", .speed = 1}};
    w.armies.push_back({.id = "abcg9", .name = "Shore", .speed = 2, .x = 4, .y = 6});
    w.armies.push_back({.id = "abcg10", .name = "Second", .speed = 3, .x = 6, .y = 6});
    w.armies.push_back({.id = "qqqg1", .name = "Traders", .speed = 3, .x = 10, .y = 6});
    // The speed is that of the fleet's only ship, abcs4, and the fleets below likewise match their
    // ships. Ships and fleets are written separately, so a change to one needs the other.
    w.fleets.push_back({.id = "abcf3", .name = "Squadron", .speed = 6, .x = 1, .y = 6});
    w.fleets.push_back({.id = "abcf4", .name = "Coaster", .speed = 2, .x = 1, .y = 10});
    w.fleets.push_back({.id = "abcf5", .name = "Harbour", .speed = 2, .x = 1, .y = 13});
    w.fleets.push_back({.id = "abcf6", .name = "Transport", .speed = 2, .x = 3, .y = 6});
    w.fleets.push_back({.id = "abcf7", .name = "Far Boat", .speed = 2, .x = 2, .y = 6});
    return w;
}

// Lines follow the model's own order and are not sorted, so a replay that only reorders objects
// shows as a difference too. Prices go through a stream with its default six significant digits.
std::string UnitShipTest::DescribeAll() const {
    std::ostringstream out;
    out << Describe();
    for (const CGameUnit* u : model->m_MapUnit)
        out << "unit " << u->m_strId << " '" << u->m_strName << "' in " << u->m_strCarrierId << " people "
            << u->m_nPeople << " ready " << u->m_bReady << " price " << u->m_fPrice << " support "
            << u->m_strSupportCityId << " items " << u->m_strWeaponCode << "/" << u->m_strArmorCode << "/"
            << u->m_strEquipmentCode << "\n";
    for (const CGameShip* s : model->m_MapShip)
        out << "ship " << s->m_strId << " '" << s->m_strName << "' in " << s->m_strFleetId << " free "
            << s->m_nCapacity << " crew " << s->m_nCrew << " weapons " << s->m_strWeaponCode << " x"
            << s->m_nWeaponCount << " support " << s->m_strSupportCityId << " ready " << s->m_bReady << "\n";
    for (const CGameFleet* f : model->m_MapFleet)
        out << "fleet " << f->m_strId << " speed " << f->m_nSpeed << " ready " << f->m_bReady << "\n";
    // The reserved money is asked from the model and not read from the city, so a buy request lost
    // or doubled in a replay shows up here as well as in the request lines.
    for (const CGameCity* c : model->m_MapCity)
        out << "city " << c->m_strId << " money " << c->m_nMoney << " hulls " << c->GetResourceQuantity("v1")
            << " bows " << c->GetResourceQuantity("w1") << " recruit " << c->m_nRecruitLimit << " reserved "
            << model->GetBuyRequestMoney(c) << "\n";
    for (const CGameGovernment* g : model->m_MapGovernment)
        out << "government " << g->m_strId << " population " << g->m_nPopulation << " in units "
            << g->m_nPeopleInUnits << " reserved " << model->m_ListBuyRequest.GetReservedMoney(g) << "\n";
    for (const BuyRequest& r : model->m_ListBuyRequest)
        out << "request " << r.m_pSeller->GetId() << " to " << r.m_pBuyer->GetId() << " x" << r.m_nQuantity << " at "
            << r.m_fPrice << "\n";
    return out.str();
}

void UnitShipTest::ExpectReplayKeepsAll() {
    // The order has to be saved before the replay, which reads the same path. A failed ASSERT
    // leaves only this method; the calling test goes on.
    ASSERT_TRUE(system.CreateOrder(OrderPath()));
    const std::string live = DescribeAll();
    // Drops the messages of the live orders, so the check below sees only what the replay says.
    messages.Clear();
    ASSERT_TRUE(model->RecalculateTurn(OrderPath()));
    EXPECT_EQ(DescribeAll(), live);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Order loaded."}));
    // Nothing loaded may be left over: an entry still in this list fails the test even if the
    // description matches.
    EXPECT_TRUE(system.m_LoadedList.empty());
}

// One entry per order in list order. The command is made afresh from the item's code, so each code
// in the list needs one.
std::vector<std::string> UnitShipTest::Lines() const {
    std::vector<std::string> lines;
    for (const auto& item : system.m_OrderList)
        lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
    return lines;
}
