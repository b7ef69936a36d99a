/*
 * Builds a small world, opens it as a game and turn, drives the group move command by clicks and
 * renders the resulting turn as text. The text is the common measure: ExpectReplayKeepsTheTurn
 * takes it before and after a roll-back and compares the two. The constructor puts the order
 * system into the registry, and Open creates the model, so Open has to come before Marks, Describe
 * or the replay check, which all dereference that model.
 */
#include "MoveWorld.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameTradeRoute.h"
#include "model/objects/CGameUnit.h"
#include "model/map/CListMapObject.h"
#include "model/map/MapGeometry.h"
#include "orders/commands/CCommandGroupMove.h"

namespace {

constexpr int kSize = 16;

// Gives one record per cell, column by column. The sea test comes first, so row 12 is hills only
// from column 4 on: (3, 12) is "-0", (4, 12) is "h1" and (4, 11) is "g1".
rec::MapFile MoveMap() {
    rec::MapFile map{.width = kSize, .height = kSize};
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            map.cells.push_back({.x = static_cast<std::int16_t>(x),
                                 .y = static_cast<std::int16_t>(y),
                                 .surface = x < 4 ? "-0" : (y == 12 ? "h1" : "g1")});
    return map;
}

// The carrier id ties the unit to its army; the army itself is a separate record that MoveWorld
// has to add.
rec::Unit Member(std::string id, std::string army, std::int16_t speed, std::int16_t attack = 1) {
    return {.id = std::move(id),
            .carrier = std::move(army),
            .supportCity = "abc1",
            .name = "Guard",
            .people = 10,
            .attack = attack,
            .speed = speed};
}

// Unlike Member it sets no attack, and its armor field holds a resource code, here the stone of
// this world.
rec::Unit Caravan(std::string id, std::string army) {
    return {.id = std::move(id),
            .carrier = std::move(army),
            .supportCity = "abc1",
            .name = "Carts",
            .people = 30,
            .speed = 3,
            .armor = "xa1"};
}

}  // namespace

World MoveWorld() {
    World w;
    w.player = "abc";
    // A move cost of -1 bars the surface, so armies are kept off the sea and fleets off grass and
    // hills.
    w.surfaces = {{.code = "g1", .groundMoveCost = 12, .navyMoveCost = -1, .name = "Grass"},
                  {.code = "h1", .groundMoveCost = 10, .navyMoveCost = -1, .name = "Hills"},
                  {.code = "-0", .groundMoveCost = -1, .navyMoveCost = 4, .name = "Sea"}};
    w.baseResources = {{.code = "xa1", .name = "Stone"}};
    w.map = MoveMap();
    // The visible map repeats the full one, so no cell is left out of it.
    w.visible = MoveMap();
    w.governments = {{.id = "xyz", .nation = "Far", .relation = "4"}};
    // Start, path and finish must agree: from (6, 10) the steps "EEE" end at (9, 10), and from
    // (12, 4) "WW" ends at (10, 4). Route 3 stays within the sea columns 0 to 3.
    w.routes = {
        {.number = 1, .name = "East", .startX = 6, .startY = 10, .finishX = 9, .finishY = 10, .path = "EEE"},
        {.number = 2, .name = "Home", .startX = 12, .startY = 4, .finishX = 10, .finishY = 4, .path = "WW"},
        {.number = 3, .name = "Sea", .startX = 0, .startY = 2, .finishX = 3, .finishY = 2, .path = "EEE"}};
    w.turnGovernments = {
        {.id = "abc", .nation = "Home", .capital = "abc1", .governmentMoney = 900, .relation = "1"}};
    w.resources = {{.code = "xa1", .name = "Stone"}};
    w.cities = {{.id = "abc1", .name = "Rome", .x = 10, .y = 4, .population = 1000}};
    // Speeds stand both here and in the group records below, so a change must be made in both:
    // abcu1 has 5 and so has its army abcg1.
    w.units = {Member("abcu1", "abcg1", 5), Member("abcu2", "abcg2", 0), Member("abcu3", "abcg3", 3),
               Caravan("abcc4", "abcg4"),   Member("abcu5", "abcg5", 4), Member("xyzu1", "xyzg1", 4),
               Caravan("abcc6", "abcg6"),   Caravan("abcc7", "abcg6")};
    w.ships = {
        {.id = "abcs1", .fleet = "abcf1", .hull = "v1", .supportCity = "abc1", .name = "Boat", .speed = 2},
        {.id = "abcs2", .fleet = "abcf2", .hull = "v1", .supportCity = "abc1", .name = "Boat", .speed = 1},
        {.id = "xyzs1", .fleet = "xyzf1", .hull = "v1", .name = "Raider", .speed = 1}};
    // A group with a route number stands on that route's start cell, as abcg5 does at (6, 10).
    // Carts stands on the start of route 2 without being assigned to it.
    w.armies = {{.id = "abcg1", .name = "First", .speed = 5, .x = 6, .y = 6},
                {.id = "abcg2", .name = "Still", .speed = 0, .x = 6, .y = 8},
                {.id = "abcg3", .name = "Third", .speed = 3, .x = 9, .y = 4},
                {.id = "abcg4", .name = "Carts", .speed = 3, .x = 12, .y = 4},
                {.id = "abcg5", .name = "Rover", .speed = 4, .x = 6, .y = 10, .route = 1},
                {.id = "xyzg1", .name = "Raiders", .speed = 4, .x = 6, .y = 10, .route = 1},
                {.id = "abcg6", .name = "Train", .speed = 3, .x = 10, .y = 6}};
    w.fleets = {{.id = "abcf1", .name = "Navy", .speed = 2, .x = 1, .y = 6},
                {.id = "abcf2", .name = "Ferry", .speed = 1, .x = 0, .y = 2, .route = 3},
                {.id = "xyzf1", .name = "Pirates", .speed = 1, .x = 0, .y = 2, .route = 3}};
    return w;
}

