/*
 * Exercises how a unit derives its figures from the items in its three slots, and how weight,
 * levels, price text, experience and position follow from its fields. The fixture fills a model
 * with items and publishes it through the registry, because some calls get only item codes and
 * have to look the items up. Most cases come from tables: a fresh unit gets its id and items, and
 * the result is compared field by field. The tests outside the fixture set fields directly, and
 * the position test builds a model of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedMessages.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "model/objects/CGameUnitType.h"
#include "model/CRegistry.h"

namespace {

struct Figures {
    std::int16_t attack = 0, range = 0, ammo = 0, defence = 0, speed = 0, weight = 0, capacity = 0,
                 support = 0;
};

// A model holding the items the cases equip units with.
class GameUnitTest : public ::testing::Test {
protected:
    CScopedRegistry registry;
    ScriptedMessages messages;
    CGameModel model;

    void SetUp() override {
        registry->m_pGameModel = &model;
        Add("wsw", {.attack = 3, .range = 1, .defence = 1, .weight = 2, .support = 1});
        Add("wcat", {.attack = 8, .range = 4, .ammo = 5, .weight = 9, .support = 2});
        Add("ashd", {.defence = 4, .weight = 3, .support = 1});
        // Equipment: productivity, attack and defence stand in the first three figures.
        Add("ehrs", {.attack = 2, .range = 1, .speed = 3, .weight = 2, .capacity = 10, .support = 2});
        Add("ecrt", {.speed = 5});
        Add("ppppp", {.weight = 1, .support = 1});
        Add("ddddd", {.weight = 3});
        Add("xir", {.weight = 4});
        // The figures of 50 would show at once if the code 0 were treated as a real item.
        Add("0", {.attack = 50, .weight = 50});
        for (const char* fallback : {"00wpn", "00arm", "00eqp"}) Add(fallback, {});
    }
    // Stores an item under its code and returns the stored object, since the local pointer is
    // empty after the move. Adding a code again replaces its figures, as the overflow case does
    // with "ppppp".
    CGameResource* Add(const std::string& code, Figures f) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        resource->m_nAttack = f.attack;
        resource->m_nRange = f.range;
        resource->m_nAmmo = f.ammo;
        resource->m_nDefence = f.defence;
        resource->m_nSpeed = f.speed;
        resource->m_nWeight = f.weight;
        resource->m_nCapacity = f.capacity;
        resource->m_nSupportCost = f.support;
        CGameResource* stored = nullptr;
        model.m_MapResource.Put(code, std::move(resource), &stored);
        return stored;
    }
    const CGameResource* Item(const char* code) { return code ? model.m_MapResource.Lookup(code) : nullptr; }
};

// The order differs from Figures: defence comes before range and ammo, so a brace list can't be
// carried over from one to the other.
struct Values {
    std::int16_t attack, defence, range, ammo, speed, productivity, carrying, weight;
    std::uint16_t support;
    const char* weapon;
    const char* armor;
    const char* equipment;
};

void ExpectValues(const CGameUnit& unit, const Values& v, const std::string& label) {
    EXPECT_EQ(unit.m_nAttack, v.attack) << label;
    EXPECT_EQ(unit.m_nDefence, v.defence) << label;
    EXPECT_EQ(unit.m_nRange, v.range) << label;
    EXPECT_EQ(unit.m_nAmmo, v.ammo) << label;
    EXPECT_EQ(unit.m_nSpeed, v.speed) << label;
    EXPECT_EQ(unit.m_nProductivity, v.productivity) << label;
    EXPECT_EQ(unit.m_nCarrying, v.carrying) << label;
    EXPECT_EQ(unit.m_nWeight, v.weight) << label;
    EXPECT_EQ(unit.m_nSupport, v.support) << label;
    EXPECT_EQ(unit.m_strWeaponCode, v.weapon) << label;
    EXPECT_EQ(unit.m_strArmorCode, v.armor) << label;
    EXPECT_EQ(unit.m_strEquipmentCode, v.equipment) << label;
}

enum class Slot { Weapon, Armor, Equipment };

// A bare unit starts with speed 2, productivity 1, carrying 6 and weight 6. Full kit: attack 3 + 1
// = 4, defence 1 + 4 = 5, speed 2 + 3 = 5, productivity 1 + 2 = 3, support 1 + 1 + 2 = 4. Carrying
// is 6 + 10 - 2 - 3 = 11, so weapon and armor count against it but the equipment's own weight
// doesn't, while weight is 6 + 2 + 2 + 3 = 13.
TEST_F(GameUnitTest, RecomputesFromItsThreeItems) {
    const struct {
        const char* label;
        // Steps run in order. An overweight unit loses one point of speed for each point of
        // negative carrying, down to 0: with "wcat" carrying is 6 - 9 = -3, and speed 2 - 3 stops
        // at 0. People as armor weigh 6 x 1, so carrying is 6 - 2 - 6 = -2 and support 1 + 6 = 7;
        // the defence becomes 0, the sword's 1 included.
        std::vector<std::pair<Slot, const char*>> steps;  // a null code is a null resource
        Values values;
    } cases[] = {
        {"bare", {}, {0, 0, 0, 0, 2, 1, 6, 6, 0, "", "", ""}},
        {"sword", {{Slot::Weapon, "wsw"}}, {3, 1, 1, 0, 2, 1, 4, 8, 1, "wsw", "", ""}},
        {"full kit",
         {{Slot::Equipment, "ehrs"}, {Slot::Weapon, "wsw"}, {Slot::Armor, "ashd"}},
         {4, 5, 1, 0, 5, 3, 11, 13, 4, "wsw", "ashd", "ehrs"}},
        // Changing one item keeps the other two and does not pile up their figures.
        {"armor first, then the rest",
         {{Slot::Armor, "ashd"}, {Slot::Weapon, "wsw"}, {Slot::Equipment, "ehrs"}, {Slot::Weapon, "wsw"}},
         {4, 5, 1, 0, 5, 3, 11, 13, 4, "wsw", "ashd", "ehrs"}},
        {"overweight stops at speed 0",
         {{Slot::Weapon, "wcat"}},
         {8, 0, 4, 5, 0, 1, -3, 15, 2, "wcat", "", ""}},
        // 6 points over what the people carry cost 6 points of the cart's speed 7.
        {"overweight, point for point",
         {{Slot::Equipment, "ecrt"}, {Slot::Weapon, "wcat"}, {Slot::Armor, "ashd"}},
         {8, 4, 4, 5, 1, 1, -6, 18, 3, "wcat", "ashd", "ecrt"}},
        {"the item 0 is no item",
         {{Slot::Equipment, "ehrs"}, {Slot::Weapon, "wsw"}, {Slot::Armor, "ashd"}, {Slot::Weapon, "0"}},
         {1, 4, 0, 0, 5, 3, 13, 11, 3, "", "ashd", "ehrs"}},
        {"a null item empties the slot",
         {{Slot::Weapon, "wsw"}, {Slot::Armor, "ashd"}, {Slot::Armor, nullptr}, {Slot::Equipment, "0"}},
         {3, 1, 1, 0, 2, 1, 4, 8, 1, "wsw", "", ""}},
        // Colonists in the armor slot: six times the people figures, no defence.
        {"people as armor",
         {{Slot::Weapon, "wsw"}, {Slot::Armor, "ppppp"}},
         {3, 0, 1, 0, 0, 1, -2, 14, 7, "wsw", "ppppp", ""}},
    };
    for (const auto& c : cases) {
        CGameUnit unit;
        // The fourth character of the id tells a unit from a caravan, which changes its weight, so
        // the id is set before the items.
        unit.m_strId = "abcu1";
        for (auto [slot, code] : c.steps) {
            switch (slot) {
                case Slot::Weapon: unit.SetWeapon(Item(code)); break;
                case Slot::Armor: unit.SetArmor(Item(code)); break;
                case Slot::Equipment: unit.SetEquipment(Item(code)); break;
            }
        }
        ExpectValues(unit, c.values, c.label);
    }
    EXPECT_TRUE(messages.Empty());
}

// Six times 10000 is 60000, so weight would be 60006 and carrying -59994, and six times 20000
// gives a support of 120000. Each is clamped to the end of its 16-bit field instead of wrapping
// round.
TEST_F(GameUnitTest, FiguresStayInTheirFields) {
    Add("ppppp", {.weight = 10000, .support = 20000});
    CGameUnit unit;
    unit.SetArmor(Item("ppppp"));
    EXPECT_EQ(unit.m_nWeight, 32767);
    EXPECT_EQ(unit.m_nCarrying, -32768);
    EXPECT_EQ(unit.m_nSupport, 65535);
    EXPECT_EQ(unit.m_nSpeed, 0);
}

// SetCargo drops the weapon and equipment set before it and puts the cargo into the armor slot.
// The bare weight of 6 doesn't count for a caravan: "xir" gives weight 4 and carrying 6 - 4 = 2,
// while people weigh 6 x 1 and leave 0.
TEST_F(GameUnitTest, CargoOfACaravan) {
    const struct {
        const char* cargo;
        Values values;
    } cases[] = {
        {"ppppp", {0, 0, 0, 0, 2, 1, 0, 6, 6, "", "ppppp", ""}},
        {"xir", {0, 0, 0, 0, 2, 1, 2, 4, 0, "", "xir", ""}},
        {"ddddd", {0, 0, 0, 0, 2, 1, 3, 3, 0, "", "ddddd", ""}},
    };
    for (const auto& c : cases) {
        CGameUnit caravan;
        caravan.m_strId = "abcc1";
        caravan.SetWeapon(Item("wsw"));
        caravan.SetEquipment(Item("ehrs"));
        caravan.SetCargo(Item(c.cargo));
        ExpectValues(caravan, c.values, c.cargo);
    }
}

// CalcWeight works from the item codes. An id with "u" or "n" in fourth place starts from 6, so
// the second row gives 6 + 2 + 3 + 2 = 13; one with "c" counts its cargo alone. Money weighs 1
// here, while SetCargo above takes the item's own 3.
TEST_F(GameUnitTest, WeightOfUnitsAndCaravans) {
    const struct {
        const char* id;
        const char* weapon;
        const char* armor;
        const char* equipment;
        std::int16_t weight;
    } cases[] = {
        {"abcu1", "", "", "", 6},
        {"abcu1", "wsw", "ashd", "ehrs", 13},
        {"abcn1", "", "ashd", "", 9},
        {"abcc1", "", "ppppp", "", 6},  // six times the people figure
        {"abcc1", "", "ddddd", "", 1},  // money weighs 1 whatever its figure
        {"abcc1", "", "xir", "", 4},
        {"abcc1", "", "", "", 0},
    };
    for (const auto& c : cases) {
        CGameUnit unit;
        unit.m_strId = c.id;
        unit.m_strWeaponCode = c.weapon;
        unit.m_strArmorCode = c.armor;
        unit.m_strEquipmentCode = c.equipment;
        // The stale 99 shows that the weight is computed anew, down to 0 for an empty caravan.
        unit.m_nWeight = 99;
        unit.CalcWeight();
        EXPECT_EQ(unit.m_nWeight, c.weight) << c.id << " " << c.armor;
    }

    CGameUnit heavy;
    heavy.m_nWeight = 32767;
    heavy.SetPeople(65535);
    EXPECT_EQ(heavy.GetTotalWeight(), 32767LL * 65535);
}

// The second type has no item codes and goes to the same unit, so the slots filled by the first
// have to be emptied. Empty codes are no error and give no message.
TEST_F(GameUnitTest, UnitTypeGivesItemsAndPeople) {
    CGameUnitType type;
    type.m_strEquipmentCode = "ehrs";
    type.m_strArmorCode = "ashd";
    type.m_strWeaponCode = "wsw";
    type.m_nPeople = 30;
    CGameUnit unit;
    unit.SetUnitType(&type);
    ExpectValues(unit, {4, 5, 1, 0, 5, 3, 11, 13, 4, "wsw", "ashd", "ehrs"}, "design");
    EXPECT_EQ(unit.m_nPeople, 30);
    EXPECT_TRUE(messages.Empty());

    CGameUnitType plain;
    plain.m_nPeople = 12;
    unit.SetUnitType(&plain);
    ExpectValues(unit, {0, 0, 0, 0, 2, 1, 6, 6, 0, "", "", ""}, "no items");
    EXPECT_EQ(unit.m_nPeople, 12);
    EXPECT_TRUE(messages.Empty());
}

// One unknown code is enough to drop the whole set: the unit loses even the "wcat" it had, and its
// people stay at 4 instead of the type's 30. A single message names the slot at fault.
TEST_F(GameUnitTest, UnitTypeWithAnUnknownItemLeavesTheUnitBare) {
    const struct {
        const char* equipment;
        const char* armor;
        const char* weapon;
        const char* message;
    } cases[] = {
        {"eqq", "ashd", "wsw", "Unknown equipment in UnitType"},
        {"ehrs", "aqq", "wsw", "Unknown armor in UnitType"},
        {"ehrs", "ashd", "wqq", "Unknown weapon in UnitType"},
    };
    for (const auto& c : cases) {
        messages.Clear();
        CGameUnitType type;
        type.m_strEquipmentCode = c.equipment;
        type.m_strArmorCode = c.armor;
        type.m_strWeaponCode = c.weapon;
        type.m_nPeople = 30;
        CGameUnit unit;
        unit.SetPeople(4);
        unit.SetWeapon(Item("wcat"));
        unit.SetUnitType(&type);
        ExpectValues(unit, {0, 0, 0, 0, 2, 1, 6, 6, 0, "", "", ""}, c.message);
        EXPECT_EQ(unit.m_nPeople, 4) << c.message;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    }
}

// Levels 1 to 5 begin at 4, 8, 16, 32 and 64 points, each bound belonging to the higher level;
// negative points count as level 0. Ships have to answer the same.
TEST(GameUnit, ExperienceLevelsAtTheirBounds) {
    const struct {
        std::int16_t points;
        int level;
        const char* name;
    } cases[] = {
        {-5, 0, "Recruit"},  {0, 0, "Recruit"},   {3, 0, "Recruit"},  {4, 1, "Average"},
        {7, 1, "Average"},   {8, 2, "Regular"},   {15, 2, "Regular"}, {16, 3, "Veteran"},
        {31, 3, "Veteran"},  {32, 4, "Elite"},    {40, 4, "Elite"},   {63, 4, "Elite"},
        {64, 5, "Super elite"}, {500, 5, "Super elite"},
    };
    for (const auto& c : cases) {
        CGameUnit unit;
        unit.m_nExperience = c.points;
        EXPECT_EQ(unit.GetExperienceLevel(), c.level) << c.points;
        EXPECT_EQ(unit.GetExperienceName(), c.name) << c.points;
        CGameShip ship;
        ship.m_nExperience = c.points;
        EXPECT_EQ(ship.GetExperienceLevel(), c.level) << c.points;
        EXPECT_EQ(ship.GetExperienceName(), c.name) << c.points;
    }
}

// Of these ids, just the ones with "n" in fourth place have a spy level, read from the
// productivity field; the others, one too short for a fourth character included, give 0. The
// bounds from 8 up are those of experience, but skill 0 to 7 is level 1 throughout.
TEST(GameUnit, SpyLevelsAtTheirBounds) {
    const struct {
        const char* id;
        std::int16_t skill;
        int level;
        const char* name;
    } cases[] = {
        {"abcu1", 40, 0, "Error"},  {"abcc1", 40, 0, "Error"},  {"ab", 40, 0, "Error"},
        {"abcn1", 0, 1, "Error"},   {"abcn1", 7, 1, "Error"},   {"abcn1", 8, 2, "Regular"},
        {"abcn1", 15, 2, "Regular"}, {"abcn1", 16, 3, "Veteran"}, {"abcn1", 31, 3, "Veteran"},
        {"abcn1", 32, 4, "Elite"},  {"abcn1", 63, 4, "Elite"},  {"abcn1", 64, 5, "Super elite"},
    };
    for (const auto& c : cases) {
        CGameUnit unit;
        unit.m_strId = c.id;
        unit.m_nProductivity = c.skill;
        EXPECT_EQ(unit.GetSpyLevel(), c.level) << c.id << " " << c.skill;
        EXPECT_EQ(unit.GetSpyLevelName(), c.name) << c.id << " " << c.skill;
    }
}

// A price is shown for a caravan whose support is above 0; support 0 gives a dash. The number has
// two decimals and is padded to six characters, so 12.5 gets one leading space and 1234.567 runs
// to seven.
TEST(GameUnit, PriceTextOfCaravans) {
    const struct {
        const char* id;
        std::uint16_t support;
        float price;
        const char* text;
    } cases[] = {
        {"abcu1", 1, 12.5f, "Error"}, {"abcn1", 1, 12.5f, "Error"}, {"abcc1", 0, 12.5f, "-"},
        {"abcc1", 1, 12.5f, " 12.50"}, {"abcc1", 3, 1234.567f, "1234.57"},
    };
    for (const auto& c : cases) {
        CGameUnit unit;
        unit.m_strId = c.id;
        unit.m_nSupport = c.support;
        unit.m_fPrice = c.price;
        EXPECT_EQ(unit.GetPriceText(), c.text) << c.id;
    }
}

// Experience is averaged over the new head count and rounded down: 10 x 20 / 30 = 6. A count that
// stays or shrinks leaves it alone, and a unit that had no people ends at 0.
TEST(GameUnit, ExperienceIsSpreadOverNewcomers) {
    const struct {
        std::uint16_t people;
        std::int16_t experience;
        unsigned newPeople;
        std::int16_t after;
    } cases[] = {
        {10, 20, 40, 5}, {10, 20, 10, 20}, {10, 20, 5, 20}, {0, 20, 10, 0}, {3, 64, 4, 48}, {10, 20, 30, 6},
    };
    for (const auto& c : cases) {
        CGameUnit unit;
        unit.SetPeople(c.people);
        unit.m_nExperience = c.experience;
        unit.ScaleExperience(c.newPeople);
        EXPECT_EQ(unit.m_nExperience, c.after) << c.people << " -> " << c.newPeople;
    }
}

// The position is looked up through the carrier: straight from an army, or from a ship on to its
// fleet, so "abcs1" gives the 9, 3 of "abcf1". A carrier or fleet that isn't in the model gives 0,
// 0.
TEST(GameUnit, StandsWhereItsCarrierStands) {
    CScopedRegistry registry;
    CGameModel model;
    registry->m_pGameModel = &model;
    auto army = std::make_unique<CGameArmy>();
    army->m_strId = "abcg1";
    army->m_nX = 5;
    army->m_nY = 7;
    model.m_MapArmy.Put("abcg1", std::move(army));
    auto fleet = std::make_unique<CGameFleet>();
    fleet->m_strId = "abcf1";
    fleet->m_nX = 9;
    fleet->m_nY = 3;
    model.m_MapFleet.Put("abcf1", std::move(fleet));
    auto ship = std::make_unique<CGameShip>();
    ship->m_strId = "abcs1";
    ship->m_strFleetId = "abcf1";
    model.m_MapShip.Put("abcs1", std::move(ship));
    auto adrift = std::make_unique<CGameShip>();
    adrift->m_strId = "abcs2";
    adrift->m_strFleetId = "abcf9";
    model.m_MapShip.Put("abcs2", std::move(adrift));

    const struct {
        const char* carrier;
        short x, y;
    } cases[] = {
        {"abcg1", 5, 7}, {"abcs1", 9, 3}, {"abcs2", 0, 0}, {"abcg9", 0, 0}, {"", 0, 0},
        {"abcf1", 0, 0},  // a fleet carries ships, not units
    };
    for (const auto& c : cases) {
        CGameUnit unit;
        unit.m_strId = "abcu1";
        unit.m_strCarrierId = c.carrier;
        EXPECT_EQ(unit.GetX(), c.x) << c.carrier;
        EXPECT_EQ(unit.GetY(), c.y) << c.carrier;
    }
    EXPECT_EQ(model.GetShip("abcs1")->GetX(), 9);
    EXPECT_EQ(model.GetShip("abcs2")->GetY(), 0);

    // Without a model in the registry there is nothing to search, and the position is 0.
    registry->m_pGameModel = nullptr;
    CGameUnit unit;
    unit.m_strCarrierId = "abcg1";
    EXPECT_EQ(unit.GetX(), 0);
}

TEST(GameUnit, NewUnitAndOwner) {
    CGameUnit unit;
    unit.m_strId = "xyzu12";
    EXPECT_EQ(unit.m_nKind, KIND_UNIT);
    EXPECT_EQ(unit.GetName(), "New Unit");
    EXPECT_EQ(unit.GetOwnerId(), "xyz");
    EXPECT_EQ(unit.m_bReady, 1);
    CGameUnitType type;
    EXPECT_EQ(type.GetName(), "new type of unit");
    EXPECT_EQ(type.m_nKind, KIND_UNIT_TYPE);
}

}  // namespace
