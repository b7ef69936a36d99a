// A power cut at any instant of a report import, an order save or a game-base
// write. The work runs once per seed with every file operation recorded; for
// a cut before each operation, and after the last, the states the disk could
// be left in are made (everything not synced lost; the entries kept and the
// new bytes cut short; some of each), the repair of the next opening runs on
// each, and the program folder must then be the old one or the new one, byte
// for byte, and the game must open. A cut after the work has returned leaves
// the new one.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DiskRecorder.h"
#include "FolderSnapshot.h"
#include "InterruptedWrite.h"
#include "PowerCut.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCutPoints = 200;
constexpr int kFirstSeeds = 4;  // enough runs to prepare both kinds of old game

const char* Name(PowerLoss loss) {
    switch (loss) {
        case PowerLoss::Everything:
            return "everything lost";
        case PowerLoss::Bytes:
            return "bytes cut";
        case PowerLoss::Some:
            return "some lost";
    }
    return "";
}

// The entries in which `found` differs from `expected`.
std::string Differences(const FolderSnapshot& found, const FolderSnapshot& expected) {
    std::ostringstream out;
    for (const auto& [name, bytes] : found) {
        const auto other = expected.find(name);
        if (other == expected.end())
            out << " +" << name;
        else if (other->second != bytes)
            out << " ~" << name;
    }
    for (const auto& [name, bytes] : expected)
        if (!found.count(name)) out << " -" << name;
    return out.str();
}

class PowerCutWrite : public InterruptedWrite {
protected:
    // The repair of the next opening on the state a cut left, and what the
    // program folder then holds. With `again`, and when the repair changes
    // anything, another cut at a random moment of it and a repair of what
    // that one left, and what the folder holds after that too.
    std::vector<FolderSnapshot> Repair(bool again, std::mt19937& random, std::string& where) {
        const fs::path& gameDir = registry->m_strGameDir;
        if (!again) {
            CGameModel::RepairGameFolder(gameDir);
            return {TakeSnapshot(program)};
        }
        DiskRecorder recorder(gameDir);
        const bool recorded = recorder.Record([&] { CGameModel::RepairGameFolder(gameDir); });
        for (const std::string& problem : recorder.Problems()) ADD_FAILURE() << problem;
        std::vector<FolderSnapshot> found{TakeSnapshot(program)};
        if (!recorded || recorder.Steps().empty()) return found;
        const PowerCut cut(recorder);
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, cut.Steps())(random);
        const auto loss = static_cast<PowerLoss>(random() % 3);
        cut.Leave(at, loss, random, gameDir);
        CGameModel::RepairGameFolder(gameDir);
        found.push_back(TakeSnapshot(program));
        where += "; the repair cut before its operation " + std::to_string(at) + " of " +
                 std::to_string(cut.Steps()) + ", " + Name(loss);
        ++m_States;
        return found;
    }

    void CutEverywhere(const InterruptedWork& interrupted) {
        std::size_t cuts = 0;
        bool oldSeen = false, newSeen = false;
        for (int seed = 1; cuts < kCutPoints || seed <= kFirstSeeds; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            CopyFolder(pristine, program);
            interrupted.prepare(random);
            const FolderSnapshot before = TakeSnapshot(program);
            DiskRecorder recorder(registry->m_strGameDir);
            const bool recorded = recorder.Record(interrupted.work);
            for (const std::string& problem : recorder.Problems()) ADD_FAILURE() << problem;
            ASSERT_TRUE(recorded);
            const FolderSnapshot after = TakeSnapshot(program);
            ASSERT_NE(after, before);

            const PowerCut cut(recorder);
            for (std::size_t at = 0; at <= cut.Steps(); ++at, ++cuts) {
                for (const PowerLoss loss : {PowerLoss::Everything, PowerLoss::Bytes, PowerLoss::Some}) {
                    cut.Leave(at, loss, random, registry->m_strGameDir);
                    ++m_States;
                    std::string where = "cut before operation " + std::to_string(at) + " of " +
                                        std::to_string(cut.Steps()) + ", " + Name(loss);
                    for (const FolderSnapshot& found : Repair(loss == PowerLoss::Some, random, where)) {
                        if (at == cut.Steps())
                            EXPECT_TRUE(found == after) << where << ":" << Differences(found, after);
                        else
                            EXPECT_TRUE(found == before || found == after)
                                << where << "; from the old:" << Differences(found, before)
                                << "; from the new:" << Differences(found, after);
                        oldSeen = oldSeen || found == before;
                        newSeen = newSeen || found == after;
                    }
                    EXPECT_TRUE(Opens()) << where;
                }
            }
        }
        // The cuts fell on both sides of the moment the new files took over.
        EXPECT_TRUE(oldSeen);
        EXPECT_TRUE(newSeen);
        std::cout << "power cut: " << cuts << " cut points, " << m_States << " states\n";
    }

    std::size_t m_States = 0;  // states left by a cut and repaired
};

TEST_F(PowerCutWrite, ReportImportLeavesTheOldGameOrTheNewOne) {
    CutEverywhere(ReportImport());
}

TEST_F(PowerCutWrite, OrderSaveLeavesTheOldOrderAndSettingsOrTheNewOnes) {
    CutEverywhere(OrderSave());
}

TEST_F(PowerCutWrite, GameBaseWriteLeavesTheOldFilesOrTheNewOnes) {
    CutEverywhere(GameBaseWrite());
}

}  // namespace
