/*
 * Checks lookup and in-place editing of ini files, where names match without regard to case and a
 * write changes one entry while the other lines keep their bytes. The tests write a small file,
 * call the read or write function and compare the returned value or the entire file text. The
 * larger fixtures use bare line feeds and are converted, so the same expectations run with both
 * line-end styles. One rule ties reading and writing together: a value is either stored so that it
 * reads back whole, or refused with the file untouched.
 */
#include "platform/IniProfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const fs::path& path) {
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string WithLineEnds(std::string text, const std::string& eol) {
    std::string out;
    // The input must hold bare line feeds only: a carriage return already there would be kept and
    // come out doubled.
    for (char c : text) out += c == '\n' ? eol : std::string(1, c);
    return out;
}

// The oddities serve the cases below: a key before the first section, blanks around names and
// values, a commented-out key, an empty value, whole and half quotes, and a second Settings
// section that differs only in case.
const std::string kSettings =
    "Orphan=before any section\n"
    "; teloni settings\n"
    "[Settings]\n"
    "LastGameName=alpha\n"
    "  StartupGrid =  12abc  \n"
    ";StartupTip=7\n"
    "Empty=\n"
    "Quoted=\"  spaced  \"\n"
    "Half=\"open\n"
    "\n"
    "[ alpha ]\n"
    "idplayer=ABC\n"
    "Password=enc1:AAAA==\n"
    "[settings]\n"
    "StartupTip=9\n";

// The parameter is the line end, so each TEST_P of this class runs once per value given to
// INSTANTIATE_TEST_SUITE_P.
class IniReadTest : public testing::TestWithParam<std::string> {};

TEST_P(IniReadTest, FindsValuesAsWindowsProfilesDo) {
    TempDir dir;
    WriteText(dir / "teloni.ini", WithLineEnds(kSettings, GetParam()));
    struct Case {
        std::string section, key, def, expected;
    } cases[] = {
        {"Settings", "LastGameName", "Template", "alpha"},
        {"SETTINGS", "lastgamename", "Template", "alpha"},  // names match without regard to case
        {"Settings", "StartupGrid", "", "12abc"},           // trimmed
        {"Settings", "StartupTip", "1", "1"},  // a comment is no key; only the first section counts
        {"Settings", "Empty", "x", ""},        // present but empty is not missing
        {"Settings", "Quoted", "", "  spaced  "},           // one pair of enclosing quotes goes
        {"Settings", "Half", "", "\"open"},
        {"Settings", "Missing", "dflt", "dflt"},
        {"ALPHA", "IDPlayer", "000", "ABC"},
        {"Alpha", "Password", "", "enc1:AAAA=="},
        {"Beta", "IDPlayer", "000", "000"},
        {"", "Orphan", "none", "none"},
    };
    // The default comes back only when the section or key is absent. A key before the first
    // section belongs to none and cannot be reached through an empty section name either.
    for (const Case& c : cases)
        EXPECT_EQ(platform::GetProfileString(dir / "teloni.ini", c.section, c.key, c.def), c.expected)
            << c.section << "/" << c.key;
}

