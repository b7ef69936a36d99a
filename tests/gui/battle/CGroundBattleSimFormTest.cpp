/*
 * Tests the battle simulation's form logic without its dialog. Init fills a state for your side
 * and one for the enemy, and later choices of army, unit, order, surface and bonus update that
 * state in place. Units picked for a defined army are also kept by id in the registry, which a
 * later form reads in its Init, so tests clear or set those lists first. Run writes the battle to
 * a file that a replay object then opens. The last test covers the separate form that designs unit
 * types.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MoveWorld.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/objects/CGameUnit.h"
#include "ui/battle/CBattleReplay.h"
#include "ui/battle/CGroundBattleAddUnitForm.h"
#include "ui/battle/CGroundBattleSimForm.h"

namespace {

using Form = CGroundBattleSimForm;

// The moves' world with terrain to fight on, weapons to design with and an
// enemy that can fight: xyzg1 holds xyzu1 (attack 1).
World SimWorld() {
    World w = MoveWorld();
    // The defence of 5 is the whole bonus of a side that has this surface and no building bonus,
    // which the totals 5 and 105 below rely on.
    w.surfaces.push_back({.code = "+2", .groundMoveCost = 3, .defence = 5, .name = "Plain"});
    w.surfaces.push_back({.code = "+r", .groundMoveCost = 2, .name = "River"});
    w.baseResources.push_back({.code = "wsw01", .name = "Sword"});
    w.resources.push_back({.code = "wsw01", .name = "Sword", .attack = 3});
    // The 7 people and speed 6 differ from the other units' figures, so a total shows whether this
    // unit was counted.
    w.units.push_back({.id = "xyzu2", .carrier = "xyzg9", .name = "Lone", .people = 7, .attack = 2, .speed = 6});
    return w;
}

class SimFormTest : public MoveWorldTest {
protected:
    SimFormTest() {
        Open(SimWorld());
        // Must happen before a form's Init, which selects the units named here.
        reg->m_SimChosenUnits[0].clear();
        reg->m_SimChosenUnits[1].clear();
    }
    // Finds a row by id, since tests should not depend on the list's order. Gives -1 for an id
    // that is not listed, so check the result before using it as an index.
    static int RowOf(const Form::SideState& side, const std::string& id) {
        for (int i = 0; i < int(side.m_Units.size()); ++i)
            if (side.m_Units[i].m_strUnitId == id) return i;
        return -1;
    }
    static int ArmyIndex(const Form::SideState& side, const std::string& label) {
        for (int i = 0; i < int(side.m_Armies.size()); ++i)
            if (side.m_Armies[i].m_strLabel == label) return i;
        return -1;
    }
};

TEST_F(SimFormTest, OpensOnTheDefinedArmiesWithTheFightingArmiesSorted) {
    Form form(*model);
    form.Init();
    const auto& your = form.State(Form::kYour);
    // The leading blank of " Defined Army" sorts before letters and keeps that entry at index 0,
    // ahead of the real armies.
    std::vector<std::string> labels;
    for (const auto& entry : your.m_Armies) labels.push_back(entry.m_strLabel);
    // Caravan armies are not offered.
    EXPECT_EQ(labels, (std::vector<std::string>{" Defined Army", "First", "Rover", "Still", "Third"}));
    EXPECT_TRUE(your.IsDefined());
    EXPECT_EQ(your.m_cBattleOrder, 'b');
    EXPECT_EQ(your.m_nWarriors, 0);
    EXPECT_EQ(your.m_nSpeed, 0);
    ASSERT_NE(your.m_pSurface, nullptr);
    EXPECT_EQ(your.m_pSurface->m_strCode, "+2");
    // No building bonus yet: 0 + 5 from the surface.
    EXPECT_EQ(your.m_nTotalBonus, 5);
    // Every own candidate unmarked: the guards of the four fighting armies.
    EXPECT_EQ(your.m_Units.size(), 4u);
    const auto& enemy = form.State(Form::kEnemy);
    // The defined army and one real army, xyzg1.
    EXPECT_EQ(enemy.m_Armies.size(), 2u);
    EXPECT_EQ(enemy.m_Units.size(), 2u);
    // Neither "+r" nor the sea is a battlefield.
    std::vector<std::string> surfaces;
    for (const auto& entry : your.m_Surfaces) surfaces.push_back(entry.m_strLabel);
    EXPECT_EQ(surfaces, (std::vector<std::string>{"Grass", "Hills", "Plain"}));
    // Holds although no unit has been chosen yet.
    EXPECT_TRUE(form.CanSimulate());
}

TEST_F(SimFormTest, TogglingAUnitTwiceRestoresTheSide) {
    Form form(*model);
    form.Init();
    // A reference to the live state, so the checks after each toggle see the new values without
    // asking again.
    const auto& enemy = form.State(Form::kEnemy);
    const int row = RowOf(enemy, "xyzu2");
    ASSERT_GE(row, 0);
    form.ToggleUnit(Form::kEnemy, row);
    // With one unit chosen, the side's totals are that unit's own 7 people and speed 6.
    EXPECT_EQ(enemy.m_nWarriors, 7);
    EXPECT_EQ(enemy.m_nSpeed, 6);
    EXPECT_EQ(enemy.m_Units[row].m_nImage, Form::kChosenImage);
    // Choosing also records the id in the registry, so the choice outlasts this form.
    EXPECT_EQ(reg->m_SimChosenUnits[Form::kEnemy], std::vector<std::string>{"xyzu2"});
    form.ToggleUnit(Form::kEnemy, row);
    EXPECT_EQ(enemy.m_nWarriors, 0);
    EXPECT_EQ(enemy.m_nSpeed, 0);
    EXPECT_EQ(enemy.m_Units[row].m_nImage, 0);
}

TEST_F(SimFormTest, AnArmyOfTheTurnCountsItsUnitsAndFightsOnItsCell) {
    Form form(*model);
    form.Init();
    const auto& your = form.State(Form::kYour);
    form.ChooseArmy(Form::kYour, ArmyIndex(your, "First"));
    EXPECT_FALSE(your.IsDefined());
    ASSERT_EQ(your.m_Units.size(), 1u);
    EXPECT_EQ(your.m_nWarriors, 10);
    EXPECT_EQ(your.m_nSpeed, 5);
    // Its cell's surface stands first and is selected under its own name.
    EXPECT_EQ(your.m_Surfaces[0].m_strLabel, "in point of your army");
    // The cell's surface is listed twice: once as the point of the army and once by name. The
    // index refers to the named entry.
    EXPECT_EQ(your.m_Surfaces[your.m_nSurfaceIndex].m_strLabel, "Grass");
    // Toggling is only for a defined army.
    form.ToggleUnit(Form::kYour, 0);
    EXPECT_EQ(your.m_nWarriors, 10);
    // The order is the dialog's, never written into the army.
    form.ChooseOrder(Form::kYour, 2);
    // The index counts from 'a', so 2 gives 'c'. 3 is already out of range, as the refusal test
    // shows.
    EXPECT_EQ(your.m_cBattleOrder, 'c');
    EXPECT_EQ(model->GetArmy("abcg1")->m_strBattleOrder, "b");
}

TEST_F(SimFormTest, BonusIsHeldAtAHundredAndAddsTheSurface) {
    Form form(*model);
    form.Init();
    form.SetBuildingBonus(Form::kYour, 150);
    // The limit applies to the building share alone: 150 becomes 100, and the surface's 5 then
    // lifts the total to 105. A negative value counts as 0, which leaves 5.
    EXPECT_EQ(form.State(Form::kYour).m_nBuildingBonus, 100u);
    EXPECT_EQ(form.State(Form::kYour).m_nTotalBonus, 105);
    form.SetBuildingBonus(Form::kYour, -3);
    EXPECT_EQ(form.State(Form::kYour).m_nTotalBonus, 5);
}

TEST_F(SimFormTest, ChoicesWithoutASelectionAreRefused) {
    Form form(*model);
    form.Init();
    // Drops whatever was reported before, since the list below is compared in full and in call
    // order.
    messages.Clear();
    form.ChooseArmy(Form::kYour, -1);
    // The enemy has two entries, so 9 lies past the end; it is refused in the same way as -1.
    form.ChooseArmy(Form::kEnemy, 9);
    form.ChooseOrder(Form::kYour, -1);
    form.ChooseOrder(Form::kEnemy, 3);
    form.ChooseSurface(Form::kYour, -1);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Select your Army!", "Select enemy Army!",
                                                          "Select your Army Order!", "Select enemy Army Order!",
                                                          "Select SurfaceType for BattleField!"}));
    EXPECT_EQ(messages.Requests()[0].caption, "GroundBattle Simulation");
}

TEST_F(SimFormTest, AddedSimulationUnitsAreListedUncountedAndTakeFreeIds) {
    Form form(*model);
    form.Init();
    CGameUnitType type;
    type.m_strName = "Swordsmen of the long name list";
    type.m_nPeople = 9;
    type.m_strWeaponCode = "wsw01";
    const std::string first = form.AddSimUnit(Form::kEnemy, type, 16);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.substr(0, 3), "***");
    const CGameUnit* unit = model->m_MapSimUnit.Lookup(first);
    ASSERT_NE(unit, nullptr);
    // An underscore is put in front and the result is cut to 25 characters, so 24 of the type's
    // own name remain.
    EXPECT_EQ(unit->m_strName, "_Swordsmen of the long na");
    EXPECT_EQ(unit->m_nPeople, 9);
    // Taken from the sword named by the weapon code, as the type sets no attack itself.
    EXPECT_EQ(unit->m_nAttack, 3);
    EXPECT_EQ(unit->m_nExperience, 16);
    const auto& enemy = form.State(Form::kEnemy);
    const int row = RowOf(enemy, first);
    ASSERT_GE(row, 0);
    EXPECT_EQ(enemy.m_Units[row].m_nImage, 3);
    // A new unit is listed but not chosen, so its 9 people are not in the total.
    EXPECT_EQ(enemy.m_nWarriors, 0);
    // A reload of the turn resets the id table; the next unit still gets a new id.
    ASSERT_TRUE(model->InitTurnBase());
    const std::string second = form.AddSimUnit(Form::kEnemy, type, 0);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.empty());
}

TEST_F(SimFormTest, ChosenUnitsGoneWithAReloadLeaveTheChosenSet) {
    // xyzu2 exists in the world and xyzu7 does not. Init drops the missing id and counts the
    // other, which gives 7 warriors.
    reg->m_SimChosenUnits[Form::kEnemy] = {"xyzu2", "xyzu7"};
    Form form(*model);
    form.Init();
    EXPECT_EQ(reg->m_SimChosenUnits[Form::kEnemy], std::vector<std::string>{"xyzu2"});
    EXPECT_EQ(form.State(Form::kEnemy).m_nWarriors, 7);
}

TEST_F(SimFormTest, RunFightsTheChosenSidesIntoTheSimulationFile) {
    Form form(*model);
    form.Init();
    // A fixed index works here because the sorted list has First directly after the defined army.
    form.ChooseArmy(Form::kYour, 1);  // First
    form.ToggleUnit(Form::kEnemy, RowOf(form.State(Form::kEnemy), "xyzu2"));
    // A negative value means that the battle was not fought, and there would be no new file to
    // open.
    ASSERT_GE(form.Run(), 0);
    CBattleReplay replay;
    ASSERT_TRUE(replay.OpenBattleFile(model->GetBattleFilePath()));
    ASSERT_TRUE(replay.ReInitDialog());
    // Your side stands on the right under its army's name. The hand-picked enemy has no army and
    // gets a general name.
    EXPECT_EQ(replay.RightName(), "First");
    EXPECT_EQ(replay.LeftName(), "Enemy Army");
    // First's single unit and xyzu2.
    EXPECT_EQ(replay.Fighters().size(), 2u);
    EXPECT_GT(replay.EventCount(), 0u);
}

TEST_F(SimFormTest, AddUnitFormSavesEachTimeAndNeedsAWeaponAndPeople) {
    CGroundBattleAddUnitForm form(*model);
    form.Init();
    EXPECT_FALSE(form.CanAdd());
    const auto& weapons = form.Items(CGroundBattleAddUnitForm::kWeapon);
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].m_strLabel, "no weapon");
    form.SelectItem(CGroundBattleAddUnitForm::kWeapon, 1);
    // A weapon alone is not enough; the people are still missing.
    EXPECT_FALSE(form.CanAdd());
    form.SetPeople(12);
    EXPECT_TRUE(form.CanAdd());
    form.SelectExperience(3);
    EXPECT_EQ(form.Experience(), 16);
    EXPECT_EQ(form.GetPreview().m_nAttack, 3 + 3);
    // Counted beforehand so that the test does not depend on how many types the list already
    // holds.
    const std::size_t before = model->m_ListUnitType.GetCount();
    EXPECT_TRUE(form.Save());
    // Saving again adds another type even though nothing was changed, hence + 2 below.
    EXPECT_TRUE(form.Save());
    EXPECT_EQ(model->m_ListUnitType.GetCount(), before + 2);
    // Both saved types and the working type are offered under the same name.
    const auto& names = form.Names();
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const auto& n) { return n.m_strLabel == "new type of unit"; }),
              3);
    // Delete answers Yes and writes the types at once.
    int saved = -1;
    for (int i = 0; i < int(names.size()); ++i)
        if (names[i].m_pType != &form.WorkingType()) saved = i;
    // The answer has to be queued before Delete, which asks its question during the call.
    messages.Answer(platform::MbAnswer::Yes);
    form.Delete(saved);
    EXPECT_EQ(model->m_ListUnitType.GetCount(), before + 1);
    // A fresh list reads the stored types, so the count proves that the deletion was written and
    // not just made in memory.
    CListUnitType reread;
    ASSERT_TRUE(reread.InitListUnitType());
    EXPECT_EQ(reread.GetCount(), before + 1);
    messages.Clear();
    form.Delete(-1);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select unit type."});
}

}  // namespace
