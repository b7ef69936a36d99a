/*
 * Plays small battle files through CBattleReplay and checks fighters, counters, panels and texts.
 * The fixture fills a BattleFileBuilder with two ABC fighters and one XYZ fighter; a test may
 * alter it, then Load writes the file, opens it and sets up the replay. After that, events come
 * either from the file through ReadNextEvent or straight from the test through
 * CompleteBattleEvent. Side A is read from Right and PanelA, side B from Left and PanelB.
 */
#include <gtest/gtest.h>

#include <array>

#include "BattleFileBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CRegistry.h"
#include "ui/battle/BattleWarriorTexts.h"
#include "ui/battle/CBattleReplay.h"

namespace {

// The owner is the first three characters of the id, so ABCu1 belongs to ABC. The 2 in ammo is per
// head: 12 people start with 24 shots and 10 with 20. An attack of 0 makes a non-combatant.
BattleFileBuilder::Fighter Fighter(const std::string& id, std::int16_t people, std::int16_t attack = 3,
                                   std::int16_t experience = 0) {
    BattleFileBuilder::Fighter f;
    f.id = id;
    f.ownerId = id.substr(0, 3);
    f.name = "F" + id;
    f.people = people;
    f.attack = attack;
    f.defence = 2;
    f.ammo = 2;
    f.speed = 3;
    f.experience = experience;
    return f;
}

// Side A is ABC's army, side B XYZ's; the player is ABC unless a test says otherwise.
class BattleReplayTest : public ::testing::Test {
protected:
    BattleReplayTest() {
        reg->m_strIDPlayer = "ABC";
        battle.sideA.id = "ABCg1";
        battle.sideA.name = "Red";
        battle.sideB.id = "XYZg1";
        battle.sideB.name = "Blue";
        battle.header.combatPeopleA = 32;
        battle.header.combatPeopleB = 10;
        battle.header.otherPeopleA = 4;
        battle.header.orderA = 'c';
        battle.header.orderB = 'x';
        battle.header.turnTime = 7;
        battle.AddFighter(Fighter("ABCu1", 12)).AddFighter(Fighter("ABCu2", 20)).AddFighter(Fighter("XYZu1", 10));
    }

    // Write, open and set up must run in this order; if opening fails, ReInitDialog is not called.
    // Calling it again rewrites the file and restores the starting state, which the table of
    // events below relies on.
    bool Load() {
        battle.WriteTo(dir / "GB1.btl");
        return replay.OpenBattleFile(dir / "GB1.btl") && replay.ReInitDialog();
    }

    // Members are destroyed from last to first, so the replay goes before the directory that holds
    // its file and before the registry.
    CScopedRegistry reg;
    TempDir dir;
    BattleFileBuilder battle;
    CBattleReplay replay;
};

TEST_F(BattleReplayTest, LoadPlacesCombatantsByTheirSideAndKeepsNonCombatantsOff) {
    battle.AddFighter(Fighter("ABCc1", 5, 0));
    ASSERT_TRUE(Load());
    EXPECT_EQ(replay.Caption(), "  Battle Red vs Blue (turn time 7)");
    EXPECT_EQ(replay.RightOrder(), "Attack");
    EXPECT_EQ(replay.LeftOrder(), "Unknown order");
    EXPECT_EQ(replay.Right().m_nWarriors, 32);
    // The 4 comes from otherPeopleA in the header; the added non-combatant has 5 people and does
    // not change it.
    EXPECT_EQ(replay.Right().m_nCivilians, 4);
    EXPECT_EQ(replay.Left().m_nWarriors, 10);
    const auto& f = replay.Fighters();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0]->m_nSide, 1);
    EXPECT_EQ(f[0]->m_nX, 280);
    EXPECT_EQ(f[0]->m_nPictureCell, 240);
    EXPECT_EQ(f[1]->m_nY, 18);
    EXPECT_EQ(f[2]->m_nSide, 0);
    EXPECT_EQ(f[2]->m_nX, 64);
    EXPECT_EQ(f[2]->m_nPictureCell, 192);
    EXPECT_EQ(f[2]->m_nAmmo, 20);
    // Being last in the list, this fighter would take PanelA if non-combatants were considered for
    // it.
    EXPECT_EQ(f[3]->m_nState, CBattleReplay::BattleFighter::kNonCombatant);
    // Each panel shows the last combatant of its side.
    EXPECT_EQ(replay.PanelA().m_pFighter, f[1].get());
    EXPECT_EQ(replay.PanelB().m_pFighter, f[2].get());
}

