#include "platform/Text8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Text8Test, ConvertsWindows1252BothWays) {
    struct Case {
        std::string text8, utf8;
    } cases[] = {
        {"Army 12", "Army 12"},
        {std::string("\0", 1), std::string("\0", 1)},
        {"\x80", "\xE2\x82\xAC"},          // euro sign
        {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},  // S and s with caron
        {"\x96\x97", "\xE2\x80\x93\xE2\x80\x94"},
        {"\x99", "\xE2\x84\xA2"},
        {"\x9F", "\xC5\xB8"},
        {"\xA0", "\xC2\xA0"},
        {"\xC4rger \xFC" "ber", "\xC3\x84rger \xC3\xBC" "ber"},  // \xFC and b would read as one escape
        {"\xFF", "\xC3\xBF"},
        // the undefined bytes, as Windows maps them
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Utf8FromCp1252(c.text8), c.utf8);
        std::string back = "old";
        EXPECT_TRUE(platform::Cp1252FromUtf8(c.utf8, back)) << c.utf8;
        EXPECT_EQ(back, c.text8);
    }
}

TEST(Text8Test, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = platform::Utf8FromCp1252(all);
    std::string back;
    ASSERT_TRUE(platform::Cp1252FromUtf8(utf8, back));
    EXPECT_EQ(back, all);
    std::set<std::string> distinct;
    for (int b = 0; b < 256; ++b)
        distinct.insert(platform::Utf8FromCp1252(std::string(1, static_cast<char>(b))));
    EXPECT_EQ(distinct.size(), 256u);
}

TEST(Text8Test, RefusesWhatWindows1252CannotHoldAndMalformedUtf8) {
    const std::string refused[] = {
        "\xE4\xB8\xAD",      // a CJK character
        "ok \xF0\x9F\x98\x80",  // an emoji, four bytes
        "\xC2\x80",          // U+0080: its byte stands for the euro sign
        "\xC2\x9F",          // U+009F likewise
        "\xC5\x92x\xE2\x80\xA8",  // U+2028 after good text
        "\xC3",              // cut short
        "\x80",              // a stray continuation byte
        "\xC0\xAF",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xFF",
    };
    for (const std::string& utf8 : refused) {
        std::string out = "old";
        EXPECT_FALSE(platform::Cp1252FromUtf8(utf8, out)) << utf8;
        EXPECT_TRUE(out.empty());
    }
}

TEST(Text8Test, TruncationCountsBytesAndNeverBreaksACharacter) {
    std::string typed = "\xC3\x84rger \xC3\xBC" "ber \xE2\x82\xAC";  // "Ärger über €" as typed
    std::string text8;
    ASSERT_TRUE(platform::Cp1252FromUtf8(typed, text8));
    ASSERT_EQ(text8.size(), 12u);
    struct Case {
        std::size_t max;
        std::string utf8;
    } cases[] = {
        {0, ""},
        {1, "\xC3\x84"},
        {7, "\xC3\x84rger \xC3\xBC"},
        {11, "\xC3\x84rger \xC3\xBC" "ber "},
        {12, typed},
        {25, typed},
    };
    for (const Case& c : cases) {
        std::string cut = platform::TruncateBytes(text8, c.max);
        EXPECT_LE(cut.size(), c.max);
        std::string utf8 = platform::Utf8FromCp1252(cut);
        EXPECT_EQ(utf8, c.utf8) << c.max;
        std::string again;
        EXPECT_TRUE(platform::Cp1252FromUtf8(utf8, again));
        EXPECT_EQ(again, cut);
    }
}

}  // namespace
