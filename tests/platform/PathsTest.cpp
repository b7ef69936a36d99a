/*
 * Checks the lookup of a file name in a folder regardless of ASCII case, and the test that decides
 * whether a name may serve as one part of a path. The lookup works on real files in a temporary
 * folder; the name test needs only strings.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <string>

#include "RecordBuilder.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// MAP.DAT and Map.dat must exist side by side, which takes a file system that distinguishes case.
// For map.dat neither is exact, and MAP.DAT wins because A (0x41) sorts before a (0x61).
TEST(PathsTest, FindNoCasePrefersTheExactNameThenFoldsAsciiCase) {
    TempDir dir;
    for (const char* name : {"MAP.DAT", "Map.dat", "units.dat", "Surface.Dat", "\xC4rger.dat"})
        WriteBytes(dir / name, {1});
    fs::create_directory(dir / "Bitmaps");
    struct Case {
        std::string name;
        bool found;
        std::string expected;
    } cases[] = {
        {"Map.dat", true, "Map.dat"},      // exact wins over the other spelling
        {"map.dat", true, "MAP.DAT"},      // the first of the case variants in byte order
        {"UNITS.DAT", true, "units.dat"},
        {"surface.dat", true, "Surface.Dat"},
        {"bitmaps", true, "Bitmaps"},      // folders too
        {"\xC4rger.DAT", true, "\xC4rger.dat"},
        {"\xE4rger.dat", false, ""},       // only ASCII letters fold
        {"ships.dat", false, ""},
        {"map.da", false, ""},
        {"", false, ""},
        {".", false, ""},
        {"..", false, ""},
        {"Bitmaps/../units.dat", false, ""},
    };
    for (const Case& c : cases) {
        // A marker path: a failed lookup must leave the caller's path as it was.
        fs::path found = "untouched";
        EXPECT_EQ(platform::FindNoCase(dir.path(), c.name, found), c.found) << c.name;
        EXPECT_EQ(found, c.found ? dir / c.expected : fs::path("untouched")) << c.name;
    }
}

// Covers a folder that does not exist and a path that is a file; both must return false, not
// throw.
TEST(PathsTest, FindNoCaseInAMissingFolderFindsNothing) {
    TempDir dir;
    fs::path found;
    EXPECT_FALSE(platform::FindNoCase(dir / "Template", "map.dat", found));
    WriteBytes(dir / "file", {1});
    EXPECT_FALSE(platform::FindNoCase(dir / "file", "map.dat", found));
}

// The limit is inclusive: game_2-b has exactly 8 characters and passes, while abcdefghi has 9 and
// fails.
TEST(PathsTest, SafePathComponents) {
    struct Case {
        std::string name;
        std::size_t max;
        bool safe;
    } cases[] = {
        {"ALPHA", 8, true},
        {"game_2-b", 8, true},
        {"abcdefghi", 8, false},
        {"", 8, false},
        {".", 8, false},
        {"..", 8, false},
        {"a.b", 8, false},
        {"a/b", 8, false},
        {"a\\b", 8, false},
        {"a b", 8, false},
        {"a:b", 8, false},
        {std::string("a\0b", 3), 8, false},
        {"\xC4rger", 8, false},
        {"x", 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsSafePathComponent(c.name, c.max), c.safe) << c.name;
}

}  // namespace
