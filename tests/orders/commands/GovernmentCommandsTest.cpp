// The government's names, its diplomacy, money caravans and the spy's city on
// the city world, started as the main frame and the advisors' dialogs do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandGovernmentMoneyCaravan.h"
#include "orders/commands/CCommandGovernmentSetDiplomacy.h"
#include "orders/commands/CCommandGovernmentSetLeaderName.h"
#include "orders/commands/CCommandGovernmentSetNationName.h"
#include "orders/commands/CCommandGovernmentTrainSpy.h"

namespace {

// Runs the government's commands and checks the order lines, the model and the calls to the views
// that follow. A command stores its order as an item in system.m_OrderList, and Lines() encodes
// those items. Names and stances rewrite an item that is already there for the same target, while
// each caravan adds its own. The decoders are tested with lines they must refuse, and Apply with
// items built by hand.
class GovernmentCommands : public CityWorldTest {
protected:
    GovernmentCommands() { Open(); }

    CGameGovernment& Home() { return *model->GetGovernment("abc"); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& item : system.m_OrderList)
            lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
        return lines;
    }
    void SetStance(const std::string& government, const std::string& stance) {
        CCommandGovernmentSetDiplomacy command;
        command.m_pGovernment = model->GetGovernment(government);
        // StartCommand takes no stance, so the new one has to stand in the government before the
        // call; the item then carries it.
        command.m_pGovernment->m_strDiplomacyStatus = stance;
        command.StartCommand();
    }
    CGameOrder* Caravan(const std::string& name, std::int32_t amount) {
        CCommandGovernmentMoneyCaravan command;
        command.SetParams(name, amount);
        command.StartCommand();
        // The list owns the item, so the pointer is good until the item is removed. If nothing was
        // added, this is the item before it, and an empty list must not reach back().
        return system.m_OrderList.back().get();
    }
};

TEST_F(GovernmentCommands, EachNameKeepsOneItemWithTheLastNameAndTheNationRetitlesTheWindow) {
    struct Case {
        std::uint32_t code;
        std::string CGameGovernment::*field;
        bool retitles;
    };
    for (const Case c : {Case{83, &CGameGovernment::m_strName, true}, Case{84, &CGameGovernment::m_strLeader, false}}) {
        Open();
        system.Clear();
        views.Clear();
        const std::size_t asked = prompt.Proposals().size();
        const std::string before = Home().*c.field;
        // Five answers for five starts: a new name, a second new name, the same again, an empty
        // one and a cancel. Only the first two change anything, which gives two title updates for
        // the nation and one item that ends as Latium2.
        for (const char* answer : {"Latium", "Latium2", "Latium2", ""}) prompt.AnswerName(std::string(answer));
        prompt.AnswerName(std::nullopt);
        for (int i = 0; i < 5; ++i) COrderSystem::CreateCommand(c.code)->StartCommand();
        // Each start proposes the current name, and the prompt still holds the proposals of the
        // earlier case, so the comparison begins at the offset taken before.
        EXPECT_EQ(std::vector<std::string>(prompt.Proposals().begin() + asked, prompt.Proposals().end()),
                  (std::vector<std::string>{before, "Latium", "Latium2", "Latium2", "Latium2"}));
        EXPECT_EQ(Home().*c.field, "Latium2");
        EXPECT_EQ(Lines(), std::vector<std::string>{std::to_string(c.code) + "#Latium2\n"});
        EXPECT_EQ(views.Calls(), c.retitles ? std::vector<std::string>(2, "UpdateFrameTitle") : std::vector<std::string>{});

        std::unique_ptr<CCommand> decoder = COrderSystem::CreateCommand(c.code);
        EXPECT_NE(decoder->DecodeOrderString(std::string(25, 'n')), nullptr);
        // 25 characters is the longest name read. One more, a separator inside the name or no name
        // at all gives a null item.
        for (const std::string& refused : {std::string(26, 'n'), std::string("a#b"), std::string()})
            EXPECT_EQ(decoder->DecodeOrderString(refused), nullptr) << refused;
    }
}

