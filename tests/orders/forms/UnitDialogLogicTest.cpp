// The training, building and upgrade dialogs without windows: their rows,
// what they cost, their rules and their answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoveWorld.h"
#include "UnitOrderWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/forms/CDlgSelectNoneCityBuildingLogic.h"
#include "orders/forms/CDlgTrainingExperienceLogic.h"
#include "orders/forms/CDlgUnitUpgradeLogic.h"

namespace {

// Opens the unit-order world and runs the training, building and upgrade dialogs on its units and
// cities. The training dialog collects ticked units and adds up their cost, and the building
// dialog refills its cost fields whenever the selection changes. The upgrade dialog works on its
// own copy, m_Unit, and recalculates people, stock and experience after each change, so the
// model's unit stays as it was. The upgrade tests build on earlier steps of the same object, so
// the order of their calls matters.
class UnitDialogLogic : public MoveWorldTest {
protected:
    UnitDialogLogic() { Open(UnitOrderWorld()); }

    // Brings the dialog to the state where its lists respond. Unit and city must be set before
    // OnInitDialog, and without OnPainted every later OnPick would be ignored.
    CDlgUnitUpgradeLogic Upgrade(const char* unit) {
        CDlgUnitUpgradeLogic logic;
        logic.m_pUnit = model->GetUnit(unit);
        logic.m_pCity = model->GetCity("abc1");
        logic.OnInitDialog();
        logic.OnPainted();
        return logic;
    }
    // Joins each item's name with the number the city has left, so one comparison shows both the
    // choices and the stock.
    static std::vector<std::string> Names(const std::vector<CDlgUnitUpgradeLogic::Row>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) names.push_back(row.m_strName + " " + std::to_string(row.m_nInCity));
        return names;
    }
};

TEST_F(UnitDialogLogic, TrainingOffersArmedUnitsAndSpiesAndCountsTheTickedOnes) {
    CDlgTrainingExperienceLogic army;
    army.m_pGroup = model->GetArmy("abcg1");
    army.OnInitDialog();
    ASSERT_EQ(army.m_Rows.size(), 2u);
    EXPECT_EQ(army.m_Rows[0].m_strName + " " + army.m_Rows[0].m_strExperience + " " + army.m_Rows[0].m_strPeople +
                  " " + army.m_Rows[0].m_strCost,
              "Guard 0 10 10");
    EXPECT_EQ(army.m_Rows[1].m_strName + " " + army.m_Rows[1].m_strExperience + " " + army.m_Rows[1].m_strPeople +
                  " " + army.m_Rows[1].m_strCost,
              "Shadow 7/3 1 200");
    EXPECT_EQ(army.m_nFocused, 0);
    EXPECT_EQ(army.m_nGovernmentMoney, 900);
    // The focus is on row 0, but focus alone selects nothing: only ticked rows count for OK.
    EXPECT_FALSE(army.OnOK());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select training unit(s)."});
    army.m_nFocused = 1;
    army.Toggle();
    EXPECT_EQ(army.m_nTrainingCost, 200);
    // The tick takes the place of the medal picture, and removing the tick brings the medal back.
    EXPECT_EQ(army.Image(1), CDlgTrainingExperienceLogic::kTickedImage);
    army.m_nFocused = 0;
    army.Toggle();
    // The cost is the sum over the ticked rows: 200 for Shadow plus 10 for Guard. Taking Shadow
    // out again leaves 10.
    EXPECT_EQ(army.m_nTrainingCost, 210);
    // Shadow was ticked first and so comes first, although Guard stands above it in the list.
    EXPECT_EQ(army.m_Ticked.GetHead(), model->GetUnit("abcn4"));  // tick order
    army.m_nFocused = 1;
    army.Toggle();
    EXPECT_EQ(army.m_nTrainingCost, 10);
    EXPECT_EQ(army.Image(1), army.m_Rows[1].m_nMedal);
    EXPECT_EQ(army.m_Rows[1].m_nMedal, 1);
    EXPECT_TRUE(army.OnOK());

    // Caravans are no trainees; unarmed ships neither.
    CDlgTrainingExperienceLogic carts;
    carts.m_pGroup = model->GetArmy("abcg6");
    carts.OnInitDialog();
    EXPECT_TRUE(carts.m_Rows.empty());
    // With no rows there is nothing under the focus, so Toggle must do nothing.
    carts.Toggle();
    EXPECT_TRUE(carts.m_Ticked.IsEmpty());
    CDlgTrainingExperienceLogic fleet;
    fleet.m_pGroup = model->GetFleet("abcf3");
    fleet.OnInitDialog();
    ASSERT_EQ(fleet.m_Rows.size(), 2u);
    EXPECT_EQ(fleet.m_Rows[1].m_strName + " " + fleet.m_Rows[1].m_strPeople + " " + fleet.m_Rows[1].m_strCost,
              "Kite 60 60");
}

