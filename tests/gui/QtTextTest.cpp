/*
 * Checks the conversion between 8-bit Windows-1252 strings and QString in both directions: with
 * sample texts, with each of the 256 byte values, and with texts that have no 8-bit form, where
 * FromQString must return false and leave its target as it was.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "ui/QtText.h"

namespace {

TEST(QtText, ConvertsBothWays) {
    // The explicit lengths of 3 keep the embedded zero from ending the last text, so both of its
    // sides hold three characters.
    const struct {
        std::string text8;
        QString text;
    } cases[] = {
        {"", ""},
        {"Teloni", "Teloni"},
        {"Caf\xE9", QString::fromUtf8("Café")},
        {"\x80 \x8C \x99 \x9F", QString::fromUtf8("€ Œ ™ Ÿ")},
        {"\xC0\xFF", QString::fromUtf8("Àÿ")},
        {std::string("a\0b", 3), QString::fromUtf16(u"a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToQString(c.text8), c.text) << c.text8;
        std::string back;
        EXPECT_TRUE(FromQString(c.text, back)) << c.text8;
        EXPECT_EQ(back, c.text8);
    }
}

TEST(QtText, EveryByteSurvivesTheRoundTripAsOneCharacter) {
    // The counter is an int, since a char could not reach 256. Bytes that Windows-1252 leaves
    // undefined, such as 0x81, must come back too.
    for (int byte = 0; byte < 256; ++byte) {
        std::string text8(1, char(byte));
        QString text = ToQString(text8);
        EXPECT_EQ(text.size(), 1) << byte;
        std::string back;
        EXPECT_TRUE(FromQString(text, back)) << byte;
        EXPECT_EQ(back, text8) << byte;
    }
}

TEST(QtText, RefusesWhatWindows1252CannotHoldAndKeepsTheTarget) {
    const QString cases[] = {
        QString::fromUtf8("\xC4\x80"),            // U+0100
        QString::fromUtf8("Stadt \xE4\xB8\xAD"),  // a CJK character after encodable text
        QString::fromUtf8("\xF0\x9F\x98\x80"),    // outside the BMP: a surrogate pair
        QString(QChar(0xD800)),                   // a lone surrogate
        QString::fromUtf16(u"ok\xDC00"),          // a lone low surrogate at the end
    };
    for (const QString& text : cases) {
        std::string target = "kept";
        EXPECT_FALSE(FromQString(text, target)) << text.toStdString();
        EXPECT_EQ(target, "kept");
    }
}

}  // namespace
