/*
 * Checks the rules behind the Science page without opening a window. The static functions turn a
 * city or a building into the texts and mark positions to be drawn. An object of the logic keeps
 * the badge geometry, so SetBadges has to run before Badge and HitField can answer. The fixture's
 * helpers add sciences and buildings to a small model for each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CityPageWorld.h"
#include "ui/city/CSciencePageLogic.h"

namespace {

using Logic = CSciencePageLogic;

class CityScienceRowsTest : public CityPageWorld {};

TEST_F(CityScienceRowsTest, EachFieldShowsItsResearchOrNoResearch) {
    CGameScience& optics = Science("sn001", "Optics");
    // The texts are cost, points still needed and points per turn: 100, 40 and 12 become "100/40"
    // and "+12". Trade leaves its points at the default and shows "+0".
    optics.m_nCost = 100, optics.m_nPointsNeeded = 40, optics.m_nResearchPoints = 12;
    CGameScience& trade = Science("se001", "Trade");
    trade.m_nCost = 80, trade.m_nPointsNeeded = 80;
    city.m_strResearch[0] = "sn001";
    city.m_strResearch[2] = "se001";
    city.m_strResearch[4] = "sm404";  // a science the model does not know
    const std::array<ScienceFieldTexts, 6> fields = Logic::Fields(city);
    EXPECT_EQ(fields[0], (ScienceFieldTexts{"Optics", "100/40", "+12"}));
    EXPECT_EQ(fields[1], (ScienceFieldTexts{"no research", "0/0", "+0"}));
    EXPECT_EQ(fields[2], (ScienceFieldTexts{"Trade", "80/80", "+0"}));
    EXPECT_EQ(fields[4], (ScienceFieldTexts{"no research", "0/0", "+0"}));
}

TEST_F(CityScienceRowsTest, BadgesDivideThePageIntoSixBands) {
    Logic logic;
    // A badge's y is 58 + 56 per field, so the third stands at 58 + 112 = 170 and the sixth at 58
    // + 280 = 338. Its picture offset grows by 36 per field.
    logic.SetBadges(300, 30, 400);  // step (400 - 60) / 6 = 56
    EXPECT_EQ(logic.Badge(0), (ScienceBadge{0, 300, 58}));
    EXPECT_EQ(logic.Badge(2), (ScienceBadge{72, 300, 170}));
    EXPECT_EQ(logic.Badge(5), (ScienceBadge{180, 300, 338}));
    struct Case {
        int x, y, field;
    };
    // HitField counts fields from 1, and 0 means none. A band is 20 pixels high: 170 and 189 hit
    // the third badge, 169 and 190 miss it.
    const Case cases[] = {
        {300, 170, 3}, {579, 189, 3},  // the third badge, out to the page's right edge
        {580, 170, 0}, {299, 170, 0},  // beyond the edge, left of the column
        {400, 190, 0}, {400, 169, 0},  // between the badges
        {310, 58, 1},  {310, 357, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(logic.HitField(c.x, c.y, 580), c.field);
    }
}

TEST_F(CityScienceRowsTest, AnAcademyCarriesTheMarkOfItsField) {
    struct Case {
        const char* type;
        const char* item;
        bool finished;
        int markX;
    };
    // The item's second letter chooses the mark's position. The result is -1 for an unfinished
    // academy, an empty item, an unknown letter and a building that is no academy.
    const Case cases[] = {
        {"sa1", "sn000", true, 0},   {"sa1", "ss000", true, 18}, {"sa1", "se000", true, 38},
        {"sa1", "si000", true, 54},  {"sa1", "sm000", true, 72}, {"sa1", "sv000", true, 90},
        {"sa1", "se000", false, -1}, {"sa1", "", true, -1},      {"sa1", "sq000", true, -1},
        {"sn1", "se000", true, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.item << " " << c.finished);
        // The ten cases get the ids abc11 to abc110, which stay clear of the abc100 and abc101
        // used below.
        CGameBuilding& building = Building("abc1" + std::to_string(++n), c.type);
        building.m_strProductionItem = c.item;
        building.m_bFinished = c.finished;
        EXPECT_EQ(Logic::AcademyMarkX(building), c.markX);
    }
    EXPECT_TRUE(Logic::IsAcademy(Building("abc100", "sa1")));
    EXPECT_FALSE(Logic::IsAcademy(Building("abc101", "sn1")));
}

TEST_F(CityScienceRowsTest, AScienceBuildingProducesOrShowsNothing) {
    // 40 x 2 gives the 80 of the line. With 0 in place of 40 there is nothing to show, and the
    // icon is -1 with empty texts.
    EXPECT_EQ(Logic::FinishedLine(Building("abc11", "sn1", 40, 2)), (CBuildingLine{28, "Produce", "80", ""}));
    EXPECT_EQ(Logic::FinishedLine(Building("abc12", "sn1", 0, 2)), (CBuildingLine{-1, "", "", ""}));
}

}  // namespace
