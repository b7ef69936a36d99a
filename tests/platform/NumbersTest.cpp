/*
 * Checks that AtoL reads the integer at the start of a text: leading whitespace is skipped, one
 * sign may follow, and digits count up to the first other character.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <string>

// The text with an embedded null is built with an explicit length of 3, so the 9 after the null
// really reaches AtoL and must be ignored.
TEST(AtoLTest, ReadsLeadingSignAndDigitsLikeAtol) {
    struct Case {
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"12abc", 12},
        {"  -7", -7},
        {"\t\r\n+42", 42},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"007", 7},
        {"3.9", 3},
        {"1 2", 1},
        {std::string("5\0" "9", 3), 5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::AtoL(c.text), c.expected) << '"' << c.text << '"';
}

// Overflow depends on the value, not on the number of digits: leading zeros still give 12.
TEST(AtoLTest, OverflowSaturatesAtThe32BitLimits) {
    struct Case {
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"2147483648", 2147483647},
        {"99999999999999999999999999", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"-99999999999999999999999999", -2147483647 - 1},
        {"00000000000000000000000012", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::AtoL(c.text), c.expected) << c.text;
}
