/*
 * Checks the logic of the production and defence pages on the model alone: the resource rows, the
 * line of a finished workshop or wall, the popup for an object in the tree, and the lookup of tree
 * objects after the model has changed. The fixture's constructor registers resources by code and
 * Stock then puts amounts of them into the city. The tests of rows and workshops also require that
 * no message was shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CityPageWorld.h"
#include "model/map/CGameMapCell.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/city/CDefencePageLogic.h"
#include "ui/city/CProductionPageLogic.h"

namespace {

class CityIndustryPagesTest : public CityPageWorld {
protected:
    // Only the axe gets a component, 2 of xi1 for one piece, so its row shows consumption; the
    // rows of ik1, is1 and iq1 show deposits instead.
    CityIndustryPagesTest() {
        CGameResource& axe = Resource("wa1", "Axe");
        axe.m_nCostOfProduction = 10;
        axe.m_strComponent = "xi1";
        axe.m_nComponentQuantity = 2;
        Resource("xi1", "Iron");
        Resource("xk1", "Copper");
        Resource("ik1", "Copper tools");
        Resource("is1", "Stone tools");
        Resource("iq1", "Odd tools");
        Resource("ppppp", "Food");
    }
    void Stock(const std::string& code, std::int32_t quantity, std::uint16_t production) {
        city.m_ListCityResource.AddRecord(quantity, production, model.GetResource(code));
    }
};

TEST_F(CityIndustryPagesTest, ResourceRowsShowConsumptionOrDeposits) {
    // The mineral lies at (5, 4), next to the city at (4, 4), and its 35 comes back as 35% in the
    // ik1 row.
    model.m_GameMap.GetCell(5, 4)->Know().m_pMineral = std::make_unique<CGameMineral>("xk1", 35);
    Stock("wa1", 7, 10);
    Stock("ppppp", 500, 0);  // food is no production resource
    Stock("ik1", 3, 1);
    Stock("is1", 0, 2);
    Stock("iq1", 1, 0);
    const std::vector<ProductionRow> rows = CProductionPageLogic::Rows(city);
    // Five resources are stocked and four rows remain, in the order of stocking. Making 10 axes
    // takes 10 x 2 = 20 iron, shown as -20.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (ProductionRow{"wa1", {"Axe", "7", "10", "Iron", "-20"}}));
    EXPECT_EQ(rows[1], (ProductionRow{"ik1", {"Copper tools", "3", "1", "Copper", "35%"}}));
    EXPECT_EQ(rows[2], (ProductionRow{"is1", {"Stone tools", "0", "2", "Mount", "no diposits"}}));
    // No mineral of the kind: no name, and no deposits.
    EXPECT_EQ(rows[3], (ProductionRow{"iq1", {"Odd tools", "1", "0", "", "no diposits"}}));
    EXPECT_EQ(CProductionPageLogic::DepositKind("iw1"), "Forest");
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CityIndustryPagesTest, FinishedWorkshopLinesCountUnitsOrTurns) {
    struct Case {
        const char* item;
        int cost;
        std::uint32_t people;  // the workshop's production
        int work;
        CBuildingLine line;
    };
    // At level 1 and full productivity the output equals people, here mostly 30. An item that
    // costs less is counted in pieces, 30 / 10 = 3; one that costs more is counted in turns, 120 /
    // 30 = 4, with 1 as the least even at no work. A cost of 0 or below, or no output, gives 0
    // pieces, so neither may end up as a divisor.
    const Case cases[] = {
        {"wa1", 10, 30, 0, {-1, "Produce 3 Axe", "", ""}},
        {"wa1", 50, 30, 120, {-1, "Axe", "", "Ready 4 turn"}},
        {"wa1", 50, 30, 30, {-1, "Axe", "", "Ready 1 turn"}},
        {"wa1", 50, 30, 0, {-1, "Axe", "", "Ready 1 turn"}},
        {"wa1", 0, 30, 120, {-1, "Produce 0 Axe", "", ""}},
        {"wa1", -5, 30, 120, {-1, "Produce 0 Axe", "", ""}},
        {"wa1", 10, 0, 120, {-1, "Produce 0 Axe", "", ""}},
        {"", 10, 30, 0, {-1, "", "", ""}},
        {"0", 10, 30, 0, {-1, "", "", ""}},
        {"sn000", 10, 30, 0, {-1, "", "", ""}},  // no department: no resource, and no notice
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " cost " << c.cost << " work " << c.work);
        // The cost sits on the shared wa1 resource, not on the workshop, so it is set again for
        // each case before the line is built.
        model.m_MapResource.Lookup("wa1")->m_nCostOfProduction = static_cast<std::int16_t>(c.cost);
        CGameBuilding& workshop = Building("abc1" + std::to_string(++n), "wa1", c.people);
        workshop.m_strProductionItem = c.item;
        workshop.m_nBuildCost = c.work;
        EXPECT_EQ(CProductionPageLogic::FinishedLine(workshop), c.line);
    }
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CityIndustryPagesTest, DefenceLinesAndTreePopups) {
    // The wall has no people, so the 12 in its line can only come from the level.
    CGameBuilding& wall = Building("abc11", "fa1", 0, 12);
    EXPECT_EQ(CDefencePageLogic::FinishedLine(wall), (CBuildingLine{70, "Defence", "12", ""}));
    // A wonder defends nothing.
    EXPECT_EQ(CDefencePageLogic::FinishedLine(Building("abc12", "qa1", 0, 12)),
              (CBuildingLine{70, "Defence", "0", ""}));

    using Popup = CDefencePageLogic::Popup;
    // Both are CGameArmy objects and still get different popups, so the C++ type alone doesn't
    // decide.
    CGameArmy& spies = Army("abcn1", "Eyes");
    CGameArmy& guard = Army("abcg1", "Guard");
    CGameUnit& unit = Unit("abcu1", "abcg1");
    CGameShip& ship = Ship("abcs1", "abcf1");
    EXPECT_EQ(CDefencePageLogic::PopupFor(&spies), Popup::Security);
    EXPECT_EQ(CDefencePageLogic::PopupFor(&guard), Popup::Defencer);
    EXPECT_EQ(CDefencePageLogic::PopupFor(&unit), Popup::UnitInfo);
    EXPECT_EQ(CDefencePageLogic::PopupFor(&ship), Popup::ShipInfo);
    EXPECT_EQ(CDefencePageLogic::PopupFor(&city), Popup::None);
    EXPECT_EQ(CDefencePageLogic::PopupFor(nullptr), Popup::None);
}

TEST_F(CityIndustryPagesTest, TreeObjectsAreLookedUpAgainAndAGoneOneIsNotReached) {
    CGameArmy& spies = Army("abcn1", "Eyes");
    CGameUnit& unit = Unit("abcu1", "abcn1");
    CDefencePageLogic logic;
    // Lookup answers only for the objects handed over here, so the city below gives null although
    // it exists.
    logic.Remember({&spies, &unit});
    EXPECT_EQ(logic.Lookup(&spies), &spies);
    EXPECT_EQ(logic.Lookup(&unit), &unit);
    EXPECT_EQ(logic.Lookup(&city), nullptr);  // not of the fill
    // From the removal on, the pointer serves only as a value to search for. Lookup has to notice
    // that the model no longer holds the unit without reading through the pointer, and the army
    // remembered beside it must stay reachable.
    const CGameObject* gone = &unit;
    model.m_MapUnit.Remove(&unit);
    EXPECT_EQ(logic.Lookup(gone), nullptr);
    EXPECT_EQ(logic.Lookup(&spies), &spies);
}

}  // namespace
