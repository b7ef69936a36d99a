/*
 * Checks how a ship's capacity, speed, support, strength and attack follow from its hull, weapons
 * and crew. Parts are set one by one in varying order, or together from a ship type, and each
 * result is compared with a full set of expected values. The fixture's model supplies the parts,
 * and the message recorder shows whether a design was refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameShipType.h"
#include "model/CRegistry.h"

namespace {

// A model with one hull (strength 20, speed 4, capacity 50, support 4) and one
// naval weapon (attack 5, range 3, ammo 10, weight 10, support 2).
class GameShipTest : public ::testing::Test {
protected:
    CScopedRegistry registry;
    ScriptedMessages messages;
    CGameModel model;

    void SetUp() override {
        registry->m_pGameModel = &model;
        CGameResource* hull = Add("vbt");
        // For a hull this field is read as the hull strength, not as the ship's attack.
        hull->m_nAttack = 20;
        hull->m_nSpeed = 4;
        hull->m_nCapacity = 50;
        hull->m_nSupportCost = 4;
        CGameResource* cannon = Add("ccn");
        cannon->m_nAttack = 5;
        cannon->m_nRange = 3;
        cannon->m_nAmmo = 10;
        cannon->m_nWeight = 10;
        cannon->m_nSupportCost = 2;
        // A real entry under code "0", with tempting values: a ship that used it would show
        // capacity 99 and speed 9, so the tests can tell skipping it from not finding it.
        CGameResource* none = Add("0");
        none->m_nCapacity = 99;
        none->m_nSpeed = 9;
        Add("00shp");
        Add("00nwp");
    }
    CGameResource* Add(const std::string& code) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        CGameResource* stored = nullptr;
        // Put takes over the resource, so the pointer for filling in fields afterwards has to come
        // back through the last argument.
        model.m_MapResource.Put(code, std::move(resource), &stored);
        return stored;
    }
    // A null code yields a null resource, which is how a step asks for the weapons to be taken
    // off.
    const CGameResource* Item(const char* code) { return code ? model.m_MapResource.Lookup(code) : nullptr; }
};

// The cases fill this by position, so the order of the fields must not change without changing all
// of them.
struct ShipValues {
    std::int16_t capacity, speed;
    std::uint16_t support;
    std::int16_t strength, attack;
    std::uint16_t crew, weapons;
    const char* hull;
    const char* weapon;
};

void ExpectValues(const CGameShip& ship, const ShipValues& v, const std::string& label) {
    EXPECT_EQ(ship.m_nCapacity, v.capacity) << label;
    EXPECT_EQ(ship.m_nSpeed, v.speed) << label;
    EXPECT_EQ(ship.m_nSupport, v.support) << label;
    EXPECT_EQ(ship.m_nHullStrength, v.strength) << label;
    EXPECT_EQ(ship.m_nAttack, v.attack) << label;
    EXPECT_EQ(ship.m_nCrew, v.crew) << label;
    EXPECT_EQ(ship.m_nWeaponCount, v.weapons) << label;
    EXPECT_EQ(ship.m_strHullCode, v.hull) << label;
    EXPECT_EQ(ship.m_strWeaponCode, v.weapon) << label;
}

enum class Part { Hull, Weapon, Count, Crew };

// The outcome must depend on the parts and not on the order or number of calls. For three weapons
// and five crew, support is 4 + 3 x 2 = 10, while attack stays at 5 because it is not multiplied
// by the count. Speed is the hull's 4 as long as capacity is zero or more, and 0 below that.
TEST_F(GameShipTest, RecomputesFromHullWeaponsAndCrew) {
    const struct {
        const char* label;
        std::vector<std::tuple<Part, const char*, std::uint16_t>> steps;
        ShipValues values;
    } cases[] = {
        // Each crewman takes 6 once: 50 - 3 x 10 - 5 x 6.
        {"overloaded",
         {{Part::Hull, "vbt", 0}, {Part::Weapon, "ccn", 3}, {Part::Crew, nullptr, 5}},
         {-10, 0, 10, 20, 5, 5, 3, "vbt", "ccn"}},
        {"crew signed on first",
         {{Part::Crew, nullptr, 5}, {Part::Hull, "vbt", 0}, {Part::Weapon, "ccn", 3}},
         {-10, 0, 10, 20, 5, 5, 3, "vbt", "ccn"}},
        {"crew set twice",
         {{Part::Hull, "vbt", 0}, {Part::Weapon, "ccn", 3}, {Part::Crew, nullptr, 5},
          {Part::Crew, nullptr, 5}},
         {-10, 0, 10, 20, 5, 5, 3, "vbt", "ccn"}},
        {"room to spare",
         {{Part::Hull, "vbt", 0}, {Part::Weapon, "ccn", 3}, {Part::Crew, nullptr, 2}},
         {8, 4, 10, 20, 5, 2, 3, "vbt", "ccn"}},
        {"exactly full still sails",
         {{Part::Hull, "vbt", 0}, {Part::Weapon, "ccn", 2}, {Part::Crew, nullptr, 5}},
         {0, 4, 8, 20, 5, 5, 2, "vbt", "ccn"}},
        {"fewer weapons",
         {{Part::Hull, "vbt", 0}, {Part::Weapon, "ccn", 3}, {Part::Crew, nullptr, 5},
          {Part::Count, nullptr, 1}},
         {10, 4, 6, 20, 5, 5, 1, "vbt", "ccn"}},
        {"weapons taken off",
         {{Part::Hull, "vbt", 0}, {Part::Weapon, "ccn", 3}, {Part::Crew, nullptr, 5},
          {Part::Weapon, nullptr, 3}},
         {20, 4, 4, 20, 0, 5, 0, "vbt", ""}},
        {"the hull 0 is no hull",
         {{Part::Crew, nullptr, 2}, {Part::Hull, "0", 0}},
         {-12, 0, 0, 0, 0, 2, 0, "", ""}},
        {"the weapon 0 is no weapon",
         {{Part::Hull, "vbt", 0}, {Part::Weapon, "0", 3}},
         {50, 4, 4, 20, 0, 0, 0, "vbt", ""}},
        // A crew too big for 16 bits of capacity must not wrap round to free room.
        {"huge crew",
         {{Part::Hull, "vbt", 0}, {Part::Crew, nullptr, 65535}},
         {-32768, 0, 4, 20, 0, 65535, 0, "vbt", ""}},
    };
    for (const auto& c : cases) {
        // A fresh ship for each case, so that nothing carries over from the steps before.
        CGameShip ship;
        ship.m_strId = "abcs1";
        for (auto [part, code, number] : c.steps) {
            switch (part) {
                case Part::Hull: ship.SetHull(Item(code)); break;
                // With a null weapon or the weapon "0" the number is ignored: the case passes 3
                // and still expects a count of 0.
                case Part::Weapon: ship.SetWeapon(Item(code), number); break;
                case Part::Count: ship.SetWeaponCount(number); break;
                // The huge crew needs 65535 x 6 = 393210 units of room, far below what 16 bits can
                // hold once subtracted, so capacity stops at -32768.
                case Part::Crew: ship.SetCrew(number); break;
            }
        }
        ExpectValues(ship, c.values, c.label);
    }
    // Checked once after all cases: none of these steps, not even removing a part, may raise a
    // message.
    EXPECT_TRUE(messages.Empty());
}

// Unlike SetCrew, ApplyCrew subtracts from what is left at each call: 50 - 4 x 6 = 26, then 26 - 5
// x 6 = -4. Going below zero also stops the ship.
TEST_F(GameShipTest, ApplyCrewAnswersTheCapacityLeft) {
    CGameShip ship;
    ship.ApplyHull(Item("vbt"));
    EXPECT_EQ(ship.m_nCapacity, 50);
    EXPECT_EQ(ship.ApplyCrew(4), 26);
    EXPECT_EQ(ship.m_nSpeed, 4);
    EXPECT_EQ(ship.ApplyCrew(5), -4);
    EXPECT_EQ(ship.m_nSpeed, 0);
}

TEST_F(GameShipTest, DesignKeepsTheCrew) {
    CGameShipType type;
    type.m_strHullCode = "vbt";
    type.m_strWeaponCode = "ccn";
    type.m_nWeaponCount = 3;
    CGameShip ship;
    // The crew comes aboard before there is a hull, and must still be counted when the design is
    // applied: 50 - 30 - 30 = -10.
    ship.SetCrew(5);
    ship.SetShipType(&type);
    ExpectValues(ship, {-10, 0, 10, 20, 5, 5, 3, "vbt", "ccn"}, "design");
    type.m_nWeaponCount = 1;
    // Applying the changed design replaces the old weapons instead of adding to them: 50 - 10 - 30
    // = 10.
    ship.SetShipType(&type);
    ExpectValues(ship, {10, 4, 6, 20, 5, 5, 1, "vbt", "ccn"}, "design again");

    CGameShipType unarmed;
    unarmed.m_strHullCode = "vbt";
    unarmed.m_strWeaponCode = "0";
    // The count of 2 has no effect beside the weapon "0", so only the crew takes room: 50 - 30 =
    // 20.
    unarmed.m_nWeaponCount = 2;
    ship.SetShipType(&unarmed);
    ExpectValues(ship, {20, 4, 4, 20, 0, 5, 0, "vbt", ""}, "unarmed design");
    EXPECT_TRUE(messages.Empty());
}

// One unknown part rejects the whole design, even if the other is valid. The earlier hull is gone
// too, and capacity is a plain 0 rather than -12 for the two crew, who stay aboard.
TEST_F(GameShipTest, DesignWithAnUnknownPartLeavesTheShipEmpty) {
    const struct {
        const char* hull;
        const char* weapon;
        const char* message;
    } cases[] = {
        {"vqq", "ccn", "Unknown shiphull in ShipType"},
        {"vbt", "cqq", "Unknown weapon in ShipType"},
    };
    for (const auto& c : cases) {
        // The recorder is shared by both cases, so it is emptied to let each expect exactly one
        // message.
        messages.Clear();
        CGameShipType type;
        type.m_strHullCode = c.hull;
        type.m_strWeaponCode = c.weapon;
        type.m_nWeaponCount = 3;
        CGameShip ship;
        ship.SetHull(Item("vbt"));
        ship.SetCrew(2);
        ship.SetShipType(&type);
        ExpectValues(ship, {0, 0, 0, 0, 0, 2, 0, "", ""}, c.message);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    }
}

TEST(GameShip, NewShipAndOwner) {
    CGameShip ship;
    ship.m_strId = "xyzs7";
    ship.m_strName = "Swift";
    EXPECT_EQ(ship.m_nKind, KIND_SHIP);
    // The owner is the part of the id before "s7".
    EXPECT_EQ(ship.GetOwnerId(), "xyz");
    EXPECT_EQ(ship.GetName(), "Swift");
    EXPECT_EQ(ship.m_bReady, 1);
    EXPECT_EQ(ship.GetExperienceName(), "Recruit");
    EXPECT_EQ(ship.GetX(), 0);  // no game open
    CGameShipType type;
    type.m_strName = "Cog";
    EXPECT_EQ(type.GetName(), "Cog");
    EXPECT_EQ(type.m_nKind, KIND_SHIP_TYPE);
}

}  // namespace
