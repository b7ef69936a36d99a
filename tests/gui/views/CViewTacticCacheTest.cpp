// The tactical map's kept layers: a frame drawn while they are kept shows
// exactly what a view composing everything afresh shows, through blinks,
// cursor moves, zones and scrolls; a change of the map is drawn once the view
// is invalidated.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DiamondSheet.h"
#include "FakeHost.h"
#include "FrameWorld.h"
#include "ScriptedMessages.h"
#include "TacticViews.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/objects/CGameUnit.h"
#include "ui/frame/CMainFrame.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/views/CImageCanvas.h"
#include "ui/views/CViewTactic.h"
#include "ui/views/CViewTacticLayers.h"

namespace {

// Holds two views on one model: view keeps its layers between frames, fresh serves as the
// reference that is composed from nothing in the same state.
class TacticCache : public ::testing::Test {
protected:
    static constexpr int kSize = 16;

    // The world is written to disk and the registry pointed at it before the model loads, and the
    // model is loaded before the views start. The current cell is set before CenterOnCell, which
    // centres on it.
    TacticCache() {
        World w;
        w.player = "abc";
        w.surfaces = {{.code = "g1", .name = "Grass"}, {.code = "s0", .name = "Sea"}};
        w.map = {.width = kSize, .height = kSize};
        // Sea runs in diagonal stripes where x + y is a multiple of 7, with grass between. The
        // test that changes a tile relies on this: (0, 7) is sea, while (8, 7) sums to 15 and is
        // grass.
        for (short y = 0; y < kSize; ++y)
            for (short x = 0; x < kSize; ++x)
                w.map.cells.push_back({.x = x, .y = y, .surface = (x + y) % 7 == 0 ? "s0" : "g1"});
        w.visible = w.map;
        w.turnGovernments = {{.id = "abc", .nation = "Romans", .relation = "1"}};
        w.cities = {{.id = "abc1", .name = "Rome", .x = 5, .y = 5, .population = 100}};
        w.armies = {{.id = "abcg1", .name = "Legion", .x = 7, .y = 6},
                    {.id = "abcg2", .name = "Cohort", .x = 8, .y = 8},
                    {.id = "abcg3", .name = "Guard", .x = 7, .y = 7}};
        const ProgramPaths paths = WriteProgram(w, dir.path());
        UseProgram(*registry, w, paths);
        registry->m_pGameModel = &model;
        registry->m_nMapWidth = kSize;
        registry->m_nMapHeight = kSize;
        EXPECT_TRUE(model.InitGameBase());
        model.InitTurnBase();
        EXPECT_TRUE(InitTacticViews({&view, &fresh}, sheets));
        view.Geometry().SetCurrentCell(7, 7);
        view.CenterOnCell();
        // Drops whatever the loading reported, so a test starts with an empty list.
        messages.Clear();
    }

    static QImage Shown(CViewTactic& v) { return ShownPicture(v); }
    // What a view that composes everything afresh shows in the same state.
    QImage Afresh() { return AfreshPicture(view, fresh); }

    // The order of the members matters: host takes a reference to the registry, and the views come
    // last so that they are destroyed before the model and the sheets they draw from.
    CScopedRegistry registry;
    FakeHost host{*registry};
    ScriptedMessages messages;
    TempDir dir;
    CGameModel model;
    TacticSheets sheets;
    CViewTactic view, fresh;
};

TEST_F(TacticCache, EveryFrameEqualsAFullRecompose) {
    // The steps write straight into the view's state and never invalidate it, so the view itself
    // has to notice what differs from the last frame.
    CViewTacticState& s = view.State();
    // Not part of the model; the state only points at it, so it must live until the step that sets
    // m_pMover back to null.
    CGameUnit mover;
    mover.m_strId = "abccq";
    CGameObject* legion = model.m_GameMap.GetListMoveObject(7, 6)->GetFirstObject();
    ASSERT_NE(legion, nullptr);
    // The steps build on each other: each starts from the state the one before left, so moving or
    // removing one alters what the later ones test.
    const struct {
        const char* name;
        std::function<void()> step;
        bool changes;  // the picture differs from the step before
    } steps[] = {
        {"point mode of the legion", [&] { s.m_bPointMode = 1, s.m_pSelected = legion; }, true},
        {"blink on hides it", [&] { s.m_bBlinkOn = 1; }, true},
        {"blink off shows it", [&] { s.m_bBlinkOn = 0; }, true},
        {"unit unloaded beside it",
         [&] { s.m_pMover = &mover, s.m_nMoverX = 8, s.m_nMoverY = 6, s.m_bBlinkOn = 1; }, true},
        {"blink off again", [&] { s.m_bBlinkOn = 0; }, true},
        {"point mode ends, the cursor shows",
         [&] { s.m_bPointMode = 0, s.m_pSelected = nullptr, s.m_pMover = nullptr; }, true},
        {"cursor moves", [&] { view.Geometry().SetCurrentCell(9, 9); }, true},
        {"cursor on the map's edge", [&] { view.Geometry().SetCurrentCell(0, 0); }, true},
        {"enemy view zone",
         [&] {
             // Brings the cursor back from the corner, so that it and the zone around (6, 6) lie
             // close together.
             view.Geometry().SetCurrentCell(7, 7);
             s.m_bEnemyView = 1;
             s.m_zone.InitViewZone(6, 6, 2);
         },
         true},
        {"enemy view ends", [&] { s.m_bEnemyView = 0; }, true},
        {"city site mode with its zones", [&] { s.m_bCiteZoneMode = 1, s.m_bPathEdit = 1; }, true},
        {"its blink (the same cell over the middle of the zone)", [&] { s.m_bBlinkOn = 1; }, false},
        {"its cursor moves", [&] { view.Geometry().SetCurrentCell(8, 7); }, true},
        {"city site mode ends", [&] { s.m_bCiteZoneMode = s.m_bPathEdit = s.m_bBlinkOn = 0; }, true},
        {"scroll by a cell",
         [&] { view.Geometry().SetTopLeft(view.Geometry().Left() + 1, view.Geometry().Top()); }, true},
        {"grid", [&] { view.SetShowGrid(true), fresh.SetShowGrid(true); }, true},
    };
    // The first frame fills the kept layers; the frames after it can reuse them.
    QImage before = Shown(view);
    ASSERT_EQ(before, Afresh());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.step();
        const QImage shown = Shown(view);
        EXPECT_TRUE(shown == Afresh());
        // Guards against a step that has no visible effect, for which the comparison with the
        // fresh view would prove nothing. A false flag only lifts this demand; it does not require
        // equal pictures.
        if (step.changes) {
            EXPECT_FALSE(shown == before);
        }
        before = shown;
    }
}

