/*
 * Pins down what a CGameArmy derives from its fields: label, move radius, order names, city
 * defence and banner. The plain tests set fields on a local army and read the answer back, with no
 * model behind it. The banner tests need more, because SetBunnerBitBuf looks for the owner's
 * government in the model that the registry points to and reports through messages when it finds
 * none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptedMessages.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

namespace {

// The id matters to the tests: its first three letters are the owner and the fourth tells a spy
// group (abcn1) from an army (abcg1). The default mission s counts as no order.
CGameArmy MakeArmy(const std::string& id, const std::string& mission = "s") {
    CGameArmy army;
    army.m_strId = id;
    army.m_strMission = mission;
    return army;
}

// A route number other than 0 wins over the time left, so route 7 with 20 left shows R. The label
// is a stored string, so SetLabel has to run again after either field changes.
TEST(GameArmy, LabelShowsTimeLeftOrRoute) {
    const struct {
        std::uint16_t route;
        std::int16_t timeLeft;
        const char* label;
    } cases[] = {
        {0, 20, "20"}, {0, 0, "0"}, {0, 7, "7"}, {7, 20, "R"}, {1, 0, "R"},
    };
    for (const auto& c : cases) {
        CGameArmy army;
        army.m_nRouteNumber = c.route;
        army.m_nTimeLeft = c.timeLeft;
        army.SetLabel();
        EXPECT_EQ(army.m_strLabel, c.label) << c.route << "/" << c.timeLeft;
    }
}

TEST(GameArmy, NewArmyIsReadyWithFullTimeAndAdvances) {
    CGameArmy army;
    army.SetLabel();
    EXPECT_EQ(army.m_nKind, KIND_ARMY);
    EXPECT_EQ(army.m_strLabel, "20");
    EXPECT_EQ(army.GetMissionName(), "no order");
    EXPECT_EQ(army.GetBattleOrderName(), "Advance");
    EXPECT_EQ(army.GetX(), -1);
    EXPECT_EQ(army.GetY(), -1);
    EXPECT_EQ(army.m_bReady, 1);
    EXPECT_EQ(army.m_nBannerColour, 0xFFFF00u);
}

// The rows fit speed x 5 / 3 with the fraction dropped: speed 5 gives 25 / 3 = 8, and speed -1
// gives -1 rather than -2.
TEST(GameArmy, MoveRadiusRoundsTowardZero) {
    const std::pair<std::int16_t, std::int32_t> cases[] = {{3, 5}, {0, 0}, {5, 8}, {6, 10}, {-1, -1}};
    for (auto [speed, radius] : cases) {
        CGameArmy army;
        army.m_nSpeed = speed;
        EXPECT_EQ(army.GetMoveRadius(), radius) << speed;
    }
}

// The first letter decides, so jq is still Security, and case matters, so A is no mission. Names
// are not unique: c and p are both Destroy, so missions have to be told apart by the letter, not
// by the name.
TEST(GameArmy, MissionLettersAndNames) {
    const struct {
        const char* mission;
        char letter;
        const char* name;
    } cases[] = {
        {"a", 'a', "Occupy city"},   {"b", 'b', "Pillage city"},   {"c", 'c', "Destroy"},
        {"d", 'd', "Defence city"},  {"j", 'j', "Security"},       {"k", 'k', "Hide"},
        {"l", 'l', "Kill enemy spy"}, {"m", 'm', "Steal info"},    {"n", 'n', "Steal science"},
        {"o", 'o', "Sabotage"},      {"p", 'p', "Destroy"},        {"q", 'q', "Poison"},
        {"r", 'r', "Revolution"},    {"jq", 'j', "Security"},
        // No mission: the default, the letters with a name but no mission, anything else.
        {"s", 0, "no order"},        {"", 0, "no order"},          {"x", 0, "no order"},
        {"e", 0, "no order"},        {"f", 0, "no order"},         {"g", 0, "no order"},
        {"i", 0, "no order"},        {"A", 0, "no order"},
    };
    for (const auto& c : cases) {
        CGameArmy army = MakeArmy("abcg1", c.mission);
        EXPECT_EQ(army.GetMission(), c.letter) << '"' << c.mission << '"';
        EXPECT_EQ(army.GetMissionName(), c.name) << '"' << c.mission << '"';
        EXPECT_EQ(army.IsSecurity(), c.letter == 'j') << '"' << c.mission << '"';
    }
}

TEST(GameArmy, BattleOrdersStopAtAttack) {
    const struct {
        const char* order;
        char letter;
        const char* name;
    } cases[] = {
        {"a", 'a', "Defence"}, {"b", 'b', "Advance"}, {"c", 'c', "Attack"},
        {"d", 0, "no order"},  {"e", 0, "no order"},  {"", 0, "no order"}, {"C", 0, "no order"},
    };
    for (const auto& c : cases) {
        CGameArmy army;
        army.m_strBattleOrder = c.order;
        EXPECT_EQ(army.GetBattleOrder(), c.letter) << '"' << c.order << '"';
        EXPECT_EQ(army.GetBattleOrderName(), c.name) << '"' << c.order << '"';
    }
}

// Three things have to agree: the owner in both ids, the kind of group, and the mission that fits
// this kind, which is j for spies and d for armies. Swapping the two missions gives false even at
// home.
TEST(GameArmy, CityDefenders) {
    const struct {
        const char* army;
        const char* mission;
        const char* city;
        bool defender;
    } cases[] = {
        {"abcn1", "j", "abc4", true},    // spy group on Security at home
        {"abcn1", "j", "xyz4", false},   // ... in a foreign city
        {"abcn1", "d", "abc4", false},   // spies do not defend a city
        {"abcn1", "k", "abc4", false},
        {"abcg1", "d", "abc4", true},    // army on Defence city at home
        {"abcg1", "d", "xyz4", false},
        {"abcg1", "j", "abc4", false},   // Security is a spy mission
        {"abcg1", "s", "abc4", false},
        {"abcg1", "a", "abc4", false},
        {"abcg1", "d", "***7", false},   // a ruin belongs to nobody
    };
    for (const auto& c : cases) {
        CGameCity city;
        city.m_strId = c.city;
        EXPECT_EQ(MakeArmy(c.army, c.mission).IsCityDefender(&city), c.defender)
            << c.army << " " << c.mission << " in " << c.city;
    }
    EXPECT_FALSE(MakeArmy("abcg1", "d").IsCityDefender(nullptr));
}

class GameArmyBanner : public ::testing::Test {
protected:
    CScopedRegistry registry;
    ScriptedMessages messages;
    CGameModel model;

    void SetUp() override { registry->m_pGameModel = &model; }
    void AddGovernment(const std::string& id, const std::string& relation) {
        auto government = std::make_unique<CGameGovernment>();
        government->m_strId = id;
        government->m_strRelation = relation;
        // The model takes ownership, and the key has to be the three-letter owner id, since the
        // army knows its government by nothing else.
        model.m_MapGovernment.Put(id, std::move(government));
    }
};

// The owner xyz comes from the id xyzg3, and its relation sets both offset and colour. Both
// expected values differ from the defaults, so a banner left untouched would fail here.
TEST_F(GameArmyBanner, TakesTheOwnersRelation) {
    AddGovernment("xyz", "4");
    CGameArmy army = MakeArmy("xyzg3");
    army.SetBunnerBitBuf();
    EXPECT_EQ(army.m_nBannerOffset, 144);
    EXPECT_EQ(army.m_nBannerColour, 0x0000FFu);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GameArmyBanner, UnknownGovernmentKeepsTheDefaultBanner) {
    AddGovernment("xyz", "4");
    CGameArmy army = MakeArmy("qqqg3");
    army.SetBunnerBitBuf();
    EXPECT_EQ(army.m_nBannerOffset, 0);
    EXPECT_EQ(army.m_nBannerColour, 0xFFFF00u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error, CGameArmy::SetBunnerBitBuf()"});

    // A missing model and an unknown government give the same text, so the first report is cleared
    // to show that the second call makes its own.
    messages.Clear();
    registry->m_pGameModel = nullptr;
    army.SetBunnerBitBuf();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error, CGameArmy::SetBunnerBitBuf()"});
}

}  // namespace
