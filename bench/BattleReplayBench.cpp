// The battle replay of a battle of two armies of 500 fighters each, written
// by the simulator: loading the file, and one step (the event, both panels
// and the field composed offscreen). Targets: load under 50 ms, a step under 5 ms.

#include <filesystem>
#include <memory>

#include "BattleArmyBuilder.h"
#include "OffscreenBench.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/battle/CBattleRandom.h"
#include "platform/MessageBox.h"
#include "ui/battle/CDlgGroundBattle.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// Runs one battle up front and measures its replay in two ways. The fixture builds a program
// folder and two armies, lets the model fight the battle and keeps the path of the battle file.
// Both benchmarks open that path through the global g_fixture, one with a bare CBattleReplay and
// one with the whole dialog, so main has to fill the global before any benchmark runs.
struct Fixture {
    Fixture() {
        platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MbAnswer::Ok; });
        World world;
        world.player = "AAA";
        const ProgramPaths paths = WriteProgram(world, folder.path());
        UseProgram(*registry, world, paths);
        registry->m_pGameModel = &model;
        pictures.ReadBitmaps();
        registry->m_pScreenBitmap = &pictures;
        AddBattleArmy(model, "AAA", 4);
        AddBattleArmy(model, "BBB", 5);
        CBattleRandom random;
        model.SetRandom(&random);
        model.ClearBattle();
        model.SetArmyA(model.GetArmy("AAAa0001"));
        model.SetArmyB(model.GetArmy("BBBa0001"));
        model.SetBattleConditions('c', 2, 1, 'b', 4, 2);
        model.RunBattle();
        // The generator is a local of this constructor while the model lives on as a member, so
        // the pointer is taken back before it would dangle.
        model.SetRandom(nullptr);
        path = model.GetBattleFilePath();
    }
    // Members are destroyed in reverse order: the model and the pictures go before the registry
    // that points to them, and the folder goes last.
    TempDir folder;
    CScopedRegistry registry;
    CGameModel model;
    CScreenBitmap pictures;
    std::filesystem::path path;
};

std::unique_ptr<Fixture> g_fixture;

void BM_ReplayLoad(benchmark::State& state) {
    CBattleReplay replay;
    for (auto _ : state) {
        replay.OpenBattleFile(g_fixture->path);
        benchmark::DoNotOptimize(replay.ReInitDialog());
    }
    state.counters["fighters"] = static_cast<double>(replay.Fighters().size());
    state.counters["events"] = static_cast<double>(replay.EventCount());
}
BENCHMARK(BM_ReplayLoad)->Unit(benchmark::kMillisecond);

void BM_ReplayStep(benchmark::State& state) {
    CDlgGroundBattle dialog;
    dialog.OpenBattleFile(g_fixture->path);
    dialog.OnInitDialog();
    const std::size_t events = dialog.Replay().EventCount();
    for (auto _ : state) {
        // Start over at the end, outside the measurement.
        if (dialog.Replay().NextEventIndex() >= events) {
            state.PauseTiming();
            dialog.ReInitDialog();
            state.ResumeTiming();
        }
        dialog.OnStep();
        benchmark::DoNotOptimize(dialog.FieldImage().constBits());
    }
}
BENCHMARK(BM_ReplayStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] {
        g_fixture = std::make_unique<Fixture>();
        // A shared_ptr made with a deleter calls it even for a null pointer.
        // RunOffscreenBenchmarks holds this one in a local declared after its QApplication, so the
        // fixture is freed after the last benchmark but before the application.
        return std::shared_ptr<void>(nullptr, [](void*) { g_fixture.reset(); });
    });
}