MoveWorldTest::MoveWorldTest() {
    reg->m_pOrderSystem = &system;
}

// The files are written first, then the registry is pointed at them, and only then does the model
// read. A failed read is reported but does not stop the test, and the model is returned all the
// same.
CGameModel& MoveWorldTest::Open(const World& world) {
    ProgramPaths paths = WriteProgram(world, tmp.path());
    UseProgram(*reg, world, paths);
    model = std::make_unique<CGameModel>();
    // Set before the reads, so that a lookup through the registry during them finds this model.
    reg->m_pGameModel = model.get();
    EXPECT_TRUE(model->InitGameBase());
    // The turn is read after the game base, whose surfaces, resources and routes its records refer
    // to.
    EXPECT_TRUE(model->InitTurnBase());
    return *model;
}

// MoveToDirection changes its arguments in place, so it works on copies and the caller's cell
// stays as it was.
std::pair<int, int> MoveWorldTest::Next(int x, int y, char letter) {
    short nx = static_cast<short>(x);
    short ny = static_cast<short>(y);
    MoveToDirection(&nx, &ny, letter);
    return {nx, ny};
}

// Fills in the point and the direction of the step, then runs the handler; the result is the
// handler's own answer.
bool MoveWorldTest::Click(CCommandGroupMove& command, int x, int y, bool back) {
    command.m_nX = x;
    command.m_nY = y;
    command.m_bStepBack = back ? 1 : 0;
    return command.OnMapPoint();
}

// The command is not asked where its group stands. The caller passes that cell, and a wrong one
// turns the step into a click somewhere else.
bool MoveWorldTest::Step(CCommandGroupMove& command, int x, int y, char letter) {
    auto [nx, ny] = Next(x, y, letter);
    return Click(command, nx, ny);
}

// Marks are recognised by address, since the model owns one object for A and one for B and a list
// can hold the same one repeatedly. A cell without a list counts as 0.
int MoveWorldTest::Marks(int x, int y, bool second) const {
    const CListMapObject* list = model->m_GameMap.GetListMoveObject(x, y);
    if (list == nullptr) return 0;
    const CGameObject* mark = second ? &model->m_PathMarkB : &model->m_PathMarkA;
    int count = 0;
    for (const CGameObject* object : *list) count += object == mark ? 1 : 0;
    return count;
}

namespace {

// Does the count of Marks for a model passed in, because DescribeTurn is a free function without
// the fixture.
int MarksOn(const CGameModel& model, int x, int y, bool second = false) {
    const CListMapObject* list = model.m_GameMap.GetListMoveObject(x, y);
    if (list == nullptr) return 0;
    const CGameObject* mark = second ? &model.m_PathMarkB : &model.m_PathMarkA;
    int count = 0;
    for (const CGameObject* object : *list) count += object == mark ? 1 : 0;
    return count;
}

}  // namespace

