/*
 * Checks how COrderSystem writes its order list to a turn file and a settings file, and how it
 * reads or merely checks such a file. The fixture points the registry at a temporary game folder,
 * and the tests compare exact file text, the resulting list, the saved flag and the messages
 * shown. Two kinds of failure are kept apart: a malformed line is reported and skipped, while a
 * line without a usable command code rejects the whole file and leaves the current list untouched.
 * A successful read replaces the list rather than adding to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OrderFileBuilder.h"
#include "ScriptedMessages.h"
#include "StubCommands.h"
#include "TempDir.h"
#include "model/CRegistry.h"
#include "orders/COrderSystem.h"

namespace {

// Binary mode keeps the \r\n pairs as they are on disk, so the tests can compare line ends exactly
// on each platform.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class OrderFile : public ::testing::Test {
protected:
    // Turn 7 has to agree with the name Order7.txt in OrderPath. The Order folder is made here
    // because CreateOrder does not make it: without the folder the write fails.
    OrderFile() {
        reg->m_strGameDir = dir.path();
        reg->m_nTurnNumber = 7;
        reg->m_pOrderSystem = &system;
        std::filesystem::create_directory(dir / "Order");
    }

    std::filesystem::path OrderPath() const { return dir / "Order" / "Order7.txt"; }
    std::filesystem::path SettingsPath() const { return dir / "Order" / "settings.txt"; }

    // The ids of the order list, in order.
    std::vector<std::string> OrderIds() const {
        std::vector<std::string> ids;
        for (const auto& item : system.m_OrderList) ids.push_back(item->m_strParam0);
        return ids;
    }

    // Goes through a real file, so line ends and control bytes take the same path as in an order
    // from disk. The result is that of ReadOrder; a failed write is recorded as a test failure of
    // its own.
    bool Read(const OrderFileBuilder& file) {
        EXPECT_TRUE(file.Write(dir / "in.txt"));
        return system.ReadOrder(dir / "in.txt");
    }

    CScopedRegistry reg;
    TempDir dir;
    COrderSystem system;
    StubFactory stubs;
    ScriptedMessages messages;
};

TEST_F(OrderFile, EmptyOrderWritesHeadersOnlyAndMarksSaved) {
    // Starts from unsaved, so the true checked below must come from the write.
    system.m_bSaved = false;
    EXPECT_TRUE(system.CreateOrder(OrderPath()));
    EXPECT_EQ(ReadText(OrderPath()), "no password\r\n7\r\nbegin\r\nend\r\n");
    // The settings file has xxx where the order file has the turn number, and it has no closing
    // end line.
    EXPECT_EQ(ReadText(SettingsPath()), "no password\r\nxxx\r\nbegin\r\n");
    EXPECT_TRUE(system.m_bSaved);
    EXPECT_TRUE(messages.Empty());
    // Both files carry the password line, and both must be readable and writable by their owner
    // alone. The mask drops any bits beyond the permission bits before the comparison.
    for (const auto& path : {OrderPath(), SettingsPath()})
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Codes 101 and 103 go to the settings file, 23 and 53 to the order file, each in list order. A
// line is code, id, time, value and text, separated by #. An empty id leaves two separators side
// by side, and a time of -1 is written as unsigned 32-bit, 4294967295.
TEST_F(OrderFile, AccountRequestsGoToSettingsAndTheRestToTheOrderFile) {
    reg->m_strPassword = "secret";
    system.AppendOrder(StubFactory::Item(23, "FOOu1", 5));
    system.AppendOrder(StubFactory::Item(101, "", -1, 0, "me@example.org"));
    system.AppendOrder(StubFactory::Item(103, "", -1, 3));
    system.AppendOrder(StubFactory::Item(53, "FOOc1", -1, 0, "Rome"));
    EXPECT_TRUE(system.CreateOrder(OrderPath()));
    EXPECT_EQ(ReadText(OrderPath()),
              "secret\r\n7\r\nbegin\r\n23#FOOu1#5#0#\r\n"
              "53#FOOc1#4294967295#0#Rome\r\nend\r\n");
    EXPECT_EQ(ReadText(SettingsPath()),
              "secret\r\nxxx\r\nbegin\r\n101##4294967295#0#me@example.org\r\n"
              "103##4294967295#3#\r\n");
}

TEST_F(OrderFile, FailedWriteIsReportedAndLeavesTheOrderUnsaved) {
    system.AppendOrder(StubFactory::Item(23, "FOOu1", 5));
    // Here the order file itself has no folder to go into, while the settings folder exists.
    EXPECT_FALSE(system.CreateOrder(dir / "missing" / "Order7.txt"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"COrderSystem::CreateOrder() - Error"});
    EXPECT_FALSE(system.m_bSaved);

    messages.Clear();
    std::filesystem::remove_all(dir / "Order");  // settings.txt cannot be written
    // The order path is now writable, but the settings path follows the game folder in the
    // registry and not this argument. Failure of either file makes the whole call fail, with one
    // message.
    EXPECT_FALSE(system.CreateOrder(dir / "Order7.txt"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"COrderSystem::CreateOrder() - Error"});
    EXPECT_FALSE(system.m_bSaved);
}

TEST_F(OrderFile, WrittenOrderReadsBackToTheSameItems) {
    struct Case {
        std::uint32_t code;
        std::string id;
        std::int16_t time;
        std::int32_t quantity;
        std::string name;
        std::string nameRead;
    };
    // The second row holds the largest values that are accepted: an id of 8 characters, time 20,
    // quantity 2147483647 and a name of 25 characters. Every row has a name, because a line that
    // ends at its last separator is refused when read. The codes differ, so FindOrder can tell the
    // rows apart.
    const Case cases[] = {
        {23, "FOOu1", 0, 0, "a", "a"},
        {24, "FOOu1234", 20, 2147483647, std::string(25, 'n'), std::string(25, 'n')},
        {53, "FOOc1", 13, 3, std::string(30, 'x'), std::string(25, 'x')},  // names are written cut to 25
        {121, "", 1, 0, "a b", "a b"},
    };
    for (const Case& c : cases)
        system.AppendOrder(StubFactory::Item(c.code, c.id, c.time, c.quantity, c.name));
    ASSERT_TRUE(system.CreateOrder(OrderPath()));
    system.Clear();

    ASSERT_TRUE(system.ReadOrder(OrderPath()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
    ASSERT_EQ(system.m_OrderList.size(), std::size(cases));
    for (const Case& c : cases) {
        const CGameOrder* found = system.FindOrder(c.code, c.id);
        ASSERT_NE(found, nullptr) << c.code;
        const CGameOrder& read = *found;
        EXPECT_EQ(read.m_nTime, c.time);
        EXPECT_EQ(read.m_nValue1, c.quantity);
        EXPECT_EQ(read.m_strParam1, c.nameRead);
    }
    // An order just read matches its file, so it counts as saved.
    EXPECT_TRUE(system.m_bSaved);
}

TEST_F(OrderFile, RefusedLinesAreReportedWithTheirNumberAndSkipped) {
    // Several entries lie one step past a limit: id 9 over 8, name 26 over 25, time 21 over 20.
    // Strings with a zero byte need an explicit length, since a plain literal would end at that
    // byte: 14 characters, the zero and the 7 of "garbage" make 22.
    const std::string refused[] = {
        "23#FOOu9#5#0",                          // a separator missing
        "23#FOOu9#5#0#",                         // the last separator ends the line
        "23#FOOu12345#5#0#",                     // id of 9 characters
        "23#FOOu9#5#0#" + std::string(26, 'n'),  // name of 26 characters
        "23#FOOu9#5#0#a#b",
        "23#FOOu9#21#0#",
        "23#FOOu9#-1#0#",
        "23#FOOu9#5#-4#",  // negative quantity
        "23#FOOu9#5#0#a\rb",
        // A control byte ends no field: the whole line is refused, not read up to it.
        std::string("23#FOOu9#5#0#a\0garbage", 22),
        std::string("23#FOOu9\0#5#0#a", 16),
        "23#FOOu9#5#0#a\x01",
        "23#FOOu9#5#0#a\x1b[2J",
        "23#FOOu9#5#0#a\x7f",
    };
    for (const std::string& line : refused) {
        messages.Clear();
        ASSERT_TRUE(Read(OrderFileBuilder().Line("23#FOOu1#5#0#a").Line(line).Line("23#FOOu2#20#0#b")))
            << line;
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"Error CCommand::DecodeOrderString(). - Disband Unit, line 5",
                                            "Order loaded."}))
            << line;
        EXPECT_EQ(OrderIds(), (std::vector<std::string>{"FOOu1", "FOOu2"})) << line;
    }
}

// The first four files have a line without a nonzero number before a separator; the last two use
// codes for which no command can be created. Either fault rejects the file, even when a line with
// a known code comes first.
TEST_F(OrderFile, RefusedFileLeavesTheCurrentOrderAsItWas) {
    struct Case {
        OrderFileBuilder file;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {OrderFileBuilder().Line("23#FOOu1#5#0#").Line("23 FOOu1"), {"In your order wrong command."}},
        {OrderFileBuilder().Line(""), {"In your order wrong command."}},
        {OrderFileBuilder().Line("0#FOOu1#5#0#"), {"In your order wrong command."}},
        {OrderFileBuilder().Line("abc#FOOu1#5#0#"), {"In your order wrong command."}},
        {OrderFileBuilder().Line("23#FOOu1#5#0#").Line("36#FOOu1#5#0#"),
         {"Error COrderSystem::CreateCommand()."}},
        {OrderFileBuilder().Line("46#FOOu1#5#0#"), {"Error COrderSystem::CreateCommand()."}},
    };
    system.AppendOrder(StubFactory::Item(21, "FOOu7", -1, 0, "Old"));
    for (const Case& c : cases) {
        messages.Clear();
        EXPECT_FALSE(Read(c.file)) << c.file.Text();
        // One message is expected per file. In the cases with two lines the first ends at its last
        // separator, which would normally be reported as a refused line, yet no such report
        // appears.
        EXPECT_EQ(messages.Texts(), c.texts) << c.file.Text();
        EXPECT_EQ(OrderIds(), std::vector<std::string>{"FOOu7"});
        // A successful read would have set this flag, so it also shows that the old order is still
        // the unsaved one.
        EXPECT_FALSE(system.m_bSaved);
        EXPECT_TRUE(stubs.m_Log.empty());
    }
}

TEST_F(OrderFile, ShortOrMissingFileIsNoOrder) {
    system.AppendOrder(StubFactory::Item(21, "FOOu7"));
    // The file stops before the begin line. It is reported as not being an order, whereas a file
    // that cannot be opened gets a different message.
    std::ofstream(dir / "short.txt", std::ios::binary) << "no password\r\n7\r\n";
    EXPECT_FALSE(system.ReadOrder(dir / "short.txt"));
    EXPECT_FALSE(system.ReadOrder(dir / "none.txt"));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"This file isn't order.", "Error COrderSystem::ReadOrder()."}));
    EXPECT_EQ(OrderIds(), std::vector<std::string>{"FOOu7"});
}

TEST_F(OrderFile, ReadingStopsAtEndAndAcceptsEitherLineEnd) {
    system.AppendOrder(StubFactory::Item(21, "FOOu7"));
    // Lines after "end" are never read, not even a broken one.
    ASSERT_TRUE(Read(OrderFileBuilder().Password("any").Line("23#FOOu1#5#0#a").Line("end").Line("broken")));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
    // FOOu7 is gone: the order read from the file takes the place of the previous list.
    EXPECT_EQ(OrderIds(), std::vector<std::string>{"FOOu1"});

    messages.Clear();
    // Without an end line the orders are still taken and the call succeeds, but the "Order
    // loaded." message is not shown. The name checked below must come out whole with a bare \n as
    // line end.
    ASSERT_TRUE(Read(OrderFileBuilder().UnixLineEnds().WithoutEnd().Line("23#FOOu2#5#0#Name")));
    EXPECT_TRUE(messages.Empty());
    ASSERT_EQ(OrderIds(), std::vector<std::string>{"FOOu2"});
    EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "Name");

    messages.Clear();
    // A file with no orders is valid and empties the list.
    ASSERT_TRUE(Read(OrderFileBuilder()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
    EXPECT_TRUE(system.m_OrderList.empty());
}

TEST_F(OrderFile, CheckOrderFileRefusesWithoutTouchingTheOrder) {
    system.AppendOrder(StubFactory::Item(21, "FOOu7"));
    // Both lines would be refused on reading: the first ends at its last separator, the second
    // lacks separators. Their code 23 is known, though, and that is enough for the check, which
    // reports nothing about them.
    ASSERT_TRUE(OrderFileBuilder().Line("23#FOOu1#5#0#").Line("23#FOOu1").Write(dir / "a.txt"));
    ASSERT_TRUE(OrderFileBuilder().Line("82#FOOu1#5#0#").Write(dir / "b.txt"));
    EXPECT_TRUE(COrderSystem::CheckOrderFile(dir / "a.txt"));  // a refused line is no refused file
    EXPECT_FALSE(COrderSystem::CheckOrderFile(dir / "b.txt"));
    // The single message comes from b.txt, whose code 82 has no command.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error COrderSystem::CreateCommand()."});
    EXPECT_EQ(OrderIds(), std::vector<std::string>{"FOOu7"});
}

}  // namespace
