// Redrawing the tactical map: a 1920 x 1080 view over a dense 512 x 512
// world, at each zoom size, with synthetic picture sheets whose cells are
// keyed diamonds as the real ones are. A full recompose draws every layer
// afresh (what a scroll, a zoom or a change of the map costs); a steady frame
// is a blink of the point mode with the kept layers warm (what the view costs
// while it stands). Both report the heap allocations per frame, which
// should be none.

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

struct Fixture {
    Fixture() {
        WriteProgram(LargeWorld(512, 512, 50000), folder.path());
        registry->m_strExeDir = folder.path();
        registry->m_strGameName = "BENCH";
        registry->m_strGameDir = folder.path() / "BENCH";
        registry->m_strTurnDir = registry->m_strGameDir / "Turn2";
        registry->m_nTurnNumber = 2;
        registry->m_strIDPlayer = "aaa";
        registry->m_pGameModel = &model;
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

    TempDir folder;
    CScopedRegistry registry;
    CGameModel model;
    std::unique_ptr<CBitBuffer> sys4, sys5, sys6, sys8, sys9;
    CViewTactic view;
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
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
    Fixture& f = TheFixture();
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

// The point mode of a group near the middle, blinking: each frame turns the
// blink over, with the kept layers warm.
void BM_TacticSteadyBlinkFrame(benchmark::State& state) {
    Fixture& f = TheFixture();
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
void BM_CopyFrame(benchmark::State& state) {
    QImage from(1920, 1080, QImage::Format_RGB32), to(1920, 1080, QImage::Format_RGB32);
    from.fill(Qt::darkGreen);
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::DoNotOptimize(to.constBits());
    }
}

}  // namespace

BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TacticFullRecompose)
    ->ArgName("zoom")
    ->Arg(CViewTacticState::kLarge)
    ->Arg(CViewTacticState::kNormal)
    ->Arg(CViewTacticState::kSmall)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TacticSteadyBlinkFrame)
    ->ArgName("zoom")
    ->Arg(CViewTacticState::kLarge)
    ->Arg(CViewTacticState::kNormal)
    ->Arg(CViewTacticState::kSmall)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] { return 0; });
}