TEST_F(BattleReplayTest, SixteenthFighterOfASideStartsAtRowZeroAgain) {
    for (int i = 3; i <= 16; ++i) battle.AddFighter(Fighter("ABCu" + std::to_string(i), 1));
    ASSERT_TRUE(Load());
    std::vector<int> rows;
    for (const auto& fighter : replay.Fighters())
        if (fighter->m_nSide == 1) rows.push_back(fighter->m_nY);
    ASSERT_EQ(rows.size(), 16u);
    // Rows are 18 apart: the fifteenth fighter stands at 14 * 18 = 252 and the sixteenth wraps
    // round to 0.
    EXPECT_EQ(rows[14], 252);
    EXPECT_EQ(rows[15], 0);
}

TEST_F(BattleReplayTest, ForeignSideAUsesTheOtherMarkersAndExchangesTheResult) {
    reg->m_strIDPlayer = "XYZ";
    battle.header.result = 1;
    battle.header.lossesA = 3;
    battle.header.prisonersB = 2;
    ASSERT_TRUE(Load());
    // Both cells lie 144 above those for a player on side A: 240 becomes 384 and 192 becomes 336.
    EXPECT_EQ(replay.Fighters()[0]->m_nPictureCell, 384);
    EXPECT_EQ(replay.Fighters()[2]->m_nPictureCell, 336);
    // Asking twice shows that the exchange is not made on stored state; otherwise the second call
    // would turn the sides back.
    for (int time = 0; time < 2; ++time) {
        const auto texts = replay.GetResultTexts(false);
        EXPECT_EQ(CBattleReplay::ResultLine(texts.m_nResult), "You are broken");
        EXPECT_EQ(texts.m_strYourArmy, "10");
        EXPECT_EQ(texts.m_strEnemyArmy, "32");
        EXPECT_EQ(texts.m_strEnemyCasualties, "3");
        EXPECT_EQ(texts.m_strYourPrisoners, "2");
    }
    // A simulation always shows side A as yours.
    EXPECT_EQ(CBattleReplay::ResultLine(replay.GetResultTexts(true).m_nResult), "Your win in battle");
}

