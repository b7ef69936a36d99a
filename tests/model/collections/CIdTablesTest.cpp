/*
 * Checks how object ids are handed out and marked as taken. An id is an owner prefix, for most
 * kinds a letter or two, and a number; registering takes a number in a table, and an allocator
 * returns the lowest free number and takes it too. The expected ids therefore depend on the order
 * of the calls within a test, and each test counts on starting with free tables. Refused numbers
 * show up as texts in the scripted messages.
 */
#include <gtest/gtest.h>

#include "ScriptedMessages.h"
#include "model/objects/CGameObject.h"
#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"

namespace {

// An object that answers an id and the owner rule of groups.
class IdObject : public CGameObject {
public:
    // The kind stays KIND_ARMY even when the object goes to RegisterCity or RegisterUnit; the id
    // alone drives these tests.
    explicit IdObject(std::string id) : CGameObject(KIND_ARMY), m_strId(std::move(id)) {}
    std::string GetId() const override { return m_strId; }
    std::string GetOwnerId() const override { return OwnerOfId(m_strId); }
    std::string m_strId;
};

class IdTablesTest : public ::testing::Test {
protected:
    CScopedRegistry registry;
    ScriptedMessages messages;
    // New ids start with this player id, and it decides which registered ids count as own: "abcg1"
    // does, "zzzg1" does not.
    void SetUp() override { registry->m_strIDPlayer = "abc"; }
};

TEST_F(IdTablesTest, NewIdsTakeTheFirstFreeNumbers) {
    // With 1, 2 and 5 taken, the calls fill the gap with 3 and 4, then step over 5 to 6.
    for (const char* id : {"abcg1", "abcg2", "abcg5"}) RegisterArmy(IdObject(id));
    EXPECT_EQ(NewArmyId(), "abcg3");
    EXPECT_EQ(NewArmyId(), "abcg4");
    EXPECT_EQ(NewArmyId(), "abcg6");
    EXPECT_TRUE(messages.Empty());
}

TEST_F(IdTablesTest, ArmiesAndSpyGroupsShareOneTable) {
    RegisterArmy(IdObject("abcg1"));
    RegisterArmy(IdObject("abcn2"));
    EXPECT_EQ(NewSpyArmyId(), "abcn3");
    EXPECT_EQ(NewArmyId(), "abcg4");
    // Units, spies and caravans draw from the unit table, apart from armies.
    EXPECT_EQ(NewUnitId(), "abcu1");
    EXPECT_EQ(NewSpyUnitId(), "abcn2");
    EXPECT_EQ(NewCaravanId(), "abcc3");
}

TEST_F(IdTablesTest, PrefixesOfEveryAllocator) {
    // Four allocators answer "abc1" in a row, so each must draw from a table of its own; a shared
    // one would give "abc2".
    const std::pair<std::string (*)(), const char*> cases[] = {
        {NewFleetId, "abcf1"},     {NewShipId, "abcs1"},       {NewBuildingId, "abc1"},
        {NewCityId, "abc1"},       {NewTradeRouteId, "abc1"},  {NewCargoRouteId, "abc1"},
    };
    for (auto [allocate, expected] : cases) EXPECT_EQ(allocate(), expected);
    EXPECT_EQ(NewSimUnitId("xyz"), "xyzus1");
}

TEST_F(IdTablesTest, ForeignIdsAreNeverRegistered) {
    RegisterArmy(IdObject("zzzg1"));
    // An own army number this large would show a message; silence means the owner is checked
    // before the range.
    RegisterArmy(IdObject("zzzg99999"));
    RegisterArmyId("zzzg1");
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(NewArmyId(), "abcg1");
}

TEST_F(IdTablesTest, NumbersOutsideTheTableShowItsMessage) {
    const struct {
        void (*registerFn)(const CGameObject&);
        const char* id;
        const char* message;
    } cases[] = {
        {RegisterCity, "abc0", "Error in m_Id_City"},
        {RegisterCity, "abcx", "Error in m_Id_City"},
        {RegisterCity, "abc1024", "Error in m_Id_City"},
        {RegisterArmy, "abcg4096", "Error in Id_Army"},
        {RegisterUnit, "abcu8192", "Error in m_Id_Unit. Your unit not registered."},
        {RegisterShip, "abcs", "Error in m_Id_Ship"},
    };
    for (const auto& c : cases) {
        // Texts pile up, so without this the second case would see two.
        messages.Clear();
        c.registerFn(IdObject(c.id));
        ASSERT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.id;
    }
    // "12abc" counts as 12: the number stops at the first non-digit.
    RegisterCity(IdObject("abc1zz"));
    EXPECT_EQ(NewCityId(), "abc2");
}

TEST_F(IdTablesTest, TradeRoutesRegisterTheirOwnIdsOnly) {
    RegisterTradeRoute("abc1");
    RegisterTradeRoute("zzz2");
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(NewTradeRouteId(), "abc2");
}

TEST_F(IdTablesTest, CargoRoutesAndSimulatorUnitsRegisterWhateverTheOwner) {
    RegisterCargoRoute("zzz1");
    EXPECT_EQ(NewCargoRouteId(), "abc2");
    RegisterSimUnitId("zzzus1");
    EXPECT_EQ(NewSimUnitId("abc"), "abcus2");
}

TEST_F(IdTablesTest, AFullTableHandsOutNoDuplicate) {
    // Takes 1 to 1023, the whole city table; the next call has nothing left and answers an empty
    // id.
    for (int n = 1; n < 1024; ++n) ASSERT_FALSE(NewCityId().empty());
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(NewCityId(), "");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error in m_Id_City"});
}

TEST_F(IdTablesTest, ResetFreesEveryNumber) {
    RegisterUnit(IdObject("abcu1"));
    RegisterSimUnitId("abcus1");
    // One reset frees both the unit table and the simulator's.
    ResetUnitIds();
    EXPECT_EQ(NewUnitId(), "abcu1");
    EXPECT_EQ(NewSimUnitId("abc"), "abcus1");
}

}  // namespace
