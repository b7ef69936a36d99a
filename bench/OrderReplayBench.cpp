// Reading and replaying an order file of 10 000 orders, with stub commands in
// place of the command classes: the cost of the file, the decoding and the
// passes of the replay themselves.

#include <benchmark/benchmark.h>

#include "OrderFileBuilder.h"
#include "ScriptedMessages.h"
#include "StubCommands.h"
#include "TempDir.h"
#include "model/CRegistry.h"
#include "orders/COrderSystem.h"

namespace {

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
    for (int i = 0; i < 10000; ++i) {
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

}  // namespace

BENCHMARK_MAIN();