// Two turns are compared by this text, so a field that is not printed here can differ unnoticed.
// Everything but the order lines comes out in the model's own sequence, which therefore counts as
// part of the result.
std::string DescribeTurn(const CGameModel& turn, const COrderSystem& order) {
    const CGameModel* model = &turn;
    const COrderSystem& system = order;
    std::ostringstream out;
    // The player comes from the global lookup and not from the turn passed in, so the registry
    // must be set up for the same player.
    const std::string player = GetIDPlayer();
    for (const CGameArmy* a : model->m_MapArmy)
        if (a->GetOwnerId() == player)
            out << "army " << a->m_strId << " '" << a->m_strName << "' " << a->m_nX << "," << a->m_nY << " t"
                << a->m_nTimeLeft << " s" << a->m_nSpeed << " r" << a->m_nRouteNumber << " '" << a->m_strLabel
                << "' p" << a->m_nPictureY << " mission " << a->m_strMission << " battle " << a->m_strBattleOrder
                << " prisoners " << a->m_nPrisoners << (model->IsArmyOnMap(a) ? " on map" : " off map") << "\n";
    for (const CGameFleet* f : model->m_MapFleet)
        if (f->GetOwnerId() == player)
            out << "fleet " << f->m_strId << " '" << f->m_strName << "' " << f->m_nX << "," << f->m_nY << " t"
                << f->m_nTimeLeft << " r" << f->m_nRouteNumber << " '" << f->m_strLabel << "' battle "
                << f->m_strBattleOrder << "\n";
    // From here on nothing is filtered by owner: foreign units, cities and routes are described
    // too.
    for (const CGameUnit* u : model->m_MapUnit) out << "unit " << u->m_strId << " in " << u->m_strCarrierId << "\n";
    for (const CGameCity* c : model->m_MapCity)
        out << "city " << c->m_strId << " people " << c->m_nPopulation << " stone " << c->GetResourceQuantity("xa1")
            << " food " << c->m_nFood << "\n";
    for (const CGameBuilding* b : model->m_MapBuilding)
        out << "building " << b->m_strId << " '" << b->m_strName << "' " << b->m_nX << "," << b->m_nY << "\n";
    for (const CGameCargoRoute* r : model->m_MapCargoRoute)
        out << "cargo route " << r->m_strId << " " << r->m_strFromCity << "->" << r->m_strToCity << " "
            << r->m_strResource << " x" << r->m_nQuantity << " route " << r->m_nRouteNumber << "\n";
    for (const CGameTradeRoute* r : model->m_MapTradeRoute)
        out << "trade route " << r->m_strId << " state " << r->m_nState << " " << r->m_strCityA << " "
            << r->m_strResourceA << " x" << r->m_nQuantityA << " route " << r->m_nRouteNumberA << " / "
            << r->m_strCityB << " " << r->m_strResourceB << " x" << r->m_nQuantityB << " route "
            << r->m_nRouteNumberB << "\n";
    // Only cells with at least one mark get a line. One A mark at (7, 6) gives "marks 7,6 A1 B0".
    for (int x = 0; x < model->m_GameMap.GetWidth(); ++x)
        for (int y = 0; y < model->m_GameMap.GetHeight(); ++y)
            if (MarksOn(turn, x, y) + MarksOn(turn, x, y, true) != 0)
                out << "marks " << x << "," << y << " A" << MarksOn(turn, x, y) << " B" << MarksOn(turn, x, y, true) << "\n";
    // Each item is encoded by a command created from its code, so the comparison covers what would
    // be written to an order file.
    std::vector<std::string> lines;
    for (const auto& item : system.m_OrderList)
        lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
    std::sort(lines.begin(), lines.end());
    // No line break is added here, unlike above; the encoded string is printed as it comes.
    for (const std::string& line : lines) out << "order " << line;
    return out.str();
}

std::string MoveWorldTest::Describe() const {
    return DescribeTurn(*model, system);
}

// A failed ASSERT leaves only this method, so the calling test goes on after it.
void MoveWorldTest::ExpectReplayKeepsTheTurn() {
    ASSERT_TRUE(system.CreateOrder(OrderPath()));
    // Taken after saving, so any effect that saving has on the turn is already in the text to
    // match.
    const std::string live = Describe();
    // Drops what the orders and the saving reported, so the check below sees the messages of the
    // replay alone.
    messages.Clear();

    ASSERT_TRUE(model->RecalculateTurn(OrderPath()));

    EXPECT_EQ(Describe(), live);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Order loaded."}));
    // An item still in this list would be an order that was loaded but not completed by the
    // replay.
    EXPECT_TRUE(system.m_LoadedList.empty());
}