// "12abc" gives 12. A key that exists without leading digits, such as "alpha" or an empty value,
// gives 0 and not the default of 5, so the default is no fallback for malformed numbers.
TEST_P(IniReadTest, NumbersAreTheLeadingDigitsAndTheDefaultOnlyForAMissingKey) {
    TempDir dir;
    WriteText(dir / "teloni.ini", WithLineEnds(kSettings, GetParam()));
    struct Case {
        std::string section, key;
        int def, expected;
    } cases[] = {
        {"Settings", "StartupGrid", 5, 12},
        {"settings", "LastGameName", 5, 0},
        {"Settings", "Empty", 5, 0},
        {"Settings", "StartupTip", 1, 1},
        {"Settings", "Missing", -3, -3},
        {"Nothing", "StartTurn", 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::GetProfileInt(dir / "teloni.ini", c.section, c.key, c.def), c.expected)
            << c.section << "/" << c.key;
}

INSTANTIATE_TEST_SUITE_P(LineEnds, IniReadTest, testing::Values("\n", "\r\n"));

TEST(IniProfileTest, MissingFileGivesTheDefaults) {
    TempDir dir;
    EXPECT_EQ(platform::GetProfileString(dir / "none.ini", "Settings", "LastGameName", "Template"),
              "Template");
    EXPECT_EQ(platform::GetProfileInt(dir / "none.ini", "Settings", "StartupTip", 1), 1);
}

const std::string kBeforeLong = "[S]\r\nK=old\r\n";

TEST(IniProfileTest, ValuesAreCutAt255Bytes) {
    TempDir dir;
    WriteText(dir / "a.ini", "[S]\r\nLong=" + std::string(300, 'v') + "\r\n");
    EXPECT_EQ(platform::GetProfileString(dir / "a.ini", "S", "Long", ""), std::string(255, 'v'));
    // The limit holds for the default as well: 256 bytes come back as 255.
    EXPECT_EQ(platform::GetProfileString(dir / "a.ini", "S", "None", std::string(256, 'd')),
              std::string(255, 'd'));
}

// What GetProfileString would change (blanks at an end, a pair of enclosing
// quotes) is written within quotes; what it would cut is refused.
TEST(IniProfileTest, EveryValueWrittenReadsBackWhole) {
    // A value that is itself quoted gets a second pair, of which reading takes off one. Single
    // quotes count as a pair too, while a lone quote is no pair and stays bare. The last value has
    // 255 bytes with its leading blank and takes 257 with quotes, so the limit must apply after
    // the quotes are removed.
    struct Case {
        std::string value, line;  // the value and its line in the file
    } cases[] = {
        {"abc", "K=abc"},
        {"", "K="},
        {" ab", "K=\" ab\""},
        {"ab\t", "K=\"ab\t\""},
        {"\"ab\"", "K=\"\"ab\"\""},
        {"'a'", "K=\"'a'\""},
        {"\"\"", "K=\"\"\"\""},
        {"\"", "K=\""},
        {"a\"b'", "K=a\"b'"},
        {"x=y;z", "K=x=y;z"},
        {std::string(255, 'v'), "K=" + std::string(255, 'v')},
        {" " + std::string(254, 'v'), "K=\" " + std::string(254, 'v') + "\""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string error;
        ASSERT_TRUE(platform::WriteProfileString(dir / "a.ini", "S", "K", c.value, &error)) << error;
        EXPECT_EQ(ReadText(dir / "a.ini"), "[S]\r\n" + c.line + "\r\n") << c.value;
        EXPECT_EQ(platform::GetProfileString(dir / "a.ini", "S", "K", "?"), c.value);
        // Written again in place, the same.
        ASSERT_TRUE(platform::WriteProfileString(dir / "a.ini", "S", "K", c.value, &error)) << error;
        EXPECT_EQ(platform::GetProfileString(dir / "a.ini", "S", "K", "?"), c.value);
    }
    TempDir dir;
    WriteText(dir / "a.ini", kBeforeLong);
    std::string error;
    // One byte over the limit. Stored, it would read back as 255 bytes, so the write fails and the
    // old value stays.
    EXPECT_FALSE(platform::WriteProfileString(dir / "a.ini", "S", "K", std::string(256, 'v'), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadText(dir / "a.ini"), kBeforeLong);
}

const std::string kBefore =
    "; teloni settings\n"
    "[Settings]\n"
    "LastGameName=ALPHA\n"
    "StartupGrid = 0 \n"
    "\n"
    "; the game\n"
    "[ALPHA]\n"
    "IDPlayer=ABC\n";

// A new key goes right after the last key of its section, ahead of the blank line and comment that
// lead to the next one. A replaced value loses the blank behind it but keeps the spacing around
// the equals sign. In the last case kBefore without its final 4 bytes, "ABC" and the line feed,
// ends in "IDPlayer=": writing an empty value empties the key and does not delete it.
TEST(IniProfileTest, WritesChangeOneThingAndKeepEveryOtherLine) {
    struct Case {
        std::string section, key, value, after;
    } cases[] = {
        {"settings", "startupgrid", "1",  // in place, the key's spelling kept
         "; teloni settings\n[Settings]\nLastGameName=ALPHA\nStartupGrid = 1\n\n; the game\n"
         "[ALPHA]\nIDPlayer=ABC\n"},
        {"Settings", "StartupTip", "1",  // after the section's last key
         "; teloni settings\n[Settings]\nLastGameName=ALPHA\nStartupGrid = 0 \nStartupTip=1\n\n; the game\n"
         "[ALPHA]\nIDPlayer=ABC\n"},
        {"Alpha", "TurnNumber", "5",  // the last section
         "; teloni settings\n[Settings]\nLastGameName=ALPHA\nStartupGrid = 0 \n\n; the game\n[ALPHA]\n"
         "IDPlayer=ABC\nTurnNumber=5\n"},
        {"BETA", "IDPlayer", "XYZ",  // a new section at the end
         "; teloni settings\n[Settings]\nLastGameName=ALPHA\nStartupGrid = 0 \n\n; the game\n[ALPHA]\n"
         "IDPlayer=ABC\n\n[BETA]\nIDPlayer=XYZ\n"},
        {"ALPHA", "IDPlayer", "", kBefore.substr(0, kBefore.size() - 4) + "\n"},
    };
    // Added lines must take the line end the file already uses, which the comparison of the whole
    // text shows for both styles.
    for (const char* eol : {"\r\n", "\n"}) {
        for (const Case& c : cases) {
            TempDir dir;
            WriteText(dir / "teloni.ini", WithLineEnds(kBefore, eol));
            std::string error;
            ASSERT_TRUE(platform::WriteProfileString(dir / "teloni.ini", c.section, c.key, c.value, &error))
                << error;
            EXPECT_EQ(ReadText(dir / "teloni.ini"), WithLineEnds(c.after, eol)) << c.section << "/" << c.key;
            // Read back under the names as passed to the write, which differ in case from those in
            // the file in some cases.
            EXPECT_EQ(platform::GetProfileString(dir / "teloni.ini", c.section, c.key, "?"), c.value);
        }
    }
}

TEST(IniProfileTest, NewFileIsCreatedWithCrLf) {
    TempDir dir;
    // With no file there is no line-end style to follow, so CRLF is used. The first section starts
    // the file directly, a later one is set off by an empty line.
    ASSERT_TRUE(platform::WriteProfileString(dir / "teloni.ini", "Settings", "LastGameName", "Template"));
    ASSERT_TRUE(platform::WriteProfileString(dir / "teloni.ini", "Settings", "StartupEvents", "1"));
    ASSERT_TRUE(platform::WriteProfileString(dir / "teloni.ini", "TEMPLATE", "IDPlayer", "000"));
    EXPECT_EQ(ReadText(dir / "teloni.ini"),
              "[Settings]\r\nLastGameName=Template\r\nStartupEvents=1\r\n\r\n[TEMPLATE]\r\nIDPlayer=000\r\n");
}

TEST(IniProfileTest, LastLineWithoutLineEnd) {
    // An unfinished last line is ended before anything is added after it, or the new key would run
    // into "A=1". Replacing that line itself adds no line end. A file with no line end at all,
    // such as "[S]", gets CRLF, while one with bare line feeds keeps to those.
    struct Case {
        std::string before, section, key, after;
    } cases[] = {
        {"[S]\r\nA=1", "S", "B", "[S]\r\nA=1\r\nB=v\r\n"},
        {"[S]", "S", "B", "[S]\r\nB=v\r\n"},
        {"[S]\nA=1", "T", "B", "[S]\nA=1\n\n[T]\nB=v\n"},
        {"[S]\r\nA=1", "S", "A", "[S]\r\nA=v"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteText(dir / "a.ini", c.before);
        ASSERT_TRUE(platform::WriteProfileString(dir / "a.ini", c.section, c.key, "v"));
        EXPECT_EQ(ReadText(dir / "a.ini"), c.after) << c.before;
    }
}

TEST(IniProfileTest, RefusesNamesAndValuesThatBreakTheLines) {
    // These would change how the file is parsed: a line break starts a new line, "A=B" would read
    // as key A, a leading semicolon makes a comment, a leading bracket a section header, and a
    // closing bracket ends the section name early. Blank names are refused too. The NUL case needs
    // its explicit length of 8, or the string would stop at "nul".
    struct Case {
        std::string section, key, value;
    } cases[] = {
        {"Settings", "Key", "two\r\nlines"},
        {"Settings", "Key", "bare\nLF"},
        {"Settings", "Key", std::string("nul\0byte", 8)},
        {"Settings", "A=B", "v"},
        {"Settings", "", "v"},
        {"Settings", ";Key", "v"},
        {"Settings", "[Key", "v"},
        {"Set]tings", "Key", "v"},
        {"Set\ntings", "Key", "v"},
        {" ", "Key", "v"},
    };
    TempDir dir;
    WriteText(dir / "a.ini", kBefore);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::WriteProfileString(dir / "a.ini", c.section, c.key, c.value, &error)) << c.key;
        EXPECT_FALSE(error.empty());
    }
    // One file serves all the cases, so a single refused write that altered anything shows here.
    EXPECT_EQ(ReadText(dir / "a.ini"), kBefore);
}

TEST(IniProfileTest, ModeIsAppliedAndNeverWidened) {
    TempDir dir;
    auto mode = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    };
    ASSERT_TRUE(platform::WriteProfileString(dir / "a.ini", "ALPHA", "Password", "enc1:x", nullptr, 0600));
    EXPECT_EQ(mode(dir / "a.ini"), 0600u);
    // No mode is passed, yet 0600 remains: the file still holds the password line, and the 0644
    // that a new file gets, as b.ini shows, would open it to others.
    ASSERT_TRUE(platform::WriteProfileString(dir / "a.ini", "Settings", "StartupTip", "1"));
    EXPECT_EQ(mode(dir / "a.ini"), 0600u);
    ASSERT_TRUE(platform::WriteProfileString(dir / "b.ini", "Settings", "StartupTip", "1"));
    EXPECT_EQ(mode(dir / "b.ini"), 0644u);
}

TEST(IniProfileTest, FailedWriteReportsAndKeepsTheFile) {
    TempDir dir;
    WriteText(dir / "file", "x");
    std::string error;
    // The parent is a plain file, so a.ini can be neither read nor created there.
    EXPECT_FALSE(platform::WriteProfileString(dir / "file" / "a.ini", "S", "K", "v", &error));
    EXPECT_FALSE(error.empty());
    fs::create_directory(dir / "folder.ini");
    // A folder at the target path makes the write fail and is not replaced by a file.
    EXPECT_FALSE(platform::WriteProfileString(dir / "folder.ini", "S", "K", "v", &error));
    EXPECT_TRUE(fs::is_directory(dir / "folder.ini"));
}

}  // namespace
