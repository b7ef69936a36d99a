// Reading and replaying an order file of 10 000 orders: with stub commands in
// place of the command classes (the cost of the file, the decoding and the
// passes of the replay themselves), and as 10 000 real army and fleet moves on
// a large world, rolled back to the start of the turn before each replay.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "OrderFileBuilder.h"
#include "ScriptedMessages.h"
#include "StubCommands.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/COrderSystem.h"

namespace {

constexpr int kOrders = 10000;

void BM_ReadAndReplayOrderFile(benchmark::State& state) {
    CScopedRegistry reg;
    TempDir dir;
    COrderSystem system;
    reg->m_pOrderSystem = &system;
    StubFactory stubs;
    ScriptedMessages messages;

    // Moves, timed orders, first and last orders in the mix of a large turn.
    const std::uint32_t codes[] = {2, 12, 23, 24, 21, 53, 55, 81, 26, 42};
    OrderFileBuilder file;
    for (int i = 0; i < kOrders; ++i) {
        std::uint32_t code = codes[i % std::size(codes)];
        std::string path = (code == 2 || code == 12) ? "NNEESW" : "x";
        file.Line(std::to_string(code) + "#FOOu" + std::to_string(i) + "#" + std::to_string(i % 21) + "#0#" +
                  path);
    }
    file.Write(dir / "order.txt");

    for (auto _ : state) {
        stubs.m_Log.clear();
        messages.Clear();
        system.ReadOrder(dir / "order.txt");
        benchmark::DoNotOptimize(system.m_OrderList.size());
    }
}
BENCHMARK(BM_ReadAndReplayOrderFile)->Unit(benchmark::kMillisecond);

// A 256 x 256 world of 5000 objects of each kind whose first 2500 armies and
// 2500 fleets are the player's; every cell can be crossed on land and at sea.
World MoveBenchWorld(std::size_t groups) {
    World w = LargeWorld(256, 256, 2 * groups);
    for (rec::SurfaceType& surface : w.surfaces) {
        surface.groundMoveCost = 2;
        surface.navyMoveCost = 2;
    }
    for (std::size_t i = 0; i < groups; ++i) {
        w.armies[i].id = w.player + "g" + std::to_string(i + 1);
        w.units[i].carrier = w.armies[i].id;
        w.fleets[i].id = w.player + "f" + std::to_string(i + 1);
        w.ships[i].fleet = w.fleets[i].id;
    }
    return w;
}

void BM_ReadAndReplayMoveOrders(benchmark::State& state) {
    constexpr std::size_t kGroups = 2500;
    CScopedRegistry reg;
    TempDir dir;
    COrderSystem system;
    reg->m_pOrderSystem = &system;
    ScriptedMessages messages;

    const World world = MoveBenchWorld(kGroups);
    const ProgramPaths paths = WriteProgram(world, dir.path());
    UseProgram(*reg, world, paths);
    auto model = std::make_unique<CGameModel>();
    reg->m_pGameModel = model.get();
    if (!model->InitGameBase() || !model->InitTurnBase()) {
        state.SkipWithError("the world was not read");
        return;
    }

    // Two moves a group: three steps from the start of the turn, three more from time 10.
    OrderFileBuilder file;
    file.Turn(world.turn);
    for (std::size_t i = 0; i < kGroups; ++i) {
        file.Line("2#" + world.armies[i].id + "#ETR#0#0");
        file.Line("2#" + world.armies[i].id + "#QWK#10#0");
        file.Line("12#" + world.fleets[i].id + "#WWS#0#0");
        file.Line("12#" + world.fleets[i].id + "#NEE#10#0");
    }
    file.Write(dir / "order.txt");

    for (auto _ : state) {
        state.PauseTiming();
        model->ReinitTurnBase();
        messages.Clear();
        state.ResumeTiming();
        system.ReadOrder(dir / "order.txt");
        benchmark::DoNotOptimize(system.m_OrderList.size());
    }
    // Every move is made: only "Order loaded." was said.
    if (system.m_OrderList.size() != static_cast<std::size_t>(kOrders) || messages.Texts().size() != 1)
        state.SkipWithError("the moves were not all replayed");
}
BENCHMARK(BM_ReadAndReplayMoveOrders)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
