// A ground battle of two armies of 500 fighters each, file written included.
// Target: under 50 ms a battle.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TempDir.h"
#include "model/battle/CBattleRandom.h"
#include "model/objects/CGameArmy.h"
#include "model/CGameModel.h"
#include "model/objects/CGameUnit.h"
#include "model/battle/CGroundBattle.h"
#include "model/CRegistry.h"

namespace {

// Four in five fight hand to hand, one in five shoots; the sides differ a little.
void AddArmy(CGameModel& model, const std::string& owner, int strength) {
    auto army = std::make_unique<CGameArmy>();
    army->m_strId = owner + "a0001";
    army->m_strName = owner + " army";
    army->m_nSpeed = 2;
    for (int i = 0; i < 500; ++i) {
        auto unit = std::make_unique<CGameUnit>();
        unit->m_strId = owner + "u" + std::to_string(1000 + i);
        unit->m_strCarrierId = army->m_strId;
        unit->m_nPeople = static_cast<std::uint16_t>(20 + i % 30);
        unit->m_nAttack = static_cast<std::int16_t>(strength + i % 4);
        unit->m_nDefence = static_cast<std::int16_t>(2 + i % 3);
        unit->m_nSpeed = static_cast<std::int16_t>(2 + i % 2);
        unit->m_nExperience = static_cast<std::int16_t>(i % 40);
        if (i % 5 == 0) {
            unit->m_nRange = 4;
            unit->m_nAmmo = 3;
        }
        const std::string id = unit->m_strId;
        model.m_MapUnit.Put(id, std::move(unit));
    }
    const std::string id = army->m_strId;
    model.m_MapArmy.Put(id, std::move(army));
}

void BM_GroundBattle500Against500(benchmark::State& state) {
    CScopedRegistry registry;
    TempDir dir;
    std::filesystem::create_directory(dir / "BattleSim");
    registry->m_strGameDir = dir.path();
    auto model = std::make_unique<CGameModel>();
    registry->m_pGameModel = model.get();
    AddArmy(*model, "AAA", 4);
    AddArmy(*model, "BBB", 5);
    CGroundBattle battle;
    std::size_t events = 0;
    std::int32_t result = -1;
    for (auto _ : state) {
        CBattleRandom random;  // the same battle every time
        battle.SetRandom(&random);
        battle.ClearBattle();
        battle.SetArmyA(model->GetArmy("AAAa0001"));
        battle.SetArmyB(model->GetArmy("BBBa0001"));
        battle.SetBattleConditions('c', 2, 1, 'b', 4, 2);
        result = battle.RunBattle();
        benchmark::DoNotOptimize(result);
        events = battle.GetBattleImage().m_Events.size();
        battle.SetRandom(nullptr);
    }
    state.counters["events"] = static_cast<double>(events);
    state.counters["cycles"] = battle.GetCycle();
    state.counters["result"] = result;
}
BENCHMARK(BM_GroundBattle500Against500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
