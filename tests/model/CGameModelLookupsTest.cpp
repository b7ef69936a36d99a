/*
 * Checks how the model finds things and how it chooses what a group looks like on the map: cities,
 * buildings and routes on a cell, the player's capital and first city, types and resources by
 * code, path marks, and the picture rows of armies and fleets. The tests fill the model's
 * collections directly through the fixture, call one lookup or one picture method, and compare the
 * pointer or the number that comes back. The order in which objects were hung on a cell or put
 * into a collection is part of several expected results. A lookup that finds nothing answers null,
 * and a message to the player is expected for just one of them, a resource of an unknown
 * department.
 */
#include <string>
#include <vector>

#include "CMapGroupFixture.h"
#include "model/CGameModel.h"

namespace {

using CGameModelLookupsTest = CMapGroupFixture;

// A ruin, a city, two buildings and a route share one cell, so each lookup has to pick its own
// kind out of a mixed list.
TEST_F(CGameModelLookupsTest, CityAndBuildingLookupsOnACell) {
    CGameCity* ruin = AddCity("***1", 4, 4);
    CGameCity* city = AddCity("abc1", 4, 4);
    CGameBuilding* road = AddBuilding("abc5", "r01", 4, 4, false);
    CGameBuilding* mine = AddBuilding("abc6", "y02", 4, 4, true);
    auto route = std::make_unique<CGameRoute>();
    // The cell gets only the address; the test keeps the ownership of the route.
    model.AddObject(4, 4, route.get());

    // The ruin was hung on the cell first and its id starts with ***, the mark of a city without
    // owner. The two city lookups must part them by owner and not by order.
    EXPECT_EQ(model.GetMapCity(4, 4), city);
    EXPECT_EQ(model.GetMapCityWithoutOwner(4, 4), ruin);
    EXPECT_EQ(model.GetMapBuilding(4, 4), mine);  // the most recently hung first
    EXPECT_EQ(model.GetMapBuildingByType(4, 4, "r01"), road);
    EXPECT_EQ(model.GetMapBuildingById(4, 4, "abc5"), road);
    EXPECT_EQ(model.GetMapBuildingById(4, 4, "abc9"), nullptr);
    EXPECT_EQ(model.GetMapBuildingY(4, 4), mine);
    EXPECT_EQ(model.GetMapRoute(4, 4), route.get());
    // Every lookup answers null on a cell without objects and outside the map.
    for (auto [x, y] : {std::pair{5, 5}, std::pair{130, 0}, std::pair{-1, 3}}) {
        EXPECT_EQ(model.GetMapCity(x, y), nullptr);
        EXPECT_EQ(model.GetMapCityWithoutOwner(x, y), nullptr);
        EXPECT_EQ(model.GetMapCityOrRoad(x, y), nullptr);
        EXPECT_EQ(model.GetMapBuilding(x, y), nullptr);
        EXPECT_EQ(model.GetMapBuildingByType(x, y, "r01"), nullptr);
        EXPECT_EQ(model.GetMapBuildingById(x, y, "abc5"), nullptr);
        EXPECT_EQ(model.GetMapBuildingY(x, y), nullptr);
        EXPECT_EQ(model.GetMapRoute(x, y), nullptr);
    }
}

TEST_F(CGameModelLookupsTest, CityOrRoadFindsCitiesOfAnyOwnerAndFinishedRoadsAndBridges) {
    const struct {
        const char* type;
        bool finished, found;
    } cases[] = {
        {"r01", true, true},  {"b01", true, true}, {"r01", false, false},
        {"y01", true, false}, {"", true, false},
    };
    for (const auto& c : cases) {
        // The list of the cell is dropped before each case, as the building of the case before
        // would otherwise still hang there and could be found instead.
        model.m_GameMap.GetCell(7, 7)->m_pListObject.reset();
        CGameBuilding* building = AddBuilding("abc1", c.type, 7, 7, c.finished);
        // Finished buildings with the types r01 and b01 count; the same r01 unfinished, a y01 and
        // a building without a type don't.
        EXPECT_EQ(model.GetMapCityOrRoad(7, 7), c.found ? building : nullptr) << c.type << c.finished;
    }
    CGameCity* ruin = AddCity("***1", 8, 8);
    EXPECT_EQ(model.GetMapCityOrRoad(8, 8), ruin);
}

TEST_F(CGameModelLookupsTest, CapitalAndFirstCityOfThePlayer) {
    AddCity("xyz1", 1, 1);
    CGameCity* first = AddCity("abc2", 2, 2);
    CGameCity* capital = AddCity("abc3", 3, 3);
    // City xyz1 was added earlier, but its id starts with another owner than the player's abc, so
    // the first city is abc2.
    EXPECT_EQ(model.GetFirstCity(), first);
    // An empty capital id gives null; there is no fallback to the first city.
    EXPECT_EQ(model.GetCapital(), nullptr);  // no capital named

    model.GetGovernment("abc")->m_strCapitalId = "abc3";
    EXPECT_EQ(model.GetCapital(), capital);
    // The id names a city that doesn't exist, which must end in null as well.
    model.GetGovernment("abc")->m_strCapitalId = "abc9";
    EXPECT_EQ(model.GetCapital(), nullptr);

    // Without its government the player has no capital, while the first city is still found, as
    // that lookup goes by the player's id and the cities alone.
    model.m_MapGovernment.Remove("abc");
    EXPECT_EQ(model.GetCapital(), nullptr);
    EXPECT_EQ(model.GetFirstCity(), first);

    registry->m_strIDPlayer = "qqq";
    EXPECT_EQ(model.GetFirstCity(), nullptr);
}

// An exact code wins, as f01 shows. Otherwise the first letter chooses a general entry: r, b, g, h
// and t lead to 00nct, and the unknown f99 leads to 00ct. An empty code gives null.
TEST_F(CGameModelLookupsTest, TypeLookupsFallBackToTheDepartment) {
    auto addType = [&](const char* code) {
        auto type = std::make_unique<CGameBuildingType>();
        type->m_strCode = code;
        model.m_MapBuildingType.Put(code, std::move(type));
    };
    for (const char* code : {"00ct", "00nct", "f01"}) addType(code);
    const std::pair<const char*, const char*> types[] = {
        {"f01", "f01"},  {"r77", "00nct"}, {"b1", "00nct"}, {"g", "00nct"},
        {"h2", "00nct"}, {"t3", "00nct"},  {"f99", "00ct"}, {"", nullptr},
    };
    for (auto [code, want] : types) {
        EXPECT_EQ(model.GetBuildingType(code), want ? model.m_MapBuildingType.Lookup(want) : nullptr)
            << '"' << code << '"';
    }

    for (const char* code : {"00arm", "00nwp", "00eqp", "00eng", "00shp", "00wpn", "00nct", "00tls"}) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        model.m_MapResource.Put(code, std::move(resource));
    }
    const std::pair<const char*, const char*> resources[] = {
        {"axx", "00arm"}, {"cxx", "00nwp"}, {"exx", "00eqp"}, {"ixx", "00eng"},   {"vxx", "00shp"},
        {"wxx", "00wpn"}, {"xxx", "00nct"}, {"zxx", "00tls"}, {"00arm", "00arm"},
    };
    // Eight made-up codes fall back by their first letter, axx to 00arm for example; the ninth is
    // a general code itself and must come back unchanged.
    for (auto [code, want] : resources) {
        const CGameResource* resource = model.GetResource(code);
        ASSERT_NE(resource, nullptr) << code;
        EXPECT_EQ(resource->m_strCode, want) << code;
    }
    EXPECT_EQ(model.GetResource(""), nullptr);
    // The empty code was answered with null and without a message; only an unknown first letter,
    // as in qxx, is reported.
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(model.GetResource("qxx"), nullptr);
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"Error,CMapResource::GetResource() - unknown department of resource qxx"});
}

