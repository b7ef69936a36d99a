// Opening a large game: the game base and a turn of a 512 x 512 map read into
// a new model, as the main frame does at start-up, then the model freed. The
// large game holds 50 000 objects of every kind in all (5 200 of each record
// kind); the stress game 50 000 of each kind, nearly half a million. Reports
// the time per opening and the peak resident memory of the process, which
// holds only the model: the worlds are made and written by child processes.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"

namespace {

namespace fs = std::filesystem;

// Each world is written once per process; its folder goes with the process.
ProgramPaths WrittenProgram(const fs::path& folder, std::size_t objectsPerKind) {
    const pid_t child = fork();
    if (child == 0) {
        WriteProgram(LargeWorld(512, 512, objectsPerKind), folder);
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the large world was not written\n");
        std::exit(1);
    }
    const fs::path gameDir = folder / "BENCH";
    return ProgramPaths{folder, gameDir, gameDir / "Turn2"};
}

const ProgramPaths& LargeProgram(std::size_t objectsPerKind) {
    static std::map<std::size_t, std::pair<TempDir, ProgramPaths>> written;
    auto found = written.find(objectsPerKind);
    if (found == written.end()) {
        found = written.try_emplace(objectsPerKind).first;
        found->second.second = WrittenProgram(found->second.first.path(), objectsPerKind);
    }
    return found->second.second;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

void BM_OpenLargeGame(benchmark::State& state) {
    const ProgramPaths& paths = LargeProgram(static_cast<std::size_t>(state.range(0)));
    std::size_t shown = 0;
    platform::MessageHandler previous = platform::SetMessageHandler([&](const platform::MessageRequest& m) {
        if (++shown == 1) std::fprintf(stderr, "message: %s\n", m.text.c_str());
        return platform::MbAnswer::Ok;
    });
    std::size_t objects = 0;
    for (auto _ : state) {
        CScopedRegistry reg;
        reg->m_strExeDir = paths.exeDir;
        reg->m_strGameName = "BENCH";
        reg->m_strGameDir = paths.gameDir;
        reg->m_strTurnDir = paths.turnDir;
        reg->m_nTurnNumber = 2;
        reg->m_strIDPlayer = "aaa";
        auto model = std::make_unique<CGameModel>();
        reg->m_pGameModel = model.get();
        if (!model->InitGameBase()) state.SkipWithError("the game base was not read");
        model->InitTurnBase();
        objects = model->m_MapArmy.GetCount() + model->m_MapFleet.GetCount() + model->m_MapUnit.GetCount() +
                  model->m_MapShip.GetCount() + model->m_MapCity.GetCount() +
                  model->m_MapBuilding.GetCount() + model->m_MapCargoRoute.GetCount() +
                  model->m_MapTradeRoute.GetCount();
        model.reset();
    }
    platform::SetMessageHandler(previous);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["messages"] = static_cast<double>(shown);
    state.counters["peak_MB"] = PeakResidentMegabytes();
}

}  // namespace

BENCHMARK(BM_OpenLargeGame)->Arg(5200)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
