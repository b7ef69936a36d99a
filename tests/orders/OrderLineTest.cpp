/*
 * Checks the helpers that take the lines of an order file apart and prepare fields for writing,
 * mostly with tables of input and expected result. No order system is involved, since the
 * functions work on plain text and numbers.
 */
#include <gtest/gtest.h>

#include "orders/OrderLine.h"

namespace {

struct SplitCase {
    const char* text;
    std::size_t count;
    bool accepted;
    std::vector<std::string_view> fields;
};

TEST(OrderLine, SplitsAtTheSeparatorsAndRefusesMissingOrLastOnes) {
    const SplitCase cases[] = {
        {"FOOu1#5", 2, true, {"FOOu1", "5"}},
        {"FOOu1#5#Big#Name", 3, true, {"FOOu1", "5", "Big#Name"}},  // the last field keeps its '#'
        {"#5", 2, true, {"", "5"}},
        {"FOOu1", 2, false, {}},
        {"FOOu1#", 2, false, {}},
        {"FOOu1#5#", 3, false, {}},
        {"FOOu1#5", 3, false, {}},
        {"", 1, true, {""}},
        {"abc", 1, true, {"abc"}},
    };
    for (const SplitCase& c : cases) {
        // The stale entry proves that old content is replaced, and that a refused line leaves the
        // vector empty.
        std::vector<std::string_view> fields{"stale"};
        EXPECT_EQ(orders::SplitOrderLine(c.text, c.count, fields), c.accepted) << c.text;
        EXPECT_EQ(fields, c.fields) << c.text;
    }
}

TEST(OrderLine, NumbersReadAsAtolDoes) {
    // Reading stops at the first character that does not fit, so "  7x" gives 7. Text without
    // digits gives 0, and too large a number is held at the 32-bit maximum.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"42", 42}, {"  7x", 7}, {"-3", -3}, {"+8", 8}, {"abc", 0}, {"", 0}, {"99999999999", 2147483647},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(orders::ParseNumber(text), value) << text;
}

TEST(OrderLine, TimeStampsAndQuantitiesInRange) {
    // "x" passes because it reads as 0. 65535 must be refused before it is narrowed to 16 bits,
    // where it would turn into -1, the mark for no time.
    const std::pair<const char*, bool> times[] = {
        {"0", true}, {"20", true}, {"21", false}, {"-1", false}, {"65535", false}, {"x", true},
    };
    for (const auto& [text, accepted] : times) {
        std::int16_t time = 99;
        EXPECT_EQ(orders::ParseTime(text, time), accepted) << text;
        if (accepted) {
            EXPECT_EQ(time, orders::ParseNumber(text));
        }
    }
    std::int32_t quantity = 0;
    EXPECT_TRUE(orders::ParseQuantity("0", quantity));
    EXPECT_TRUE(orders::ParseQuantity("150", quantity));
    EXPECT_EQ(quantity, 150);
    EXPECT_FALSE(orders::ParseQuantity("-1", quantity));
}

TEST(OrderLine, FieldsHoldNoSeparatorOrLineEndAndKeepTheirLength) {
    EXPECT_TRUE(orders::IsValidId("FOOu1234"));
    EXPECT_FALSE(orders::IsValidId("FOOu12345"));
    EXPECT_TRUE(orders::IsValidName(std::string(25, 'a')));
    EXPECT_FALSE(orders::IsValidName(std::string(26, 'a')));
    EXPECT_TRUE(orders::IsValidName(""));
    for (const char* bad : {"a#b", "a\rb", "a\nb"}) EXPECT_FALSE(orders::IsValidName(bad)) << bad;
}

TEST(OrderLine, WrittenFieldsAsTheLineHoldsThem) {
    // Writing cuts a long name to 25 characters, whereas IsValidName refuses it.
    EXPECT_EQ(orders::NameField(std::string(30, 'a')), std::string(25, 'a'));
    EXPECT_EQ(orders::NameField("Rome"), "Rome");
    // The missing time -1 is written as an unsigned 32-bit number, which gives 4294967295.
    EXPECT_EQ(orders::TimeField(-1), 4294967295u);
    EXPECT_EQ(orders::TimeField(20), 20u);
}

}  // namespace
