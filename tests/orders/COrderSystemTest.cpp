/*
 * Checks how COrderSystem keeps its two lists and looks up its command codes, without replaying
 * any order. The tests hand items to AppendOrder or AppendLoaded, keep the returned raw pointers
 * and compare them with what FindOrder and the lists give back. The m_bSaved flag runs through
 * several tests: adding to or removing from the order list drops it, loading leaves it alone and
 * Clear sets it.
 */
#include <gtest/gtest.h>

#include "ScriptedMessages.h"
#include "orders/COrderSystem.h"

namespace {

// The strings s1 to s3 land in m_strParam0 to m_strParam2, so the numbers are shifted by one. A
// time of -1 means that the order has no time stamp.
std::unique_ptr<CGameOrder> Item(std::uint32_t code, std::string s1, std::int16_t time = -1,
                                 std::string s2 = {}, std::string s3 = {}) {
    auto item = std::make_unique<CGameOrder>(code);
    item->m_strParam0 = std::move(s1);
    item->m_strParam1 = std::move(s2);
    item->m_strParam2 = std::move(s3);
    item->m_nTime = time;
    return item;
}

TEST(COrderSystemList, NewItemHasTheDefaultsOfAnOrder) {
    CGameOrder item;
    EXPECT_EQ(item.m_nKind, KIND_ORDER);
    EXPECT_EQ(item.m_nCode, 0u);
    EXPECT_EQ(item.m_nTime, -1);
    EXPECT_EQ(item.m_nRoute, 0);
    EXPECT_EQ(item.m_nStep, 0);
    EXPECT_EQ(item.GetId(), "");
}

TEST(COrderSystemList, FindOrderPrefersTheLatestTimeThenTheEarliestItem) {
    COrderSystem system;
    EXPECT_EQ(system.FindOrder(21, "FOOu1"), nullptr);

    CGameOrder* none = system.AppendOrder(Item(21, "FOOu1"));
    EXPECT_EQ(system.FindOrder(21, "FOOu1"), none);
    CGameOrder* three = system.AppendOrder(Item(21, "FOOu1", 3));
    EXPECT_EQ(system.FindOrder(21, "FOOu1"), three);  // no time loses against time 0 and more
    CGameOrder* seven = system.AppendOrder(Item(21, "FOOu1", 7));
    // This item ties with the previous one at time 7, and the earlier of the two must win. The
    // next one has time 5 and shows that being appended last gives no preference.
    system.AppendOrder(Item(21, "FOOu1", 7));
    system.AppendOrder(Item(21, "FOOu1", 5));
    EXPECT_EQ(system.FindOrder(21, "FOOu1"), seven);
    EXPECT_NE(three, seven);

    system.AppendOrder(Item(21, "FOOu2", 9));
    EXPECT_EQ(system.FindOrder(21, "FOOu1"), seven);
    // Without an id every item of the code competes, so FOOu2 with time 9 beats the items of FOOu1
    // at time 7.
    EXPECT_EQ(system.FindOrder(21)->m_strParam0, "FOOu2");
    EXPECT_EQ(system.FindOrder(21, "foou1"), nullptr);
    EXPECT_EQ(system.FindOrder(22, "FOOu1"), nullptr);
    EXPECT_EQ(system.FindOrder(21, ""), nullptr);
}

TEST(COrderSystemList, FindOrderMatchesEveryGivenString) {
    COrderSystem system;
    CGameOrder* trade = system.AppendOrder(Item(56, "FOOc1", -1, "7"));
    CGameOrder* request = system.AppendOrder(Item(57, "FOOc1", -1, "BARc2", "7"));
    CGameOrder* empty = system.AppendOrder(Item(57, "FOOc1", -1, "", "7"));
    EXPECT_EQ(system.FindOrder(56, "FOOc1", "7"), trade);
    // One differing string is enough to rule an item out, even when code and id agree.
    EXPECT_EQ(system.FindOrder(56, "FOOc1", "8"), nullptr);
    EXPECT_EQ(system.FindOrder(57, "FOOc1", "BARc2", "7"), request);
    EXPECT_EQ(system.FindOrder(57, "FOOc1", "BARc2", "8"), nullptr);
    EXPECT_EQ(system.FindOrder(57, "FOOc1", "", "7"), empty);
}

TEST(COrderSystemList, FindOrderLooksOnlyAtTheOrderList) {
    COrderSystem system;
    system.AppendLoaded(Item(21, "FOOu1", 4));
    EXPECT_EQ(system.FindOrder(21, "FOOu1"), nullptr);
    EXPECT_TRUE(system.m_bSaved);  // loading is no change of the player's
}

TEST(COrderSystemList, RemoveOrderDeletesOnlyItemsOfTheOrderList) {
    COrderSystem system;
    CGameOrder* kept = system.AppendOrder(Item(21, "FOOu1"));
    CGameOrder* removed = system.AppendOrder(Item(21, "FOOu2"));
    CGameOrder* loaded = system.AppendLoaded(Item(21, "FOOu3"));
    // The appends above dropped the flag. Setting it again lets the checks below show that a
    // refused removal leaves it untouched.
    system.m_bSaved = true;

    EXPECT_FALSE(system.RemoveOrder(loaded));
    CGameOrder stranger(21);
    // Items are recognised by address, not by content: this one shares code 21 with the listed
    // orders but lives on the stack, so it must never be deleted by the list.
    EXPECT_FALSE(system.RemoveOrder(&stranger));
    EXPECT_TRUE(system.m_bSaved);
    EXPECT_EQ(system.m_LoadedList.size(), 1u);

    // The item is destroyed here, so the pointer removed must not be used afterwards.
    EXPECT_TRUE(system.RemoveOrder(removed));
    EXPECT_FALSE(system.m_bSaved);
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front().get(), kept);
}

