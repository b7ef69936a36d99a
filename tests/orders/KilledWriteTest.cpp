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
#include "ReportBuilder.h"
#include "ScriptedMessages.h"
#include "StubCommands.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/map/CGameMineral.h"
#include "model/CRegistry.h"
#include "model/report/CReportSystem.h"
#include "orders/COrderSystem.h"
#include "platform/FileOps.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKillPoints = 200;

long g_operations = 0;  // file operations seen since the count was reset
long g_killBefore = 0;  // in the child: the operation that is not reached

void Count() { ++g_operations; }
void CountAndKill() {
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

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

class KilledWrite : public ::testing::Test {
protected:
    KilledWrite() {
        world.turn = 1;
        world.visible.width = 40;
        world.visible.height = 30;
        rec::SurfaceType plain;
        plain.code = "p1";
        world.surfaces = {plain};
        world.map.width = 40;
        world.map.height = 30;
        world.map.cells = {{1, 1, "p1"}, {2, 3, "p1"}};
        world.minerals = {{"gold", 1, 1, 5}};
        world.governments = {Government("xyz")};
        registry->m_pGameModel = &model;
    }

    static rec::Government Government(const std::string& id) {
        rec::Government government;
        government.id = id;
        government.nation = "Nation " + id;
        return government;
    }

    // The program folder as it stands before the work, kept aside.
    void WritePristine() {
        const ProgramPaths paths = WriteProgram(world, pristine);
        UseProgram(*registry, world, paths);
        // The registry points at the working copy, where every run happens.
        registry->m_strExeDir = program;
        registry->m_strGameDir = program / world.game;
        registry->m_strTurnDir = program / world.game / "Turn1";
    }

    // For each seed: the folder as the seed prepares it is the old one; the
    // work done whole on a copy of it gives the new one; then another copy, a
    // child killed at a random operation, and the opening of the game must
    // find the old folder or the new one.
    void KillAtRandom(const std::function<void(std::mt19937&)>& prepare, const std::function<void()>& work) {
        bool oldSeen = false, newSeen = false;
        const fs::path start = dir / "start";
        for (int seed = 1; seed <= kKillPoints; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            CopyFolder(pristine, program);
            prepare(random);
            const FolderSnapshot before = TakeSnapshot(program);
            CopyFolder(program, start);
            const long operations = CountOperations(work);
            const FolderSnapshot after = TakeSnapshot(program);
            ASSERT_NE(after, before);
            ASSERT_GT(operations, 0);

            CopyFolder(start, program);
            const long killBefore = std::uniform_int_distribution<long>(1, operations)(random);
            ASSERT_TRUE(RunKilled(work, killBefore)) << "operation " << killBefore << " of " << operations;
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

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    TempDir dir{TempDir::MemoryParent()};
    World world;
    fs::path pristine = dir / "pristine";
    fs::path program = dir / "program";
};

TEST_F(KilledWrite, ReportImportLeavesTheOldGameOrTheNewOne) {
    // The report brings a turn folder, a new picture, a legend and a history entry.
    World next = world;
    next.turn = 2;
    rec::BuildingType type;
    type.code = "hous";
    type.picture = std::vector<std::uint8_t>(40, 3);
    next.buildingTypes = {type};
    rec::Science science;
    science.code = "s1";
    science.name = "Science s1";
    science.newBuildingType = "hous";
    next.sciences = {science};
    next.governments[0].legend = "A legend.";
    next.governments[0].population = 10;
    WritePristine();
    // Half of the runs import over a turn folder of an earlier import, which is put aside and replaced.
    World earlier = next;
    earlier.armies.resize(1);
    earlier.armies[0].id = "a1";
    WriteTurn(earlier, pristine / world.game / "Turn2.earlier");
    const fs::path report = dir / "t2.rpt";
    WriteReport(next, report);

    KillAtRandom(
        [&](std::mt19937& random) {
            if (random() % 2) fs::rename(program / world.game / "Turn2.earlier", program / world.game / "Turn2");
        },
        [&] {
            CReportSystem importer;
            EXPECT_TRUE(importer.OpenReport(report) && importer.CreateTurnBase());
        });
}

TEST_F(KilledWrite, OrderSaveLeavesTheOldOrderAndSettingsOrTheNewOnes) {
    StubFactory stubs;
    COrderSystem orders;
    registry->m_pOrderSystem = &orders;
    WritePristine();
    const fs::path orderPath = program / world.game / "Order" / "Order1.txt";
    // An earlier save, which the new one replaces.
    CopyFolder(pristine, program);
    orders.AppendOrder(StubFactory::Item(23, "abcu1", 5));
    orders.AppendOrder(StubFactory::Item(101, "", -1, 0, "old@example.org"));
    ASSERT_TRUE(orders.CreateOrder(orderPath));
    CopyFolder(program, pristine);

    KillAtRandom(
        [&](std::mt19937& random) {
            orders.Clear();
            const int count = std::uniform_int_distribution<int>(1, 40)(random);
            for (int i = 0; i < count; ++i) {
                if (random() % 4 == 0)
                    orders.AppendOrder(StubFactory::Item(101, "", -1, 0, "new" + std::to_string(i) + "@example.org"));
                else
                    orders.AppendOrder(StubFactory::Item(23, "abcu" + std::to_string(i), random() % 20));
            }
            orders.AppendOrder(StubFactory::Item(103, "", -1, static_cast<std::int32_t>(random() % 9)));
        },
        [&] { EXPECT_TRUE(orders.CreateOrder(orderPath)); });
}

TEST_F(KilledWrite, GameBaseWriteLeavesTheOldFilesOrTheNewOnes) {
    WritePristine();
    CopyFolder(pristine, program);
    ASSERT_TRUE(model.InitGameBase());
    CGameMap& map = model.m_GameMap;

    KillAtRandom(
        [&](std::mt19937& random) {
            // New cells and deposits change map.dat and minerals.dat.
            const int x = std::uniform_int_distribution<int>(0, map.GetWidth() - 1)(random);
            const int y = std::uniform_int_distribution<int>(0, map.GetHeight() - 1)(random);
            CGameMapPoint& point = map.GetCell(x, y)->Know();
            point.m_SurfaceCode = {'p', '1', '\0', '\0'};
            point.m_pMineral = std::make_unique<CGameMineral>("iron", static_cast<std::int16_t>(random() % 100 + 1));
        },
        [&] { EXPECT_TRUE(model.WriteGameBase()); });
}

}  // namespace
