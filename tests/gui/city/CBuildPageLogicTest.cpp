// The Build page without widgets: which types a city is offered and how they
// are labelled, the proposal of people and turns with its edit rules, the
// materials list and the Build button's checks.

#include <gtest/gtest.h>

#include <algorithm>

#include "CityWorld.h"
#include "model/CGameModel.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "ui/city/CBuildPageLogic.h"

namespace {

// Opens the world in each test rather than here, so Ostia() may be called only after Open.
class BuildPageLogicTest : public CityWorldTest {
protected:
    // Ostia (no buildings yet, on grass: build cost factor 2, closed to ships)
    // may be offered the types that known sciences open.
    static World BuildWorld() {
        World w = CityWorld();
        // Each type is paired with the science that opens it. Most entries cover one reason for
        // being offered, marked or left out, so changing a code, cost or material here changes the
        // expected lists below.
        const std::pair<const char*, rec::BuildingType> types[] = {
            {"si101", {.code = "pb1", .name = "Granary", .costOfBuild = 5}},
            {"si102", {.code = "va1", .name = "Dock", .costOfBuild = 5}},
            {"si103", {.code = "ia1", .name = "Ironworks", .costOfBuild = 5}},
            {"si104", {.code = "qa1", .name = "Colossus", .costOfBuild = 5, .buildResourceQuantity = 100,
                       .buildResource = "wa9"}},
            {"si105", {.code = "ja2", .name = "Court", .moneyCost = 400, .costOfBuild = 5}},
            {"si106", {.code = "za1", .name = "Free", .costOfBuild = 0}},
            {"si107", {.code = "0ct", .name = "Placeholder", .costOfBuild = 5}},
            {"si108", {.code = "ma1", .name = "Bank", .costOfBuild = 4, .buildResourceQuantity = 10,
                       .buildResource = "wa9"}},
        };
        // State 1 makes the science known. A building type without such a science would not be
        // offered.
        for (const auto& [science, type] : types) {
            w.buildingTypes.push_back(type);
            w.sciences.push_back({.code = science, .name = type.name, .newBuildingType = type.code, .state = 1});
        }
        // Same kind of type as the Granary, but its science has state 0, so the missing science is
        // what keeps it out.
        w.buildingTypes.push_back({.code = "pc1", .name = "Secret", .costOfBuild = 5});
        w.sciences.push_back({.code = "si109", .name = "Secrets", .newBuildingType = "pc1", .state = 0});
        w.resources.push_back({.code = "ia9", .name = "Coal"});
        return w;
    }
    CGameCity* Ostia() { return model->GetCity("abc2"); }
};

std::vector<std::string> Labels(const std::vector<BuildTypeEntry>& types) {
    std::vector<std::string> labels;
    for (const BuildTypeEntry& t : types) labels.push_back(t.label);
    return labels;
}

}  // namespace

// A star marks a type whose material is short, and since '*' sorts before letters these entries
// come first. The Bank needs 10 iron: Ostia's label has the star, while Rome's has none.
TEST_F(BuildPageLogicTest, OffersWhatTheCityMayBuildSortedAndMarked) {
    Open(BuildWorld());
    // Not offered: the dock (closed to ships), the ironworks (no deposits),
    // a type that costs nothing, the placeholder, an unknown science's type,
    // and the non-city types.
    EXPECT_EQ(Labels(CBuildPageLogic::Types(model.get(), Ostia())),
              (std::vector<std::string>{"*Bank", "*Colossus (City Wonder)", "Court (Capital Building)", "Granary",
                                        "Odd"}));
    // Rome holds enough iron for the bank and has a palace already.
    const std::vector<std::string> rome = Labels(CBuildPageLogic::Types(model.get(), model->GetCity("abc1")));
    EXPECT_NE(std::find(rome.begin(), rome.end(), "Bank"), rome.end());
    EXPECT_EQ(std::find(rome.begin(), rome.end(), "Court (Capital Building)"), rome.end());
}

TEST_F(BuildPageLogicTest, TheProposalAndTheEditRules) {
    Open(BuildWorld());
    CGameCity* city = Ostia();
    CBuildPageLogic logic;
    logic.m_strType = "pb1";
    // Sets up a fresh proposal. With the other occupations at zero the whole population is free,
    // so the first argument is the number of free people.
    auto propose = [&](std::int32_t freePeople, std::int32_t cost) {
        city->m_nPopulation = freePeople;
        city->m_nPeopleFood = city->m_nPeopleScience = city->m_nPeopleOther = 0;
        logic.m_nBuildCost = cost;
        logic.Details(model.get(), city);
    };
    propose(3, 10);
    // The turns are rounded up, 10 / 3 giving 4. The people are then worked out from the turns and
    // rounded down, 10 / 4 giving 2, one fewer than are free.
    EXPECT_EQ(logic.m_nBuildTime, 4);
    EXPECT_EQ(logic.m_nPeople, 2);
    logic.OnPeopleTyped(3, 3, false);
    // Three people need 10 / 3 turns, rounded up to 4, so this time the turns follow from the
    // people.
    EXPECT_EQ(logic.m_nBuildTime, 4);
    EXPECT_EQ(logic.m_nPeople, 3);
    logic.OnBuildTimeTyped(2, false);
    // Typing turns sets the people to 10 / 2 = 5, even though 3 are free. The limit of free people
    // is applied when people are typed.
    EXPECT_EQ(logic.m_nPeople, 5);
    logic.OnBuildTimeTyped(50, false);
    // The cost is the most turns allowed, as one person needs 10 turns for a cost of 10.
    EXPECT_EQ(logic.m_nBuildTime, 10) << "the upper bound as typed";
    logic.OnBuildTimeTyped(0, false);
    // A 0 is left alone while typing, otherwise the field would change under the user's hands;
    // finishing the edit raises it to 1.
    EXPECT_EQ(logic.m_nBuildTime, 0) << "the lower bound only when finished";
    logic.OnBuildTimeTyped(0, true);
    EXPECT_EQ(logic.m_nBuildTime, 1);
    EXPECT_EQ(logic.m_nPeople, 10);
    logic.OnPeopleTyped(9, 3, false);
    EXPECT_EQ(logic.m_nPeople, 3) << "no more than the free people";
    logic.OnStep(5);
    // Five turns at a cost of 10 leave 10 / 5 = 2 people.
    EXPECT_EQ(logic.m_nPeople, 2);

    propose(10, 8);
    // One turn is enough for 10 people, and a cost of 8 then needs just 8 of them.
    EXPECT_EQ(logic.m_nPeople, 8);
    EXPECT_EQ(logic.m_nBuildTime, 1);
    propose(0, 8);
    EXPECT_EQ(logic.m_nPeople, 0);
    EXPECT_FALSE(logic.Enabled()) << "no free people: the controls are disabled";
}