TEST_F(CGameModelLookupsTest, PathMarksHangAlongThePathButNotAtItsEnd) {
    // The cell given is the end of the path, and the start is worked out backwards: two steps east
    // that end at 5, 4 start at 3, 4. Each step marks the cell it leaves, so the end stays
    // unmarked. The last argument chooses the mark, A for false and B for true.
    model.SetPathMarks(5, 4, "EE", false);
    EXPECT_EQ(MovingAt(3, 4), std::vector<CGameObject*>{&model.m_PathMarkA});
    EXPECT_EQ(MovingAt(4, 4), std::vector<CGameObject*>{&model.m_PathMarkA});
    EXPECT_TRUE(MovingAt(5, 4).empty());
    model.ResetPathMarks(5, 4, "EE", false);
    // The answer is null and not an empty list: a cell that loses its last moving object has no
    // list any more.
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(3, 4), nullptr);
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(4, 4), nullptr);
}

TEST_F(CGameModelLookupsTest, PathMarksLeaveOtherObjectsAndTheOtherMarkAlone) {
    CGameArmy army;
    model.AddMoveObject(4, 4, &army);
    // From (3, 4) east, back west and east again to (4, 4): a cell the path
    // crosses twice is marked twice.
    model.SetPathMarks(4, 4, "EWE", true);
    model.SetPathMarks(4, 4, "E", false);
    // A newly hung object goes to the front: mark A was set last and stands before both marks B,
    // and on the next cell mark B stands before the army.
    EXPECT_EQ(MovingAt(3, 4),
              (std::vector<CGameObject*>{&model.m_PathMarkA, &model.m_PathMarkB, &model.m_PathMarkB}));
    EXPECT_EQ(MovingAt(4, 4), (std::vector<CGameObject*>{&model.m_PathMarkB, &army}));

    // The reset needs the same end, path and mark as the setting did. It takes off both marks B at
    // 3, 4 and leaves mark A and the army.
    model.ResetPathMarks(4, 4, "EWE", true);
    EXPECT_EQ(MovingAt(3, 4), std::vector<CGameObject*>{&model.m_PathMarkA});
    EXPECT_EQ(MovingAt(4, 4), std::vector<CGameObject*>{&army});
    // A path without steps leaves no cell, so nothing is marked.
    model.SetPathMarks(4, 4, "", true);
    EXPECT_EQ(MovingAt(4, 4), std::vector<CGameObject*>{&army});
}

