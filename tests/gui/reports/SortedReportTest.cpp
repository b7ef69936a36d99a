/*
 * Checks how rows are built for the sortable report windows and how a report orders them. The row
 * builders turn a city, building, unit or route into a row holding one display text and one sort
 * key per column. CSortedReport places each inserted row by its key in the current sort column, so
 * display order is settled while the report is filled. The first tests cover ordering and key
 * comparison alone. The fixture tests add a small in-memory model, because those builders look up
 * names and costs there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameTradeRoute.h"
#include "model/objects/CGameUnit.h"
#include "ui/reports/ReportRowBuilders.h"
#include "ui/reports/SortedReport.h"

namespace {

// Sets just the four values that the ordering tests look at; a test that needs more fills in the
// fields afterwards.
CGameCity City(const std::string& id, const std::string& name, int population, int money) {
    CGameCity city;
    city.m_strId = id;
    city.m_strName = name;
    city.m_nPopulation = population;
    city.m_nMoney = money;
    return city;
}

// The first cells of the rows in display order.
std::vector<std::string> Names(const CSortedReport& report) {
    std::vector<std::string> names;
    for (const ReportRow& row : report.Rows()) names.push_back(row.m_Cells[0]);
    return names;
}

// Insertion order matters here, because rows with equal keys stay in the order they came in.
// Clearing first keeps the rows placed under the previous sort column out of the new order.
void Fill(CSortedReport& report, const std::vector<CGameCity>& cities) {
    report.Clear();
    for (const CGameCity& city : cities) report.Insert(ReportRows::City(city));
}

TEST(SortedReport, CitiesFollowTheHeadingClicks) {
    const std::vector<CGameCity> cities = {City("abc1", "Rome", 500, 30), City("abc2", "antium", 900, 10),
                                           City("abc3", "Capua", 500, 20)};
    // Column 1 is the sort column before the first click, so the population decides: 900, then the
    // two cities with 500.
    CSortedReport report(1, 14);
    Fill(report, cities);
    // Most populous first; equal populations in collection order.
    EXPECT_EQ(Names(report), (std::vector<std::string>{"antium", "Rome", "Capua"}));
    // A click picks the column for later inserts, so the report is filled again before its order
    // is read. The names compare upper-cased as ANTIUM, CAPUA, ROME; as raw bytes the small 'a'
    // would put antium last.
    ASSERT_TRUE(report.ColumnClick(0));
    Fill(report, cities);
    EXPECT_EQ(Names(report), (std::vector<std::string>{"antium", "Capua", "Rome"}));
    // A second click on the same column turns the direction round.
    ASSERT_TRUE(report.ColumnClick(0));
    Fill(report, cities);
    EXPECT_EQ(Names(report), (std::vector<std::string>{"Rome", "Capua", "antium"}));
    // A new column keeps the reversed direction: the smallest money first.
    ASSERT_TRUE(report.ColumnClick(5));
    // Number keys put the larger value first, so the reversed direction gives 10, 20, 30.
    Fill(report, cities);
    EXPECT_EQ(Names(report), (std::vector<std::string>{"antium", "Capua", "Rome"}));
    // Ties stay in collection order in this direction too.
    ASSERT_TRUE(report.ColumnClick(1));
    // Reversed, the populations run 500, 500, 900. Rome still precedes Capua because only unequal
    // keys are turned round, not the whole list.
    Fill(report, cities);
    EXPECT_EQ(Names(report), (std::vector<std::string>{"Rome", "Capua", "antium"}));
    // The rows have columns 0 to 14, so both neighbours of that range are refused.
    EXPECT_FALSE(report.ColumnClick(15));
    EXPECT_FALSE(report.ColumnClick(-1));
}

TEST(SortedReport, TextKeysCompareBytesAndNamesUpperCased) {
    struct Case {
        ReportKey first, second;
        bool before;
    };
    // The comparison is strict: equal keys are not before each other, which is what leaves ties in
    // insertion order. Name keys ignore case, while Text keys compare 0x62 with 0x42 for "b1" and
    // "B1". Number puts -20 before -40, and Ascending puts the smaller value first. A None key is
    // before nothing and nothing is before it, so it has no place in a consistent sort order.
    const Case cases[] = {
        {ReportKey::Name("alpha"), ReportKey::Name("Beta"), true},
        {ReportKey::Name("beta"), ReportKey::Name("BETA"), false},
        {ReportKey::Text("b1"), ReportKey::Text("B1"), false},  // codes as they are
        {ReportKey::Name("Zulu"), ReportKey::Name("\xC4gypt"), true},  // bytes above 0x7F after 'Z'
        {ReportKey::Text(" "), ReportKey::Name("Rome"), true},
        {ReportKey::Text(""), ReportKey::Text(" "), true},
        {ReportKey::Number(-20), ReportKey::Number(-40), true},
        {ReportKey::Ascending(1.5), ReportKey::Ascending(2.5), true},
        {ReportKey::None(), ReportKey::Number(1), false},
        {ReportKey::Number(1), ReportKey::None(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyBefore(c.first, c.second), c.before) << c.first.m_strText;
}

TEST(SortedReport, RowsWithoutAKeyGoToTheTailAndNothingIsPutBeforeThem) {
    CSortedReport report(0, 0);
    auto row = [](const char* name, ReportKey key) {
        // One cell and one key are enough, since this report has column 0 alone.
        ReportRow r;
        r.m_Cells = {name};
        r.m_Keys = {std::move(key)};
        return r;
    };
    report.Insert(row("b", ReportKey::Number(5)));
    report.Insert(row("ship", ReportKey::None()));
    report.Insert(row("a", ReportKey::Number(9)));
    // The 9 went in front of the 5, and the row without a key went to the end. The 1 is before
    // neither 9 nor 5, and a None key never yields its place, so "c" lands behind "ship" although
    // a number would seem to belong ahead of it.
    report.Insert(row("c", ReportKey::Number(1)));
    EXPECT_EQ(Names(report), (std::vector<std::string>{"a", "b", "ship", "c"}));
}

TEST(SortedReport, CityCellsAndKeys) {
    CGameCity city = City("abc1", "Rome", 1200, -40);
    city.m_nTaxRate = 20;
    city.m_nKingdomShare = 30;
    // The morale as the city window's header shows it in front of this turn's change.
    city.m_nProductivity = 80;
    // A value far from the productivity of 80 shows which field cell 2 reads: it expects "80%" and
    // not the -42. Likewise cell 3 expects the health of 61 without the change of -5.
    city.m_nMorale = -42;
    city.m_nHealth = 61;
    city.m_nHealthChange = -5;
    city.m_nMoneySupport = -12;
    city.m_nMoneyTerm = -3;
    const ReportRow row = ReportRows::City(city);
    // A fatal assertion, because the lines below index the cells and would read past the end of a
    // shorter row.
    ASSERT_EQ(row.m_Cells.size(), 15u);
    EXPECT_EQ(row.m_Cells[2], "80%");
    EXPECT_EQ(row.m_Keys[2].m_dNumber, 80);
    EXPECT_EQ(row.m_Cells[3], "61%");
    EXPECT_EQ(row.m_Cells[4], "20% / 30%");
    // The cell shows two rates, but the column sorts by the first, the tax rate.
    EXPECT_EQ(row.m_Keys[4].m_dNumber, 20);
    EXPECT_EQ(row.m_Cells[5], "-40");
    const ReportRow money = ReportRows::CityMoney(city);
    ASSERT_EQ(money.m_Cells.size(), 12u);
    // The two negative amounts are added: -12 and -3 give -15.
    EXPECT_EQ(money.m_Cells[5], "-15");
}

// A model held in memory for the building, unit and route rows.
class ReportRowsTest : public ::testing::Test {
protected:
    // Fills the smallest model the rows can be resolved against. The registry has to know the
    // player and the model before a builder runs. The city's id starts with the player's id "abc",
    // as do the ids of the units and buildings in the tests.
    ReportRowsTest() {
        reg->m_strIDPlayer = "abc";
        reg->m_pGameModel = &model;
        AddResource("wsw", "Sword", 0);
        AddResource("xfo", "Flour", 5);
        AddResource("ppppp", "Food", 0);
        auto city = std::make_unique<CGameCity>(City("abc1", "Rome", 1000, 0));
        city->m_nProductivity = 100;
        city->m_nZoneProduction = 100;
        // The only research slot filled here, so an academy row that shows "sci7" must have taken
        // it from slot 4.
        city->m_strResearch[4] = "sci7";
        model.m_MapCity.Put("abc1", std::move(city));
        auto science = std::make_unique<CGameScience>();
        science->m_strCode = "sci7";
        science->m_strName = "Tactics";
        model.m_MapScience.Put("sci7", std::move(science));
        auto type = std::make_unique<CGameBuildingType>();
        type->m_strCode = "amill";
        type->m_nMaintenance = 4;
        model.m_MapBuildingType.Put("amill", std::move(type));
    }
    // The map takes over the new resource and files it under its own code, the key by which the
    // builders find the name.
    void AddResource(const std::string& code, const std::string& name, int cost) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        resource->m_strName = name;
        resource->m_nCostOfProduction = static_cast<std::int16_t>(cost);
        model.m_MapResource.Put(code, std::move(resource));
    }
    // Declared before the model, so the registry is still there while the model is destroyed.
    CScopedRegistry reg;
    CGameModel model;
};

TEST_F(ReportRowsTest, BuildingsShowTheirStateAndSortUnfinishedAsIdle) {
    CGameBuilding mill;
    mill.m_strId = "abcb1";
    mill.m_strType = "amill";
    mill.m_strName = "Mill";
    mill.m_strCityId = "abc1";
    mill.m_strProductionItem = "xfo";
    mill.m_nPeople = 10;
    mill.m_nLevel = 1;
    mill.m_nBuildCost = 12;
    const CGameCity* rome = model.GetCity("abc1");
    ReportRow row = ReportRows::Building(ReportRows::BuildingReport::Buildings, mill, rome, model);
    EXPECT_EQ(row.m_Cells[0], "Mill");
    // The cell shows the building's own name, but the key is its type code, so buildings of one
    // type stand together whatever they are called.
    EXPECT_EQ(row.m_Keys[0].m_strText, "amill");
    EXPECT_EQ(row.m_Cells[2], "Left 12");
    EXPECT_EQ(row.m_Cells[4], "Flour");
    EXPECT_FALSE(row.m_Cells[5].empty());
    // An unfinished building still shows text in this cell, yet its key is 0, so it sorts with
    // those that do nothing.
    EXPECT_EQ(row.m_Keys[5].m_dNumber, 0);
    EXPECT_EQ(row.m_Cells[6], "4");
    mill.m_bFinished = 1;
    // A null city is allowed and leaves the city cell empty. With the finished flag set, the
    // remaining cost of 12 no longer shows, although the field still holds it.
    row = ReportRows::Building(ReportRows::BuildingReport::Buildings, mill, nullptr, model);
    EXPECT_EQ(row.m_Cells[1], "");
    EXPECT_EQ(row.m_Cells[2], "Ready");
    // Which report lists which department.
    struct Case {
        const char* type;
        bool buildings, fortifications, science;
    };
    for (const Case& c : {Case{"amill", true, false, false}, Case{"jpal", false, true, false},
                          Case{"fwall", false, true, false}, Case{"sacad", false, false, true}}) {
        // Only the type changes between the cases, so the type code alone decides the report. Each
        // of these four belongs to exactly one of the three.
        mill.m_strType = c.type;
        EXPECT_EQ(ReportRows::Lists(ReportRows::BuildingReport::Buildings, mill), c.buildings) << c.type;
        EXPECT_EQ(ReportRows::Lists(ReportRows::BuildingReport::Fortifications, mill), c.fortifications) << c.type;
        EXPECT_EQ(ReportRows::Lists(ReportRows::BuildingReport::Science, mill), c.science) << c.type;
    }
}

TEST_F(ReportRowsTest, AnAcademyShowsTheResearchOfItsChosenBranch) {
    CGameBuilding academy;
    academy.m_strId = "abcb2";
    academy.m_strType = "sacad";
    academy.m_strName = "Academy";
    academy.m_strCityId = "abc1";
    // The production item of an academy does not name a product: this one picks the city's
    // research slot 4. The code found there is then looked up among the sciences, giving "Tactics"
    // for the cell and "sci7" for the key.
    academy.m_strProductionItem = "sm000";
    academy.m_bFinished = 1;
    const ReportRow row =
        ReportRows::Building(ReportRows::BuildingReport::Science, academy, model.GetCity("abc1"), model);
    EXPECT_EQ(row.m_Cells[4], "Tactics");
    EXPECT_EQ(row.m_Keys[4].m_strText, "sci7");
    // Without a chosen branch there is nothing to look up, so both the research cell and the one
    // after it stay empty.
    academy.m_strProductionItem.clear();
    const ReportRow none =
        ReportRows::Building(ReportRows::BuildingReport::Science, academy, model.GetCity("abc1"), model);
    EXPECT_EQ(none.m_Cells[4], "");
    EXPECT_EQ(none.m_Cells[5], "");
}

TEST_F(ReportRowsTest, UnitsAndCaravansFallBackWhereTheModelHasNothing) {
    CGameUnit soldier;
    soldier.m_strId = "abcu1";
    soldier.m_strName = "Guards";
    // No such ship exists in the model. The row then shows a general text, but keeps the id as the
    // key, so units on the same ship still sort together.
    soldier.m_strCarrierId = "abcs4";
    soldier.m_nPeople = 20;
    soldier.m_nSupport = 2;
    soldier.m_nAttack = 3;
    soldier.m_nExperience = 40;
    soldier.m_strWeaponCode = "wsw";
    ReportRow row = ReportRows::Unit(ReportRows::UnitReport::War, soldier, model);
    EXPECT_EQ(row.m_Cells[1], "on ship");
    EXPECT_EQ(row.m_Keys[1].m_strText, "abcs4");
    EXPECT_EQ(row.m_Cells[3], "Elite 40(+4)");
    EXPECT_EQ(row.m_Keys[3].m_dNumber, 40);
    // The attack of 3 plus the bonus of 4 shown beside the experience.
    EXPECT_EQ(row.m_Cells[4], "7");
    EXPECT_EQ(row.m_Cells[7], "Sword");
    EXPECT_EQ(row.m_Cells[9], " - ");
    EXPECT_EQ(row.m_Keys[9].m_strText, "");
    EXPECT_EQ(row.m_Cells[12], "no support");
    // Twenty people at a support of 2 each, shown as a cost.
    EXPECT_EQ(row.m_Cells[13], "-40");
    EXPECT_EQ(row.m_Cells[14], "-20");

    CGameUnit caravan;
    caravan.m_strId = "abcc2";
    caravan.m_strName = "Carts";
    // A support city equal to the player's id means the government pays. Its key is a single
    // space, which sorts ahead of any city name.
    caravan.m_strSupportCityId = "abc";
    caravan.m_strCarrierId = "abcg9";
    caravan.m_fPrice = 2.5f;
    row = ReportRows::Unit(ReportRows::UnitReport::Caravans, caravan, model);
    EXPECT_EQ(row.m_Cells[3], "error");
    EXPECT_EQ(row.m_Cells[4], "-");
    EXPECT_EQ(row.m_Keys[4].m_Kind, ReportKey::Kind::Ascending);
    EXPECT_EQ(row.m_Cells[6], "government");
    EXPECT_EQ(row.m_Keys[6].m_strText, " ");
    // No army found: the route pair has no order.
    EXPECT_EQ(row.m_Keys[7].m_Kind, ReportKey::Kind::None);
    struct Case {
        const char* id;
        int attack;
        bool war, civil, caravans, spies;
    };
    // The lists may overlap: the caravan with an attack of 2 is in War and in Caravans. An
    // ordinary unit with an attack of 0 goes to Civil, while the third id is listed under Spies
    // alone.
    for (const Case& c : {Case{"abcu1", 0, false, true, false, false}, Case{"abcc1", 2, true, false, true, false},
                          Case{"abcn1", 0, false, false, false, true}}) {
        CGameUnit unit;
        unit.m_strId = c.id;
        unit.m_nAttack = static_cast<std::int16_t>(c.attack);
        EXPECT_EQ(ReportRows::Lists(ReportRows::UnitReport::War, unit), c.war) << c.id;
        EXPECT_EQ(ReportRows::Lists(ReportRows::UnitReport::Civil, unit), c.civil) << c.id;
        EXPECT_EQ(ReportRows::Lists(ReportRows::UnitReport::Caravans, unit), c.caravans) << c.id;
        EXPECT_EQ(ReportRows::Lists(ReportRows::UnitReport::Spies, unit), c.spies) << c.id;
    }
}

TEST_F(ReportRowsTest, RoutesAndCityResources) {
    CGameCargoRoute cargo;
    cargo.m_strId = "abcr1";
    cargo.m_strFromCity = "abc1";
    // This city is not in the model, so the cell reads "error" and the key is None rather than a
    // text that would sort among real names.
    cargo.m_strToCity = "xyz9";
    cargo.m_strResource = "xfo";
    cargo.m_nQuantity = 7;
    ReportRow row = ReportRows::CargoRoute(cargo, model);
    EXPECT_EQ(row.m_Cells, (std::vector<std::string>{"Rome", "error", "Flour", "7", "without route"}));
    EXPECT_EQ(row.m_Keys[1].m_Kind, ReportKey::Kind::None);
    EXPECT_EQ(row.m_Keys[4].m_strText, "");

    CGameCity& rome = *model.GetCity("abc1");
    rome.m_nFood = 300;
    rome.m_nZoneFood = 50;
    // The model knows three resources, but the city has stock of food alone, so one row comes
    // back. It carries the resource code beside the cells.
    const std::vector<ReportRow> rows = ReportRows::CityResources(rome, model);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_Cells, (std::vector<std::string>{"Rome", "Food", "300", "0", "", "50"}));
    EXPECT_EQ(rows[0].m_strCode, "ppppp");
}

}  // namespace