TEST(COrderSystemList, ClearEmptiesBothListsAndMarksSaved) {
    COrderSystem system;
    // With both lists empty, only Clear itself can bring the flag back to true.
    system.m_bSaved = false;
    system.Clear();
    EXPECT_TRUE(system.m_bSaved);

    system.AppendOrder(Item(21, "FOOu1"));
    system.AppendLoaded(Item(23, "FOOu2"));
    EXPECT_FALSE(system.m_bSaved);
    system.Clear();
    EXPECT_TRUE(system.m_OrderList.empty());
    EXPECT_TRUE(system.m_LoadedList.empty());
    EXPECT_TRUE(system.m_bSaved);
}

TEST(COrderSystemFactory, TitlesOfTheCodes) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {1, "Army Change Name"},
        {6, "Army Change BuildingName"},
        {46, "Repair Ship"},
        {81, "Set Diplomacy"},
        {101, "Set New e-Mail"},
        {122, "CargoRoute Delete"},
        {0, "Not response command"},
        {36, "Not response command"},
        {82, "Not response command"},
        {123, "Not response command"},
        {0xFFFFFFFFu, "Not response command"},
    };
    for (const auto& [code, title] : cases) EXPECT_EQ(COrderSystem::GetCommandName(code), title) << code;

    int titled = 0;
    // Counting over the whole range notices a title gained or lost at a code that the table above
    // does not list.
    for (std::uint32_t code = 0; code <= 130; ++code)
        titled += COrderSystem::GetCommandName(code) != "Not response command";
    EXPECT_EQ(titled, 62);  // 61 codes with a class, and 46 with a title only
}

TEST(COrderSystemFactory, CodesWithoutClassGiveTheMessageAndNull) {
    // Code 46 is among these although it has a title: a title does not imply that a command can be
    // created.
    for (std::uint32_t code : {0u, 36u, 46u, 82u, 123u}) {
        ScriptedMessages messages;
        EXPECT_EQ(COrderSystem::CreateCommand(code), nullptr) << code;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error COrderSystem::CreateCommand()."}) << code;
    }
}

}  // namespace
