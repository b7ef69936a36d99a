// The order lines of the city, building and research orders on the city world:
// every accepted line reads back to an item that writes the same line, and
// the refused lines give no item.

#include <gtest/gtest.h>

#include <string>

#include "CityWorld.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"

namespace {

class CityOrderLines : public CityWorldTest {
protected:
    CityOrderLines() { Open(); }

    // The item of a whole line ("code#rest"), as the order reader makes it.
    static std::unique_ptr<CGameOrder> Decode(const std::string& line) {
        const std::size_t separator = line.find('#');
        const auto code = static_cast<std::uint32_t>(std::stoul(line.substr(0, separator)));
        return COrderSystem::CreateCommand(code)->DecodeOrderString(line.substr(separator + 1));
    }
};

TEST_F(CityOrderLines, EveryCodeReadsBackToTheLineItWasWrittenFrom) {
    const std::string lines[] = {
        "51#abc1#20#10",
        "51#abc1#0#100",
        "52#abc1#10",
        "53#abc1#New Rome",
        "53#abc1#" + std::string(25, 'n'),
        "54#abc1#sn002",
        "54#abc2#ss001",
        "55#abc1#abc199#xa1#Odd One#3",
        "58#abc1#wa9#0",
        "58#abc1#ppppp#120",
        "59#abc2",
        "59#***1",
        "71#abc101#Big Farm",
        "72#abc101#0",
        "72#abc107#99999",  // checked against the free people when applied
        "73#abc101",
        "74#abc106#wa001",
        "74#abc106#wa9",  // an item not known yet is refused when applied
        "75#abc103#sn000",
        "75#abc103#ss000",  // the type it has: refused when applied
    };
    for (const std::string& line : lines) {
        const std::unique_ptr<CGameOrder> item = Decode(line);
        ASSERT_NE(item, nullptr) << line;
        EXPECT_EQ(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()), line + "\n");
    }
}

TEST_F(CityOrderLines, LinesOutOfRangeOrNamingWhatCannotBeAreRefused) {
    const std::string refused[] = {
        "51#abc1#101#0",
        "51#abc1#0#101",
        "51#abc1#-1#0",
        "51#abc1#20",
        "51#abc1#20#10#5",
        "51#abc123456#20#10",
        "52#abc1#11",
        "52#abc1#-1",
        "52#abc1#",
        "52#abc1",
        "53#abc1#" + std::string(26, 'n'),
        "53#abc1#",
        "53#abc1#a#b",
        "53#abc123456#Rome",
        "54#abc1#sn000",  // no such science
        "54#abc1#se001",  // known already
        "54#abc1#xn001",
        "54#abc9#sn001",
        "54#abc123456#sn001",
        "55#abc1#abc101#xa1#Odd#3",  // the building id is taken
        "55#abc1#abc199#xa1#Odd#0",
        "55#abc1#abc199#xa1#Odd#-1",
        "55#abc1#abc199#pa1#Odd#3",  // a type not known
        "55#abc1#abc199#zz9#Odd#3",
        "55#abc1#abc199#xa1#" + std::string(26, 'n') + "#3",
        "55#abc1#abc199#xa1#Od#d#3",
        "55#abc1#abc123456#xa1#Odd#3",
        "55#abc1#abc199#xa1#Odd",
        "58#abc1#wa9#-1",
        "58#abc1#wa9999#5",
        "58#abc1#wa9",
        "58#abc123456#wa9#5",
        "59#abc9",
        "59#abc123456",
        "59#abc1#x",
        "71#abc101#" + std::string(26, 'n'),
        "71#abc1234567#Farm",
        "71#abc101#",
        "72#abc101#-1",
        "72#abc101",
        "72#abc123456#3",
        "73#abc104",  // the capital building
        "73#abc199",
        "73#abc123456",
        "74#abc101#wa001",  // a farm makes no swords
        "74#abc199#wa001",
        "74#abc106#wa777",
        "74#abc106#",
        "75#abc102#sn000",  // not a universal science building
        "75#abc103#sq000",
        "75#abc103#sn001",
        "75#abc199#sn000",
    };
    for (const std::string& line : refused) EXPECT_EQ(Decode(line), nullptr) << line;
    // A decoder never changes the model.
    EXPECT_EQ(model->GetCity("abc1")->m_strName, "Rome");
    EXPECT_EQ(model->GetBuilding("abc199"), nullptr);
}

TEST_F(CityOrderLines, NamesAreWrittenCutTo25Bytes) {
    for (const std::uint32_t code : {53u, 55u, 71u}) {
        CGameOrder item(code);
        item.m_strParam0 = "abc1";
        item.m_strParam1 = code == 55 ? "abc199" : std::string(30, 'q');
        item.m_strParam2 = "xa1";
        item.m_strParam3 = std::string(30, 'q');
        item.m_nValue1 = 2;
        const std::string line = COrderSystem::CreateCommand(code)->EncodeOrderString(&item);
        EXPECT_NE(line.find(std::string(25, 'q')), std::string::npos) << line;
        EXPECT_EQ(line.find(std::string(26, 'q')), std::string::npos) << line;
    }
}

}  // namespace