// One unit of a case: its id, its attack, and the id of the building it works on, empty when there
// is none.
struct UnitSpec {
    const char* id;
    short attack;
    const char* building;
};

// The first unit that is armed or is working on an unfinished building on the army's cell settles
// the row, so order matters: the builder abcu2 before the armed abcu3 gives 144 and no label, an
// armed unit before the builder gives 0. If no unit does so, one unit other than a caravan is
// enough for 108, and only caravans give 36. The spy group gets 252 although its unit names an
// unfinished building here.
TEST_F(CGameModelLookupsTest, ArmyPictureRowFromItsUnitsInCollectionOrder) {
    AddBuilding("abc7", "r01", 2, 2, false);
    AddBuilding("abc8", "r01", 2, 2, true);
    AddBuilding("abc9", "r01", 3, 3, false);  // another cell
    const struct {
        const char* what;
        const char* army;
        std::vector<UnitSpec> units;
        int row;
        const char* label;
    } cases[] = {
        {"no units", "abcg1", {}, 0, "20"},
        {"spy group", "abcn1", {{"abcn2", 0, "abc7"}}, 252, "20"},
        {"armed", "abcg1", {{"abcu1", 0, ""}, {"abcu2", 3, ""}}, 0, "20"},
        {"unarmed", "abcg1", {{"abcu1", 0, ""}}, 108, "20"},
        {"caravans only", "abcg1", {{"abcc1", 0, ""}, {"abcc2", 0, ""}}, 36, "20"},
        {"caravan then unit", "abcg1", {{"abcc1", 0, ""}, {"abcu1", 0, ""}}, 108, "20"},
        {"unit then caravan", "abcg1", {{"abcu1", 0, ""}, {"abcc1", 0, ""}}, 108, "20"},
        {"builder at work", "abcg1", {{"abcu1", 0, ""}, {"abcu2", 0, "abc7"}, {"abcu3", 5, ""}}, 144, ""},
        {"armed before the builder", "abcg1", {{"abcu1", 5, ""}, {"abcu2", 0, "abc7"}}, 0, "20"},
        {"finished building", "abcg1", {{"abcu2", 0, "abc8"}}, 108, "20"},
        {"building on another cell", "abcg1", {{"abcu2", 0, "abc9"}}, 108, "20"},
    };
    for (const auto& c : cases) {
        // Units of the case before carry the same army id and would be counted again.
        model.m_MapUnit.Clear();
        for (const UnitSpec& spec : c.units) {
            auto unit = std::make_unique<CGameUnit>();
            unit->m_strId = spec.id;
            unit->m_strCarrierId = c.army;
            unit->m_nAttack = spec.attack;
            unit->m_strBuildingId = spec.building;
            model.m_MapUnit.Put(spec.id, std::move(unit));
        }
        // A unit of another army never counts.
        auto other = std::make_unique<CGameUnit>();
        other->m_strCarrierId = "abcg5";
        // With its attack of 9 this unit would turn the unarmed cases into row 0 if the carrier id
        // were not compared.
        other->m_nAttack = 9;
        model.m_MapUnit.Put("abcu9", std::move(other));

        CGameArmy army;
        army.m_strId = c.army;
        army.m_nX = 2;
        army.m_nY = 2;
        // A value other than 0 is set first, so that the check below proves the method resets the
        // column.
        army.m_nPictureX = 48;
        model.SetArmyPicture(&army);
        EXPECT_EQ(army.m_nPictureX, 0) << c.what;
        EXPECT_EQ(army.m_nPictureY, c.row) << c.what;
        EXPECT_EQ(army.m_strLabel, c.label) << c.what;
    }
}

