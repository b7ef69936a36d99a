// A process killed in the middle of a report import, an order save or a game
// base write: a child process does the work and is killed (SIGKILL) just before
// one of its file operations, chosen at random from a seed. The next opening
// of the game must find the program folder exactly as it was before or exactly
// as the whole work leaves it, with no temporary or staging file anywhere.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "FolderSnapshot.h"
#include "InterruptedWrite.h"
#include "platform/FileOps.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKillPoints = 200;

long g_operations = 0;  // file operations seen since the count was reset
long g_killBefore = 0;  // in the child: the operation that is not reached

void Count(platform::FileOpKind, int) {
    ++g_operations;
}
void CountAndKill(platform::FileOpKind, int) {
    if (++g_operations == g_killBefore) ::raise(SIGKILL);
}

// Runs the work in this process and answers how many file operations it made.
long CountOperations(const std::function<void()>& work) {
    g_operations = 0;
    platform::SetFileOpObserver(Count);
    work();
    platform::SetFileOpObserver(nullptr);
    return g_operations;
}

// Runs the work in a child killed before its operation number `killBefore`;
// true when the child was killed.
bool RunKilled(const std::function<void()>& work, long killBefore) {
    const pid_t child = ::fork();
    if (child == 0) {
        g_operations = 0;
        g_killBefore = killBefore;
        platform::SetFileOpObserver(CountAndKill);
        work();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KilledWrite : public InterruptedWrite {
protected:
    // For each seed: the folder as the seed prepares it is the old one; the
    // work done whole on a copy of it gives the new one; then another copy, a
    // child killed at a random operation, and the opening of the game must
    // find the old folder or the new one.
    void KillAtRandom(const InterruptedWork& interrupted) {
        bool oldSeen = false, newSeen = false;
        const fs::path start = dir / "start";
        for (int seed = 1; seed <= kKillPoints; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            CopyFolder(pristine, program);
            interrupted.prepare(random);
            const FolderSnapshot before = TakeSnapshot(program);
            CopyFolder(program, start);
            const long operations = CountOperations(interrupted.work);
            const FolderSnapshot after = TakeSnapshot(program);
            ASSERT_NE(after, before);
            ASSERT_GT(operations, 0);

            CopyFolder(start, program);
            const long killBefore = std::uniform_int_distribution<long>(1, operations)(random);
            ASSERT_TRUE(RunKilled(interrupted.work, killBefore))
                << "operation " << killBefore << " of " << operations;
            CGameModel::RepairGameFolder(registry->m_strGameDir);
            const FolderSnapshot found = TakeSnapshot(program);
            EXPECT_TRUE(found == before || found == after) << "operation " << killBefore << " of " << operations;
            oldSeen = oldSeen || found == before;
            newSeen = newSeen || found == after;
        }
        // The kills fell on both sides of the moment the new files took over.
        EXPECT_TRUE(oldSeen);
        EXPECT_TRUE(newSeen);
    }
};

TEST_F(KilledWrite, ReportImportLeavesTheOldGameOrTheNewOne) {
    KillAtRandom(ReportImport());
}

TEST_F(KilledWrite, OrderSaveLeavesTheOldOrderAndSettingsOrTheNewOnes) {
    KillAtRandom(OrderSave());
}

TEST_F(KilledWrite, GameBaseWriteLeavesTheOldFilesOrTheNewOnes) {
    KillAtRandom(GameBaseWrite());
}

}  // namespace
