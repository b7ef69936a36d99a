// The account requests on the move world in turn 5: their lines, the lines
// refused, the file they go to and the address a replay sets.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MoveWorld.h"
#include "OrderFileBuilder.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandGetOldReport.h"
#include "orders/commands/CCommandSetNewEMail.h"
#include "orders/commands/CCommandSetNewPassword.h"

namespace {

// Binary mode keeps each "\r\n" as it is in the file, so the comparisons below are byte for byte.
// A file that cannot be opened gives an empty text, which then fails the comparison.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AccountRequests : public MoveWorldTest {
protected:
    AccountRequests() {
        World world = MoveWorld();
        // The turn is the upper limit for a code 103 request: 5 is accepted below and 6 refused.
        // It is also the second line of the order file.
        world.turn = 5;
        Open(world);
    }
};

TEST_F(AccountRequests, LinesReadBackAsWrittenAndBadOnesAreRefused) {
    struct Case {
        std::uint32_t code;
        std::string rest;
        std::string line;  // written back from the decoded item; empty: refused
    };
    const Case cases[] = {
        {101, "me@example.org", "101#me@example.org\n"},
        {101, "a very long address that no field width would cut@example.org",
         "101#a very long address that no field width would cut@example.org\n"},
        {101, "a#b", ""},
        {101, "", ""},
        {101, "a\rb", ""},
        {103, "1", "103#1\n"},
        {103, "5", "103#5\n"},
        {103, "0", ""},
        {103, "x", ""},
        {103, "6", ""},
        {103, "-1", ""},
        {102, "secret", ""},
        {102, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "#" + c.rest);
        std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(c.code);
        ASSERT_NE(command, nullptr);
        // The decoder gets only the text after "code#". The encoder puts the code and the line end
        // back, so "5" for code 103 returns as "103#5\n".
        std::unique_ptr<CGameOrder> item = command->DecodeOrderString(c.rest);
        if (c.line.empty()) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(command->EncodeOrderString(item.get()), c.line);
        EXPECT_EQ(model->GetMyEMail(), "");  // a decoder leaves the model alone
    }
    EXPECT_TRUE(messages.Empty());
}

TEST_F(AccountRequests, RequestsGoToSettingsOnlyAndThePasswordNowhere) {
    reg->m_strPassword = "secret12";
    CCommandSetNewEMail email;
    email.m_strEMail = "new@example.org";
    email.AddOrder(0);
    CCommandSetNewPassword password;
    password.m_strPassword = "other99";
    // The request does become an item, the second of the three counted below, yet its code 102 and
    // "other99" appear in neither file.
    password.AddOrder(0);
    CCommandGetOldReport old;
    old.m_nTurn = 1;
    old.AddOrder(0);
    ASSERT_EQ(system.m_OrderList.size(), 3u);
    EXPECT_FALSE(system.m_bSaved);
    EXPECT_EQ(model->GetMyEMail(), "new@example.org");

    ASSERT_TRUE(system.CreateOrder(OrderPath()));
    // All three items are left out here, so nothing stands between begin and end. The first line
    // is still the registry's password, not the requested one.
    EXPECT_EQ(ReadText(OrderPath()), "secret12\r\n5\r\nbegin\r\nend\r\n");
    // The settings file has "xxx" where the order file has the turn, and no end line.
    EXPECT_EQ(ReadText(reg->m_strGameDir / "Order" / "settings.txt"),
              "secret12\r\nxxx\r\nbegin\r\n101#new@example.org\r\n103#1\r\n");
    EXPECT_TRUE(messages.Empty());
}

TEST_F(AccountRequests, AReplayedAddressBecomesThePlayersAndTheLatestWins) {
    const std::filesystem::path file = reg->m_strGameDir / "Order" / "Hand.txt";
    ASSERT_TRUE(OrderFileBuilder()
                    .Turn(5)
                    .Line("101#first@example.org")
                    .Line("103#2")
                    .Line("101#second@example.org")
                    .Line("102#secret")
                    .Write(file));
    ASSERT_TRUE(system.ReadOrder(file));
    EXPECT_EQ(model->GetMyEMail(), "second@example.org");
    std::vector<std::string> lines;
    for (const auto& item : system.m_OrderList)
        lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
    // Both address lines stay in the list in file order. The later one wins because it is applied
    // last, not because it replaces the earlier item.
    EXPECT_EQ(lines, (std::vector<std::string>{"101#first@example.org\n", "103#2\n", "101#second@example.org\n"}));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Error CCommand::DecodeOrderString(). - Set New Password, line 7",
                                        "Order loaded."}));
}

}  // namespace
