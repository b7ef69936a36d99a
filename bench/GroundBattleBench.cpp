// A ground battle of two armies of 500 fighters each, file written included.
// Target: under 50 ms a battle.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BattleArmyBuilder.h"
#include "TempDir.h"
#include "model/battle/CBattleRandom.h"
#include "model/objects/CGameArmy.h"
#include "model/CGameModel.h"
#include "model/objects/CGameUnit.h"
#include "model/battle/CGroundBattle.h"
#include "model/CRegistry.h"

namespace {

// Times whole battles between the same two armies. The model and its armies are built once outside
// the loop; each pass clears the one battle object, hands it a new generator, the armies and the
// conditions, and runs it.
void BM_GroundBattle500Against500(benchmark::State& state) {
    CScopedRegistry registry;
    TempDir dir;
    std::filesystem::create_directory(dir / "BattleSim");
    registry->m_strGameDir = dir.path();
    auto model = std::make_unique<CGameModel>();
    registry->m_pGameModel = model.get();
    AddBattleArmy(*model, "AAA", 4);
    AddBattleArmy(*model, "BBB", 5);
    CGroundBattle battle;
    std::size_t events = 0;
    std::int32_t result = -1;
    for (auto _ : state) {
        // A generator kept across passes would go on from where the last battle left it, and the
        // passes would no longer be comparable.
        CBattleRandom random;  // the same battle every time
        battle.SetRandom(&random);
        battle.ClearBattle();
        battle.SetArmyA(model->GetArmy("AAAa0001"));
        battle.SetArmyB(model->GetArmy("BBBa0001"));
        battle.SetBattleConditions('c', 2, 1, 'b', 4, 2);
        result = battle.RunBattle();
        benchmark::DoNotOptimize(result);
        events = battle.GetBattleImage().m_Events.size();
        // The battle outlives this pass but the generator does not, so it is detached here.
        battle.SetRandom(nullptr);
    }
    // The counters describe the last battle run.
    state.counters["events"] = static_cast<double>(events);
    state.counters["cycles"] = battle.GetCycle();
    state.counters["result"] = result;
}
BENCHMARK(BM_GroundBattle500Against500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
