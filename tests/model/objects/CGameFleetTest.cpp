/*
 * Checks how a fleet derives its label, move radius, battle order and banner from its stored
 * fields. The first three need nothing but the fleet itself. The banner test also sets up a
 * registry, a model with one government and a message recorder, since the banner depends on the
 * owner found there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptedMessages.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

namespace {

TEST(GameFleet, NewFleetDefendsWithFullTime) {
    CGameFleet fleet;
    fleet.SetLabel();
    EXPECT_EQ(fleet.m_nKind, KIND_FLEET);
    EXPECT_EQ(fleet.m_strLabel, "20");
    EXPECT_EQ(fleet.GetBattleOrderName(), "Defence");
    EXPECT_EQ(fleet.m_nPictureY, 180);
    fleet.m_nRouteNumber = 3;
    // The label is a stored string, so SetLabel runs again after the route number changes from 0
    // to 3.
    fleet.SetLabel();
    EXPECT_EQ(fleet.m_strLabel, "R");
}

TEST(GameFleet, MoveRadiusIsTwiceTheSpeed) {
    // A negative speed is doubled like the rest, not clamped: -1 gives -2.
    const std::pair<std::int16_t, std::int32_t> cases[] = {{3, 6}, {0, 0}, {-1, -2}};
    for (auto [speed, radius] : cases) {
        CGameFleet fleet;
        fleet.m_nSpeed = speed;
        EXPECT_EQ(fleet.GetMoveRadius(), radius) << speed;
    }
}

// The first letter decides, so "ex" still reads as 'e'. An unknown letter or an empty order gives
// 0 and an empty name.
TEST(GameFleet, BattleOrdersIncludeBoardingAndRun) {
    const struct {
        const char* order;
        char letter;
        const char* name;
    } cases[] = {
        {"a", 'a', "Defence"}, {"b", 'b', "Advance"}, {"c", 'c', "Attack"}, {"d", 'd', "Boarding"},
        {"e", 'e', "Run"},     {"f", 0, ""},          {"", 0, ""},          {"ex", 'e', "Run"},
    };
    for (const auto& c : cases) {
        CGameFleet fleet;
        fleet.m_strBattleOrder = c.order;
        EXPECT_EQ(fleet.GetBattleOrder(), c.letter) << '"' << c.order << '"';
        EXPECT_EQ(fleet.GetBattleOrderName(), c.name) << '"' << c.order << '"';
    }
}

TEST(GameFleet, BannerFromTheOwnerOrTheFleetsOwnMessage) {
    CScopedRegistry registry;
    ScriptedMessages messages;
    CGameModel model;
    registry->m_pGameModel = &model;
    auto government = std::make_unique<CGameGovernment>();
    government->m_strId = "xyz";
    government->m_strRelation = "2";
    model.m_MapGovernment.Put("xyz", std::move(government));

    CGameFleet fleet;
    fleet.m_strId = "xyzf1";
    fleet.SetBunnerBitBuf();
    EXPECT_EQ(fleet.m_nBannerOffset, 48);
    EXPECT_EQ(fleet.m_nBannerColour, 0x00FFFFu);
    // Proves that the known owner raised no message, so the one checked below comes from the
    // stranger alone.
    EXPECT_TRUE(messages.Empty());

    CGameFleet stranger;
    stranger.m_strId = "qqqf1";
    stranger.SetBunnerBitBuf();
    EXPECT_EQ(stranger.m_nBannerOffset, 0);
    EXPECT_EQ(stranger.m_nBannerColour, 0xFFFF00u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error, CGameFleet::SetBunnerBitBuf()"});
}

}  // namespace