TEST_F(TacticCache, ZoomsRecomposeAndBlinkAlike) {
    CViewTacticState& s = view.State();
    // In the point mode the blink hides and shows the selected object, here the first one at (8,
    // 8).
    s.m_bPointMode = 1;
    s.m_pSelected = model.m_GameMap.GetListMoveObject(8, 8)->GetFirstObject();
    for (void (CViewTactic::*zoom)() :
         {&CViewTactic::SetLargeSize, &CViewTactic::SetSmallSize, &CViewTactic::SetNormalSize}) {
        (view.*zoom)();
        (fresh.*zoom)();
        // Starts with the blink on, so the first frame after a zoom is composed with the object
        // hidden; the next two cover the switch in both directions.
        for (int blink : {1, 0, 1}) {
            s.m_bBlinkOn = blink;
            EXPECT_TRUE(Shown(view) == Afresh()) << blink;
        }
    }
}

TEST_F(TacticCache, FullRecomposeEqualsTheLayersDrawnInOnePass) {
    view.SetShowGrid(true);
    view.State().m_bPointMode = 1;
    view.State().m_pSelected = model.m_GameMap.GetListMoveObject(8, 8)->GetFirstObject();
    for (void (CViewTactic::*zoom)() :
         {&CViewTactic::SetLargeSize, &CViewTactic::SetNormalSize, &CViewTactic::SetSmallSize}) {
        (view.*zoom)();
        // A zoom changes how many cells fit into the view, so it is centred again before the frame
        // is taken.
        view.Geometry().SetCurrentCell(7, 7);
        view.CenterOnCell();
        const QImage shown = Shown(view);
        // Same size and format as the view's own buffer, and filled with black first, so that
        // pixels no layer touches are defined as well.
        QImage direct(view.BackBuffer().size(), view.BackBuffer().format());
        direct.fill(Qt::black);
        CImageCanvas canvas;
        canvas.SetFont(view.MapFont());
        canvas.Begin(direct);
        // Runs all layers in one pass over the same geometry, state and sheets, without the view's
        // kept copies in between.
        CViewTacticLayers layers;
        layers.Begin(canvas, view.Geometry(), view.State(), view.GetSheets(), model);
        layers.Compose();
        canvas.End();
        // The back buffer may reach beyond what is presented, so only the presented part is
        // compared.
        EXPECT_TRUE(shown == direct.copy(view.PresentedRect())) << view.GetZoomLevel();
    }
}

TEST_F(TacticCache, ChangeOfTheMapIsKeptUntilTheViewIsInvalidated) {
    const QImage before = Shown(view);
    // The tile of a grass cell in the middle becomes sea.
    CGameMapPoint* point = model.GetMapPoint(8, 7);
    ASSERT_NE(point, nullptr);
    // Borrowed from (0, 7), a sea cell by the 7-stripe rule. Writing the pointer into the point
    // changes the model behind the view's back.
    CGameSurfaceType* sea = model.GetMapPoint(0, 7)->m_pSurfaceType;
    ASSERT_NE(point->m_pSurfaceType, sea);
    point->m_pSurfaceType = sea;
    EXPECT_TRUE(Shown(view) == before);  // the kept layers stand until told

    // The generation must rise with each invalidation, as this is how others can tell that the
    // content is new.
    const std::uint64_t generation = view.ContentGeneration();
    view.InvalidateTactic();
    EXPECT_GT(view.ContentGeneration(), generation);
    const QImage after = Shown(view);
    EXPECT_FALSE(after == before);
    // The first check shows that the picture moved on, this one that it moved to the right state
    // and not merely to a different one.
    EXPECT_TRUE(after == Afresh());
}

// Needs a whole main frame with a turn to reload, which the two bare views of TacticCache do not
// have.
class TacticCacheFrame : public FrameWorld {};

TEST_F(TacticCacheFrame, ReloadOfTheTurnInvalidatesTheMap) {
    WriteWorld();
    const std::unique_ptr<CMainFrame> frame = OpenFrame();
    CViewTactic* tactic = frame->GetViewTactic();
    ASSERT_NE(tactic, nullptr);
    // Read after opening, as opening may already have raised the generation; only the rise caused
    // by the reload counts.
    const std::uint64_t opened = tactic->ContentGeneration();
    ASSERT_TRUE(frame->ReloadTurn());
    EXPECT_GT(tactic->ContentGeneration(), opened);
}

}  // namespace