TEST_F(BattleReplayTest, EventsChangeFightersCountersAndPanels) {
    struct Case {
        BattleFileBuilder::Event event;
        const char* fighter;
        int x, state, people;
        // Counters are listed as warriors, civilians, prisoners, casualties. A mark of 0 means the
        // event left that side's panel unmarked.
        CBattleReplay::Counters right, left;
        char markA, markB;
    };
    // For events 3 and 4 the first number is a position counted double on screen: 160 gives x 320
    // and 20 gives 40. Event 6 moves the 12 people of ABCu1 from the right warriors to the left
    // prisoners, while 5 and 7 change the state and leave the counters as they are.
    const Case cases[] = {
        // A shot of ABCu1 at XYZu1: 3 shots left, 4 of XYZu1 killed.
        {{'1', "ABCu1", "XYZu1", 3, 4}, "XYZu1", 64, 0, 6, {32, 4, 0, 0}, {6, 0, 0, 4}, 'a', 'b'},
        // A blow: the attacker loses 2, the target 5.
        {{'2', "XYZu1", "ABCu2", 2, 5}, "ABCu2", 280, 0, 15, {27, 4, 0, 5}, {8, 0, 0, 2}, 'd', 'c'},
        {{'3', "ABCu1", "", 160, 0}, "ABCu1", 320, 0, 12, {32, 4, 0, 0}, {10, 0, 0, 0}, 'g', 0},
        {{'4', "XYZu1", "", 20, 0}, "XYZu1", 40, 0, 10, {32, 4, 0, 0}, {10, 0, 0, 0}, 0, 'f'},
        {{'5', "", "XYZu1", 0, 0}, "XYZu1", 64, 1, 10, {32, 4, 0, 0}, {10, 0, 0, 0}, 0, 'j'},
        {{'6', "ABCu1", "", 0, 0}, "ABCu1", 280, 2, 12, {20, 4, 0, 0}, {10, 0, 12, 0}, 'h', 0},
        {{'7', "ABCu2", "", 0, 0}, "ABCu2", 280, 3, 20, {32, 4, 0, 0}, {10, 0, 0, 0}, 'e', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.type);
        // Loading afresh keeps one case's losses out of the next.
        ASSERT_TRUE(Load());
        replay.CompleteBattleEvent({c.event.type, c.event.actor, c.event.target, c.event.a, c.event.b});
        const auto* fighter = replay.FindBattleUnit(c.fighter);
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->m_nX, c.x);
        EXPECT_EQ(fighter->m_nState, c.state);
        EXPECT_EQ(fighter->m_nPeople, c.people);
        const auto& r = replay.Right();
        const auto& l = replay.Left();
        EXPECT_EQ((std::array{r.m_nWarriors, r.m_nCivilians, r.m_nPrisoners, r.m_nCasualties}),
                  (std::array{c.right.m_nWarriors, c.right.m_nCivilians, c.right.m_nPrisoners, c.right.m_nCasualties}));
        EXPECT_EQ((std::array{l.m_nWarriors, l.m_nCivilians, l.m_nPrisoners, l.m_nCasualties}),
                  (std::array{c.left.m_nWarriors, c.left.m_nCivilians, c.left.m_nPrisoners, c.left.m_nCasualties}));
        EXPECT_EQ(replay.PanelA().m_cMark, c.markA);
        EXPECT_EQ(replay.PanelB().m_cMark, c.markB);
    }
}

TEST_F(BattleReplayTest, ShotLeavesAmmunitionAndDestroyedTargetIsTheCurrentOne) {
    ASSERT_TRUE(Load());
    replay.CompleteBattleEvent({'1', "ABCu1", "XYZu1", 3, 4});
    EXPECT_EQ(replay.FindBattleUnit("ABCu1")->m_nAmmo, 3);
    EXPECT_EQ(replay.CurrentActor(), replay.FindBattleUnit("ABCu1"));
    replay.CompleteBattleEvent({'5', "", "XYZu1", 0, 0});
    // The event names no actor, so the actor of the shot before must not linger.
    EXPECT_EQ(replay.CurrentActor(), nullptr);
    EXPECT_EQ(replay.CurrentTarget(), replay.FindBattleUnit("XYZu1"));
    EXPECT_EQ(replay.PanelB().m_pFighter, replay.FindBattleUnit("XYZu1"));
}

TEST_F(BattleReplayTest, UnknownIdShowsItsMessageAndChangesNothing) {
    ASSERT_TRUE(Load());
    ScriptedMessages messages;
    replay.CompleteBattleEvent({'1', "ABCu1", "NOBODY", 3, 4});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CDlgGroundBattle::CompleteBattleEvent()"});
    // Still 12 * 2 shots: the missing target stops the event before the known actor is touched.
    EXPECT_EQ(replay.FindBattleUnit("ABCu1")->m_nAmmo, 24);
    EXPECT_EQ(replay.Left().m_nWarriors, 10);
    EXPECT_EQ(replay.CurrentTarget(), nullptr);
}

