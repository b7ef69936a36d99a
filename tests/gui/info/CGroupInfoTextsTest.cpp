/*
 * Checks the text sheets for armies, fleets, single units and single ships against a small model
 * built by the fixture. An army or fleet panel fills its sheet on construction with a header and
 * the first member; Step then moves through the members and rewrites the member rows, returning
 * false at either end. CUnitInfoTexts builds a separate sheet for one unit or ship, and its
 * wording differs from the panels in places that the tests pin down. Objects belong together by
 * id: a unit or ship names its army or fleet when it is created.
 */
#include "ui/info/CGroupInfoTexts.h"

#include <gtest/gtest.h>

#include "InfoWorld.h"

namespace {

// Holds two governments, one city and five resources. Codes used by the tests but absent here,
// such as "qqq", "abc9" or "zz9", exercise the fallback texts.
class CGroupInfoTextsTest : public InfoWorld {
protected:
    CGroupInfoTextsTest() {
        Government("abc", "Telonia", "1");
        Government("xyz", "Horde", "4");
        City("abc1", "Rome");
        Resource("w1", "Sword");
        Resource("a1", "Mail");
        Resource("e1", "Horse");
        Resource("ppppp", "Food");
        Resource("v1", "Galley");
        Resource("dg1", "Spice");
    }
    // Makes an ordinary armed unit with 100 people and no experience, supported by Rome. The
    // reference lets a test change single fields before it builds a sheet; later changes would
    // need a new sheet or a step to show up.
    CGameUnit& Regular(const std::string& id, const std::string& army) {
        CGameUnit& u = Unit(id, army);
        u.m_strName = "Legion";
        u.m_nPeople = 100, u.m_nAttack = 5, u.m_nDefence = 0, u.m_nExperience = 0, u.m_nSupport = 2;
        u.m_nProductivity = 3, u.m_strWeaponCode = "w1", u.m_strArmorCode = "a1";
        u.m_strSupportCityId = "abc1";
        return u;
    }
};

TEST_F(CGroupInfoTextsTest, ArmyHeaderAndPagerThroughItsUnits) {
    CGameArmy& army = Army("abcg1", "First");
    army.m_strMission = "s", army.m_strBattleOrder = "c", army.m_nPrisoners = 7, army.m_nSpeed = 3;
    CGameUnit& caravan = Unit("abcc1", "abcg1");
    caravan.m_strArmorCode = "dg1", caravan.m_nPeople = 40, caravan.m_nExperience = 50;
    // Belongs to another army, so it must appear neither in the count of 3 nor in the people
    // total.
    Regular("abcu2", "xyzg9");
    CGameUnit& legion = Regular("abcu3", "abcg1");
    legion.m_nExperience = 8;  // level 2
    Regular("abcu4", "abcg1").m_strArmorCode = "ppppp";
    CArmyInfoTexts texts(&army);
    // Held by reference: the steps below change this same sheet, so the later checks read the new
    // rows without fetching it again.
    const InfoSheet& s = texts.Sheet();
    EXPECT_EQ(s.caption, "  Army Info");
    EXPECT_EQ(s.Value("Name"), "First");
    EXPECT_EQ(s.Value("Nation"), "Telonia");
    EXPECT_EQ(s.Value("Status"), "Your Army");
    EXPECT_EQ(s.Value("Army Orders"), army.GetMissionName() + "/" + army.GetBattleOrderName());
    EXPECT_EQ(s.Value("Prisoners"), "7");
    // The two units of 100 make 200; the caravan's 40 count as cargo, not people.
    EXPECT_EQ(s.Value("Total People"), "200");
    // The caravan first.
    EXPECT_EQ(s.Value("Pager"), "1 Unit from 3");
    // A caravan relabels shared rows: its goods come from the armor code and stand in the weapons
    // row. The regular unit after it has to put the usual labels back.
    EXPECT_EQ(s.Label("Weapons"), "Good");
    EXPECT_EQ(s.Value("Weapons"), "Spice");
    EXPECT_EQ(s.Label("People"), "Cargo");
    EXPECT_EQ(s.Label("Support City"), "Owner");
    EXPECT_EQ(s.Label("Support Cost"), "Sell Cost");
    EXPECT_EQ(s.Value("Experience"), "-");
    EXPECT_EQ(s.Value("Productivity"), "-");
    EXPECT_EQ(s.Value("Support City"), "No support city");
    // A refused step leaves the position and the shown unit alone.
    EXPECT_FALSE(texts.Step(-1));
    EXPECT_EQ(texts.Position(), 1u);
    // The next regular unit: the labels are back.
    ASSERT_TRUE(texts.Step(+1));
    EXPECT_EQ(s.Value("Pager"), "2 Unit from 3");
    EXPECT_EQ(s.Label("Weapons"), "Weapons");
    EXPECT_EQ(s.Label("People"), "People");
    EXPECT_EQ(s.Label("Support Cost"), "Support Cost");
    EXPECT_EQ(s.Value("Weapons"), "Sword");
    EXPECT_EQ(s.Value("Armor"), "Mail");
    // The base attack of 5 and the level 2 that 8 experience gives are shown apart. Defence 0
    // below stays a plain "0".
    EXPECT_EQ(s.Value("Attack"), "5+2");
    EXPECT_EQ(s.Value("Defence"), "0");
    EXPECT_EQ(s.Value("Ammo"), "-");
    // Support is per person: 2 times 100 people.
    EXPECT_EQ(s.Value("Support Cost"), "200");
    EXPECT_EQ(s.Value("Productivity"), "3");
    EXPECT_EQ(s.Value("Support City"), "Rome");
    EXPECT_EQ(s.Value("Experience"), "Regular (8)");
    // Colonists.
    ASSERT_TRUE(texts.Step(+1));
    // The armor code "ppppp" marks colonists. It changes the weapons label and leaves the armor
    // row empty, though the code is a known resource.
    EXPECT_EQ(s.Label("Weapons"), "Colonists");
    EXPECT_EQ(s.Value("Weapons"), "Sword");
    EXPECT_EQ(s.Value("Armor"), "");
    EXPECT_FALSE(texts.Step(+1));
    ASSERT_TRUE(texts.Step(-1));
    EXPECT_EQ(s.Value("Unit Name"), "Legion");
    EXPECT_TRUE(messages.Empty());
    // The unit's pictures follow the cleared area.
    EXPECT_EQ(s.pictures.at(2), (InfoPicture{"", 0, 0, 48, 36, 17, 106, false}));
    EXPECT_EQ(s.pictures.at(3), (InfoPicture{"sys9", 0, 216, 48, 36, 17, 106, true}));
}

TEST_F(CGroupInfoTextsTest, ColonistsWithoutWeaponKeepTheirRow) {
    CGameArmy& army = Army("abcg1", "Settlers");
    CGameUnit& u = Regular("abcu1", "abcg1");
    // With no weapon the row shows what the colonists carry instead of staying blank. The
    // equipment code is not in the model and gives the unknown text. At experience 0 the attack
    // has no "+" part.
    u.m_strWeaponCode = "", u.m_strArmorCode = "ppppp", u.m_strEquipmentCode = "zz9";
    CArmyInfoTexts texts(&army);
    EXPECT_EQ(texts.Sheet().Label("Weapons"), "Colonists");
    EXPECT_EQ(texts.Sheet().Value("Weapons"), "(6 Food + 2 Money)");
    EXPECT_EQ(texts.Sheet().Value("Equipment"), "Unknown equipment");
    EXPECT_EQ(texts.Sheet().Value("Attack"), "5");
}

TEST_F(CGroupInfoTextsTest, ForeignSpyAndEmptyArmies) {
    CGameArmy& foreign = Army("xyzg1", "Raiders");
    // Set to 9 so that the "0" checked below proves the number is withheld for a foreign army, as
    // its orders are.
    foreign.m_nPrisoners = 9;
    Regular("xyzu1", "xyzg1").m_strSupportCityId = "xyz7";
    CArmyInfoTexts f(&foreign);
    EXPECT_EQ(f.Sheet().Value("Status"), "Enemy Army");
    EXPECT_EQ(f.Sheet().Value("Army Orders"), "");
    EXPECT_EQ(f.Sheet().Value("Prisoners"), "0");
    EXPECT_EQ(f.Sheet().Value("Support City"), "No support city");
    CGameArmy& spies = Army("abcn1", "Eyes");
    // The spy's orders row holds the mission name alone, without the slash and battle order of an
    // army.
    spies.m_strMission = "j";
    CArmyInfoTexts spy(&spies);
    EXPECT_EQ(spy.Sheet().Value("Status"), "Your Spy");
    EXPECT_EQ(spy.Sheet().Value("Army Orders"), spies.GetMissionName());
    EXPECT_FALSE(spy.HasUnits());
    EXPECT_FALSE(spy.Step(+1));
    EXPECT_EQ(spy.Sheet().Value("Pager"), "");
    // The army without units raised this one message. The check comes before the stray armies,
    // which have no units either.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error, CDlgInfoArmy::OnInitDialog()"});
    // No government has the code "qqq", so the nation falls back to a text and the status stays
    // empty.
    CGameArmy& stray = Army("qqqg1", "Lost");
    EXPECT_EQ(CArmyInfoTexts(&stray).Sheet().Value("Nation"), "Unknown nation");
    EXPECT_EQ(CArmyInfoTexts(&stray).Sheet().Value("Status"), "");
}

TEST_F(CGroupInfoTextsTest, FleetPanelAgainstShipDialog) {
    CGameFleet& fleet = Fleet("abcf1", "Navy");
    fleet.m_strBattleOrder = "a";
    // This ship has no hull and no support cost, two cases in which the fleet panel and the ship
    // dialog differ: "error" and "-" here, an empty text and "0" in the dialog further down.
    CGameShip& bare = Ship("abcs1", "abcf1");
    bare.m_nCrew = 30, bare.m_nSupport = 0;
    CGameShip& galley = Ship("abcs2", "abcf1");
    // The hull code is known, the weapon code is not, so one row shows a name and the other the
    // unknown text.
    galley.m_strHullCode = "v1", galley.m_strWeaponCode = "qq1", galley.m_nSupport = 4;
    galley.m_strSupportCityId = "abc1", galley.m_nCrew = 20, galley.m_nWeaponCount = 2;
    CFleetInfoTexts texts(&fleet);
    const InfoSheet& s = texts.Sheet();
    EXPECT_EQ(s.Value("Status"), "Your Fleet");
    EXPECT_EQ(s.Value("Fleet Orders"), fleet.GetBattleOrderName());
    // Crew is summed over both ships: 30 and 20.
    EXPECT_EQ(s.Value("Total Crew"), "50");
    EXPECT_EQ(s.Value("Pager"), "1 Ship from 2");
    EXPECT_EQ(s.Value("Hull"), "error");
    EXPECT_EQ(s.Value("Support"), "-");
    EXPECT_EQ(s.Value("Quantity"), "-");
    EXPECT_EQ(s.Value("Support City"), "No support city");
    ASSERT_TRUE(texts.Step(+1));
    EXPECT_EQ(s.Value("Hull"), "Galley");
    EXPECT_EQ(s.Value("Weapon"), "Unknown weapon");
    EXPECT_EQ(s.Value("Quantity"), "2");
    EXPECT_EQ(s.Value("Support"), "4");
    EXPECT_EQ(s.Value("Support City"), "Rome");
    EXPECT_EQ(s.pictures.back(), (InfoPicture{"v1", 0, 0, 48, 36, 17, 106, true}));
    // The ship dialog: empty hull, support 0, own and foreign ships without city.
    const InfoSheet single = CUnitInfoTexts::Ship(&bare);
    EXPECT_EQ(single.caption, "  Ship Info");
    EXPECT_EQ(single.Value("Hull"), "");
    EXPECT_EQ(single.Value("Support"), "0");
    EXPECT_EQ(single.Value("Support City"), "No support city");
    EXPECT_EQ(single.Find("Pager"), nullptr);
    CGameShip& foreign = Ship("xyzs1", "xyzf1");
    foreign.m_strSupportCityId = "xyz3";
    EXPECT_EQ(CUnitInfoTexts::Ship(&foreign).Value("Support City"), "Unknown support city");
    // The city is now one the model lacks. The fleet panel words that as "unknown city", the ship
    // dialog above as "Unknown support city". A new panel is stepped to the galley to read the
    // changed field.
    galley.m_strSupportCityId = "abc9";
    CFleetInfoTexts again(&fleet);
    again.Step(+1);
    EXPECT_EQ(again.Sheet().Value("Support City"), "unknown city");
    CGameFleet& empty = Fleet("xyzf2", "Ghost");
    EXPECT_FALSE(CFleetInfoTexts(&empty).HasShips());
    EXPECT_EQ(messages.Texts().back(), "Error, CDlgInfoFleet::OnInitDialog()");
}

TEST_F(CGroupInfoTextsTest, UnitDialogRowsOfSpiesCaravansAndRegulars) {
    // The spy has experience, productivity and support set, because its unit sheet renames two of
    // these rows and puts a level name before the numbers.
    CGameUnit& spy = Unit("abcn1", "abcn1");
    spy.m_nProductivity = 300, spy.m_nExperience = 10, spy.m_nSupport = 5, spy.m_nPeople = 1;
    const InfoSheet s = CUnitInfoTexts::Unit(&spy);
    EXPECT_EQ(s.caption, "  Unit Info");
    EXPECT_EQ(s.Label("Experience"), "Spy");
    EXPECT_EQ(s.Label("Productivity"), "Security");
    EXPECT_EQ(s.Value("Experience"), spy.GetExperienceName() + " (10)");
    EXPECT_EQ(s.Value("Productivity"), spy.GetSpyLevelName() + " (300)");
    EXPECT_EQ(s.Value("Support Cost"), "5");
    EXPECT_EQ(s.pictures, (std::vector<InfoPicture>{{"sys9", 0, 252, 48, 36, 17, 19, true}}));
    CGameUnit& caravan = Unit("abcc2", "abcg1");
    caravan.m_strArmorCode = "dg1", caravan.m_nSupport = 1, caravan.m_fPrice = 12.5f;
    const InfoSheet c = CUnitInfoTexts::Unit(&caravan);
    EXPECT_EQ(c.Label("Experience"), "Experience");
    EXPECT_EQ(c.Value("Experience"), "-");
    EXPECT_EQ(c.Value("Productivity"), "-");
    EXPECT_EQ(c.Value("Weapons"), "Spice");
    // A caravan shows its price in this row, not support times people.
    EXPECT_EQ(c.Value("Support Cost"), caravan.GetPriceText());
    CGameUnit& legion = Regular("abcu5", "abcg1");
    // A government code in place of a city id reads as support by the government itself.
    legion.m_strSupportCityId = "abc";
    legion.m_strEquipmentCode = "e1";
    const InfoSheet r = CUnitInfoTexts::Unit(&legion);
    EXPECT_EQ(r.Value("Experience"), legion.GetExperienceName() + " (0)");
    EXPECT_EQ(r.Value("Productivity"), "3");
    EXPECT_EQ(r.Value("Support City"), "Your government");
    EXPECT_EQ(r.Value("Attack"), "5");
    // Equipment, armor and weapon share one position, so the list order decides which is drawn
    // last.
    EXPECT_EQ(r.pictures, (std::vector<InfoPicture>{{"e1", 0, 0, 48, 36, 17, 19, true},
                                                    {"a1", 0, 0, 48, 36, 17, 19, true},
                                                    {"w1", 0, 0, 48, 36, 17, 19, true}}));
}

}  // namespace
