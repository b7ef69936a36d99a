/*
 * Checks the rules a CGameBuildingType derives from the first letter of its code and from its
 * level, then its id, name and empty owner. The objects are filled by hand, so neither model nor
 * registry is needed.
 */
#include <gtest/gtest.h>

#include "model/objects/CGameBuildingType.h"

namespace {

// The bonus follows the same rule as that of a placed building: 12 - level for r and b, so level 2
// gives 10, and the level itself for g and h. The four flags exclude one another in this table,
// and f has none of them.
TEST(GameBuildingType, RulesOfTheCodeLetter) {
    const struct {
        const char* code;
        std::int16_t level;
        bool industry;
        bool nonCity;
        bool wonder;
        bool capital;
        int bonus;
    } cases[] = {
        {"r1", 9, false, true, false, false, 3}, {"b1", 2, false, true, false, false, 10},
        {"g1", 5, false, true, false, false, 5}, {"h1", 7, false, true, false, false, 7},
        {"t1", 7, false, true, false, false, 0}, {"y1", 7, false, true, false, false, 0},
        {"i1", 7, true, false, false, false, 0}, {"q1", 7, false, false, true, false, 0},
        {"j1", 7, false, false, false, true, 0}, {"f1", 7, false, false, false, false, 0},
        {"", 7, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        CGameBuildingType type;
        type.m_strCode = c.code;
        type.m_nLevel = c.level;
        SCOPED_TRACE(testing::Message() << '"' << c.code << "\" level " << c.level);
        EXPECT_EQ(type.IsIndustry(), c.industry);
        EXPECT_EQ(type.IsNonCityBuilding(), c.nonCity);
        EXPECT_EQ(type.IsWonder(), c.wonder);
        EXPECT_EQ(type.IsCapitalBuilding(), c.capital);
        EXPECT_EQ(type.GetBonus(), c.bonus);
    }
}

TEST(GameBuildingType, AnswersItsCodeAndName) {
    CGameBuildingType type;
    type.m_strCode = "sa";
    type.m_strName = "Academy";
    EXPECT_EQ(type.m_nKind, KIND_BUILDING_TYPE);
    EXPECT_EQ(type.GetId(), "sa");
    EXPECT_EQ(type.GetName(), "Academy");
    EXPECT_EQ(type.GetOwnerId(), "");
}

}  // namespace
