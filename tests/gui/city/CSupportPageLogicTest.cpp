// The Support page without widgets: the rows of the units and ships a city
// supports, its support figures and when it may be removed.

#include <gtest/gtest.h>

#include "CityWorld.h"
#include "model/CGameModel.h"
#include "model/objects/CGameCity.h"
#include "ui/city/CSupportPageLogic.h"

namespace {

// Both tests open the same world, built anew for each, so changes to a city in one do not reach
// the other.
class SupportPageLogicTest : public CityWorldTest {
protected:
    static World SupportWorld() {
        World w = CityWorld();
        w.armies.push_back({.id = "abcg1", .name = "Guard", .speed = 3, .x = 5, .y = 8});
        // Units are supported by abc2 unless another city is given. All of them share the army
        // abcg1, support 1 and speed 3, so the rows differ by id, people, attack and armor.
        auto unit = [](const char* id, const char* name, std::uint16_t people, std::int16_t attack,
                       const char* armor, const char* support = "abc2") {
            return rec::Unit{.id = id, .carrier = "abcg1", .supportCity = support, .name = name,
                             .people = people, .attack = attack, .defence = 0, .support = 1, .speed = 3,
                             .armor = armor};
        };
        // The fourth character of the id separates plain units (u) from caravans (c), and for a
        // caravan the armor field holds the resource code. With the same ppppp, abcu1 becomes a
        // Colonist and abcc1 a Food caravan. Rome guard belongs to another city's support and Spy
        // to another player, so neither gets a row.
        w.units = {unit("abcu1", "Settlers", 20, 0, "ppppp"), unit("abcu2", "Spears", 10, 4, ""),
                   unit("abcc1", "Grain", 30, 0, "ppppp"),    unit("abcc2", "Empty cart", 5, 0, ""),
                   unit("abcc3", "Odd cart", 5, 0, "zz999"),   unit("abcu3", "Rome guard", 10, 4, "", "abc1"),
                   unit("xyzu1", "Spy", 10, 0, "")};
        w.units[1].defence = 6;
        w.fleets.push_back({.id = "abcf1", .name = "Boats", .x = 15, .y = 8});
        w.ships = {{.id = "abcs1", .fleet = "abcf1", .supportCity = "abc2", .name = "Trader", .hullStrength = 0,
                    .crew = 4, .speed = 5, .support = 7},
                   {.id = "abcs2", .fleet = "abcf1", .supportCity = "abc2", .name = "Galley", .hullStrength = 30,
                    .crew = 6, .attack = 9, .speed = 4, .support = 3}};
        return w;
    }
};

}  // namespace

TEST_F(SupportPageLogicTest, RowsOfTheOwnUnitsThenShipsTheCitySupports) {
    Open(SupportWorld());
    using Cells = std::vector<std::string>;
    std::vector<Cells> cells;
    for (const SupportRow& row : CSupportPageLogic::Rows(model.get(), model->GetCity("abc2"))) cells.push_back(row.cells);
    // The second and third cells are what the row costs in food and money. A unit costs its people
    // in both, while a ship costs its crew in food and its support value in money: Trader has -4
    // and -7. A zero attack shows as a dash, but a ship's zero hull is written as 0.
    const std::vector<Cells> expected = {
        {"Settlers", "-20", "-20", "Colonist", "20", "3", "-", "-"},
        {"Spears", "-10", "-10", "War", "10", "3", "4", "6"},
        {"Grain", "-", "-", "Food", "30", "3", "-", "-"},
        {"Empty cart", "", "", "Error - Caravan", "5", "3", "-", "-"},
        {"Odd cart", "", "", "Cargo Unknown", "5", "3", "-", "-"},
        {"Trader", "-4", "-7", "Merchant", "4", "5", "-", "0"},
        {"Galley", "-6", "-3", "WarShip", "6", "4", "9", "30"},
    };
    EXPECT_EQ(cells, expected);
    const SupportFigures f = CSupportPageLogic::Figures(model.get(), model->GetCity("abc2"));
    // The model's support: people of the units that are no caravans (the
    // foreign unit's too) and the crews.
    EXPECT_EQ(f.foodSupport, -50);
    // The units bring 20 + 10 + 10 = 40. The crews add 4 + 6 = 10, and the ships' support values 7
    // + 3 also make 10, so food and money come to the same -50.
    EXPECT_EQ(f.moneySupport, -50);
    EXPECT_EQ(f.cityMoney, 300);
    EXPECT_EQ(f.cityFood, model->GetCity("abc2")->m_nFoodBalance + 50) << "the balance without the support";
    const SupportFigures none = CSupportPageLogic::Figures(model.get(), model->GetCity("abc1"));
    // Rome supports only Rome guard with its 10 people.
    EXPECT_EQ(none.foodSupport, -10);
}

TEST_F(SupportPageLogicTest, OnlySmallCitiesAndNeverTheCapitalAreRemoved) {
    Open(SupportWorld());
    CGameCity* ostia = model->GetCity("abc2");
    CGameCity* rome = model->GetCity("abc1");
    using R = CSupportPageLogic::Removal;
    const struct {
        CGameCity* city;
        std::int32_t population;
        R step;
    } cases[] = {{ostia, 100, R::Ask}, {ostia, 101, R::Nothing}, {rome, 100, R::Capital}, {rome, 1000, R::Nothing}};
    for (const auto& c : cases) {
        c.city->m_nPopulation = c.population;
        EXPECT_EQ(CSupportPageLogic::RemoveStep(*c.city), c.step) << c.city->m_strName << " " << c.population;
        // CanRemove looks at the population alone, so it is true for a small capital too.
        // RemoveStep is what turns the capital away.
        EXPECT_EQ(CSupportPageLogic::CanRemove(*c.city), c.population <= 100);
    }
}
