// Redrawing the tactical map: a 1920 x 1080 view over a 512 x 512 world, at
// each zoom size, with synthetic picture sheets whose cells are keyed
// diamonds as the real ones are; the dense world holds 50 000 objects of each
// kind, the realistic one 5 200. A full recompose draws every layer afresh
// (what a zoom or a change of the map costs); a scroll moves the view by one
// cell each way in turn; a steady frame is a blink of the point mode with the
// kept layers warm (what the view costs while it stands). Each reports the
// heap allocations per frame, which should be none. The plain copy of a frame
// is the floor to read them against.

#include "DiamondSheet.h"
#include "OffscreenBench.h"

#include <QApplication>
#include <QImage>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/map/CListMapObject.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/views/CViewTactic.h"

namespace {

void ReportAllocations(benchmark::State& state, long allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

enum WorldKind { kDense = 0, kRealistic = 1 };

struct Fixture {
    explicit Fixture(std::size_t objectsPerKind) {
        const CScopedInstall install(registry);
        WriteProgram(LargeWorld(512, 512, objectsPerKind), folder.path());
        registry.m_strExeDir = folder.path();
        registry.m_strGameName = "BENCH";
        registry.m_strGameDir = folder.path() / "BENCH";
        registry.m_strTurnDir = registry.m_strGameDir / "Turn2";
        registry.m_nTurnNumber = 2;
        registry.m_strIDPlayer = "aaa";
        registry.m_pGameModel = &model;
        platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MbAnswer::Ok; });
        if (!model.InitGameBase()) std::fprintf(stderr, "the game base was not read\n");
        model.InitTurnBase();
        sys4 = DiamondSheet(480, 288, 48, 36, 90);
        sys5 = DiamondSheet(432, 72, 72, 36, 90);
        sys6 = DiamondSheet(192, 24, 48, 24, 90);
        sys8 = DiamondSheet(480, 144, 48, 24, 90);
        sys9 = DiamondSheet(480, 432, 48, 36, 90);
        view.resize(1920, 1080);
        view.InitViewTactic();
        view.SetSheets({sys4.get(), sys5.get(), sys6.get(), sys8.get(), sys9.get()});
    }

    // The world's registry in place while it lives.
    struct CScopedInstall {
        explicit CScopedInstall(CRegistry& registry) : previous(InstallRegistry(&registry)) {}
        ~CScopedInstall() { InstallRegistry(previous); }
        CRegistry* previous;
    };

    TempDir folder;
    CRegistry registry;
    CGameModel model;
    std::unique_ptr<CBitBuffer> sys4, sys5, sys6, sys8, sys9;
    CViewTactic view;
};

Fixture& TheFixture(std::int64_t world) {
    static Fixture dense(50000);
    static Fixture realistic(5200);
    return world == kRealistic ? realistic : dense;
}

void SetZoom(CViewTactic& view, std::int64_t level) {
    switch (level) {
        case CViewTacticState::kLarge:
            view.SetLargeSize();
            break;
        case CViewTacticState::kSmall:
            view.SetSmallSize();
            break;
        default:
            view.SetNormalSize();
            break;
    }
    view.Geometry().SetCurrentCell(256, 256);
    view.CenterOnCell();
}

void CountCells(benchmark::State& state, const CViewTactic& view) {
    int cols = 0, rows = 0;
    view.GetVisibleCells(&cols, &rows);
    state.counters["cells"] = static_cast<double>(cols * rows);
}

// Every layer drawn afresh in each frame.
void BM_TacticFullRecompose(benchmark::State& state) {
    Fixture& f = TheFixture(state.range(1));
    const Fixture::CScopedInstall install(f.registry);
    SetZoom(f.view, state.range(0));
    f.view.ComposeFrame();  // lays out the texts once
    const long before = g_allocations.load();
    for (auto _ : state) {
        f.view.InvalidateTactic();
        f.view.ComposeFrame();
        benchmark::DoNotOptimize(f.view.BackBuffer().constBits());
    }
    ReportAllocations(state, g_allocations.load() - before);
    CountCells(state, f.view);
}

// A scroll by one cell in each frame: east, south, west, north in turn.
void BM_TacticScroll(benchmark::State& state) {
    Fixture& f = TheFixture(state.range(1));
    const Fixture::CScopedInstall install(f.registry);
    SetZoom(f.view, state.range(0));
    CViewGeometry& g = f.view.Geometry();
    static constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // A round first, so that every text met on the way is laid out.
    for (const auto& step : kSteps) {
        g.SetTopLeft(g.Left() + step[0], g.Top() + step[1]);
        f.view.ComposeFrame();
    }
    int turn = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        const int* step = kSteps[turn++ % 4];
        g.SetTopLeft(g.Left() + step[0], g.Top() + step[1]);
        f.view.ComposeFrame();
        benchmark::DoNotOptimize(f.view.BackBuffer().constBits());
    }
    ReportAllocations(state, g_allocations.load() - before);
    CountCells(state, f.view);
}

// The point mode of a group near the middle, blinking: each frame turns the
// blink over, with the kept layers warm.
void BM_TacticSteadyFrame(benchmark::State& state) {
    Fixture& f = TheFixture(state.range(1));
    const Fixture::CScopedInstall install(f.registry);
    SetZoom(f.view, state.range(0));
    CViewTacticState& s = f.view.State();
    for (int d = 0; d < 64 && !s.m_pSelected; ++d)
        if (const CListMapObject* list = f.model.m_GameMap.GetListMoveObject(256 + d, 256))
            s.m_pSelected = list->GetFirstObject();
    if (!s.m_pSelected) state.SkipWithError("no group near the middle");
    s.m_bPointMode = 1;
    f.view.ComposeFrame();
    const long before = g_allocations.load();
    for (auto _ : state) {
        s.m_bBlinkOn = !s.m_bBlinkOn;
        f.view.ComposeFrame();
        benchmark::DoNotOptimize(f.view.BackBuffer().constBits());
    }
    ReportAllocations(state, g_allocations.load() - before);
    s.m_bPointMode = s.m_bBlinkOn = 0;
    s.m_pSelected = nullptr;
    CountCells(state, f.view);
}

// The floor of a frame: copying 1920 x 1080 pixels once, on the same machine
// at the same time, to read the frame times against.
void BM_FrameCopy(benchmark::State& state) {
    QImage from(1920, 1080, QImage::Format_RGB32), to(1920, 1080, QImage::Format_RGB32);
    from.fill(Qt::darkGreen);
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::DoNotOptimize(to.constBits());
    }
}

void ZoomsAndWorlds(benchmark::internal::Benchmark* b) {
    b->ArgNames({"zoom", "realistic"});
    for (const int world : {kDense, kRealistic})
        for (const int zoom : {CViewTacticState::kLarge, CViewTacticState::kNormal, CViewTacticState::kSmall})
            b->Args({zoom, world});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TacticFullRecompose)->Apply(ZoomsAndWorlds);
BENCHMARK(BM_TacticScroll)->Apply(ZoomsAndWorlds);
BENCHMARK(BM_TacticSteadyFrame)->Apply(ZoomsAndWorlds);

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] { return 0; });
}
