// Importing a large turn report: a 512 x 512 map with 5 000 objects of every
// kind, with sciences, governments with legends and banners, and battles,
// unpacked into its turn folder. The first import goes into the game as it
// stood before it; the repeated one replaces the turn folder and finds its
// pictures in place. Beside them, as the reference measured in the same run,
// the files of the finished turn folder copied into a fresh folder: the same
// number of files and bytes that an import has to write at the least; and the
// same copy made durable with one sync of the file system.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "ReportBuilder.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CRegistry.h"
#include "model/report/CReportSystem.h"
#include "platform/MessageBox.h"

namespace {

namespace fs = std::filesystem;

struct LargeReport {
    TempDir folder;
    fs::path report;
    World world;
    // The game before any import: its pictures, and the game files an import changes.
    std::set<fs::path> pictures;
    std::map<fs::path, std::optional<rec::Bytes>> gameFiles;
};

// Makes everything written to the file system of the folder durable.
void SyncAll(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::syncfs(fd);
    ::close(fd);
}

const char* const kChangedFiles[] = {"bitmaps.dat", "legend.dat", "intgvrn.dat"};

// Written once per process: the game as it stood in turn 1, and the report of turn 2.
const LargeReport& Large() {
    static LargeReport made;
    static const bool written = [] {
        made.world = LargeWorld(512, 512, 5000);
        World& world = made.world;
        for (int i = 0; i < 50; ++i) {
            rec::Resource resource;
            resource.code = "r" + std::to_string(i);
            resource.description = std::string(300, 'd');
            resource.picture = rec::Bytes(4000, 0x42);
            world.resources.push_back(resource);
            rec::Science science;
            science.code = "s" + std::to_string(i);
            science.description = std::string(500, 's');
            science.newResource = resource.code;
            world.sciences.push_back(science);
        }
        for (rec::Government& government : world.governments) {
            government.legend = "A legend of " + government.id;
            government.banner = rec::Bytes(3000, 0x24);
        }
        World previous = world;
        previous.turn = world.turn - 1;
        WriteProgram(previous, made.folder.path());
        const fs::path game = made.folder / world.game;
        for (const fs::directory_entry& entry : fs::directory_iterator(game / "Bitmaps"))
            made.pictures.insert(entry.path());
        for (const char* name : kChangedFiles) {
            std::optional<rec::Bytes>& bytes = made.gameFiles[game / name];
            if (fs::exists(game / name)) bytes = ReadBytes(game / name);
        }
        Report report;
        for (int i = 0; i < 20; ++i) {
            BattleFileBuilder battle;
            for (int f = 0; f < 40; ++f) battle.AddFighter({});
            for (int e = 0; e < 200; ++e) battle.AddEvent('1', "x", "y");
            report.battles.push_back(battle);
        }
        report.events.resize(5000);
        made.report = made.folder / "large.rpt";
        WriteReport(world, report, made.report);
        return true;
    }();
    (void)written;
    return made;
}

// Puts the game back as it stood before the first import.
void Restore(const LargeReport& large) {
    const fs::path game = large.folder / large.world.game;
    fs::remove_all(game / ("Turn" + std::to_string(large.world.turn)));
    std::vector<fs::path> added;
    for (const fs::directory_entry& entry : fs::directory_iterator(game / "Bitmaps")) {
        if (!large.pictures.count(entry.path())) added.push_back(entry.path());
    }
    for (const fs::path& picture : added) fs::remove(picture);
    for (const auto& [path, bytes] : large.gameFiles) {
        if (bytes)
            WriteBytes(path, *bytes);
        else
            fs::remove(path);
    }
}

void Import(benchmark::State& state, bool anew) {
    const LargeReport& large = Large();
    std::size_t shown = 0;
    platform::MessageHandler previous = platform::SetMessageHandler([&](const platform::MessageRequest& m) {
        if (++shown == 1) std::fprintf(stderr, "message: %s\n", m.text.c_str());
        return platform::MbAnswer::Ok;
    });
    for (auto _ : state) {
        if (anew) {
            state.PauseTiming();
            Restore(large);
            // The import's own sync is not to wait for what the restore wrote and removed.
            SyncAll(large.folder.path());
            state.ResumeTiming();
        }
        CScopedRegistry reg;
        reg->m_strExeDir = large.folder.path();
        reg->m_strGameName = large.world.game;
        reg->m_strGameDir = large.folder / large.world.game;
        reg->m_nTurnNumber = large.world.turn - 1;
        reg->m_strIDPlayer = large.world.player;
        CReportSystem importer;
        if (!importer.OpenReport(large.report) || !importer.CreateTurnBase())
            state.SkipWithError("the report was not imported");
    }
    platform::SetMessageHandler(previous);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(large.report)));
    state.counters["messages"] = static_cast<double>(shown);
}

void BM_ImportFirst(benchmark::State& state) {
    Import(state, true);
}

void BM_ImportAgain(benchmark::State& state) {
    Import(state, false);
}

// A plain copy of the report file.
void BM_CopyReport(benchmark::State& state) {
    const LargeReport& large = Large();
    const fs::path copy = large.folder / "copy.rpt";
    for (auto _ : state) fs::copy_file(large.report, copy, fs::copy_options::overwrite_existing);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(large.report)));
}

// The finished turn folder's files copied into a fresh folder; with `synced`,
// followed by one sync of the file system, the least that makes them durable.
void CopyTurnFolder(benchmark::State& state, bool synced) {
    const LargeReport& large = Large();
    const fs::path turn = large.folder / large.world.game / ("Turn" + std::to_string(large.world.turn));
    if (!fs::is_directory(turn)) {
        CScopedRegistry reg;
        reg->m_strExeDir = large.folder.path();
        reg->m_strGameName = large.world.game;
        reg->m_strGameDir = large.folder / large.world.game;
        CReportSystem importer;
        if (!importer.OpenReport(large.report) || !importer.CreateTurnBase())
            state.SkipWithError("the report was not imported");
    }
    std::vector<fs::path> files;
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(turn)) {
        files.push_back(entry.path());
        bytes += entry.file_size();
    }
    const fs::path copy = large.folder / "copy";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(copy);
        if (synced) SyncAll(large.folder.path());
        state.ResumeTiming();
        fs::create_directory(copy);
        for (const fs::path& file : files) fs::copy_file(file, copy / file.filename());
        if (synced) SyncAll(copy);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["files"] = static_cast<double>(files.size());
}

void BM_CopyTurnFolder(benchmark::State& state) {
    CopyTurnFolder(state, false);
}

void BM_CopyTurnFolderSynced(benchmark::State& state) {
    CopyTurnFolder(state, true);
}

}  // namespace

BENCHMARK(BM_CopyReport)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CopyTurnFolder)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CopyTurnFolderSynced)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ImportFirst)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ImportAgain)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