TEST_F(BattleReplayTest, MoraleFollowsLossesAndExperienceAndStopsAtHundred) {
    struct Case {
        std::int16_t peopleAtLoad, experience;
        int morale, people, expected;
    };
    // The expected bonuses, 1 for levels 2 and 3 and 2 for level 5, fit half the level rounded
    // down.
    const Case cases[] = {
        {12, 0, 100, 9, 75},    // -3 * 100 / 12
        {7, 0, 100, 5, 72},     // -200 / 7 truncated toward zero: -28
        {12, 16, 100, 12, 100}, // level 3 adds 1, capped
        {12, 64, 90, 12, 92},   // level 5 adds 2
        {0, 8, 50, 0, 51},      // nobody at load: no loss term, level 2 adds 1
    };
    for (const Case& c : cases) {
        CBattleReplay::BattleFighter fighter;
        fighter.m_Unit.m_nPeople = c.peopleAtLoad;
        fighter.m_Unit.m_nExperience = c.experience;
        fighter.m_nPeopleAtUpdate = c.peopleAtLoad;
        fighter.m_nPeople = c.people;
        fighter.m_nMorale = c.morale;
        CBattleReplay::RecalcMorale(fighter);
        EXPECT_EQ(fighter.m_nMorale, c.expected) << c.peopleAtLoad << " " << c.people;
        EXPECT_EQ(fighter.m_nLastChange, c.people - c.peopleAtLoad);
    }
}

TEST_F(BattleReplayTest, EventsAreReadInOrderUntilTheEnd) {
    battle.AddEvent('3', "ABCu1", "", 100).AddEvent('7', "XYZu1", "");
    ASSERT_TRUE(Load());
    EXPECT_EQ(replay.ReadNextEvent(), CBattleReplay::ReadResult::Applied);
    EXPECT_EQ(replay.FindBattleUnit("ABCu1")->m_nX, 200);
    EXPECT_EQ(replay.ReadNextEvent(), CBattleReplay::ReadResult::Applied);
    EXPECT_EQ(replay.ReadNextEvent(), CBattleReplay::ReadResult::End);
    // Loading again starts over.
    ASSERT_TRUE(replay.ReInitDialog());
    EXPECT_EQ(replay.FindBattleUnit("ABCu1")->m_nX, 280);
    // ReInitDialog alone is enough to rewind; the file need not be opened again.
    EXPECT_EQ(replay.NextEventIndex(), 0u);
}

TEST_F(BattleReplayTest, MisalignedOrMissingFileIsRefusedWithItsMessage) {
    // The offset comes to 623, 7 past 256 + 360 = 616. Opening still succeeds; it is ReInitDialog
    // that refuses, as the message shows.
    battle.header.firstEventOffset = 256 + 120 * 3 + 7;
    ScriptedMessages messages;
    EXPECT_FALSE(Load());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CDlgGroundBattle::ReInitDialog()"});
    EXPECT_TRUE(replay.Fighters().empty());
    // Reading after a refused load reports Failed, not End, so a caller can tell a broken battle
    // from a finished one.
    EXPECT_EQ(replay.ReadNextEvent(), CBattleReplay::ReadResult::Failed);
    messages.Clear();
    EXPECT_FALSE(replay.OpenBattleFile(dir / "none.btl"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CDlgGroundBattle::OpenBattleFile()"});
}

TEST_F(BattleReplayTest, PanelTextsOfFightersAndOfAnEmptySide) {
    ASSERT_TRUE(Load());
    const BattleWarriorTexts none = BattleWarriorTexts::Of(nullptr);
    EXPECT_EQ(none.m_strTitle, "  No warriors!");
    EXPECT_EQ(none.m_strItem1, "no Weapon");
    EXPECT_EQ(none.m_strItem2, "no Armor");
    CBattleReplay::BattleFighter veteran = *replay.FindBattleUnit("ABCu1");
    veteran.m_Unit.m_nExperience = 20;
    veteran.m_nAmmo = 0;
    veteran.m_nMorale = 64;
    const BattleWarriorTexts texts = BattleWarriorTexts::Of(&veteran);
    EXPECT_EQ(texts.m_strTitle, "  FABCu1 (Morale:64%)");
    EXPECT_EQ(texts.m_strExperience, "20 - Veteran");
    // Base value and experience bonus stay apart: at 20 points the bonus is 3 for attack and for
    // defence alike.
    EXPECT_EQ(texts.m_strAttack, "3+3");
    EXPECT_EQ(texts.m_strDefence, "2+3");
    EXPECT_EQ(texts.m_strAmmo, "-");
    EXPECT_EQ(texts.m_strRange, "-");
    EXPECT_EQ(texts.m_strItem3, "no Equipment");
}

}  // namespace
