/*
 * Drives a ground battle through its public steps and checks each rule on its own, then whole runs
 * against the battle file they write. The fixture puts units in a model, builds fighters for two
 * armies from them and feeds the battle scripted numbers, so each pick, aim and throw is fixed
 * beforehand. The rules are called directly on a chosen fighter with its state set by hand, while
 * full runs read back the events and header from disk. The field runs from 0 to 160: side A starts
 * at 140 and moves down, side B starts at 20 and moves up.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "BattleFileBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/battle/CBattleRandom.h"
#include "model/objects/CGameArmy.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "model/battle/CGroundBattle.h"
#include "model/CRegistry.h"
#include "platform/ByteCodec.h"

namespace {

const char* const kCantCreate = "CGroundBattle::CreateNewBattleFile() - Error. Can't create BattleFile";

// Answers the numbers it was given, in order; a draw beyond them fails the test.
class ScriptedRandom : public CBattleRandom {
public:
    // Appends to what is still queued, so several pushes play back as one script. Numbers left by
    // an earlier case would be drawn first by the next one.
    void Push(std::initializer_list<int> values) { m_Values.insert(m_Values.end(), values); }
    void Push(const std::vector<int>& values) {
        m_Values.insert(m_Values.end(), values.begin(), values.end());
    }
    // ADD_FAILURE is not fatal and does not leave the function, so the battle carries on with 0
    // after an overdrawn script. Later mismatches in the same test may then be mere consequences
    // of that first failure.
    int Rand() override {
        if (m_Values.empty()) {
            ADD_FAILURE() << "a number was drawn beyond the script";
            return 0;
        }
        const int value = m_Values.front();
        m_Values.pop_front();
        return value;
    }
    // TearDown reads this to catch the opposite mistake: a battle that drew fewer numbers than its
    // script foresaw.
    std::size_t Left() const { return m_Values.size(); }

private:
    std::deque<int> m_Values;
};

// Describes a unit by the values a test cares about. Attack defaults to 0, which makes a unit that
// does not fight, so a spec meant to become a fighter must set it. The specs are filled with
// designated initializers, which C++ requires in declaration order, so moving a field here breaks
// their compilation.
struct UnitSpec {
    std::string id;
    std::uint16_t people = 1;
    std::int16_t attack = 0;
    std::int16_t defence = 0;
    std::int16_t range = 0;
    std::int16_t ammo = 0;
    std::int16_t speed = 2;
    std::int16_t experience = 0;
    std::string equipment = {};
};

// Joins the type letters in the order of the events, so a whole course of battle can be compared
// as a short string such as "4254".
std::string EventTypes(const CBattleFile& file) {
    std::string types;
    for (const BattleEvent& event : file.m_Events) types += event.m_cType;
    return types;
}

class GroundBattleTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the battle goes before the random source it was
    // given a pointer to, and the model goes before the registry that points to it.
    CScopedRegistry registry;
    ScriptedMessages messages;
    TempDir dir;
    CGameModel model;
    ScriptedRandom random;
    CGroundBattle battle;
    CGameArmy armyA;
    CGameArmy armyB;
    std::vector<CGameUnit*> unitsA;
    std::vector<CGameUnit*> unitsB;

    void SetUp() override {
        registry->m_pGameModel = &model;
        registry->m_strGameDir = dir.path();
        // The battle does not create this folder itself: without it a run ends with -1 and the
        // message kCantCreate.
        std::filesystem::create_directory(dir / "BattleSim");
        battle.SetRandom(&random);
        armyA.m_strId = "AAAa0001";
        armyA.m_strName = "Your Army";
        armyB.m_strId = "BBBa0001";
        armyB.m_strName = "Enemy Army";
    }
    // Runs after each fixture test, including those that push nothing, where it holds trivially.
    void TearDown() override { EXPECT_EQ(random.Left(), 0u) << "scripted numbers left over"; }

    std::filesystem::path BattleFile() const { return dir / "BattleSim" / "GB.btl"; }

    // The model's map takes ownership of the unit, so the pointer returned is borrowed and good
    // only until the map drops the unit. It comes back through the map's out parameter because the
    // local unique_ptr is empty after the move. The carrier is the id of the army the unit marches
    // with.
    CGameUnit* AddUnit(const UnitSpec& spec, const std::string& carrier) {
        auto unit = std::make_unique<CGameUnit>();
        unit->m_strId = spec.id;
        unit->m_strCarrierId = carrier;
        unit->m_nPeople = spec.people;
        unit->m_nAttack = spec.attack;
        unit->m_nDefence = spec.defence;
        unit->m_nRange = spec.range;
        unit->m_nAmmo = spec.ammo;
        unit->m_nSpeed = spec.speed;
        unit->m_nExperience = spec.experience;
        unit->m_strEquipmentCode = spec.equipment;
        CGameUnit* stored = nullptr;
        model.m_MapUnit.Put(spec.id, std::move(unit), &stored);
        return stored;
    }
    // Defined armies of the given units, side A first.
    void SetSides(const std::vector<UnitSpec>& a, const std::vector<UnitSpec>& b) {
        // Units are appended, not replaced. A test that calls this once per case must first empty
        // unitsA, unitsB and the model's unit map, or the units of the case before would be handed
        // over again as dangling pointers.
        for (const UnitSpec& spec : a) unitsA.push_back(AddUnit(spec, armyA.m_strId));
        for (const UnitSpec& spec : b) unitsB.push_back(AddUnit(spec, armyB.m_strId));
        // Fighters of the previous case still point to units of that case, so they are cleared
        // before new ones are made. Positions and morale can be set by a test only after this
        // method, since the fighters do not exist earlier.
        battle.ClearBattle();
        battle.SetDefinedArmyA(&armyA, unitsA);
        battle.SetDefinedArmyB(&armyB, unitsB);
    }
    // Searches the fighters still in combat, so it yields null for one that fled or surrendered as
    // well as for an unknown id. The battle owns the fighter returned.
    BattleFighter* Fighter(const std::string& id) const {
        for (const auto& fighter : battle.GetCombatFighters())
            if (fighter->m_pUnit->m_strId == id) return fighter.get();
        return nullptr;
    }
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value. After a failed read the caller still gets a file object, and its own checks will most
    // likely fail too.
    CBattleFile ReadResult() const {
        CBattleFile file;
        std::string error;
        EXPECT_TRUE(file.ReadFile(BattleFile(), &error)) << error;
        return file;
    }
};

// A new generator must start as the Microsoft C runtime's rand() does after srand(1), without any
// call to seed it. The exact sequence matters, not just its spread: another formula would change
// every battle that draws from it.
TEST(BattleRandomTest, RuntimeFormulaStartsFromSeedOne) {
    CBattleRandom random;
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358})
        EXPECT_EQ(random.Rand(), expected);
}

TEST_F(GroundBattleTest, ThrowsSucceedByTheBalancedChances) {
    // When both values are positive, Balance lowers them by the same amount until the smaller is
    // 1: 5 against 3 loses 2 on each side and becomes 3 against 1. The throw then hits with 3 of 4
    // numbers. With 4 against -2 the defence is raised to 0 and the attack to 6, so all 6 numbers
    // hit.
    struct Case {
        std::int32_t attack, defence;
        std::int32_t balancedAttack, balancedDefence;
        int hitsOfAllDraws;  // over every number the throw can draw
    } cases[] = {
        {5, 3, 3, 1, 3},                                      // 3 chances in 4
        {3, 5, 1, 3, 1},                                      // 1 in 4
        {4, -2, 6, 0, 6},                                     // a negative defence always loses
        {7, 7, 1, 1, 1},   {1, 9, 1, 9, 1}, {0, 3, 0, 3, 0},  // no attack never hits and draws nothing
        {-2, 0, -2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attack << " against " << c.defence);
        const auto [a, d] = CGroundBattle::Balance(c.attack, c.defence);
        EXPECT_EQ(a, c.balancedAttack);
        EXPECT_EQ(d, c.balancedDefence);
        int hits = 0;
        // Nothing is pushed on this path, so a throw that drew a number would be reported by
        // ScriptedRandom.
        if (a <= 0) {
            hits += battle.Throw(a, d);
        } else {
            // Tries one number for each remainder, so the count of hits is the exact chance and
            // not a sample. For 3 against 1 the numbers are 8 to 11, which leave 0 to 3, and three
            // of them hit.
            for (int r = 0; r < a + d; ++r) {
                random.Push({r + 2 * (a + d)});  // the draw counts modulo the sum
                hits += battle.Throw(a, d);
            }
        }
        EXPECT_EQ(hits, c.hitsOfAllDraws);
    }
}

TEST_F(GroundBattleTest, FightingValuesFollowRangeExperienceBonusAndEquipment) {
    auto horse = std::make_unique<CGameResource>();
    horse->m_strCode = "ehrs";
    horse->m_nRange = 2;  // the attack an equipment adds
    model.m_MapResource.Put("ehrs", std::move(horse));
    SetSides({{.id = "AAAu0001", .attack = 5, .defence = 2, .range = 1},
              {.id = "AAAu0002", .attack = 5, .defence = 2, .range = 3, .experience = 8},
              {.id = "AAAu0003", .attack = 1, .defence = 0, .range = 3},
              {.id = "AAAu0004", .attack = 5, .range = 3, .equipment = "ehrs"},
              {.id = "AAAu0005", .attack = 5, .range = 3, .equipment = "emiss"},
              {.id = "AAAu0006", .attack = 5, .range = 3, .equipment = "qzz"},
              {.id = "AAAu0007", .attack = 5, .range = 3, .equipment = "0"}},
             {{.id = "BBBu0001", .attack = 1}});
    // The unknown department is reported once, when the fighter is made.
    EXPECT_EQ(messages.Texts().size(), 1u);
    // The arguments are order, bonus and ground cost, first for side A and then for side B. The
    // bonus of 3 for side A shows up in the defence values alone: the first unit's 2 becomes 5
    // while its attack stays 5.
    battle.SetBattleConditions('b', 3, 1, 'b', 0, 1);
    // The second unit shows how the parts add up: melee is 5 / 2 = 2 plus level 2, giving 4;
    // defence is 2 + 3 + 2 = 7; ranged is 5 + 2 = 7. For the fourth, the 2 that the equipment adds
    // is taken off the shot again, 5 - 2 = 3.
    struct Case {
        const char* id;
        std::int32_t melee, defence, ranged;
    } cases[] = {
        {"AAAu0001", 5, 5, 5},  // hand to hand: the whole attack
        {"AAAu0002", 4, 7, 7},  // experience level 2 on every value; half the attack in melee
        {"AAAu0003", 1, 3, 1},  // half of 1 is 0, which counts as 1
        {"AAAu0004", 2, 3, 3},  // the equipment's attack does not help a shot
        {"AAAu0005", 2, 3, 5},  // equipment the model does not know
        {"AAAu0006", 2, 3, 5}, {"AAAu0007", 2, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The getters take no argument and answer for the current fighter, so it has to be set
        // before each group of checks.
        battle.SetCurrentFighter(Fighter(c.id));
        EXPECT_EQ(battle.GetMeleeAttack(), c.melee);
        EXPECT_EQ(battle.GetDefence(), c.defence);
        EXPECT_EQ(battle.GetRangedAttack(), c.ranged);
    }
}

TEST_F(GroundBattleTest, FighterMovesTowardTheEnemyAndStopsAtItsRange) {
    // One unit of range covers 10 positions. Side A with range 5 against an enemy at 20 stops at
    // 20 + 50 = 70, having used 70 of its 200, so 130 are left. With the enemy at 140 it would
    // want 190, is held at 160 and pays just for the 10 positions it really moved.
    struct Case {
        const char* name;
        bool sideA;
        std::int32_t position, budget, range;
        std::vector<std::int32_t> enemies;
        std::int32_t expectedPosition, expectedBudget;
    } cases[] = {
        {"side A reaches the nearest enemy", true, 140, 200, 0, {20}, 20, 80},
        {"side A short of the enemy", true, 140, 50, 0, {20}, 90, 0},
        {"side A nearest is the highest", true, 140, 200, 0, {20, 60}, 60, 120},
        {"side A stops its range short", true, 140, 200, 5, {20}, 70, 130},
        {"side A steps back to its range", true, 140, 30, 5, {100}, 150, 20},
        {"side A steps back by its budget", true, 140, 5, 5, {130}, 145, 0},
        {"side A kept on the field", true, 150, 100, 5, {140}, 160, 90},
        {"side A already there", true, 140, 100, 0, {140}, 140, 100},
        {"side B reaches the nearest enemy", false, 20, 200, 0, {140}, 140, 80},
        {"side B nearest is the lowest", false, 20, 200, 0, {140, 100}, 100, 120},
        {"side B stops its range short", false, 20, 200, 3, {140}, 110, 110},
        {"side B steps back to its range", false, 20, 100, 3, {40}, 10, 90},
        {"side B kept on the field", false, 10, 100, 5, {30}, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UnitSpec> movers{
            {.id = "MOVu0001", .attack = 1, .range = static_cast<std::int16_t>(c.range)}};
        std::vector<UnitSpec> enemies;
        for (std::size_t i = 0; i < c.enemies.size(); ++i)
            enemies.push_back({.id = "ENMu000" + std::to_string(i), .attack = 1});
        // All three must be emptied before SetSides: the vectors point into the map, and the same
        // ids are used again in each case.
        unitsA.clear();
        unitsB.clear();
        model.m_MapUnit.RemoveAll();
        if (c.sideA)
            SetSides(movers, enemies);
        else
            SetSides(enemies, movers);
        // Fighters start at their side's line, so the enemies are placed by hand to make one of
        // them the nearest whatever the order they were added in.
        for (std::size_t i = 0; i < c.enemies.size(); ++i)
            Fighter("ENMu000" + std::to_string(i))->m_nPosition = c.enemies[i];
        BattleFighter* mover = Fighter("MOVu0001");
        mover->m_nPosition = c.position;
        battle.SetCurrentFighter(mover);
        // The number of events is compared with the one before the move, so the check does not
        // depend on what the image held already.
        const std::size_t eventsBefore = battle.GetBattleImage().m_Events.size();

        EXPECT_EQ(battle.MoveFighter(c.budget, c.range), c.expectedBudget);
        EXPECT_EQ(mover->m_nPosition, c.expectedPosition);
        const std::vector<BattleEvent>& events = battle.GetBattleImage().m_Events;
        // A fighter that stays where it is must leave no event; a move of any length leaves
        // exactly one, carrying the new position and not the distance.
        if (c.expectedPosition == c.position) {
            EXPECT_EQ(events.size(), eventsBefore);
        } else {
            ASSERT_EQ(events.size(), eventsBefore + 1);
            EXPECT_EQ(events.back(),
                      (BattleEvent{'4', "MOVu0001", "", static_cast<std::uint16_t>(c.expectedPosition), 0}));
        }
    }
}

TEST_F(GroundBattleTest, MoraleDecidesBetweenFightingRetreatAndSurrender) {
    // The limits are tested on both sides: 46 fights, 45 and 26 retreat, 25 surrenders. With 20
    // positions a turn, a retreat from 140 ends at 160 and stays on the field, while one from 150
    // would reach 170 and counts as flight. Side B mirrors this at 0.
    struct Case {
        const char* name;
        bool sideA;
        std::int32_t morale, position;
        std::int16_t experience;
        BattleEvent event;
        std::int32_t moraleAfter;
        bool fled;
        std::int32_t enemyPrisoners;
    } cases[] = {
        {"above 45 fights and moves", true, 46, 140, 0, {'4', "ACTu0001", "", 120, 0}, 46, false, 0},
        {"45 retreats", true, 45, 140, 0, {'3', "ACTu0001", "", 160, 0}, 45, false, 0},
        {"26 retreats, experience steadies it",
         true,
         26,
         130,
         16,
         {'3', "ACTu0001", "", 150, 0},
         27,
         false,
         0},
        {"a retreat past 160 leaves the field", true, 40, 150, 0, {'7', "ACTu0001", "", 0, 0}, 40, true, 0},
        {"25 surrenders", true, 25, 140, 0, {'6', "ACTu0001", "", 0, 0}, 25, false, 3},
        {"side B retreats toward 0", false, 30, 20, 0, {'3', "ACTu0001", "", 0, 0}, 30, false, 0},
        {"side B leaves the field past 0", false, 30, 10, 0, {'7', "ACTu0001", "", 0, 0}, 30, true, 0},
        {"side B surrenders", false, 0, 20, 0, {'6', "ACTu0001", "", 0, 0}, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unitsA.clear();
        unitsB.clear();
        model.m_MapUnit.RemoveAll();
        const std::vector<UnitSpec> actor{
            {.id = "ACTu0001", .people = 3, .attack = 2, .experience = c.experience}};
        const std::vector<UnitSpec> enemy{{.id = "ENMu0001", .attack = 2}};
        if (c.sideA)
            SetSides(actor, enemy);
        else
            SetSides(enemy, actor);
        // Speed 2 over ground of cost 10: 20 positions a turn.
        battle.SetBattleConditions('b', 0, 10, 'b', 0, 10);
        BattleFighter* fighter = Fighter("ACTu0001");
        fighter->m_nMorale = c.morale;
        fighter->m_nPosition = c.position;
        const std::size_t eventsBefore = battle.GetBattleImage().m_Events.size();

        battle.FighterAction(fighter);

        const std::vector<BattleEvent>& events = battle.GetBattleImage().m_Events;
        ASSERT_EQ(events.size(), eventsBefore + 1);
        EXPECT_EQ(events.back(), c.event);
        const std::int32_t side = c.sideA ? BattleFighter::kSideA : BattleFighter::kSideB;
        const std::int32_t enemySide = c.sideA ? BattleFighter::kSideB : BattleFighter::kSideA;
        // People who surrender are counted as prisoners of the other side, here the 3 of the
        // acting unit. Flight gives the enemy none and puts the fighter in its own side's fled
        // list instead.
        EXPECT_EQ(battle.GetSide(enemySide).m_nPrisoners, c.enemyPrisoners);
        EXPECT_EQ(battle.GetFledFighters(side).size(), c.fled ? 1u : 0u);
        const bool stays = !c.fled && c.event.m_cType != '6';
        EXPECT_EQ(Fighter("ACTu0001") != nullptr, stays);
        // The raw pointer is read again only for a fighter still in combat, so moraleAfter is not
        // checked in the cases of flight and surrender.
        if (stays) {
            EXPECT_EQ(fighter->m_nMorale, c.moraleAfter);
        }
    }
}

TEST_F(GroundBattleTest, MoraleFollowsTheShareOfPeopleLost) {
    // The loss is a percentage of the unit's people, in whole numbers: from 10 to 7 is -30, so 100
    // becomes 70. Experience is added after that and the sum is capped: 100 - 30 + 2 = 72, but
    // without losses 102 becomes 100. The row of zeros guards against a division by zero.
    struct Case {
        std::uint16_t unitPeople;
        std::int32_t peopleAtUpdate, people;
        std::int16_t experience;
        std::int32_t morale, moraleAfter;
    } cases[] = {
        {10, 10, 7, 0, 100, 70},  {3, 3, 2, 0, 100, 67},  // a third lost: -33, truncated toward zero
        {10, 10, 7, 64, 100, 72},                         // experience level 5 adds 2
        {10, 7, 7, 64, 100, 100},                         // never above 100
        {10, 7, 7, 0, 60, 60},                            // losses count once
        {0, 0, 0, 16, 50, 51},                            // a unit of nobody: no share to lose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.people << " of " << c.unitPeople << " at morale " << c.morale);
        unitsA.clear();
        unitsB.clear();
        model.m_MapUnit.RemoveAll();
        SetSides({{.id = "AAAu0001", .people = c.unitPeople, .attack = 1, .experience = c.experience}},
                 {{.id = "BBBu0001", .attack = 1}});
        BattleFighter* fighter = Fighter("AAAu0001");
        fighter->m_nPeopleAtUpdate = c.peopleAtUpdate;
        fighter->m_nPeople = c.people;
        fighter->m_nMorale = c.morale;
        battle.UpdateMorale(fighter);
        EXPECT_EQ(fighter->m_nMorale, c.moraleAfter);
        // The update stores the present strength as the new starting point. Without this the same
        // losses would lower morale again at the next update.
        EXPECT_EQ(fighter->m_nPeopleAtUpdate, c.people);
    }
}

// The fighters act in an order other than the one they were added in, so the cycle cannot depend
// on it. PrepareCycle is called before each action, keeps answering for cycle 1 while somebody has
// yet to act, and moves on to 2 only after the third.
TEST_F(GroundBattleTest, CycleAdvancesOnlyWhenEveryFighterHasActed) {
    SetSides({{.id = "AAAu0001", .attack = 1}, {.id = "AAAu0002", .attack = 1}},
             {{.id = "BBBu0001", .attack = 1}});
    battle.SetBattleConditions('b', 0, 10, 'b', 0, 10);
    for (const char* id : {"AAAu0002", "BBBu0001", "AAAu0001"}) {
        ASSERT_TRUE(battle.PrepareCycle());
        EXPECT_EQ(battle.GetCycle(), 1);
        battle.FighterAction(Fighter(id));
    }
    ASSERT_TRUE(battle.PrepareCycle());
    EXPECT_EQ(battle.GetCycle(), 2);
}

// Both sides stand on the defence, so nobody closes the distance and only a shot can change
// anything. The empty script of the first case also proves that the battle ends before a fighter
// is picked. In the second, attack 4 against defence 2 balances to 3 against 1, and the drawn 1 is
// among the hits 0, 1 and 2.
TEST_F(GroundBattleTest, DefendersOutOfRangeEndAtOnceAndAnArcherInRangeFightsOn) {
    struct Case {
        std::int16_t range;
        std::vector<int> script;
        std::int32_t result;
        std::vector<BattleEvent> events;
    } cases[] = {
        {11, {}, BATTLE_NO_WINNER, {}},  // 140 to 20 is 12 ranges of 10
        // Pick the archer, aim at the one enemy, hit with 1 of (3, 1).
        {12,
         {0, 0, 1},
         BATTLE_A_DESTROYED_B,
         {{'1', "AAAu0001", "BBBu0001", 1, 1}, {'5', "", "BBBu0001", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range);
        unitsA.clear();
        unitsB.clear();
        model.m_MapUnit.RemoveAll();
        SetSides({{.id = "AAAu0001", .people = 2, .attack = 4, .range = c.range, .ammo = 1}},
                 {{.id = "BBBu0001", .attack = 3, .defence = 2}});
        battle.SetBattleConditions('a', 0, 1, 'a', 0, 1);
        random.Push(c.script);
        EXPECT_EQ(battle.RunBattle(), c.result);
        // Each run writes to the same path, so the file must be read before the next case starts.
        EXPECT_EQ(ReadResult().m_Events, c.events);
    }
}

TEST_F(GroundBattleTest, BattlesThatCannotBeFoughtEndWithTheirResult) {
    // The people counted as "other" are those of units with no attack, but not of caravans or
    // spies: the first case has 5, 1 and 4 people on side A and expects 4. Where a side has no
    // combat unit the script is empty, because the result is settled without drawing a number.
    struct Case {
        const char* name;
        std::vector<UnitSpec> a, b;
        char orderA, orderB;
        std::int32_t surfaceA, surfaceB;
        std::vector<int> script;
        std::int32_t result;
        std::string events;
        std::int32_t otherA, otherB, prisonersA, prisonersB;
    } cases[] = {
        {"side A has only caravans, spies and workers",
         {{.id = "AAAc0001", .people = 5}, {.id = "AAAn0001", .people = 1}, {.id = "AAAu0002", .people = 4}},
         {{.id = "BBBu0001", .people = 3, .attack = 2}, {.id = "BBBu0002", .people = 2}},
         'b',
         'b',
         1,
         1,
         {},
         BATTLE_B_DESTROYED_A,
         "",
         4,
         2,
         0,
         7},
        {"side B has no combat units",
         {{.id = "AAAu0001", .people = 3, .attack = 2}},
         {{.id = "BBBc0001", .people = 9}},
         'c',
         'a',
         1,
         1,
         {},
         BATTLE_A_DESTROYED_B,
         "",
         0,
         0,
         0,
         0},
        {"neither side has combat units",
         {{.id = "AAAu0002", .people = 4}},
         {{.id = "BBBu0002", .people = 2}},
         'b',
         'b',
         1,
         1,
         {},
         BATTLE_NO_WINNER,
         "",
         4,
         2,
         0,
         0},
        // Nobody can reach anybody: one cycle of picks, then the stalemate ends it.
        {"defence against an advance at speed 0",
         {{.id = "AAAu0001", .attack = 2}},
         {{.id = "BBBu0001", .attack = 2, .speed = 0}},
         'a',
         'b',
         1,
         1,
         {0, 0},
         BATTLE_NO_WINNER,
         "",
         0,
         0,
         0,
         0},
        {"impassable ground on both sides",
         {{.id = "AAAu0001", .attack = 2}},
         {{.id = "BBBu0001", .attack = 2}},
         'c',
         'c',
         0,
         0,
         {1, 0},
         BATTLE_NO_WINNER,
         "",
         0,
         0,
         0,
         0},
        // The empty unit falls without a blow; the attacker marches on to the end of the field.
        {"a unit of nobody",
         {{.id = "AAAu0001", .people = 2, .attack = 3}},
         {{.id = "BBBu0001", .people = 0, .attack = 2}},
         'c',
         'a',
         1,
         1,
         {0, 0},
         BATTLE_A_DESTROYED_B,
         "4254",
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unitsA.clear();
        unitsB.clear();
        model.m_MapUnit.RemoveAll();
        SetSides(c.a, c.b);
        battle.SetBattleConditions(c.orderA, 0, c.surfaceA, c.orderB, 0, c.surfaceB);
        random.Push(c.script);
        EXPECT_EQ(battle.RunBattle(), c.result);
        const CBattleFile file = ReadResult();
        // In "4254" the attacker moves, strikes, sees the empty unit fall and moves again. Speed 2
        // over ground of cost 1 gives 200 positions: 120 take it from 140 to 20, and the 80 left
        // are enough for the last 20.
        EXPECT_EQ(EventTypes(file), c.events);
        EXPECT_EQ(file.m_Header.m_nResult, static_cast<std::uint32_t>(c.result));
        EXPECT_EQ(file.m_Header.m_nOtherPeopleA, c.otherA);
        EXPECT_EQ(file.m_Header.m_nOtherPeopleB, c.otherB);
        EXPECT_EQ(file.m_Header.m_nPrisonersA, c.prisonersA);
        EXPECT_EQ(file.m_Header.m_nPrisonersB, c.prisonersB);
        // Checked inside the loop so that leftover numbers are reported under the name of the case
        // that left them, not just at the end of the test.
        EXPECT_EQ(random.Left(), 0u);
    }
}

TEST_F(GroundBattleTest, RunWritesTheWholeBattleFile) {
    armyA.m_strName = "First Legion";
    armyA.m_nSpeed = 2;
    armyA.m_nX = 5;
    armyA.m_nY = 7;
    armyA.m_strBattleOrder = "c";
    armyA.m_strSide = "north";
    armyB.m_strName = "Border Guard";
    armyB.m_nSpeed = 2;
    armyB.m_nX = 5;
    armyB.m_nY = 7;
    armyB.m_strBattleOrder = "a";
    armyB.m_nPrisoners = 1;
    armyB.m_strSide = "south";
    CGameUnit* spears =
        AddUnit({.id = "AAAu0001", .people = 3, .attack = 5, .defence = 2, .experience = 3}, armyA.m_strId);
    spears->m_strName = "Spears";
    spears->m_strSupportCityId = "AAAt0001";
    spears->m_nSupport = 1;
    spears->m_strWeaponCode = "wsp";
    spears->m_strArmorCode = "ale";
    // Has to stay out of the battle: SetArmyA is given no unit list, so the units are found
    // through their carrier. Were this one taken in, side A would count 11 combat people instead
    // of 3.
    AddUnit({.id = "AAAu0009", .people = 8, .attack = 9}, "AAAa0002");  // another army's
    AddUnit({.id = "BBBu0001", .people = 2, .attack = 3, .defence = 3}, armyB.m_strId)->m_strName = "Guards";
    AddUnit({.id = "BBBu0002", .people = 4}, armyB.m_strId)->m_strName = "Workers";
    // The units are in the model before the armies are set, since SetArmyA and SetArmyB look them
    // up there.
    battle.ClearBattle();
    battle.SetArmyA(&armyA);
    battle.SetArmyB(&armyB);
    battle.SetBattleConditions('c', 0, 1, 'a', 1, 1);
    // The spears march 120 and meet the guards: (2, 1) both ways. They miss (2 of 3),
    // lose one to the answer (0) and hit (0); with 2 people their blows are spent.
    // The guards hit back once (1). Down to a third, the spears' morale is 34:
    // their next turn is a retreat of 200 positions, off the field.
    random.Push({0, 0, 2, 0, 0, 0, 0, 1, 0});

    // The nine numbers split into three turns: 0, 0, 2, 0, 0 for the spears' pick, aim, miss,
    // answer and hit; 0, 0, 1 for the guards' pick, aim and hit; and a last 0 that picks the
    // spears again. Two losses out of 3 take off 66 in all, which leaves morale at 34, between the
    // limits for surrender and fighting.
    EXPECT_EQ(battle.RunBattle(), BATTLE_B_WON);

    BattleFileBuilder expected;
    BattleFileBuilder::Header& h = expected.header;
    h.result = 3;
    h.armyIdA = "AAAa0001";
    h.armyIdB = "BBBa0001";
    h.combatPeopleA = 3;
    h.combatPeopleB = 2;
    h.otherPeopleB = 4;
    h.lossesA = 2;
    h.lossesB = 1;
    h.orderA = 'c';
    h.orderB = 'a';
    h.bonusB = 1;
    expected.sideA = {"AAAa0001", "First Legion", 2, 5, 7, "c", 0, "north"};
    expected.sideB = {"BBBa0001", "Border Guard", 2, 5, 7, "a", 1, "south"};
    // Fighter records keep the strength before the battle, 3 and 2, while the losses stand in the
    // header. The workers have no attack, so they get no record and appear only as the 4 other
    // people of side B.
    expected.AddFighter(
        {"AAAu0001", "AAA", "", "AAAt0001", "Spears", 3, 5, 2, 0, 0, 1, 1, 2, 3, "wsp", "ale", ""});
    expected.AddFighter({"BBBu0001", "BBB", "", "", "Guards", 2, 3, 3, 0, 0, 0, 1, 2, 0, "", "", ""});
    expected.AddEvent('4', "AAAu0001", "", 20, 0);
    expected.AddEvent('2', "AAAu0001", "BBBu0001", 1, 1);
    expected.AddEvent('2', "BBBu0001", "AAAu0001", 0, 1);
    expected.AddEvent('7', "AAAu0001", "", 0, 0);
    platform::Bytes written;
    ASSERT_EQ(platform::ReadWholeFile(BattleFile(), written), platform::FileStatus::Ok);
    // Compares the file byte by byte, so a change in field order, width or padding is noticed even
    // if the reader would accept it.
    EXPECT_EQ(written, expected.Bytes());
    EXPECT_EQ(battle.GetBattleFilePath(), BattleFile());
    EXPECT_EQ(battle.GetResult(), BATTLE_B_WON);
    EXPECT_EQ(battle.GetFledFighters(BattleFighter::kSideA).size(), 1u);
    ASSERT_EQ(battle.GetParticipants().GetCount(), 2u);
    EXPECT_EQ(*battle.GetParticipants().begin(), &armyA);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GroundBattleTest, RefusedBattlesWriteNothing) {
    struct Case {
        const char* name;
        char orderB;
        bool setSideB;
        bool battleFolder;
        bool message;
    } cases[] = {
        {"unknown battle order", 'x', true, true, false},
        {"no army on side B", 'a', false, true, false},
        {"no folder for the battle file", 'a', true, false, true},
    };
    for (const Case& c : cases) {
        // Covers two kinds of refusal: conditions that do not allow a battle fail silently, while
        // a file that cannot be created is reported. Both answer -1, and no number is scripted
        // because none may be drawn.
        SCOPED_TRACE(c.name);
        messages.Clear();
        std::filesystem::remove_all(dir / "BattleSim");
        if (c.battleFolder) {
            std::filesystem::create_directory(dir / "BattleSim");
            BattleFileBuilder older;
            // An older battle file lies in place so that the test can tell "not written" from
            // "emptied or overwritten": its bytes must be the same afterwards.
            older.WriteTo(BattleFile());
        }
        unitsA.clear();
        unitsB.clear();
        model.m_MapUnit.RemoveAll();
        SetSides({{.id = "AAAu0001", .attack = 2}}, {{.id = "BBBu0001", .attack = 2}});
        // SetSides has set both armies, so the battle is cleared and given side A alone.
        if (!c.setSideB) {
            battle.ClearBattle();
            battle.SetDefinedArmyA(&armyA, unitsA);
        }
        battle.SetBattleConditions('c', 0, 1, c.orderB, 0, 1);

        EXPECT_EQ(battle.RunBattle(), -1);

        if (c.battleFolder) {
            platform::Bytes kept;
            ASSERT_EQ(platform::ReadWholeFile(BattleFile(), kept), platform::FileStatus::Ok);
            EXPECT_EQ(kept, BattleFileBuilder().Bytes());
        } else {
            // The missing folder must not be created as a side effect of the failed attempt.
            EXPECT_FALSE(std::filesystem::exists(dir / "BattleSim"));
        }
        EXPECT_EQ(messages.Texts(),
                  c.message ? std::vector<std::string>{kCantCreate} : std::vector<std::string>{});
    }
}

}  // namespace
