/*
 * Replays loaded orders through COrderSystem against stub commands and checks when each one runs,
 * where it ends up and which messages appear. Items enter the loaded list through Load or from a
 * written order file, and ApplyOrders or ApplyMoveOrders then works through them. Orders that
 * succeed move to m_OrderList, while the stub factory logs the tries and its m_Accept predicate,
 * set before the replay, decides what is refused.
 */
#include <gtest/gtest.h>

#include "OrderFileBuilder.h"
#include "ScriptedMessages.h"
#include "StubCommands.h"
#include "TempDir.h"
#include "model/CRegistry.h"
#include "orders/COrderSystem.h"

namespace {

class OrderReplay : public ::testing::Test {
protected:
    OrderReplay() { reg->m_pOrderSystem = &system; }

    void Load(std::uint32_t code, std::string id, std::int16_t time = -1, std::string path = {}) {
        system.AppendLoaded(StubFactory::Item(code, std::move(id), time, 0, std::move(path)));
    }

    static std::vector<std::string> Ids(const OrderList& list) {
        std::vector<std::string> ids;
        for (const auto& item : list) ids.push_back(item->m_strParam0);
        return ids;
    }

    CScopedRegistry reg;
    COrderSystem system;
    StubFactory stubs;
    ScriptedMessages messages;
};

TEST_F(OrderReplay, PassesFollowTheCourseOfTheTurn) {
    // The loading order differs from the expected replay order, so the log can only come from the
    // passes. D1 and D2 belong to the same pass and keep their loading order.
    Load(81, "D1");
    Load(55, "B1");
    Load(23, "U1", 5);
    Load(2, "A1", 5, "N");
    Load(21, "U1");
    Load(27, "C1");
    Load(25, "E1", 5);
    Load(4, "X1");  // a timed order without time stamp runs at step 0
    Load(101, "M1");
    Load(81, "D2");
    Load(12, "F1", 6, "NE");
    system.m_bSaved = true;

    system.ApplyOrders();

    // An entry reads code, id and step. The number after @ advances only for moves: E1 and U1
    // carry time 5 but are logged with 0, while F1 starts at 6 and walks "NE" in steps 6 and 7.
    EXPECT_EQ(stubs.m_Log,
              (std::vector<std::string>{
                  "21 U1 @0", "101 M1 @0",            // first orders
                  "4 X1 @0",                          // step 0
                  "2 A1 @5", "25 E1 @0", "23 U1 @0",  // step 5: the move, Establish City, the rest
                  "12 F1 @6", "12 F1 @7",             // one letter a step
                  "55 B1 @0", "27 C1 @0",             // last orders
                  "81 D1 @0", "81 D2 @0",             // Set Diplomacy after everything
              }));
    EXPECT_EQ(Ids(system.m_OrderList),
              (std::vector<std::string>{"U1", "M1", "X1", "A1", "E1", "U1", "F1", "B1", "C1", "D1", "D2"}));
    EXPECT_TRUE(system.m_LoadedList.empty());
    EXPECT_TRUE(system.m_bSaved);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(OrderReplay, FailedItemsAreDroppedOrRetriedAndNamedInOneMessage) {
    TempDir dir;
    stubs.m_Accept = [](const CGameOrder& o) { return o.m_strParam0.rfind("BAD", 0) != 0; };
    ASSERT_TRUE(OrderFileBuilder()
                    .Line("21#BADu1#0#0#a")
                    .Line("23#BADu2#3#0#a")
                    .Line("55#BADc1#0#0#a")
                    .Line("23#FOOu1#0#0#a")
                    .Line("2#BADa1#0#0#NN")
                    .Write(dir / "order.txt"));
    ASSERT_TRUE(system.ReadOrder(dir / "order.txt"));

    // The blanks around the id make it match as a whole field of the log entry.
    auto tries = [&](const std::string& id) {
        return std::count_if(stubs.m_Log.begin(), stubs.m_Log.end(), [&](const std::string& line) {
            return line.find(" " + id + " ") != std::string::npos;
        });
    };
    EXPECT_EQ(tries("BADu1"), 1);   // a first order is not tried again
    EXPECT_EQ(tries("BADu2"), 18);  // steps 3 to 20
    EXPECT_EQ(tries("BADc1"), 1);
    EXPECT_EQ(tries("BADa1"), 22);  // steps 0 to 21
    EXPECT_EQ(Ids(system.m_OrderList), std::vector<std::string>{"FOOu1"});
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "Order loaded.",
                  "4 order(s) could not be applied and were removed:\n"
                  "Unit Change Name, line 4\nDisband Unit, line 5\nCity Start Build, line 6\n"
                  "Army Move, line 8",
              }));
}

TEST_F(OrderReplay, MoveCutShortByTheEndOfTheTurnKeepsItsWalkedPath) {
    Load(2, "A1", 15, "NNEESSWWNN");
    Load(12, "F1", 20, "N");
    system.ApplyOrders();
    // F1 completes its single letter in step 20 and is listed first. A1 still has four of its ten
    // letters left and follows it with the shortened path.
    ASSERT_EQ(Ids(system.m_OrderList), (std::vector<std::string>{"F1", "A1"}));
    const CGameOrder& army = *system.m_OrderList.back();
    EXPECT_EQ(army.m_strParam1, "NNEESS");  // steps 15 to 20
    EXPECT_EQ(army.m_nValue1, 6);
    EXPECT_TRUE(system.m_LoadedList.empty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(OrderReplay, ApplyMoveOrdersReplaysOnlyMoves) {
    stubs.m_Accept = [](const CGameOrder& o) { return o.m_strParam0 != "STUCK"; };
    Load(2, "A1", 0, "NN");
    Load(23, "U1", 0);
    Load(12, "F1", 0, std::string(30, 'N'));
    Load(2, "STUCK", 0, "N");
    system.ApplyMoveOrders();

    EXPECT_EQ(Ids(system.m_OrderList), (std::vector<std::string>{"A1", "F1"}));
    EXPECT_EQ(system.m_OrderList.back()->m_strParam1,
              std::string(21, 'N'));  // one letter in each of steps 0..20
    // U1 is no move and STUCK was refused, so both stay loaded, and unlike in ApplyOrders no
    // message reports them.
    EXPECT_EQ(Ids(system.m_LoadedList), (std::vector<std::string>{"U1", "STUCK"}));
    EXPECT_EQ(system.m_LoadedList.front()->m_nStep, 0);
    EXPECT_TRUE(messages.Empty());
}

}  // namespace
