/*
 * Checks the texts and colours a government derives from its one-letter codes, its defaults, and
 * the lookup of its capital. Titles and banners depend on the code alone, while HasCapital goes
 * through the registry to the current model and searches its cities.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

namespace {

// Letters are case-sensitive: "a" has a title but "A" gives an empty one, as do "i" and the empty
// string.
TEST(GameGovernment, RulerTitleByLetter) {
    const struct {
        const char* letter;
        const char* title;
    } cases[] = {
        {"a", "Chieftain"}, {"b", "Warlord"}, {"c", "Baron"},   {"d", "Lord"},
        {"e", "Duke"},      {"f", "King"},    {"g", "Emperor"}, {"h", "Great Emperor"},
        {"i", ""},          {"A", ""},        {"", ""},
    };
    for (const auto& c : cases) {
        CGameGovernment government;
        government.m_strRuler = c.letter;
        EXPECT_EQ(government.GetRulerTitle(), c.title) << c.letter;
    }
}

// Offsets are multiples of 48. An empty relation shares the style of "1", and codes without a
// style of their own, such as "5" and "x", fall back to that of "3".
TEST(GameGovernment, BannerByRelationCode) {
    const struct {
        const char* relation;
        std::uint32_t colour;
        std::uint32_t offset;
    } cases[] = {
        {"1", 0xFFFF00, 0},   {"", 0xFFFF00, 0},   {"2", 0x00FFFF, 48}, {"3", 0x00FF00, 96},
        {"4", 0x0000FF, 144}, {"5", 0x00FF00, 96}, {"x", 0x00FF00, 96},
    };
    for (const auto& c : cases) {
        BannerStyle banner = CGameGovernment::GetBannerByRelation(c.relation);
        EXPECT_EQ(banner.nColour, c.colour) << '"' << c.relation << '"';
        EXPECT_EQ(banner.nOffset, c.offset) << '"' << c.relation << '"';
    }
}

TEST(GameGovernment, NewGovernmentIsNeutralAndOwnsItself) {
    CGameGovernment government;
    EXPECT_EQ(government.m_nKind, KIND_GOVERNMENT);
    EXPECT_EQ(government.m_strRelation, "3");
    // The default relation "3" leads to offset 96 through the same mapping as the table above.
    EXPECT_EQ(government.GetBanner().nOffset, 96u);
    government.m_strId = "abc";
    government.m_strName = "Teloni";
    EXPECT_EQ(government.GetId(), "abc");
    EXPECT_EQ(government.GetOwnerId(), "abc");
    EXPECT_EQ(government.GetName(), "Teloni");
}

TEST(GameGovernment, HasCapitalOnlyWhenTheModelHoldsTheCity) {
    CScopedRegistry registry;
    CGameGovernment government;
    government.m_strCapitalId = "abc1";
    EXPECT_FALSE(government.HasCapital());  // no game open

    CGameModel model;
    registry->m_pGameModel = &model;
    // An open model is not enough; the city must be in it.
    EXPECT_FALSE(government.HasCapital());
    auto city = std::make_unique<CGameCity>();
    // The id is set before the move, because the pointer is empty once the map owns the city.
    city->m_strId = "abc1";
    model.m_MapCity.Put("abc1", std::move(city));
    EXPECT_TRUE(government.HasCapital());
    // The same model now answers false, so the lookup follows the current capital id.
    government.m_strCapitalId = "abc2";
    EXPECT_FALSE(government.HasCapital());
}

}  // namespace