TEST_F(UnitDialogLogic, TheBuildingPickerShowsWhatTheSelectedOneCostsTheCity) {
    // An unfinished building can be continued, so it is offered as a row of its own beside the
    // building types.
    model->GetBuilding("abc51")->m_bFinished = 0;
    CDlgSelectNoneCityBuildingLogic logic;
    // The choices for the cell at 6, 8 have to be added before OnInitDialog, which selects the
    // first of them and fills the cost fields.
    logic.m_List.m_ListChoice.AddBuildingsOutsideCity(6, 8);
    logic.m_pCity = model->GetCity("abc1");
    logic.OnInitDialog();
    ASSERT_EQ(logic.m_List.Rows().size(), 2u);
    EXPECT_EQ(logic.m_List.Rows()[0]->m_pObject, model->GetBuilding("abc51"));  // "Continue build ..." first
    // Going on with a building costs no money and no resource, so these fields show 0 and "none".
    EXPECT_EQ(logic.m_nBuildCost, 0);
    EXPECT_EQ(logic.m_strResourceName, "none");
    EXPECT_EQ(logic.m_strBuildingName, "");
    EXPECT_EQ(logic.m_strCityName, "Rome");
    ASSERT_EQ(logic.m_Materials.size(), 1u);
    EXPECT_EQ(logic.m_Materials[0].m_strName + " " + logic.m_Materials[0].m_strQuantity, "Timber 50");
    logic.m_List.m_nSelected = 1;
    logic.OnSelchange();
    EXPECT_EQ(logic.m_strResourceName, "Timber");
    EXPECT_EQ(logic.m_nResourceQuantity, 10);
    EXPECT_EQ(logic.m_nBuildCost, 30);
    // A new building gets the name of its type as a proposal, which the player may overwrite.
    EXPECT_EQ(logic.m_strBuildingName, "Tower House");
    logic.m_strBuildingName = "Lookout";
    logic.m_List.m_nSelected = 0;
    logic.OnSelchange();
    EXPECT_EQ(logic.m_strBuildingName, "Lookout");  // going on keeps the name
    logic.OnInfo();
    ASSERT_EQ(host.DetailsShown().size(), 1u);
    EXPECT_EQ(host.DetailsShown()[0].dialog, IGameHost::DetailsDialog::NonCityBuildingType);
    // For a building already begun, the info shows its type, not the building object.
    EXPECT_EQ(host.DetailsShown()[0].object, model->GetBuildingType("t1"));
    EXPECT_EQ(host.DetailsShown()[0].caption, "Building - ");
    EXPECT_TRUE(logic.OnOK());
    // The answer is the existing building itself, so the caller can tell going on from starting a
    // new one.
    EXPECT_EQ(logic.m_pPicked, model->GetBuilding("abc51"));
    logic.m_List.m_nSelected = -1;
    EXPECT_FALSE(logic.OnOK());
    // Info without a selection asks for one just as OK does, which gives the second of the two
    // messages.
    logic.OnInfo();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "Select Item"));
}

