// The object tree's drop of a unit on an empty place breaks it away from its
// army through Break Army, asking the new army's name.

#include <gtest/gtest.h>

#include "MoveWorld.h"
#include "UnitOrderWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameUnit.h"
#include "ui/controls/ITreeDropOrders.h"

namespace {

class TreeDropBreakArmy : public MoveWorldTest {
protected:
    TreeDropBreakArmy() { Open(UnitOrderWorld()); }
};

TEST_F(TreeDropBreakArmy, ADropOnAnEmptyPlaceSplitsTheUnitOffUnlessCancelledOrAlone) {
    CGameUnit* veterans = model->GetUnit("abcu9");
    prompt.AnswerName(std::nullopt);
    EXPECT_FALSE(TreeDropOrders().GiveOrder(CTreeObjectRules::kDropBreakArmy, veterans, nullptr, 0));
    EXPECT_EQ(veterans->m_strCarrierId, "abcg9");
    prompt.AnswerName("Vanguard");
    EXPECT_TRUE(TreeDropOrders().GiveOrder(CTreeObjectRules::kDropBreakArmy, veterans, nullptr, 0));
    EXPECT_EQ(model->GetArmy(veterans->m_strCarrierId)->m_strName, "Vanguard");
    // Alone in its army now: nothing to break, and no name is asked.
    EXPECT_FALSE(TreeDropOrders().GiveOrder(CTreeObjectRules::kDropBreakArmy, veterans, nullptr, 0));
    EXPECT_EQ(prompt.Questions(), std::vector<std::string>(2, "  New name"));
    EXPECT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(std::count(views.Calls().begin(), views.Calls().end(), "PostRefresh"), 0);
    EXPECT_TRUE(messages.Empty());
}

}  // namespace