TEST_F(GovernmentCommands, AStanceKeepsOneItemPerGovernmentAndTheOwnOneSetsEveryGovernment) {
    SetStance("xyz", "4");
    SetStance("xyz", "2");
    EXPECT_EQ(Lines(), std::vector<std::string>{"81#xyz#2\n"});
    EXPECT_EQ(model->GetGovernment("xyz")->m_strDiplomacyStatus, "2");
    SetStance("abc", "4");
    // The item for abc lands behind the one for xyz and does not replace it, yet xyz ends at 4,
    // since the player's own id stands for every government.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"81#xyz#2\n", "81#abc#4\n"}));
    EXPECT_EQ(model->GetGovernment("xyz")->m_strDiplomacyStatus, "4");
    EXPECT_EQ(model->GetGovernment("qqq")->m_strDiplomacyStatus, "4");

    CCommandGovernmentSetDiplomacy command;
    CGameOrder item(81);
    item.m_strParam0 = "qqq";
    item.m_strParam1 = "5";
    EXPECT_FALSE(command.Apply(&item));
    EXPECT_EQ(model->GetGovernment("qqq")->m_strDiplomacyStatus, "4");
    EXPECT_NE(command.DecodeOrderString("qqq#3"), nullptr);
    // The stances 5 and 1 are refused, as are a missing one, ids that name no government and a
    // third field. The decoder gets the text after the code and its separator.
    for (const char* refused : {"qqq#5", "qqq#1", "qqq#", "qqqq#3", "zzz#3", "qqq#3#3"})
        EXPECT_EQ(command.DecodeOrderString(refused), nullptr) << refused;
}

TEST_F(GovernmentCommands, TwoCaravansGetTheirOwnIdsAndArmiesInTheCapitalAndCommitTheirMoney) {
    CCommandGovernmentMoneyCaravan test;
    ASSERT_TRUE(test.IsEnabled());
    const std::int32_t money = Home().m_nAvailableMoney;
    ASSERT_GE(money, 300);
    views.Clear();
    const CGameOrder* first = Caravan("Gold", 100);
    const CGameOrder* second = Caravan("Silver", 200);
    EXPECT_NE(first->m_strParam0, second->m_strParam0);
    EXPECT_NE(first->m_strParam1, second->m_strParam1);
    for (const CGameOrder* item : {first, second}) {
        const CGameUnit* caravan = model->GetUnit(item->m_strParam0);
        const CGameArmy* army = model->GetArmy(item->m_strParam1);
        ASSERT_NE(caravan, nullptr);
        ASSERT_NE(army, nullptr);
        EXPECT_EQ(caravan->m_strCarrierId, army->m_strId);
        EXPECT_EQ(army->m_strName, item->m_strParam2);
        EXPECT_EQ(army->m_nX, 8);
        EXPECT_EQ(army->m_nY, 4);
    }
    EXPECT_EQ(Home().m_nAvailableMoney, money - 300);
    EXPECT_EQ(Lines().front(), "85#" + first->m_strParam0 + "#" + first->m_strParam1 + "#Gold#100\n");
    // The army is announced before the unit it carries.
    EXPECT_EQ(views.Calls(), (std::vector<std::string>{"AddObject " + first->m_strParam1, "AddObject " + first->m_strParam0,
                                                       "InvalidateTactic", "AddObject " + second->m_strParam1,
                                                       "AddObject " + second->m_strParam0, "InvalidateTactic"}));

    const std::size_t armies = model->m_MapArmy.GetCount();
    Caravan("Too much", Home().m_nAvailableMoney + 1);
    Caravan("Nothing", 0);
    EXPECT_EQ(model->m_MapArmy.GetCount(), armies);

    CCommandGovernmentMoneyCaravan decoder;
    std::unique_ptr<CGameOrder> read = decoder.DecodeOrderString("abcc7#abcg7#Gold#100");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(decoder.EncodeOrderString(read.get()), "85#abcc7#abcg7#Gold#100\n");
    // The amounts 0, -5 and 65536 are out of range, the last being one more than 16 bits hold.
    // abcg12349 has nine characters, one line lacks its amount, and the last reuses a unit id that
    // the first caravan already has.
    const std::vector<std::string> refused = {"abcc7#abcg7#Gold#0",    "abcc7#abcg7#Gold#-5",
                                              "abcc7#abcg7#Gold#65536", "abcc7#abcg12349#Gold#5",
                                              "abcc7#abcg7#Gold",       first->m_strParam0 + "#abcg7#Gold#5"};
    for (const std::string& line : refused)
        EXPECT_EQ(decoder.DecodeOrderString(line), nullptr) << line;

    // The command object made at the start now says no, so IsEnabled reads the capital on each
    // call and does not keep an earlier answer.
    Home().m_strCapitalId = "abc9";
    EXPECT_FALSE(test.IsEnabled());
}

TEST_F(GovernmentCommands, ASpyIsTrainedOnlyInACityOfThePlayer) {
    for (const char* city : {"xyz1", "***1", "abc2"}) {
        CGameOrder item(86);
        item.m_strParam0 = city;
        item.m_strParam1 = item.m_strParam2 = "abcn9";
        item.m_strParam3 = "Spy";
        // Apply is called with no IsEnabled before it, so the refusal of xyz1 and ***1 is its own.
        // The other fields are the same in all three items, which leaves the city as the only
        // reason.
        CCommandGovernmentTrainSpy command;
        EXPECT_EQ(command.Apply(&item), std::string(city) == "abc2") << city;
    }
}

}  // namespace