// One ship with an attack above 0 is enough for row 180, wherever it stands in the list: attacks 0
// and 2 give 180, while 0 and 0, or no ships at all, give 72.
TEST_F(CGameModelLookupsTest, FleetPictureRowShowsWhetherAShipIsArmed) {
    const struct {
        std::vector<short> attacks;
        int row;
    } cases[] = {{{}, 72}, {{0, 0}, 72}, {{0, 2}, 180}, {{1}, 180}};
    for (const auto& c : cases) {
        model.m_MapShip.Clear();
        int n = 0;
        for (short attack : c.attacks) {
            auto ship = std::make_unique<CGameShip>();
            ship->m_strFleetId = "abcf1";
            ship->m_nAttack = attack;
            model.m_MapShip.Put("abcs" + std::to_string(++n), std::move(ship));
        }
        auto other = std::make_unique<CGameShip>();
        other->m_strFleetId = "abcf2";
        // Counting this ship of another fleet would give 180 in the two cases that expect 72.
        other->m_nAttack = 9;
        model.m_MapShip.Put("abcs9", std::move(other));

        CGameFleet fleet;
        fleet.m_strId = "abcf1";
        // The fleet is given a route number, and the label expected below is R.
        fleet.m_nRouteNumber = 4;
        fleet.m_nPictureX = 48;
        model.SetFleetPicture(&fleet);
        EXPECT_EQ(fleet.m_nPictureX, 0);
        EXPECT_EQ(fleet.m_nPictureY, c.row) << c.attacks.size();
        EXPECT_EQ(fleet.m_strLabel, "R");
    }
}

}  // namespace
