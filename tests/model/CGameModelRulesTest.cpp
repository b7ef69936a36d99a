/*
 * Checks the answers the game model gives about costs, sites, groups, cities, sciences,
 * governments and order fields. A fixture builds a small world by putting objects straight into
 * the model's collections and map cells, and the tests then ask the model and compare.
 * Table-driven tests loop over their rows against one shared model, so a row must not be swayed by
 * what an earlier row left behind. Owner and kind are read from ids: the first three characters
 * are the owner, with "abc" as the player, and in group and unit ids the next letter gives the
 * kind. The order-field checks at the end call static functions and need no fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedMessages.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/map/CGameMapPoint.h"
#include "model/map/CGameMineral.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/objects/CGameTradeRoute.h"
#include "model/objects/CGameUnit.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"

namespace {

// Unknown and Unseen are different states: an Unknown cell has been seen but has a null surface
// type, while an Unseen cell holds no knowledge. The cost table expects the same fallback costs
// for both.
enum class Terrain { Plain, Sea, Coast, Unknown, Unseen };

// A small map of known plain terrain, with helpers that put objects straight
// into the model's collections and cells.
class RulesTest : public ::testing::Test {
protected:
    // The registry has to point at this model and name the player before a test asks about
    // ownership, since "own" means an id that begins with the registry's player id. A move cost of
    // -1 marks terrain that cannot be entered that way: plain has no sea cost and sea no ground
    // cost, while coast has both.
    RulesTest() {
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        plain = AddSurface("+a", 5, -1, 2);
        sea = AddSurface("+0", -1, 4, 1);
        coast = AddSurface("+c", 6, 3, 1);
        model.m_GameMap.SetMapSize(20, 20);
    }

    // Ownership moves into the model's map, so the raw pointer to the stored object has to come
    // back through Put's last argument. The same pattern serves the other Add helpers, and the
    // pointers they return are not to be deleted by the test.
    CGameSurfaceType* AddSurface(const std::string& code, int ground, int navy, int defence) {
        auto surface = std::make_unique<CGameSurfaceType>();
        surface->m_strCode = code;
        surface->m_nGroundMoveCost = static_cast<std::int16_t>(ground);
        surface->m_nNavyMoveCost = static_cast<std::int16_t>(navy);
        surface->m_nDefence = static_cast<std::int16_t>(defence);
        CGameSurfaceType* stored = nullptr;
        model.m_MapSurfaceType.Put(code, std::move(surface), &stored);
        return stored;
    }

    // A seen cell; a null surface is a terrain code the surface types do not know.
    CGameMapPoint* See(int x, int y, CGameSurfaceType* surface, bool visible = true) {
        CGameMapCell* cell = model.m_GameMap.GetCell(x, y);
        // Forgetting first makes the cell start afresh, so a surface or mineral set by an earlier
        // call for the same cell does not carry over into the next case.
        cell->Forget();
        CGameMapPoint& point = cell->Know();
        point.m_pSurfaceType = surface;
        point.m_bVisible = visible;
        return &point;
    }
    void SeeAll(CGameSurfaceType* surface) {
        for (int x = 0; x < model.m_GameMap.GetWidth(); ++x)
            for (int y = 0; y < model.m_GameMap.GetHeight(); ++y) See(x, y, surface);
    }
    // Takes away the player's knowledge of the cell. This is stronger than See with visible set to
    // false, which keeps the terrain known but marks it as not seen this turn.
    void Unsee(int x, int y) { model.m_GameMap.GetCell(x, y)->Forget(); }
    // Returns the point so that a test can go on to change it, for example to add a mineral. The
    // result is null for Unseen, so a case that needs the point must use one of the other
    // terrains.
    CGameMapPoint* SetTerrain(int x, int y, Terrain terrain) {
        switch (terrain) {
            case Terrain::Plain:
                return See(x, y, plain);
            case Terrain::Sea:
                return See(x, y, sea);
            case Terrain::Coast:
                return See(x, y, coast);
            case Terrain::Unknown:
                return See(x, y, nullptr);
            case Terrain::Unseen:
                break;
        }
        // Only Unseen gets here, because the other cases return from inside the switch.
        Unsee(x, y);
        return nullptr;
    }

    // A city lives in two places: the collection, found by id, and the map cell, found by
    // coordinates. With onMap false only the first is filled, which lets a test show which of the
    // two a rule reads.
    CGameCity* AddCity(const std::string& id, int x, int y, bool onMap = true) {
        auto city = std::make_unique<CGameCity>();
        city->m_strId = id;
        city->m_nX = static_cast<short>(x);
        city->m_nY = static_cast<short>(y);
        CGameCity* stored = nullptr;
        model.m_MapCity.Put(id, std::move(city), &stored);
        if (onMap) model.m_GameMap.AddObject(x, y, stored);
        return stored;
    }

    // Fills the collection only. The coordinates are stored in the building but do not hang it on
    // a cell, which suits buildings inside a city, tied to it by cityId alone.
    CGameBuilding* AddBuilding(const std::string& id, const std::string& type, bool finished,
                               const std::string& cityId = {}, int x = 0, int y = 0, int level = 0) {
        auto building = std::make_unique<CGameBuilding>();
        building->m_strId = id;
        building->m_strType = type;
        building->m_bFinished = finished;
        building->m_strCityId = cityId;
        building->m_nX = static_cast<short>(x);
        building->m_nY = static_cast<short>(y);
        building->m_nLevel = static_cast<std::uint16_t>(level);
        CGameBuilding* stored = nullptr;
        model.m_MapBuilding.Put(id, std::move(building), &stored);
        return stored;
    }
    // Puts the building on the map as well and leaves its city id empty, as for roads, mines and
    // farms that stand on a cell of their own.
    CGameBuilding* AddMapBuilding(const std::string& id, const std::string& type, bool finished, int x, int y,
                                  int level = 0) {
        CGameBuilding* building = AddBuilding(id, type, finished, {}, x, y, level);
        model.m_GameMap.AddObject(x, y, building);
        return building;
    }

    // Armies and fleets go onto a cell through AddMoveObject, unlike cities and buildings, which
    // use AddObject. With onMap false the army keeps its coordinates but no cell holds it.
    CGameArmy* AddArmy(const std::string& id, int x, int y, bool onMap = true) {
        auto army = std::make_unique<CGameArmy>();
        army->m_strId = id;
        army->m_nX = static_cast<std::int16_t>(x);
        army->m_nY = static_cast<std::int16_t>(y);
        CGameArmy* stored = nullptr;
        model.m_MapArmy.Put(id, std::move(army), &stored);
        if (onMap) model.m_GameMap.AddMoveObject(x, y, stored);
        return stored;
    }
    CGameFleet* AddFleet(const std::string& id, int x, int y) {
        auto fleet = std::make_unique<CGameFleet>();
        fleet->m_strId = id;
        fleet->m_nX = static_cast<std::int16_t>(x);
        fleet->m_nY = static_cast<std::int16_t>(y);
        CGameFleet* stored = nullptr;
        model.m_MapFleet.Put(id, std::move(fleet), &stored);
        model.m_GameMap.AddMoveObject(x, y, stored);
        return stored;
    }
    // The carrier is just an id, so units can be given to a group that was never created; the
    // people and cargo test relies on this. Attack defaults to 0, an unarmed unit, which matters
    // to the training rules.
    CGameUnit* AddUnit(const std::string& id, const std::string& carrier, int people, int attack = 0) {
        auto unit = std::make_unique<CGameUnit>();
        unit->m_strId = id;
        unit->m_strCarrierId = carrier;
        unit->m_nPeople = static_cast<std::uint16_t>(people);
        unit->m_nAttack = static_cast<std::int16_t>(attack);
        CGameUnit* stored = nullptr;
        model.m_MapUnit.Put(id, std::move(unit), &stored);
        return stored;
    }
    CGameShip* AddShip(const std::string& id, const std::string& fleet, int crew, int attack = 0) {
        auto ship = std::make_unique<CGameShip>();
        ship->m_strId = id;
        ship->m_strFleetId = fleet;
        ship->m_nCrew = static_cast<std::uint16_t>(crew);
        ship->m_nAttack = static_cast<std::int16_t>(attack);
        CGameShip* stored = nullptr;
        model.m_MapShip.Put(id, std::move(ship), &stored);
        return stored;
    }
    // State 1 is a known science and state 0 one still to be researched. An empty building,
    // resource or ship type means the science opens nothing of that sort.
    CGameScience* AddScience(const std::string& code, int state, const std::string& building = {},
                             const std::string& resource = {}, const std::string& shipType = {}) {
        auto science = std::make_unique<CGameScience>();
        science->m_strCode = code;
        science->m_nState = static_cast<std::int16_t>(state);
        science->m_strNewBuildingType = building;
        science->m_strNewResource = resource;
        science->m_strNewShipType = shipType;
        CGameScience* stored = nullptr;
        model.m_MapScience.Put(code, std::move(science), &stored);
        return stored;
    }
    CGameResource* AddResource(const std::string& code) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        CGameResource* stored = nullptr;
        model.m_MapResource.Put(code, std::move(resource), &stored);
        return stored;
    }
    CGameGovernment* AddGovernment(const std::string& id) {
        auto government = std::make_unique<CGameGovernment>();
        government->m_strId = id;
        CGameGovernment* stored = nullptr;
        model.m_MapGovernment.Put(id, std::move(government), &stored);
        return stored;
    }

    // Members are built in this order and destroyed in reverse, so the registry exists before the
    // model and outlives it.
    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    // These three point into the model's surface type map, which owns the objects. They stay
    // usable only while the entries remain there.
    CGameSurfaceType* plain;
    CGameSurfaceType* sea;
    CGameSurfaceType* coast;
};

// ---- Terrain and moves

struct CostCase {
    const char* name;
    Terrain terrain;
    const char* cityId;        // "" for none
    const char* buildingType;  // "" for none
    bool finished;
    int level;
    // The expected results. For the move costs -1 means the cell cannot be entered that way, and
    // for the build cost it means that no cost can be given.
    int ground, sea, build;
};

// Build cost is the type's cost times the terrain's defence: 7 * 2 = 14 on plain, 7 * 1 = 7 at
// sea. A city brings the ground cost down to 1, and a finished road or bridge brings it to its
// level, so a level 3 road turns 5 into 3. Ruins, unfinished roads and irrigation change nothing,
// and neither cities nor bridges alter the sea cost.
TEST_F(RulesTest, MoveAndBuildCostsOfACell) {
    const CostCase cases[] = {
        {"plain terrain", Terrain::Plain, "", "", false, 0, 5, -1, 14},
        {"sea", Terrain::Sea, "", "", false, 0, -1, 4, 7},
        {"owned city", Terrain::Plain, "abc1", "", false, 0, 1, -1, 14},
        {"foreign city", Terrain::Sea, "xyz1", "", false, 0, 1, 4, 7},
        {"ruin", Terrain::Plain, "***1", "", false, 0, 5, -1, 14},
        {"finished road", Terrain::Plain, "", "rd001", true, 3, 3, -1, 14},
        {"finished bridge", Terrain::Sea, "", "bd001", true, 2, 2, 4, 7},
        {"unfinished road", Terrain::Plain, "", "rd001", false, 3, 5, -1, 14},
        {"finished irrigation", Terrain::Plain, "", "hd001", true, 1, 5, -1, 14},
        {"road and city", Terrain::Plain, "abc1", "rd001", true, 3, 1, -1, 14},
        {"unseen cell", Terrain::Unseen, "", "", false, 0, 12, 10, -1},
        {"seen cell of unknown terrain", Terrain::Unknown, "", "", false, 0, 12, 10, -1},
    };
    CGameBuildingType type;
    type.m_strCode = "ff001";
    type.m_nCostOfBuild = 7;

    // Each case gets its own column in row 2, so the objects of one case never share a cell with
    // those of another.
    int x = 0;
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int y = 2;
        SetTerrain(x, y, c.terrain);
        // The column is added to the id because the collection is keyed by id: "abc1" in column 2
        // becomes "abc12". The owner prefix stays in front, so the city keeps its owner.
        if (*c.cityId) AddCity(std::string(c.cityId) + std::to_string(x), x, y);
        if (*c.buildingType)
            AddMapBuilding("b" + std::to_string(x), c.buildingType, c.finished, x, y, c.level);

        EXPECT_EQ(model.GetGroundMoveCost(x, y), c.ground);
        EXPECT_EQ(model.GetSeaMoveCost(x, y), c.sea);
        EXPECT_EQ(model.GetBuildCost(x, y, &type), c.build);
        ++x;
    }
    // Cell (0, 2) is the seen plain cell of the first case, so the -1 here comes from the missing
    // building type and not from the terrain.
    EXPECT_EQ(model.GetBuildCost(0, 2, nullptr), -1);
}

// The cells within two steps (any of the eight directions) of a cell,
// found by walking the steps, not by the rings.
std::set<std::pair<int, int>> CellsWithinTwoSteps(short x, short y) {
    // A set, because many two-step walks end on the same cell: 8 first steps and 64 second steps
    // leave only 24 distinct cells besides the start.
    std::set<std::pair<int, int>> cells;
    for (char first : std::string(kDirectionOrder)) {
        short x1 = x, y1 = y;
        MoveToDirection(&x1, &y1, first);
        cells.insert({x1, y1});
        for (char second : std::string(kDirectionOrder)) {
            short x2 = x1, y2 = y1;
            MoveToDirection(&x2, &y2, second);
            cells.insert({x2, y2});
        }
    }
    // Stepping out and straight back lands on the start, so it has to be removed after the loops
    // have finished.
    cells.erase({x, y});
    return cells;
}

// Tries a foreign city on each of the other 399 cells in turn and compares the verdict with the
// walked set. The two assertions before the loop guard the test itself: the set must hold 24
// cells, and the site must be right while no city stands near it.
TEST_F(RulesTest, ACityWithinTwoStepsMakesTheSiteWrongAcrossTheWrap) {
    SeeAll(plain);
    const int cx = 0, cy = 1;  // next to both wraps
    const auto near = CellsWithinTwoSteps(cx, cy);
    ASSERT_EQ(near.size(), 24u);
    ASSERT_EQ(model.CheckCityPoint(cx, cy), CGameModel::kCityPointRight);

    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            if (x == cx && y == cy) continue;
            SCOPED_TRACE(testing::Message() << "city at " << x << "," << y);
            CGameCity* city = AddCity("xyz" + std::to_string(x * 20 + y), x, y);
            EXPECT_EQ(model.CheckCityPoint(cx, cy),
                      near.count({x, y}) ? CGameModel::kCityPointWrong : CGameModel::kCityPointRight);
            // Only the cell lets go of the city; the collection keeps it. The next position can
            // still expect a right site, which shows that the verdict depends on what the cells
            // hold.
            model.m_GameMap.DeleteObject(x, y, city);
        }
    }
}

struct SiteCase {
    const char* name;
    int x, y;  // the cell changed; the site is (0, 1)
    // NotVisible keeps the terrain known but not seen this turn, UnknownTerrain is a seen cell
    // with a null surface, and Unseen has nothing known at all. Near the site all three make it
    // risky; on the site itself they make it wrong.
    enum Change { Unseen, NotVisible, UnknownTerrain, Sea, OwnCity, Ruin } change;
    int expected;
};

// Distance is counted in steps, not rows: row 17 lies four rows above row 1 across the wrap (1 - 4
// + 20 = 17) and is still only two steps away. To the left, column 18 is 0 - 2 + 20. An impassable
// neighbour does no harm, but the site itself must be passable, and a ruin, owner "***", does not
// count as a city.
TEST_F(RulesTest, SiteVerdictsForUnseenCellsRuinsAndTheSiteItself) {
    const SiteCase cases[] = {
        {"unseen at distance 2, across the top", 0, 17, SiteCase::Unseen, CGameModel::kCityPointRisky},
        {"unseen at distance 2, across the left", 18, 1, SiteCase::Unseen, CGameModel::kCityPointRisky},
        {"not seen this turn at distance 1", 1, 1, SiteCase::NotVisible, CGameModel::kCityPointRisky},
        {"unknown terrain at distance 1", 0, 0, SiteCase::UnknownTerrain, CGameModel::kCityPointRisky},
        {"unseen at distance 3", 3, 1, SiteCase::Unseen, CGameModel::kCityPointRight},
        {"impassable neighbour", 19, 1, SiteCase::Sea, CGameModel::kCityPointRight},
        {"ruin at distance 1", 19, 1, SiteCase::Ruin, CGameModel::kCityPointRight},
        {"ruin on the site", 0, 1, SiteCase::Ruin, CGameModel::kCityPointRight},
        {"own city on the site", 0, 1, SiteCase::OwnCity, CGameModel::kCityPointWrong},
        {"site unseen", 0, 1, SiteCase::Unseen, CGameModel::kCityPointWrong},
        {"site not seen this turn", 0, 1, SiteCase::NotVisible, CGameModel::kCityPointWrong},
        {"site of unknown terrain", 0, 1, SiteCase::UnknownTerrain, CGameModel::kCityPointWrong},
        {"site impassable", 0, 1, SiteCase::Sea, CGameModel::kCityPointWrong},
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeing the whole map again undoes the terrain or visibility change of the case before,
        // so each case differs from a plain map by one cell.
        SeeAll(plain);
        CGameCity* city = nullptr;
        switch (c.change) {
            case SiteCase::Unseen:
                Unsee(c.x, c.y);
                break;
            case SiteCase::NotVisible:
                See(c.x, c.y, plain, false);
                break;
            case SiteCase::UnknownTerrain:
                See(c.x, c.y, nullptr);
                break;
            case SiteCase::Sea:
                See(c.x, c.y, sea);
                break;
            case SiteCase::OwnCity:
                city = AddCity("abc1", c.x, c.y);
                break;
            case SiteCase::Ruin:
                city = AddCity("***1", c.x, c.y);
                break;
        }
        EXPECT_EQ(model.CheckCityPoint(0, 1), c.expected);
        // The city must leave its cell before the next case, as SeeAll resets only what is known
        // about the terrain. Two of the cases also use the same ruin id.
        if (city) model.m_GameMap.DeleteObject(c.x, c.y, city);
    }
}

// The city is in the inner ring and the unseen cell in the outer one, so a search going outward
// meets the city first and then the doubtful cell. Wrong has to stand and not be softened to risky
// by the later find.
TEST_F(RulesTest, ACityOutweighsAnUnseenCellWhicheverRingComesFirst) {
    SeeAll(plain);
    Unsee(0, 17);           // distance 2
    AddCity("xyz1", 1, 1);  // distance 1
    EXPECT_EQ(model.CheckCityPoint(0, 1), CGameModel::kCityPointWrong);
}

struct BuildOnPointCase {
    const char* name;
    Terrain terrain;
    const char* buildingOnCell;  // "" none
    bool buildingFinished;
    const char* mineral;                                // "" none
    // The sciences are added in this order with the codes sn001, sn002 and so on. State 1 means
    // that the building type is known.
    std::vector<std::pair<const char*, int>> sciences;  // new building type, state
    bool expected;
};

// An unfinished building may be continued with no science at all, while otherwise some known
// science must open a type that fits the cell. A road needs a ground cost, so it fails at sea; of
// the three terrains a bridge passes only on the coast, which has both a ground and a sea cost. In
// the last case the road is refused at sea but the search goes on and finds the farm.
TEST_F(RulesTest, WhereABuildingMayBeStartedOnTheMap) {
    AddResource("xi001");  // iron: minable
    AddResource("xp001");  // fish: not minable
    const BuildOnPointCase cases[] = {
        {"unfinished building, nothing known", Terrain::Plain, "rd001", false, "", {}, true},
        {"finished building, nothing known", Terrain::Plain, "rd001", true, "", {}, false},
        {"nothing known", Terrain::Plain, "", false, "", {}, false},
        {"known farm", Terrain::Plain, "", false, "", {{"hd001", 1}}, true},
        {"farm not yet known", Terrain::Plain, "", false, "", {{"hd001", 0}}, false},
        {"known harbour letter t", Terrain::Sea, "", false, "", {{"td001", 1}}, true},
        {"known letter y", Terrain::Sea, "", false, "", {{"yd001", 1}}, true},
        {"known city type", Terrain::Plain, "", false, "", {{"fd001", 1}}, false},
        {"mine on a minable deposit", Terrain::Plain, "", false, "xi001", {{"gd001", 1}}, true},
        {"mine on food", Terrain::Plain, "", false, "xp001", {{"gd001", 1}}, false},
        {"mine without a deposit", Terrain::Plain, "", false, "", {{"gd001", 1}}, false},
        {"road on land", Terrain::Plain, "", false, "", {{"rd001", 1}}, true},
        {"road at sea", Terrain::Sea, "", false, "", {{"rd001", 1}}, false},
        {"bridge on the coast", Terrain::Coast, "", false, "", {{"bd001", 1}}, true},
        {"bridge at sea", Terrain::Sea, "", false, "", {{"bd001", 1}}, false},
        {"bridge on land", Terrain::Plain, "", false, "", {{"bd001", 1}}, false},
        {"a later science passes", Terrain::Sea, "", false, "", {{"rd001", 1}, {"hd001", 1}}, true},
    };
    for (const BuildOnPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is sized anew and the sciences are cleared for each case, so that neither a
        // building nor a science from the case before can decide this one. The point must be
        // fetched after this, not before.
        model.m_GameMap.SetMapSize(20, 20);
        model.m_MapScience.RemoveAll();
        CGameMapPoint* point = SetTerrain(4, 4, c.terrain);
        // The point is used without a null check, so a case that names a mineral must have a seen
        // terrain.
        if (*c.mineral) point->m_pMineral = std::make_unique<CGameMineral>(c.mineral, 10);
        if (*c.buildingOnCell) AddMapBuilding("b1", c.buildingOnCell, c.buildingFinished, 4, 4);
        int n = 0;
        for (auto [type, state] : c.sciences) AddScience("sn00" + std::to_string(++n), state, type);
        EXPECT_EQ(model.CanBuildOnPoint(4, 4), c.expected);
    }
    EXPECT_TRUE(messages.Empty());
}

// The foreign fleet and the player's own army stay on the cell throughout, so the final true
// result shows the player's fleet being picked out from among them. A cell without routes gives a
// null list, not an empty one, even when a building stands there.
TEST_F(RulesTest, FleetsAndRoutesOnACell) {
    AddFleet("xyzf1", 3, 3);
    EXPECT_FALSE(model.IsMyFleetOnPoint(3, 3));
    AddArmy("abcg1", 3, 3);
    EXPECT_FALSE(model.IsMyFleetOnPoint(3, 3));
    AddFleet("abcf1", 3, 3);
    EXPECT_TRUE(model.IsMyFleetOnPoint(3, 3));

    EXPECT_EQ(model.CreateListRoutesOnPoint(5, 5), nullptr);
    CGameRoute first, second;
    AddMapBuilding("b1", "rd001", true, 5, 5);
    EXPECT_EQ(model.CreateListRoutesOnPoint(5, 5), nullptr);
    model.m_GameMap.AddObject(5, 5, &first);
    model.m_GameMap.AddObject(5, 5, &second);
    auto routes = model.CreateListRoutesOnPoint(5, 5);
    ASSERT_NE(routes, nullptr);
    ASSERT_EQ(routes->GetCount(), 2u);
    EXPECT_EQ(routes->GetHead(), &second);  // list order: the latest hung in first
    // Both routes are locals of this test and die before the fixture's model does, so they must be
    // taken off the cell or the map would keep pointers to dead objects.
    model.m_GameMap.DeleteObject(5, 5, &first);
    model.m_GameMap.DeleteObject(5, 5, &second);
}

// ---- Groups

TEST_F(RulesTest, PeopleCargoAndCrewOfGroups) {
    // The kind of unit comes from the id letter: u and n count as people, c as cargo. For abcg1
    // that gives 30 + 5 = 35 people and 200 cargo, and the return value counts all three units.
    AddUnit("abcu1", "abcg1", 30);
    AddUnit("abcn2", "abcg1", 5);
    AddUnit("abcc3", "abcg1", 200);
    AddUnit("abcu4", "abcg2", 7);
    AddUnit("abcu5", "abcs1", 9);  // aboard the ship abcs1

    int people = -1, cargo = -1;
    EXPECT_EQ(model.GetArmyPeopleAndCargo("abcg1", people, cargo), 3);
    EXPECT_EQ(people, 35);
    EXPECT_EQ(cargo, 200);
    EXPECT_EQ(model.GetArmyPeople("abcg1", people), 3);
    EXPECT_EQ(people, 35);
    // Both are set to -1 again so that the zeros below prove that the call writes its outputs even
    // when it finds nothing. A ship id is not an army here, so the 9 people aboard abcs1 are left
    // out.
    people = cargo = -1;
    EXPECT_EQ(model.GetArmyPeopleAndCargo("abcs1", people, cargo), 0);
    EXPECT_EQ(people, 0);
    EXPECT_EQ(cargo, 0);

    AddShip("abcs1", "abcf1", 20);
    AddShip("abcs2", "abcf1", 15);
    AddShip("abcs3", "abcf2", 40);
    int crew = -1;
    // The return value is the number of ships and the output is their summed crew, 20 + 15 = 35. A
    // fleet without ships gives 0 for both. A fleet can be broken up only when it has more than
    // one ship, which abcf2 has not.
    EXPECT_EQ(model.GetFleetCrew("abcf1", crew), 2);
    EXPECT_EQ(crew, 35);
    EXPECT_EQ(model.GetFleetCrew("abcf9", crew), 0);
    EXPECT_EQ(crew, 0);
    EXPECT_TRUE(model.IsFleetBreakable("abcf1"));
    EXPECT_FALSE(model.IsFleetBreakable("abcf2"));
}

// An army can be trained if a unit has an attack value, and the spy group passes without one.
// Breaking up needs at least two units that are not spies: abcg1 has a soldier and a caravan,
// while abcn3 has three units but only abcu4 is not a spy.
TEST_F(RulesTest, TrainingAndBreakingUpGroups) {
    CGameArmy* unarmed = AddArmy("abcg1", 1, 1);
    AddUnit("abcu1", "abcg1", 10);
    AddUnit("abcc2", "abcg1", 10);
    EXPECT_FALSE(model.IsArmyTrainable(unarmed));
    EXPECT_TRUE(model.IsArmyBreakable("abcg1"));  // a caravan is no spy

    CGameArmy* spies = AddArmy("abcn3", 1, 1);
    AddUnit("abcn3", "abcn3", 1);
    AddUnit("abcu4", "abcn3", 10);
    AddUnit("abcn5", "abcn3", 1);
    EXPECT_TRUE(model.IsArmyTrainable(spies));
    EXPECT_FALSE(model.IsArmyBreakable("abcn3"));  // one unit besides the spies

    CGameArmy* armed = AddArmy("abcg6", 1, 1);
    AddUnit("abcu6", "abcg6", 10, 3);
    EXPECT_TRUE(model.IsArmyTrainable(armed));

    CGameFleet* fleet = AddFleet("abcf1", 2, 2);
    AddShip("abcs1", "abcf1", 10);
    EXPECT_FALSE(model.IsFleetTrainable(fleet));
    // One armed ship is enough to make the whole fleet trainable; abcs1 still has an attack of 0.
    AddShip("abcs2", "abcf1", 10, 1);
    EXPECT_TRUE(model.IsFleetTrainable(fleet));
}

// The caravan is returned only when the army holds exactly that one unit. No units, two caravans
// or a lone soldier all give null, so callers must expect a null result.
TEST_F(RulesTest, ASingleCaravanIsTheArmysOnlyUnit) {
    CGameArmy* army = AddArmy("abcg1", 1, 1);
    EXPECT_EQ(model.GetSingleCaravan(army), nullptr);
    CGameUnit* caravan = AddUnit("abcc1", "abcg1", 50);
    EXPECT_EQ(model.GetSingleCaravan(army), caravan);
    AddUnit("abcc2", "abcg1", 50);
    EXPECT_EQ(model.GetSingleCaravan(army), nullptr);

    CGameArmy* soldiers = AddArmy("abcg2", 1, 1);
    AddUnit("abcu3", "abcg2", 50);
    EXPECT_EQ(model.GetSingleCaravan(soldiers), nullptr);
}

// The first four additions each break one condition: a spy group, a foreign owner, a fleet and a
// neighbouring cell. With none left to join, the list is null and not empty. The rule is not
// symmetric, since abcg1 does not find the spy group but the spy group finds abcg1.
TEST_F(RulesTest, OtherGroupsOfTheSameKindAndOwnerOnTheCell) {
    CGameArmy* army = AddArmy("abcg1", 4, 4);
    AddArmy("abcn2", 4, 4);   // spy group: never joined
    AddArmy("xyzg3", 4, 4);   // another owner
    AddFleet("abcf4", 4, 4);  // another kind
    AddArmy("abcg5", 5, 4);   // another cell
    EXPECT_FALSE(model.HasOtherGroupOnPoint(army));
    EXPECT_EQ(model.CreateListOtherGroups(army), nullptr);

    CGameArmy* second = AddArmy("abcg6", 4, 4);
    CGameArmy* third = AddArmy("abcg7", 4, 4);
    EXPECT_TRUE(model.HasOtherGroupOnPoint(army));
    auto others = model.CreateListOtherGroups(army);
    ASSERT_NE(others, nullptr);
    // The list leaves out the army that was asked about and runs from the latest added to the
    // earliest, like the cell's own object list.
    EXPECT_EQ(std::vector<CGameObject*>(others->begin(), others->end()),
              (std::vector<CGameObject*>{third, second}));

    CGameFleet* fleet = model.GetFleet("abcf4");
    EXPECT_FALSE(model.HasOtherGroupOnPoint(fleet));
    AddFleet("abcf8", 4, 4);
    EXPECT_TRUE(model.HasOtherGroupOnPoint(fleet));
    // A spy group finds the ordinary armies of its owner.
    EXPECT_TRUE(model.HasOtherGroupOnPoint(model.GetArmy("abcn2")));
}

// Both armies carry the coordinates (2, 3) and both are in the collection, so only being held by
// the cell can tell them apart.
TEST_F(RulesTest, AnArmyIsOnTheMapWhileItsCellHoldsIt) {
    CGameArmy* shown = AddArmy("abcg1", 2, 3);
    CGameArmy* defender = AddArmy("abcg2", 2, 3, false);
    EXPECT_TRUE(model.IsArmyOnMap(shown));
    EXPECT_FALSE(model.IsArmyOnMap(defender));
}

TEST_F(RulesTest, CaravansUnloadOnlyOnTheCityCellAndWithMoneyOfThisCityOrTheGovernment) {
    CGameCity* city = AddCity("abc1", 6, 6);
    AddCity("abc2", 8, 8);
    CGameArmy* army = AddArmy("abcg1", 6, 6);
    CGameUnit* money = AddUnit("abcc1", "abcg1", 100);
    money->m_strArmorCode = kResourceMoney;
    money->m_strSupportCityId = "abc";  // the treasury's
    CGameUnit* goods = AddUnit("abcc2", "abcg1", 100);
    goods->m_strArmorCode = "xi001";
    // The goods belong to abc2 in all the checks, so the changing results come from the money
    // alone: support by "abc" or "abc1" lets the army unload in abc1, support by "abc2" does not.
    goods->m_strSupportCityId = "abc2";
    EXPECT_TRUE(model.CanUnloadCaravans(army, city));

    money->m_strSupportCityId = "abc1";
    EXPECT_TRUE(model.CanUnloadCaravans(army, city));
    money->m_strSupportCityId = "abc2";
    EXPECT_FALSE(model.CanUnloadCaravans(army, city));

    money->m_strSupportCityId = "abc1";
    CGameArmy* away = AddArmy("abcg2", 6, 7);
    EXPECT_FALSE(model.CanUnloadCaravans(away, city));
}

TEST_F(RulesTest, RouteFromACellToACity) {
    // The city is kept off the map, so its position has to come from the city object and not from
    // a search of the cells.
    AddCity("abc1", 7, 9, false);
    auto add = [&](std::uint16_t number, int sx, int sy, int fx, int fy) {
        auto route = std::make_unique<CGameRoute>();
        route->m_nNumber = number;
        route->m_nStartX = static_cast<std::uint16_t>(sx);
        route->m_nStartY = static_cast<std::uint16_t>(sy);
        route->m_nFinishX = static_cast<std::uint16_t>(fx);
        route->m_nFinishY = static_cast<std::uint16_t>(fy);
        CGameRoute* stored = nullptr;
        model.m_MapRoute.Put(number, std::move(route), &stored);
        return stored;
    };
    add(1, 2, 2, 7, 8);  // ends next to the city
    add(2, 2, 3, 7, 9);  // starts elsewhere
    CGameRoute* found = add(3, 2, 2, 7, 9);
    add(4, 2, 2, 7, 9);
    // Routes 3 and 4 both run from (2, 2) to the city at (7, 9), and the one with the lower number
    // is returned. An unknown city and a start cell without a route both give null.
    EXPECT_EQ(model.FindRouteToCity(2, 2, "abc1"), found);
    EXPECT_EQ(model.FindRouteToCity(2, 2, "abc9"), nullptr);
    EXPECT_EQ(model.FindRouteToCity(3, 3, "abc1"), nullptr);
}

// ---- Cities, buildings and sciences

struct CityLimitCase {
    const char* name;
    std::vector<std::string> buildings;  // type codes already in the city
    const char* type;
    bool expected;
};

// Limits go by the first letter of the code. Types r, b, g, h and t never go into a city, and j is
// allowed once whatever its code. Types d and s allow three of a code, with nine d in all; f and q
// allow one of a code, m stops at four, p at six and q at seven. The letters w and i share the
// production limit: with 127 standing the next is refused, with 126 it passes.
TEST_F(RulesTest, PerCityLimitsOfABuildingType) {
    auto repeat = [](const std::string& code, int n) { return std::vector<std::string>(n, code); };
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const CityLimitCase cases[] = {
        {"road", {}, "rd001", false},
        {"bridge", {}, "bd001", false},
        {"mine", {}, "gd001", false},
        {"farm", {}, "hd001", false},
        {"letter t", {}, "td001", false},
        {"first palace", {}, "jd001", true},
        {"second palace of another code", {"jd001"}, "jd002", false},
        {"third 'd' of a new code", repeat("dd001", 2), "dd002", true},
        {"third 'd' of the same code", repeat("dd001", 2), "dd001", true},
        {"fourth 'd' of the same code", repeat("dd001", 3), "dd001", false},
        {"tenth 'd'", join({repeat("dd001", 3), repeat("dd002", 3), repeat("dd003", 3)}), "dd004", false},
        {"ninth 'd'", join({repeat("dd001", 3), repeat("dd002", 3), repeat("dd003", 2)}), "dd004", true},
        {"fourth 's' of the same code", repeat("sn001", 3), "sn001", false},
        {"second 'f' of the same code", {"fd001"}, "fd001", false},
        {"second 'f' of another code", {"fd001"}, "fd002", true},
        {"fifth 'm'", {"md001", "md002", "md003", "md004"}, "md005", false},
        {"'n' beside four 'f'", {"fd001", "fd002", "fd003", "fd004"}, "nd001", true},
        {"sixth 'p' of the same code", repeat("pd001", 5), "pd001", true},
        {"seventh 'p'", repeat("pd001", 6), "pd002", false},
        {"second 'q' of the same code", {"qd001"}, "qd001", false},
        {"seventh 'q'", {"qd1", "qd2", "qd3", "qd4", "qd5", "qd6"}, "qd7", true},
        {"eighth 'q'", {"qd1", "qd2", "qd3", "qd4", "qd5", "qd6", "qd7"}, "qd8", false},
        {"third of another letter", repeat("id001", 2), "id001", true},
        {"fourth of another letter", repeat("id001", 3), "id001", false},
        {"128th production building", repeat("wd001", 127), "id001", false},
        {"127th production building", repeat("wd001", 126), "id001", true},
        {"production limit ignores other letters",
         join({repeat("wd001", 126), repeat("dd001", 3), repeat("fd001", 1)}), "id001", true},
    };
    CGameCity* city = AddCity("abc1", 3, 3);
    for (const CityLimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The one city serves all the cases, so the buildings of the case before must go. They are
        // added straight to the collection without the check, which is why 127 of one code can
        // stand there although the limit for a code is three.
        model.m_MapBuilding.RemoveAll();
        int n = 0;
        for (const std::string& code : c.buildings)
            AddBuilding("abcb" + std::to_string(++n), code, true, "abc1");
        CGameBuildingType type;
        type.m_strCode = c.type;
        EXPECT_EQ(model.CanBuildInCity(&type, city), c.expected);
    }
}

// The finished palace in abc2 does not count against abc1, but the unfinished one in abc1 does.
// Otherwise a second palace could be started while the first was still being built.
TEST_F(RulesTest, CityLimitsCountUnfinishedBuildingsOfThisCityOnly) {
    CGameCity* city = AddCity("abc1", 3, 3);
    CGameBuildingType palace;
    palace.m_strCode = "jd001";
    AddBuilding("abcb1", "jd001", true, "abc2");
    EXPECT_TRUE(model.CanBuildInCity(&palace, city));
    AddBuilding("abcb2", "jd001", false, "abc1");
    EXPECT_FALSE(model.CanBuildInCity(&palace, city));
}

// The foreign city and the one not yet established leave the player with a single city, and one is
// not several. The first city keeps the default of m_bEstablished, so that default has to count as
// established.
TEST_F(RulesTest, SeveralCitiesCountOnlyThePlayersEstablishedOnes) {
    AddCity("abc1", 1, 1);
    AddCity("xyz2", 2, 2);
    CGameCity* founded = AddCity("abc3", 3, 3);
    founded->m_bEstablished = 0;
    EXPECT_FALSE(model.HasSeveralCities());
    founded->m_bEstablished = 1;
    EXPECT_TRUE(model.HasSeveralCities());
}

// Research asks by branch, the second letter of the code, for a science in state 0. Branch n has
// sn001 open although sn002 is known, branch s has only the known ss003, and branch m has no
// science at all. A code that does not exist is not open to research either.
TEST_F(RulesTest, WhatTheSciencesOpen) {
    AddScience("sn001", 0, "fd001", "wd001");
    AddScience("sn002", 1, "fd001", "wd001");  // a later science opening the same
    AddScience("ss003", 1, "", "", "vd001");
    AddScience("se004", 0, "", "xi001");
    EXPECT_FALSE(model.IsBuildingTypeKnown("fd001"));  // the first one that opens it decides
    EXPECT_FALSE(model.IsResourceKnown("wd001"));
    EXPECT_TRUE(model.IsResourceKnown("vd001"));
    EXPECT_FALSE(model.IsBuildingTypeKnown("qd001"));

    EXPECT_TRUE(model.HasScienceToResearch('n'));
    EXPECT_FALSE(model.HasScienceToResearch('s'));
    EXPECT_TRUE(model.HasScienceToResearch('e'));
    EXPECT_FALSE(model.HasScienceToResearch('m'));
    EXPECT_TRUE(model.IsScienceToResearch("sn001"));
    EXPECT_FALSE(model.IsScienceToResearch("sn002"));
    EXPECT_FALSE(model.IsScienceToResearch("sn999"));
}

// The argument is compared with the first two characters of an item, so "w" does not match
// "wd001". The code vd777 is entered as a ship type and not as a resource, so "vd" has no
// production.
TEST_F(RulesTest, ProductionOpenedByAKnownScience) {
    AddResource("wd001");
    AddResource("00shp");
    AddScience("sn001", 1, "", "wd001");
    AddScience("sn002", 0, "", "ad001");
    AddScience("sn003", 1, "", "", "vd777");  // an unknown hull: its department's default
    EXPECT_TRUE(model.HasProduction("wd"));
    EXPECT_FALSE(model.HasProduction("ad"));  // its science is not known
    EXPECT_TRUE(model.HasProduction("00"));
    EXPECT_FALSE(model.HasProduction("vd"));
    EXPECT_FALSE(model.HasProduction("w"));  // two characters are compared
    EXPECT_TRUE(messages.Empty());
}

// The branch items end in 000, one for each of six branches. Only the sa building takes them: the
// sn building refuses even sn000, and sa in turn refuses the single science sn001 and the branch
// letter x, which is not one of the six.
TEST_F(RulesTest, TheAnyBranchResearchBuildingTakesTheBranchItems) {
    CGameBuilding any;
    any.m_strType = "sa001";
    CGameBuilding natural;
    natural.m_strType = "sn001";
    for (const char* item : {"sn000", "ss000", "se000", "si000", "sm000", "sv000"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(CGameModel::IsScienceType(&any, item));
        EXPECT_FALSE(CGameModel::IsScienceType(&natural, item));
    }
    EXPECT_FALSE(CGameModel::IsScienceType(&any, "sn001"));
    EXPECT_FALSE(CGameModel::IsScienceType(&any, "sx000"));
}

TEST_F(RulesTest, ARouteIsUsedByATradeOrCargoRoute) {
    CGameRoute route;
    route.m_nNumber = 7;
    EXPECT_FALSE(model.IsRouteUsed(&route));

    auto trade = std::make_unique<CGameTradeRoute>();
    // Only the second of the two numbers matches route 7, so a check that looked at the first
    // alone would miss the use.
    trade->m_nRouteNumberA = 3;
    trade->m_nRouteNumberB = 7;
    model.m_MapTradeRoute.Put("abct1", std::move(trade));
    EXPECT_TRUE(model.IsRouteUsed(&route));

    // The trade route has to go first, or it would still answer for route 7 and hide whether cargo
    // routes are looked at.
    model.m_MapTradeRoute.RemoveAll();
    auto cargo = std::make_unique<CGameCargoRoute>();
    cargo->m_nRouteNumber = 7;
    model.m_MapCargoRoute.Put("abcr1", std::move(cargo));
    EXPECT_TRUE(model.IsRouteUsed(&route));
    route.m_nNumber = 8;
    EXPECT_FALSE(model.IsRouteUsed(&route));
}

// ---- Governments

struct PopulationCase {
    std::int32_t population, inUnits;
    int people;
    bool expected;
};

// The people already in units plus the new ones may be at most half the population. With 100 and
// 40, ten more give exactly 50 and pass, eleven give 51 and fail. An odd 101 still allows only 50.
// A negative number releases people: 60 - 10 = 50 passes, 60 - 9 = 51 does not.
TEST_F(RulesTest, PopulationLimitIsHalfTheNation) {
    const PopulationCase cases[] = {
        {100, 40, 10, true},  {100, 40, 11, false}, {101, 40, 10, true},
        {101, 40, 11, false}, {100, 60, -10, true}, {100, 60, -9, false},
    };
    CGameGovernment* government = AddGovernment("abc");
    for (const PopulationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.population << " " << c.inUnits << " " << c.people);
        government->m_nPopulation = c.population;
        government->m_nPeopleInUnits = c.inUnits;
        EXPECT_EQ(model.CheckPopulationLimit("abc", c.people), c.expected);
    }
    // A government that does not exist fails the check, even when no people are asked for.
    EXPECT_FALSE(model.CheckPopulationLimit("zzz", 0));
}

// The player's own address is found through the registry's player id, so it follows a change of
// that id. A relation to an unknown government reads as "3", and setting the diplomacy for all
// includes the player's own government.
TEST_F(RulesTest, RelationAddressAndDiplomacy) {
    CGameGovernment* own = AddGovernment("abc");
    own->m_strRelation = "1";
    own->m_strEMail = "me@example.org";
    CGameGovernment* other = AddGovernment("xyz");
    other->m_strRelation = "4";
    EXPECT_EQ(model.GetRelation("xyz"), "4");
    EXPECT_EQ(model.GetRelation("qqq"), "3");

    EXPECT_EQ(model.GetMyEMail(), "me@example.org");
    model.SetMyEMail("new@example.org");
    EXPECT_EQ(own->m_strEMail, "new@example.org");
    EXPECT_EQ(other->m_strEMail, "");

    model.SetDiplomacyToAll("2");
    EXPECT_EQ(own->m_strDiplomacyStatus, "2");
    EXPECT_EQ(other->m_strDiplomacyStatus, "2");

    // From here the player id matches no government: reading gives an empty address, and writing
    // must not fall back on the earlier one.
    registry->m_strIDPlayer = "new";
    EXPECT_EQ(model.GetMyEMail(), "");
    model.SetMyEMail("x@example.org");  // no government: nothing stored
    EXPECT_EQ(own->m_strEMail, "new@example.org");
}

// ---- Order fields

TEST(OrderFieldChecks, TimeStamps) {
    for (auto [time, expected] :
         std::vector<std::pair<int, bool>>{{-1, false}, {0, true}, {20, true}, {21, false}}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(CGameModel::IsValidTime(time), expected);
    }
}

struct TextCheckCase {
    const char* text;
    bool expected;
};

// Missions run from a to s and battle orders from a to c, in lower case. The character "`" comes
// just before a in ASCII and t just after s, so they test the two edges. The texts "b9" and "sa"
// begin with a valid letter but are too long, so looking at the first character alone would not
// do.
TEST(OrderFieldChecks, MissionsAndBattleOrdersAreOneLetter) {
    const TextCheckCase missions[] = {{"a", true}, {"d", true},   {"j", true},   {"s", true},  {"t", false},
                                      {"", false}, {"b9", false}, {"sa", false}, {"`", false}, {"A", false}};
    for (const TextCheckCase& c : missions) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CGameModel::IsValidArmyOrder(c.text), c.expected);
    }
    const TextCheckCase battleOrders[] = {{"a", true}, {"c", true},   {"d", false},
                                          {"", false}, {"b9", false}, {"B", false}};
    for (const TextCheckCase& c : battleOrders) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CGameModel::IsValidBattleOrder(c.text), c.expected);
    }
}

// A science id only has to begin with a small s, so "s" alone passes. Two types are the same when
// their first two characters agree, as with sa001 and sa999. Shorter codes compare as they are, so
// "s" equals "s" but not "sa".
TEST(OrderFieldChecks, ScienceIdsAndSameTypes) {
    const TextCheckCase ids[] = {{"s", true}, {"sn001", true}, {"", false}, {"x", false}, {"Sn001", false}};
    for (const TextCheckCase& c : ids) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CGameModel::IsScienceId(c.text), c.expected);
    }
    EXPECT_TRUE(CGameModel::IsSameType("sa001", "sa999"));
    EXPECT_TRUE(CGameModel::IsSameType("s", "s"));
    EXPECT_FALSE(CGameModel::IsSameType("sa001", "sb001"));
    EXPECT_FALSE(CGameModel::IsSameType("s", "sa"));
}

}  // namespace