TEST_F(BuildPageLogicTest, FillKeepsTheSelectionAndReadsTheDetails) {
    Open(BuildWorld());
    CGameCity* city = Ostia();
    CBuildPageLogic logic;
    logic.Fill(model.get(), city);
    EXPECT_EQ(logic.m_strType, "ma1") << "the first label in sorted order";
    // The type's cost of 4 times Ostia's ground factor of 2.
    EXPECT_EQ(logic.m_nBuildCost, 8);
    EXPECT_EQ(logic.m_strBuildCost, "4 * 2");
    EXPECT_EQ(logic.m_strName, "Bank");
    EXPECT_EQ(logic.m_strMaterial, "Iron");
    EXPECT_EQ(logic.m_nMaterialQuantity, 10);
    EXPECT_FALSE(logic.m_bNothingBuildable);
    // Returns warnings but selects the type all the same; a shortage does not block the selection.
    EXPECT_EQ(logic.SelectType(model.get(), city, "qa1"),
              std::vector<std::string>{"Not enough resources to start construction."});
    // The warning weighs the cost against the turn money balance, Build against the money without overhead.
    const struct {
        std::int32_t withoutOverhead, balance;
        bool warned;
    } money[] = {{500, 100, true}, {100, 500, false}, {400, 400, false}};
    // The Court costs 400. A balance of 100 warns even with 500 at hand, a balance of 500 does
    // not, and exactly 400 is enough.
    for (const auto& m : money) {
        city->m_nMoneyWithoutOverhead = m.withoutOverhead;
        city->m_nMoneyBalance = m.balance;
        EXPECT_EQ(logic.SelectType(model.get(), city, "ja2"),
                  m.warned ? std::vector<std::string>{"Not enough money to start construction."}
                           : std::vector<std::string>{})
            << m.withoutOverhead << " " << m.balance;
    }
    // The loop has left the balance at 400, so selecting the Court would give no warning, yet 100
    // without overhead makes the build check refuse it.
    city->m_nMoneyWithoutOverhead = 100;
    logic.Fill(model.get(), city);
    EXPECT_EQ(logic.m_strType, "ja2") << "kept while it is offered";
    EXPECT_EQ(logic.CheckBuild(model.get(), city), CBuildPageLogic::Check::NoMoney);
    city->m_nMoneyWithoutOverhead = 400;
    // Exactly 400 pays for the Court. As a capital building it then needs a confirmation before it
    // is built.
    EXPECT_EQ(logic.CheckBuild(model.get(), city), CBuildPageLogic::Check::AskCapital);
    logic.SelectType(model.get(), city, "pb1");
    EXPECT_EQ(logic.CheckBuild(model.get(), city), CBuildPageLogic::Check::Build);
    logic.SelectType(model.get(), city, "qa1");
    EXPECT_EQ(logic.CheckBuild(model.get(), city), CBuildPageLogic::Check::NoResources);
    // The selected type still lacks its resources, so this shows that the people are checked
    // before them.
    logic.m_nPeople = 0;
    EXPECT_EQ(logic.CheckBuild(model.get(), city), CBuildPageLogic::Check::NoPeople);

    // Nothing may be built: no type, the notice flag set.
    for (CGameBuildingType* type : model->m_MapBuildingType) type->m_nCostOfBuild = 0;
    // A type that costs nothing is not offered, so zeroing the costs empties the list and the
    // former selection is given up.
    logic.Fill(model.get(), city);
    EXPECT_TRUE(logic.m_strType.empty());
    EXPECT_TRUE(logic.m_bNothingBuildable);
    EXPECT_EQ(logic.m_strName, "New Building");
    // Without a type there is no proposal of people either, so the check ends at its first
    // condition.
    EXPECT_EQ(logic.CheckBuild(model.get(), city), CBuildPageLogic::Check::NoPeople);
}

TEST_F(BuildPageLogicTest, MaterialsListTheIndustrialResources) {
    Open(BuildWorld());
    // Iron has no row although the Bank uses it. Coal is listed despite a stock of 0, with a note
    // on the deposits.
    EXPECT_EQ(CBuildPageLogic::Materials(model.get(), Ostia()),
              (std::vector<BuildMaterialRow>{{"Coal", "0", "", "no deposits"}}));
}
