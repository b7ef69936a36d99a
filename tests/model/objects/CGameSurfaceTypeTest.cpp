/*
 * Checks how a surface type turns its code into a picture position and what it answers as a game
 * object.
 */
#include <gtest/gtest.h>

#include "model/objects/CGameSurfaceType.h"

namespace {

// A missing or unknown second character gives (0, 96), and so does "+A", since upper and lower
// case differ.
TEST(GameSurfaceType, PictureOffsetFollowsTheSecondCharacterOfTheCode) {
    const struct {
        const char* code;
        int x;
        int y;
    } cases[] = {
        {"+0", 96, 24},  {"+1", 48, 0},  {"+2", 0, 0},  {"+3", 192, 0}, {"+4", 144, 0}, {"+5", 240, 0},
        {"-6", 288, 0},  {"+7", 336, 0}, {"+8", 0, 24}, {"+9", 48, 24}, {"+a", 96, 0},  {"-l", 144, 24},
        {"+r", 192, 24}, {"+?", 0, 96},  {"+A", 0, 96}, {"+", 0, 96},   {"", 0, 96},
    };
    for (const auto& c : cases) {
        CGameSurfaceType surface;
        surface.m_strCode = c.code;
        // Both offsets start at 7, which no case expects, so a path that leaves one of them unset
        // fails.
        surface.m_nPictureX = 7;
        surface.m_nPictureY = 7;
        surface.SetPictureOffset();
        EXPECT_EQ(surface.m_nPictureX, c.x) << c.code;
        EXPECT_EQ(surface.m_nPictureY, c.y) << c.code;
    }
}

TEST(GameSurfaceType, AnswersItsNameButNoId) {
    CGameSurfaceType surface;
    surface.m_strCode = "+5";
    surface.m_strName = "Hills";
    EXPECT_EQ(surface.m_nKind, KIND_SURFACE_TYPE);
    EXPECT_EQ(surface.GetName(), "Hills");
    EXPECT_EQ(surface.GetId(), "");
}

}  // namespace
