// The choice lists on the city world: which cities, sciences, items, buildings
// and building types each builder offers, under which labels.

#include "orders/CListChoice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CityWorld.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"

namespace {

std::vector<std::string> Labels(const CListChoice& list) {
    std::vector<std::string> labels;
    for (const ChoiceEntry& entry : list.Entries()) labels.push_back(entry.m_strLabel);
    return labels;
}

class ChoiceList : public CityWorldTest {};

// The food figure in a label is the balance minus the support: 70 - (-5) gives 75 for Rome.
// Negative money is shown with its sign.
TEST_F(ChoiceList, CitiesOfTheOwnerOfThisTurnOnly) {
    Open();
    CGameCity* rome = model->GetCity("abc1");
    CGameCity* ostia = model->GetCity("abc2");
    rome->m_nMoneyWithoutOverhead = 1234;
    rome->m_nFoodBalance = 70;
    rome->m_nFoodSupport = -5;
    ostia->m_nMoneyWithoutOverhead = -3;
    ostia->m_nFoodBalance = 0;
    ostia->m_nFoodSupport = 0;
    CListChoice list;
    list.AddCities("abc");
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Rome($:1234,f:75)", "Ostia($:-3,f:0)"}));
    // An entry keeps a pointer to the model's own city, not just its label.
    EXPECT_EQ(list.Entries()[0].m_pObject, rome);

    // A remembered city and the ownerless ones are left out.
    ostia->m_nInfoTurn = 0;
    // A fresh list is needed because the Add methods append to what is already there.
    CListChoice remembered;
    remembered.AddCities("abc");
    remembered.AddCities("***");
    EXPECT_EQ(Labels(remembered), std::vector<std::string>{"Rome($:1234,f:75)"});
}

TEST_F(ChoiceList, SciencesNotKnownYetOfTheBranch) {
    Open();
    CListChoice list;
    list.AddSciences('n');
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Optics (100/60)", "Physics (200/200)"}));
    // The list still holds the two entries from the first call, so an unchanged size of 2 proves
    // that neither this call nor the one for an unknown branch added anything.
    list.AddSciences('e');  // every economic science is known
    list.AddSciences('z');
    EXPECT_EQ(list.Entries().size(), 2u);
}

TEST_F(ChoiceList, ItemsOfKnownSciencesByTheirFirstTwoLetters) {
    World w = CityWorld();
    // A second known science that opens wa001, so Sword is expected once more at the end. The next
    // one also names a resource but has state 0, so Axe stays single.
    w.sciences.push_back({.code = "si007", .name = "Swords again", .newResource = "wa001", .state = 1});
    w.sciences.push_back({.code = "si008", .name = "Unknown axe", .newResource = "wa002", .state = 0});
    Open(w);
    CListChoice list;
    list.AddResources("wa");
    // Opened twice, offered twice; a science not known yet opens nothing.
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Sword", "Axe", "Sword"}));
    CListChoice none;
    // A prefix of one letter matches nothing, although the codes begin with it; both letters are
    // compared.
    none.AddResources("w");
    none.AddResources("wb");
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(ChoiceList, BuildingTypesByTheCellTheyNeed) {
    struct Case {
        int x, y;
        std::vector<std::string> labels;
    };
    // Grass: ground 12, no sea; coast: both; a Hut already stands at (10, 12).
    World w = CityWorld();
    // The same type is not offered again on a cell where it already stands, which is why Hut is
    // missing from the (10, 12) case while Road remains.
    w.buildings.push_back({.id = "abc201", .type = "ha1", .name = "Hut", .x = 10, .y = 12, .finished = 1});
    w.minerals = {{.code = "wa9", .x = 6, .y = 6, .amount = 20}};
    w.turnMinerals = w.minerals;
    Open(w);
    const Case cases[] = {
        {10, 10, {"Road (Left 6)", "Hut (Left 4)"}},
        {15, 10, {"Bridge (Left 5)", "Hut (Left 2)"}},
        {10, 12, {"Road (Left 6)"}},
    };
    for (const Case& c : cases) {
        CListChoice list;
        list.AddBuildingsOutsideCity(c.x, c.y);
        EXPECT_EQ(Labels(list), c.labels) << c.x << "," << c.y;
    }
    // Two calls give every entry twice.
    CListChoice twice;
    twice.AddBuildingsOutsideCity(15, 10);
    // For this cell the city builder offers the same entries as the outside one, and nothing
    // removes duplicates between the two calls.
    twice.AddBuildingsInCity(15, 10);
    EXPECT_EQ(Labels(twice),
              (std::vector<std::string>{"Bridge (Left 5)", "Hut (Left 2)", "Bridge (Left 5)", "Hut (Left 2)"}));
}

// Unfinished buildings come first, as entries to continue, with their remaining buildCost as the
// number left. The Road is tied to unit abcu1, whose army abcg1 stands on the same cell, so at
// first it is offered neither for continuing nor as a new Road. The second building has no builder
// and is offered from the start.
TEST_F(ChoiceList, AnUnfinishedBuildingIsOfferedUnlessItsBuilderWorksOnIt) {
    World w = CityWorld();
    w.buildings.push_back(
        {.id = "abc202", .type = "ra1", .name = "Road", .x = 10, .y = 10, .finished = 0, .buildCost = 4,
         .builder = "abcu1"});
    w.buildings.push_back(
        {.id = "abc203", .type = "ha1", .name = "Odd", .x = 10, .y = 10, .finished = 0, .buildCost = 9});
    w.units = {{.id = "abcu1", .carrier = "abcg1", .building = "abc202", .name = "Diggers", .people = 10}};
    w.armies = {{.id = "abcg1", .name = "Works", .x = 10, .y = 10}};
    Open(w);
    ASSERT_NE(model->GetBuilding("abc203"), nullptr);
    // Cleared after loading, so the label falls back to the text for an unknown type. It also
    // stops this building from counting as a Hut, and so a new Hut is still offered on the cell.
    model->GetBuilding("abc203")->m_strType.clear();  // no type code
    CListChoice busy;
    busy.AddBuildingsOutsideCity(10, 10);
    EXPECT_EQ(Labels(busy), (std::vector<std::string>{"Continue build Unknown building type (Left 9)", "Hut (Left 4)"}));

    // The unit still names the Road as its building; only the position of its army changes. That
    // alone is enough for the Road to be offered, with its buildCost of 4.
    model->GetArmy("abcg1")->m_nX = 11;  // the builder has left
    CListChoice left;
    left.AddBuildingsOutsideCity(10, 10);
    std::vector<std::string> labels = Labels(left);
    ASSERT_EQ(labels.size(), 3u);
    // Only the two entries to continue are sorted, since their order is not fixed. The third stays
    // where it is, so the check still proves that new buildings follow the unfinished ones.
    std::sort(labels.begin(), labels.begin() + 2);  // in the order of the cell's list
    EXPECT_EQ(labels, (std::vector<std::string>{"Continue build Road(Left 4)",
                                                "Continue build Unknown building type (Left 9)", "Hut (Left 4)"}));
}

}  // namespace
