/*
 * Checks the removal of whatever stands at a path, be it nothing, a file, a folder tree or a link.
 * Each case builds its victim beside an outside folder holding one file, then a shared loop
 * removes the victim and checks that it is gone and the outside file unchanged.
 */
#include "platform/FileOps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "RecordBuilder.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// RemoveTree on what each case makes at "victim": nothing of it is left, and a
// link inside it is removed without touching what the link points at.
TEST(FileOpsTest, RemoveTreeRemovesWhatIsThereAndNeverFollowsALink) {
    const struct {
        const char* name;
        std::function<void(const fs::path& victim, const fs::path& outside)> make;
    } cases[] = {
        {"missing", [](const fs::path&, const fs::path&) {}},
        {"file",
         [](const fs::path& victim, const fs::path&) {
             WriteBytes(victim, {1, 2});
         }},
        {"empty folder", [](const fs::path& victim, const fs::path&) { fs::create_directory(victim); }},
        {"nested folders",
         [](const fs::path& victim, const fs::path&) {
             fs::create_directories(victim / "a" / "b" / "c");
             WriteBytes(victim / "top", {1});
             WriteBytes(victim / "a" / "mid", {2});
             WriteBytes(victim / "a" / "b" / "c" / "deep", {3});
             fs::create_directory(victim / "a" / "empty");
         }},
        {"links inside",
         [](const fs::path& victim, const fs::path& outside) {
             fs::create_directory(victim);
             // Descending through this link would delete outside/kept, so a link has to be
             // recognised before it is entered as a folder.
             fs::create_directory_symlink(outside, victim / "to-folder");
             fs::create_symlink(outside / "kept", victim / "to-file");
             // The target does not exist, so a check that follows links would see nothing here,
             // and the entry left behind would keep victim from being removed.
             fs::create_symlink(victim / "nowhere", victim / "dangling");
         }},
        {"link to a folder", [](const fs::path& victim,
                                const fs::path& outside) { fs::create_directory_symlink(outside, victim); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path outside = dir / "outside";
        fs::create_directory(outside);
        WriteBytes(outside / "kept", {7});
        const fs::path victim = dir / "victim";
        c.make(victim, outside);

        // True for the missing victim as well: having nothing to remove counts as success.
        EXPECT_TRUE(platform::RemoveTree(victim));
        EXPECT_FALSE(platform::PathExists(victim));
        EXPECT_EQ(ReadBytes(outside / "kept"), std::vector<std::uint8_t>{7});
    }
}

}  // namespace
