// The states a power cut leaves, as the power-cut tests make them, on small
// writes into one folder: the writes of the atomic-file module never leave
// anything but the old files or the new ones once the folder is repaired,
// and each of three writes that leave out one sync is caught.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "DiskRecorder.h"
#include "FolderSnapshot.h"
#include "PowerCut.h"
#include "RecordBuilder.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/FileOps.h"
#include "platform/MoveJournal.h"

namespace fs = std::filesystem;

namespace {

// The span only points into the string, which must stay alive while the span is in use.
std::span<const std::uint8_t> Span(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A temporary beside the file with the bytes, synced or not.
fs::path Temporary(const fs::path& path, const std::string& text, bool synced) {
    // For a.txt this gives .a.txt.tmp-abcdef in the same folder, so the later rename stays within
    // one file system.
    const fs::path temp = path.parent_path() / ("." + path.filename().string() + ".tmp-abcdef");
    // The direct open below creates a file, and a recorder reports a problem for a change that no
    // operation announced.
    platform::NoteFileOp();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_TRUE(platform::WriteAllTo(fd, Span(text)));
    // Without this sync a rename can become durable before the bytes do, leaving the final name on
    // incomplete content.
    if (synced) platform::SyncFile(fd);
    ::close(fd);
    return temp;
}

// Both files through a journal, synced or not before the first move.
void Journaled(const fs::path& folder, bool synced) {
    // Both temporaries are synced in either mode, so the parameter affects only the journal and a
    // torn result can be traced to it.
    const std::vector<platform::FileMove> moves{
        {Temporary(folder / "a.txt", "new a", true), folder / "a.txt", {}},
        {Temporary(folder / "b.txt", "new b", true), folder / "b.txt", {}}};
    // Makes the names of the temporaries durable before a journal refers to them.
    platform::SyncFolder(folder);
    const fs::path journal = folder / platform::kBatchJournalName;
    EXPECT_TRUE(platform::WriteMoveJournal(journal, folder, moves, synced));
    EXPECT_TRUE(platform::RunMoves(moves));
    // The moves must be durable before the journal is removed; after that, a repair would have
    // nothing left from which to finish them.
    platform::SyncTargetFolders(moves);
    platform::RemoveTree(journal);
    platform::SyncFolder(folder);
}

TEST(PowerCutStatesTest, AtomicWritesLeaveTheOldFilesOrTheNewOnesAndWritesWithoutASyncAreCaught) {
    const struct {
        const char* name;
        bool sound;
        std::function<void(const fs::path&)> write;
    } cases[] = {
        {"one file written atomically", true,
         [](const fs::path& folder) {
             platform::WriteFileAtomic(folder / "a.txt", std::string_view("new a"));
         }},
        {"two files in a batch", true,
         [](const fs::path& folder) {
             platform::AtomicWriteBatch batch(folder);
             platform::WriteFileAtomic(folder / "a.txt", std::string_view("new a"));
             platform::WriteFileAtomic(folder / "b.txt", std::string_view("new b"));
             EXPECT_TRUE(batch.Commit());
         }},
        {"the journal synced before the first move", true,
         [](const fs::path& folder) { Journaled(folder, true); }},
        {"the file renamed before it is synced", false,
         [](const fs::path& folder) {
             platform::RenamePath(Temporary(folder / "a.txt", "new a", false), folder / "a.txt");
             platform::SyncFolder(folder);
         }},
        {"the folder not synced after the rename", false,
         [](const fs::path& folder) {
             platform::RenamePath(Temporary(folder / "a.txt", "new a", true), folder / "a.txt");
         }},
        {"the journal not synced before the first move", false,
         [](const fs::path& folder) { Journaled(folder, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir{TempDir::MemoryParent()};
        const fs::path folder = dir / "game";
        fs::create_directory(folder);
        WriteBytes(folder / "a.txt", {'o', 'l', 'd'});
        WriteBytes(folder / "b.txt", {'o', 'l', 'd'});
        // Taken before recording starts; this is one of the two states that a repaired folder may
        // show.
        const FolderSnapshot before = TakeSnapshot(folder);
        DiskRecorder recorder(folder);
        ASSERT_TRUE(recorder.Record([&] { c.write(folder); }));
        const FolderSnapshot after = TakeSnapshot(folder);
        // If the write changed nothing, old and new would be equal and the comparisons below would
        // prove nothing.
        ASSERT_NE(after, before);

        const PowerCut cut(recorder);
        // The fixed seed gives the same random sequence for each case and on each run, so a
        // failure can be repeated.
        std::mt19937 random(1);
        int torn = 0;
        // The upper bound is included: n recorded steps give n + 1 moments for a cut, from before
        // the first step to after the last.
        for (std::size_t at = 0; at <= cut.Steps(); ++at) {
            for (int round = 0; round < 20; ++round) {
                // Twenty rounds cycle through the values 0, 1 and 2, giving seven, seven and six
                // tries at each moment.
                const auto loss = static_cast<PowerLoss>(round % 3);
                cut.Leave(at, loss, random, folder);
                // Taken before the repair, which may change the folder; the durability check below
                // needs the state as the cut left it.
                const FolderSnapshot left = TakeSnapshot(folder);
                platform::RepairFolder(folder);
                const FolderSnapshot found = TakeSnapshot(folder);
                // Before the last step either the old or the new files are acceptable. After it
                // the write has returned, so falling back to the old files counts as torn too.
                const bool whole = at == cut.Steps() ? found == after : found == before || found == after;
                torn += !whole;
                // A sound write has made everything durable by the time it returns.
                if (c.sound && at == cut.Steps()) EXPECT_EQ(left, after);
            }
        }
        // The unsound writes must be torn at least once; otherwise the zero for the sound ones
        // could just mean that the simulation detects nothing.
        if (c.sound)
            EXPECT_EQ(torn, 0);
        else
            EXPECT_GT(torn, 0);
    }
}

TEST(PowerCutStatesTest, AChangeNoOperationAnnouncedIsARecordingProblem) {
    TempDir dir{TempDir::MemoryParent()};
    DiskRecorder recorder(dir.path());
    // The folder is created through the standard library, which announces nothing, so Record must
    // return false and list a problem.
    EXPECT_FALSE(recorder.Record([&] {
        fs::create_directory(dir / "made unseen");
        platform::SyncFolder(dir.path());
    }));
    EXPECT_FALSE(recorder.Problems().empty());
    // Announced, the same folder is recorded.
    EXPECT_TRUE(recorder.Record([&] {
        platform::MakeFolder(dir / "made");
        platform::SyncFolder(dir.path());
    }));
    // The same recorder is used again, and just two steps are present: making the folder and
    // syncing its parent.
    ASSERT_EQ(recorder.Steps().size(), 2u);
    EXPECT_EQ(recorder.Steps()[1].kind, platform::FileOpKind::Sync);
    EXPECT_EQ(recorder.Steps()[1].file, recorder.Root());
}

}  // namespace
