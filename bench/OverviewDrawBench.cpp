// Redrawing the overview map of a 512 x 512 world, every cell known, land and
// sea mixed: the back buffer alone (what every paint recomposes) and the
// whole paint into a kept image, through QWidget::render and without it, for
// a view that shows the whole world (2048 x 1024 pixels) and for the square
// of a 1920 x 1080 main frame (480 x 480); a plain copy of a frame of that
// size is the reference. Reports the heap allocations per frame.

#include "OffscreenBench.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CGameMap.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/views/CViewGlobal.h"

namespace {

constexpr int kWorld = 512;

// A colour sheet with the key in its top-left corner and solid land and sea cells.
QImage Sheet() {
    QImage sheet(48, 128, QImage::Format_RGB32);
    sheet.fill(0xFFFF00FF);
    for (int y = 120; y < 124; ++y)
        for (int x = 4; x < 12; ++x) sheet.setPixel(x, y, x < 8 ? 0xFF20A020 : 0xFF2040C0);
    return sheet;
}

// A tactical map of 40 x 90 visible cells, like one of a 1920 x 1080 frame.
class Tactic : public CViewWnd {
public:
    void GetVisibleCells(int* cols, int* rows) const override {
        *cols = 40;
        *rows = 90;
    }
    void DrawOverlay(int, int) override {}

protected:
    void Compose(CImageCanvas&) override {}
};

struct World {
    World() {
        registry->m_pGameModel = &model;
        model.m_GameMap.SetMapSize(kWorld, kWorld);
        for (int x = 0; x < kWorld; ++x)
            for (int y = 0; y < kWorld; ++y) {
                CGameMapPoint& point = model.m_GameMap.GetCell(x, y)->Know();
                // Continents of land in a sea, a seam of unknown cells.
                point.m_nTerrainType = ((x / 37 + y / 53) % 3 == 0) ? 3 : 2;
                if (x % 97 == 5) point.m_nTerrainType = 0;
            }
        sheet.CopyBitmap(Sheet());
    }
    CScopedRegistry registry;
    CGameModel model;
    CBitBuffer sheet{48, 128};
    Tactic tactic;
};

// Made in main, after the application and before the benchmarks; gone before the application.
World* g_pWorld = nullptr;
World& TheWorld() {
    return *g_pWorld;
}

std::unique_ptr<CViewGlobal> MakeView(int width, int height) {
    auto view = std::make_unique<CViewGlobal>();
    view->resize(width, height);
    view->CreateBackBuffer(width + CViewWnd::kMarginWidth, height + CViewWnd::kMarginHeight, 4, 4);
    view->InitViewGlobal();
    view->SetViewTactic(&TheWorld().tactic);
    view->SetColourSheet(&TheWorld().sheet);
    return view;
}

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The back buffer composed for one frame: centring, every visible cell, the frame.
void BM_OverviewRedraw(benchmark::State& state) {
    auto view = MakeView(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    view->Redraw();  // the first frame sizes the buffers
    const long before = g_allocations.load();
    for (auto _ : state) {
        view->Redraw();
        benchmark::ClobberMemory();
    }
    Report(state, g_allocations.load() - before);
}

// The whole paint: the back buffer, presenting it and the frame, into a kept image.
void BM_OverviewPaint(benchmark::State& state) {
    auto view = MakeView(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage target(view->size(), QImage::Format_RGB32);
    view->render(&target);
    const long before = g_allocations.load();
    for (auto _ : state) {
        view->render(&target);
        benchmark::ClobberMemory();
    }
    Report(state, g_allocations.load() - before);
}

// The same paint without QWidget::render's own work around it (the regions
// it makes, the paint event it sends): what paintEvent does, into a kept
// image for a kept region.
void BM_OverviewPaintWindow(benchmark::State& state) {
    auto view = MakeView(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage target(view->size(), QImage::Format_RGB32);
    const QRegion region(view->rect());
    view->render(&target);  // sizes the buffers, as a first paint does
    const long before = g_allocations.load();
    for (auto _ : state) {
        view->PaintInto(target, QPoint(0, 0), region);
        benchmark::ClobberMemory();
    }
    Report(state, g_allocations.load() - before);
}

// The reference: one plain copy of the window's pixels.
void BM_OverviewFrameCopy(benchmark::State& state) {
    QImage from(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), QImage::Format_RGB32);
    QImage to(from.size(), QImage::Format_RGB32);
    from.fill(Qt::darkGreen);
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::DoNotOptimize(to.constBits());
    }
}

BENCHMARK(BM_OverviewFrameCopy)->Args({2048, 1024})->Args({480, 480})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewRedraw)->Args({2048, 1024})->Args({480, 480})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewPaint)->Args({2048, 1024})->Args({480, 480})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewPaintWindow)->Args({2048, 1024})->Args({480, 480})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] {
        auto world = std::make_unique<World>();
        g_pWorld = world.get();
        return world;
    });
}
