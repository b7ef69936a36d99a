// The object tree's army drops give the mission through the Army Order command.

#include <gtest/gtest.h>

#include "GroupOrderWorld.h"
#include "MoveWorld.h"
#include "model/objects/CGameArmy.h"
#include "ui/controls/ITreeDropOrders.h"

namespace {

class TreeDropArmyOrder : public MoveWorldTest {
protected:
    TreeDropArmyOrder() { Open(GroupOrderWorld()); }
};

TEST_F(TreeDropArmyOrder, ADropSetsTheMissionOfThePlayersArmyOnly) {
    CGameArmy* first = model->GetArmy("abcg1");
    CGameArmy* spies = model->GetArmy("abcn1");
    CGameObject* rome = model->GetCity("abc1");
    EXPECT_TRUE(TreeDropOrders().GiveOrder(CTreeObjectRules::kDropArmyToCity, first, rome, 'd'));
    // A drop on the top level has no target object, hence the null pointer; the letter alone
    // carries the mission.
    EXPECT_TRUE(TreeDropOrders().GiveOrder(CTreeObjectRules::kDropArmyToTop, spies, nullptr, 'k'));
    EXPECT_EQ(first->m_strMission, "d");
    EXPECT_EQ(spies->m_strMission, "k");
    EXPECT_TRUE(model->IsArmyOnMap(spies));  // off Security, back on its cell
    // This army is not the player's, so the drop is refused and adds no order: the list keeps the
    // two entries of the drops above, in the order they were given.
    EXPECT_FALSE(TreeDropOrders().GiveOrder(CTreeObjectRules::kDropArmyToCity, model->GetArmy("xyzg1"), rome, 'd'));
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    // Param1 holds the mission letter and Param0 the army's id.
    EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "d");
    EXPECT_EQ(system.m_OrderList.back()->m_strParam0, "abcn1");
    EXPECT_TRUE(messages.Empty());
}

}  // namespace
