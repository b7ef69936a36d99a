// Redrawing the tactical map: one full frame of a 1920 x 1080 view composed
// in the back buffer, at each zoom size, over a dense 512 x 512 world, with
// synthetic picture sheets whose cells are keyed diamonds as the real ones are.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/views/CViewTactic.h"

namespace {

// A sheet of cells, each a coloured diamond on the magenta key.
std::unique_ptr<CBitBuffer> Sheet(int width, int height, int cellW, int cellH) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int y = 0; y < height; y += cellH)
        for (int x = 0; x < width; x += cellW) {
            painter.setBrush(QColor((x * 7) % 200 + 30, (y * 5) % 200 + 30, 90));
            const QPolygon diamond({QPoint(x + cellW / 2, y + 1), QPoint(x + cellW - 1, y + cellH / 2),
                                    QPoint(x + cellW / 2, y + cellH - 1), QPoint(x + 1, y + cellH / 2)});
            painter.drawPolygon(diamond);
        }
    painter.end();
    image.setPixel(0, 0, qRgb(255, 0, 255));
    auto sheet = std::make_unique<CBitBuffer>(width, height);
    sheet->CopyBitmap(image);
    return sheet;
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
        sys4 = Sheet(480, 288, 48, 36);
        sys5 = Sheet(432, 72, 72, 36);
        sys6 = Sheet(192, 24, 48, 24);
        sys8 = Sheet(480, 144, 48, 24);
        sys9 = Sheet(480, 432, 48, 36);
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

void BM_TacticFrame(benchmark::State& state) {
    Fixture& f = TheFixture();
    switch (state.range(0)) {
        case CViewTacticState::kLarge:
            f.view.SetLargeSize();
            break;
        case CViewTacticState::kSmall:
            f.view.SetSmallSize();
            break;
        default:
            f.view.SetNormalSize();
            break;
    }
    f.view.Geometry().SetCurrentCell(256, 256);
    f.view.CenterOnCell();
    f.view.ComposeFrame();  // lays out the texts once
    for (auto _ : state) {
        f.view.ComposeFrame();
        benchmark::DoNotOptimize(f.view.BackBuffer().constBits());
    }
    int cols = 0, rows = 0;
    f.view.GetVisibleCells(&cols, &rows);
    state.counters["cells"] = static_cast<double>(cols * rows);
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
BENCHMARK(BM_TacticFrame)
    ->ArgName("zoom")
    ->Arg(CViewTacticState::kLarge)
    ->Arg(CViewTacticState::kNormal)
    ->Arg(CViewTacticState::kSmall)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