TEST_F(UnitDialogLogic, UpgradeKeepsThePeopleWithinStockAndRecruitsAndSpreadsTheExperience) {
    CGameUnit* recruits = model->GetUnit("abcu10");
    recruits->m_nExperience = 20;
    CDlgUnitUpgradeLogic grow = Upgrade("abcu10");
    // The ten people already in the unit come on top of those the city can still recruit.
    EXPECT_EQ(grow.m_nMaxPeople, model->GetCity("abc1")->GetRecruitLimit() + 10);
    struct Step {
        std::int64_t people;
        std::int32_t shown, experience;
    };
    // Experience is spread over newcomers: 20 for 10 people becomes 5 for 40. A smaller unit keeps
    // 20 and gains nothing. Each step is worked out from the original ten people, so going from 40
    // down to 8 returns to 20. The experience at the maximum isn't compared, as it depends on the
    // recruit limit.
    const Step steps[] = {{40, 40, 5}, {8, 8, 20}, {100000, grow.m_nMaxPeople, 0}, {-3, 0, 20}};
    for (const Step& s : steps) {
        grow.SetPeople(s.people);
        EXPECT_EQ(grow.m_nPeople, s.shown) << s.people;
        if (s.people != 100000) {
            EXPECT_EQ(grow.m_Unit.m_nExperience, s.experience) << s.people;
        }
    }
    EXPECT_EQ(recruits->m_nPeople, 10);  // the unit itself is untouched

    // Ten veterans with swords, six more swords in the city.
    CDlgUnitUpgradeLogic keep = Upgrade("abcu9");
    EXPECT_EQ(Names(keep.m_Rows[CDlgUnitUpgradeLogic::kWeapon]),
              (std::vector<std::string>{"no Weapon 0", "Spear 6", "Sword 6"}));
    EXPECT_EQ(Names(keep.m_Rows[CDlgUnitUpgradeLogic::kArmor]), (std::vector<std::string>{"no Armor 0", "Mail 10"}));
    keep.SetPeople(20);
    // Ten swords are in the unit and six in the city, so at most 16 people can carry one, and the
    // city's stock then shows 0.
    EXPECT_EQ(keep.m_nPeople, 16);
    EXPECT_EQ(keep.m_Rows[CDlgUnitUpgradeLogic::kWeapon][2].m_nInCity, 0);
    keep.SetPeople(10);
    keep.OnPick(CDlgUnitUpgradeLogic::kWeapon, 1);  // spears instead
    // There are only six spears, so the unit shrinks to six people. Its ten swords go back to the
    // city's six, which makes 16, and no spears are left.
    EXPECT_EQ(keep.m_nPeople, 6);
    EXPECT_EQ(Names(keep.m_Rows[CDlgUnitUpgradeLogic::kWeapon]),
              (std::vector<std::string>{"no Weapon 0", "Spear 0", "Sword 16"}));
    EXPECT_EQ(keep.m_strNames[CDlgUnitUpgradeLogic::kWeapon], "Spear");
    EXPECT_TRUE(keep.m_bInfoEnabled);
    keep.OnInfo();
    ASSERT_EQ(host.DetailsShown().size(), 1u);
    EXPECT_EQ(host.DetailsShown()[0].caption, "  Resource - ");
    keep.OnPick(CDlgUnitUpgradeLogic::kWeapon, 0);
    EXPECT_EQ(keep.m_Unit.m_strWeaponCode, "");
    // Row 0 stands for no item: it clears the code, and with nothing to describe the info button
    // goes off.
    EXPECT_FALSE(keep.m_bInfoEnabled);
    keep.OnPick(CDlgUnitUpgradeLogic::kArmor, 1);
    // With the weapon gone its layer is missing too, and only the base picture and the armor
    // remain.
    EXPECT_EQ(keep.PictureLayers(), (std::vector<std::string>{"sys9", "a1"}));

    // Five people are enough, four are not; nor more than the nation may put in units.
    keep.SetPeople(5);
    EXPECT_TRUE(keep.OnUpgrade());
    keep.SetPeople(4);
    EXPECT_FALSE(keep.OnUpgrade());
    // Half of the population is now one less than the people already in units. Even the unit's
    // present size of ten is refused.
    model->GetGovernment("abc")->m_nPopulation = 2 * model->GetGovernment("abc")->m_nPeopleInUnits - 2;
    keep.SetPeople(10);
    EXPECT_FALSE(keep.OnUpgrade());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Unit must be greater than 5 people.",
                                                          "Your limit population in all units exceed."}));
}

TEST_F(UnitDialogLogic, UpgradeFiguresAndPictureFollowTheItems) {
    CDlgUnitUpgradeLogic logic = Upgrade("abcu9");
    EXPECT_EQ(logic.PictureLayers(), (std::vector<std::string>{"sys9", "w1"}));
    EXPECT_EQ(logic.m_strExperience, "20  -  " + ExperienceName(ExperienceLevel(20)));
    EXPECT_EQ(logic.m_strNames[CDlgUnitUpgradeLogic::kEquipment], "no Equipment");
    const int level = ExperienceLevel(20);
    logic.OnPick(CDlgUnitUpgradeLogic::kArmor, 1);
    const std::string defence = std::to_string(logic.m_Unit.m_nDefence);
    // The bonus is written behind the defence only when the experience level isn't 0.
    EXPECT_EQ(logic.m_strDefence, level == 0 ? defence : defence + "+" + std::to_string(level));
    // The layers have a fixed order of base, armor, weapon. The armor goes under the weapon
    // although it was picked later.
    EXPECT_EQ(logic.PictureLayers(), (std::vector<std::string>{"sys9", "a1", "w1"}));
    EXPECT_EQ(logic.m_nRange, 1);
    EXPECT_EQ(logic.m_nAmmo, 3);
    // Before the first paint the lists' notifications do nothing.
    CDlgUnitUpgradeLogic early;
    // This object is built by hand because the Upgrade helper would call OnPainted, and the case
    // needs a dialog that hasn't been painted.
    early.m_pUnit = model->GetUnit("abcu9");
    early.m_pCity = model->GetCity("abc1");
    early.OnInitDialog();
    early.OnPick(CDlgUnitUpgradeLogic::kWeapon, 0);
    EXPECT_EQ(early.m_Unit.m_strWeaponCode, "w1");
}

}  // namespace
