/*
 * Tests the rules of the recruiting and shipbuilding pages on the logic classes alone, with Rome
 * as the city. A test sets the city's stock and limits, fills the logic from it, makes choices and
 * then reads the check's message, where an empty text means that the order may be given. The
 * bounds are taken from the city on filling and on choosing, so after a change to the city one of
 * these must run again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityStockWorld.h"
#include "model/objects/CGameShipType.h"
#include "model/objects/CGameUnitType.h"
#include "ui/city/CShipPageLogic.h"
#include "ui/city/CUnitPageLogic.h"

namespace {

class RecruitPagesLogicTest : public CityStockWorld {
protected:
    // Food, money and population are ample, so at first the recruit limit of 25 is the bound that
    // counts, and each test lowers the value it is about.
    RecruitPagesLogicTest() {
        rome.m_nPopulation = 1000;
        rome.m_nRecruitLimit = 25;
        rome.m_nFood = 1000;
        rome.m_nMoney = 1000;
        rome.m_nMoneyWithoutOverhead = 1000;
    }
    // Fills the saved designs first, then the page. It reads the city as it is now, so changes to
    // rome belong before this call.
    CUnitPageLogic Unit() {
        CUnitPageLogic unit;
        unit.FillTypes(rome);
        unit.Fill(rome);
        return unit;
    }
};

TEST_F(RecruitPagesLogicTest, RecruitRefusesFewPeopleAndPeopleOverTheLimit) {
    // 5 people pass and 4 do not. 26 are refused and also cut to the limit of 25, while an entry
    // that is too small is left as it was.
    struct Case {
        int people;
        const char* message;
        int peopleAfter;
    } cases[] = {
        {5, "", 5},
        {4, "Unit must be greater than 5 people.", 4},
        {0, "Unit must be greater than 5 people.", 0},
        {26, "Number of people in your unit more this turn recruiting limit.", 25},
    };
    for (const Case& c : cases) {
        CUnitPageLogic unit = Unit();
        unit.m_nPeople = c.people;
        EXPECT_EQ(unit.RecruitCheck(rome), c.message) << c.people;
        EXPECT_EQ(unit.m_nPeople, c.peopleAfter) << c.people;
    }
    // Typing is held at the limit at once; a negative limit gives the range 0..0.
    rome.m_nRecruitLimit = 12;
    CUnitPageLogic unit = Unit();
    unit.SetPeople(20);
    EXPECT_EQ(unit.m_nPeople, 12);
    rome.m_nPeopleOther = 1200;
    // The new number of other people takes effect with this call. The bound then ends at 0, so
    // even 3 people become 0 and the controls are off.
    unit.Fill(rome);
    EXPECT_EQ(unit.MostPeople(), 0);
    unit.SetPeople(3);
    EXPECT_EQ(unit.m_nPeople, 0);
    EXPECT_FALSE(unit.ControlsEnabled());
}

TEST_F(RecruitPagesLogicTest, ColonistsNeedFoodAndMoneyMoneyFirst) {
    // Ten colonists need 10 x 6 = 60 food and 20 money. Both money figures must reach 20, and when
    // food and money are short together the money message wins.
    struct Case {
        int food, money, withoutOverhead;
        const char* message;
    } cases[] = {
        {60, 20, 20, ""},
        {59, 20, 20, "There is not enough food in the city to equip the unit."},
        {60, 19, 20, "There is not enough money in the city to equip the unit."},
        {60, 20, 19, "There is not enough money in the city to equip the unit."},
        {59, 19, 19, "There is not enough money in the city to equip the unit."},
    };
    for (const Case& c : cases) {
        rome.m_nFood = c.food;
        rome.m_nMoney = c.money;
        rome.m_nMoneyWithoutOverhead = c.withoutOverhead;
        CUnitPageLogic unit = Unit();
        unit.ChooseItem(rome, CUnitPageLogic::ARMOUR, "ppppp");
        // Set after the choice, because ChooseItem puts its own number of people into the field.
        unit.m_nPeople = 10;
        EXPECT_EQ(unit.RecruitCheck(rome), c.message) << c.food << " " << c.money << " " << c.withoutOverhead;
    }
}

TEST_F(RecruitPagesLogicTest, ChoosingItemsSetsNameAndEquippablePeople) {
    Stock(rome, "wa001", 8);
    Stock(rome, "aa001", 30);
    Stock(rome, "eh001", 40);
    CUnitPageLogic unit = Unit();
    unit.ChooseItem(rome, CUnitPageLogic::WEAPONS, "wa001");
    unit.ChooseItem(rome, CUnitPageLogic::ARMOUR, "aa001");
    // The scarcest item decides: 8 swords against 30 shields and a limit of 25.
    EXPECT_EQ(unit.m_nPeople, 8);
    EXPECT_EQ(unit.Show().weapon, "Sword");
    // Food in the armour slot makes colonists, who keep their plough.
    unit.ChooseItem(rome, CUnitPageLogic::EQUIPMENT, "eh001");
    unit.ChooseItem(rome, CUnitPageLogic::ARMOUR, "ppppp");
    EXPECT_EQ(unit.m_strName, "Colonists");
    EXPECT_EQ(unit.Show().weapon, "no weapon");
    EXPECT_EQ(unit.Show().equipment, "Plough");
    // The swords no longer count. 40 ploughs and 1000 food at 6 each would do for more, so the
    // limit of 25 remains.
    EXPECT_EQ(unit.m_nPeople, 25);
    // A weapon ends the colonists: the food leaves the armour slot and the name goes back to "New
    // Unit".
    unit.ChooseItem(rome, CUnitPageLogic::WEAPONS, "wa001");
    EXPECT_EQ(unit.m_strName, "New Unit");
    EXPECT_EQ(unit.Show().armour, "no armor");
    // The rows: food with its weight, and the "no ..." rows last.
    rome.m_nFood = 90;
    const auto armour = CUnitPageLogic::Rows(rome, CUnitPageLogic::ARMOUR);
    ASSERT_EQ(armour.size(), 3u);
    EXPECT_EQ(armour[0].cells, (std::vector<std::string>{"Shield", "30", "3", "0"}));
    EXPECT_EQ(armour[1].cells, (std::vector<std::string>{"Food (6 per 1 human)", "90", "-", "6"}));
    EXPECT_EQ(armour[2].cells, (std::vector<std::string>{"no armor"}));
    EXPECT_EQ(CUnitPageLogic::Rows(ostia, CUnitPageLogic::WEAPONS).back().cells[0], "no weapon");
}

TEST_F(RecruitPagesLogicTest, DeletedDesignsStayDeleted) {
    CUnitPageLogic unit = Unit();
    unit.m_strName = "Zulu";
    // Saving also puts the design into m_Types, so the index used for deleting follows the sorted
    // order and 1 is "Zulu".
    unit.SaveDesign(rome);
    unit.m_strName = "archers";
    unit.SaveDesign(rome);
    ASSERT_EQ(unit.m_Types.size(), 2u);
    EXPECT_EQ(unit.m_Types[0]->m_strName, "archers");  // sorted without regard to case
    ASSERT_TRUE(unit.DeleteDesign(rome, unit.m_Types[1]));
    // The list in memory is emptied and read in again, so the result shows what was stored and not
    // just what the running page remembers.
    model.m_ListUnitType.RemoveAll();
    ASSERT_TRUE(model.m_ListUnitType.InitListUnitType());
    ASSERT_EQ(model.m_ListUnitType.GetCount(), 1u);
    EXPECT_EQ(model.m_ListUnitType.GetHead()->m_strName, "archers");

    CShipPageLogic ship;
    ship.Fill(rome);
    ship.m_strName = "Trireme";
    ship.SaveDesign(rome);
    ASSERT_TRUE(ship.DeleteDesign(rome, ship.m_Types[0]));
    model.m_ListShipType.RemoveAll();
    ASSERT_TRUE(model.m_ListShipType.InitListShipType());
    EXPECT_TRUE(model.m_ListShipType.IsEmpty());
}

TEST_F(RecruitPagesLogicTest, HullsWeaponsAndTheRefusalsOfCreate) {
    rome.m_nRecruitLimit = 20;
    Stock(rome, "va001", 1);
    Resource("va002", "Warship").m_nRange = 30;
    Stock(rome, "va002", 1);
    Stock(rome, "ca001", 5);
    CShipPageLogic ship;
    ship.Fill(rome);
    EXPECT_EQ(ship.CreateCheck(rome), "Don't select shiphull.");
    // The crew is the hull's m_nRange, 20 for the galley, which just meets the limit of 20.
    ASSERT_EQ(ship.ChooseHull(rome, "va001"), "");
    EXPECT_EQ(ship.m_nCrew, 20);
    // Crew 30 over the limit of 20 keeps the hull and the crew.
    EXPECT_EQ(ship.ChooseHull(rome, "va002"), CShipPageLogic::kNoCrew);
    EXPECT_EQ(ship.m_pShip->m_strHullCode, "va001");
    EXPECT_EQ(ship.m_nCrew, 20);
    // 5 in the city and 2 aboard allow 7.
    ship.ChooseWeapon(rome, "ca001");
    // The second choice of the same weapon works out the bound again, now with the 2 already
    // aboard: 5 + 2 = 7.
    ship.SetQuantity(2);
    ship.ChooseWeapon(rome, "ca001");
    EXPECT_EQ(ship.m_nLargest, 7);
    ship.SetQuantity(9);
    EXPECT_EQ(ship.m_nQuantity, 7);
    EXPECT_EQ(ship.Show().weapon, "Cannon");
    // 7 cannons are more than the city holds.
    EXPECT_EQ(ship.CreateCheck(rome), "There is not enough resources in the city to equip the ship.");
    ship.SetQuantity(5);
    EXPECT_EQ(ship.CreateCheck(rome), "");
    // The galley carries 200: 20 crew take 120, 9 cannons of 10 would be 210.
    rome.m_ListCityResource.AddQuantity(4, "ca001");
    // With the 4 added the city holds 9. Choosing again renews the bound, without which
    // SetQuantity would still hold the 9 at the old one.
    ship.ChooseWeapon(rome, "ca001");
    ship.SetQuantity(9);
    EXPECT_EQ(ship.CreateCheck(rome), "The hull cannot carry this crew and these weapons.");
    // 120 for the crew and 8 x 10 for the cannons make exactly 200, which still fits.
    ship.SetQuantity(8);
    EXPECT_EQ(ship.CreateCheck(rome), "");
    // An empty code takes the weapon off and sets its bound to 0.
    ship.ChooseWeapon(rome, "");
    EXPECT_EQ(ship.m_nLargest, 0);
    EXPECT_EQ(ship.Show().weapon, "no weapon");
    // A hull without crew builds nothing.
    Resource("va003", "Raft");
    Stock(rome, "va003", 1);
    // The Raft's m_nRange is left unset. Choosing it succeeds, and the refusal comes from
    // CreateCheck.
    ASSERT_EQ(ship.ChooseHull(rome, "va003"), "");
    EXPECT_EQ(ship.CreateCheck(rome), CShipPageLogic::kNoCrew);
    // A recruit limit of 0 disables the controls.
    rome.m_nRecruitLimit = 0;
    ship.Fill(rome);
    EXPECT_FALSE(ship.ControlsEnabled());
}

TEST_F(RecruitPagesLogicTest, ADesignSetsTheCrewAndTheWeaponBound) {
    Stock(rome, "ca001", 5);
    auto type = std::make_unique<CGameShipType>();
    type->m_strName = "Escort";
    type->m_strHullCode = "va001";
    type->m_strWeaponCode = "ca001";
    type->m_nWeaponCount = 3;
    // The list owns the design from here on. It is in place before Fill, which takes it up without
    // any further choice.
    model.m_ListShipType.AddHead(std::move(type));
    CShipPageLogic ship;
    ship.Fill(rome);
    EXPECT_EQ(ship.m_nCrew, 20);
    // The bound is the 5 cannons in the city; the design's 3 are not added to it. The 20 crew come
    // from the hull.
    EXPECT_EQ(ship.m_nLargest, 5);
    EXPECT_EQ(ship.m_nQuantity, 3);
    EXPECT_EQ(ship.Show().hull, "Galley");
    const auto hulls = CShipPageLogic::Rows(rome, CShipPageLogic::HULLS);
    // The city has no hull in stock, so this row stands alone, although the design above still
    // shows its Galley.
    EXPECT_EQ(hulls[0].cells, (std::vector<std::string>{"no hull"}));
}

}  // namespace
