// The tactical map's answers to the player, over the dense 512 x 512 world of
// 50 000 objects per kind in a 1920 x 1080 view at the normal size: a key of
// the point mode with the frame it redraws, the hover tip of a cell of 50
// groups the tip has not described yet, and the popup of an army of 100 units
// with its units submenu.

#include "DiamondSheet.h"
#include "OffscreenBench.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <cstdio>
#include <memory>

#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/PopupRun.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/views/CViewTactic.h"

namespace {

struct Fixture {
    Fixture() {
        WriteProgram(LargeWorld(512, 512, 50000), folder.path());
        // The frame reads its own settings first; the bench's folders follow.
        platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MbAnswer::Ok; });
        frame = std::make_unique<CMainFrame>(folder.path());
        registry->m_strExeDir = folder.path();
        registry->m_strGameName = "BENCH";
        registry->m_strGameDir = folder.path() / "BENCH";
        registry->m_strTurnDir = registry->m_strGameDir / "Turn2";
        registry->m_nTurnNumber = 2;
        registry->m_strIDPlayer = "aaa";
        registry->m_pGameModel = &model;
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
        view.SetNormalSize();
        view.Geometry().SetCurrentCell(256, 256);
        view.CenterOnCell();
    }

    TempDir folder;
    CScopedRegistry registry;
    std::unique_ptr<CMainFrame> frame;  // no game of its own: the popups read the registry's model
    CGameModel model;
    std::unique_ptr<CBitBuffer> sys4, sys5, sys6, sys8, sys9;
    CViewTactic view;
};

// Made inside the application and gone before it.
std::unique_ptr<Fixture> g_fixture;
Fixture& TheFixture() {
    return *g_fixture;
}

void Key(CViewTactic& view, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
}

// A step of the current cell in the point mode: the cell goes to the frame's
// (absent) command and the frame is drawn again.
void BM_PointModeKey(benchmark::State& state) {
    Fixture& f = TheFixture();
    CViewTacticState& s = f.view.State();
    // A group near the middle, so that its blinking and the cursor are in view.
    for (int d = 0; d < 64 && !s.m_pSelected; ++d)
        if (const CListMapObject* list = f.model.m_GameMap.GetListMoveObject(256 + d, 256))
            s.m_pSelected = list->GetFirstObject();
    if (!s.m_pSelected) state.SkipWithError("no group near the middle");
    s.m_bPointMode = 1;
    f.view.ComposeFrame();
    const int before = f.view.Geometry().CellX();
    Key(f.view, Qt::Key_Right);
    if (f.view.Geometry().CellX() == before) state.SkipWithError("the key did not reach the view");
    if (f.view.BackBuffer().isNull()) state.SkipWithError("no back buffer");
    bool right = false;
    for (auto _ : state) {
        Key(f.view, right ? Qt::Key_Right : Qt::Key_Left);
        right = !right;
        f.view.ComposeFrame();
        benchmark::DoNotOptimize(f.view.BackBuffer().constBits());
    }
    s.m_bPointMode = 0;
    s.m_pSelected = nullptr;
}

// Two cells of 50 armies each, hovered in turn, so that every move describes a
// new cell.
void BM_TipOfANewCell(benchmark::State& state) {
    Fixture& f = TheFixture();
    f.view.SetShowTip(true);
    const POINT cells[2] = {{250, 250}, {252, 250}};
    int added = 0;
    for (CGameArmy* army : f.model.m_MapArmy) {
        const POINT& cell = cells[added / 50];
        f.model.AddMoveObject(cell.x, cell.y, army);
        if (++added == 100) break;
    }
    QPoint points[2];
    for (int i = 0; i < 2; ++i) {
        POINT inView;
        f.view.CellToView(cells[i].x, cells[i].y, &inView);
        const CViewGeometry& g = f.view.Geometry();
        points[i] = QPoint(inView.x * g.TileWidth() + g.TileWidth() / 2, inView.y * (g.TileHeight() / 2) + g.TileHeight() / 2);
    }
    int which = 0;
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, points[which], f.view.mapToGlobal(points[which]), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.view, &move);
        which = 1 - which;
    }
    f.view.HideTip();
}

// The popup of an army of 100 units, built and dismissed.
void BM_ArmyPopupOf100Units(benchmark::State& state) {
    Fixture& f = TheFixture();
    CGameArmy* army = *f.model.m_MapArmy.begin();
    int moved = 0;
    for (CGameUnit* unit : f.model.m_MapUnit) {
        unit->m_strCarrierId = army->m_strId;
        if (++moved == 100) break;
    }
    CScopedPopupHook dismiss([](QMenu&, const QPoint&) -> QAction* { return nullptr; });
    for (auto _ : state) {
        f.frame->ShowArmyMenu(army, 0, 0);
        benchmark::DoNotOptimize(f.frame->m_pObjectMenu.get());
    }
}

}  // namespace

BENCHMARK(BM_PointModeKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TipOfANewCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmyPopupOf100Units)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] {
        g_fixture = std::make_unique<Fixture>();
        return std::shared_ptr<void>(nullptr, [](void*) { g_fixture.reset(); });
    });
}
