// The tactical map after a scroll, drawn by moving what it kept and composing
// only where cells came into view or left it, shows exactly what a view
// composing everything afresh shows; and a picture composed band by band on
// several threads equals the one composed on one thread.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "DiamondSheet.h"
#include "FakeHost.h"
#include "ScriptedMessages.h"
#include "TacticViews.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/views/CViewTactic.h"

namespace {

// The height is even, so even and odd rows go on alternating across the top seam, where row 63
// meets row 0.
constexpr int kWidth = 48, kHeight = 64;

using Zoom = void (CViewTactic::*)();
const Zoom kZooms[] = {&CViewTactic::SetLargeSize, &CViewTactic::SetNormalSize, &CViewTactic::SetSmallSize};

// Holds two views of one model. The first is scrolled and changed step by step and may reuse its
// last picture, while the second supplies the reference picture for the same state.
class TacticScroll : public ::testing::Test {
protected:
    TacticScroll() {
        const World w = LargeWorld(kWidth, kHeight, 700);
        const ProgramPaths paths = WriteProgram(w, dir.path());
        UseProgram(*registry, w, paths);
        registry->m_pGameModel = &model;
        EXPECT_TRUE(model.InitGameBase());
        model.InitTurnBase();
        // Names long enough to reach several cells to the right.
        int n = 0;
        // The counter advances only for cells that hold an owned city, so the third, sixth, ninth
        // and so on get the long name and the others keep theirs. A long name runs over
        // neighbouring cells, so a strip that comes into view can need the text of a city outside
        // it.
        for (short y = 0; y < kHeight; ++y)
            for (short x = 0; x < kWidth; ++x)
                if (const CListMapObject* list = model.m_GameMap.GetListObject(x, y))
                    if (CGameCity* city = list->GetOwnedCity(); city && ++n % 3 == 0)
                        city->m_strName = "Very Long City Name " + std::to_string(n);
        // Buildings and minerals drawn with a picture of their own.
        picture = DiamondSheet(48, 24, 48, 24, 240);
        // The objects only borrow this picture. The fixture owns it, and it has to exist for as
        // long as the views draw them.
        for (CGameBuilding* building : model.m_MapBuilding) building->m_pBitBuf = picture.get();
        for (CGameResource* resource : model.m_MapResource) resource->m_pBitBuf = picture.get();
        EXPECT_TRUE(InitTacticViews({&view, &fresh}, sheets));
        messages.Clear();
    }

    static QImage Shown(CViewTactic& v) { return ShownPicture(v); }
    // What a view that composes everything afresh shows in the same state.
    QImage Afresh() { return AfreshPicture(view, fresh); }
    // The sum is handed on without wrapping: from (0, 0), a step of (-1, -1) passes -1 and -1 to
    // the geometry. Nothing is composed until the picture is next asked for.
    void ScrollBy(int dx, int dy) {
        CViewGeometry& g = view.Geometry();
        g.SetTopLeft(g.Left() + dx, g.Top() + dy);
    }

    CScopedRegistry registry;
    FakeHost host{*registry};
    ScriptedMessages messages;
    TempDir dir;
    CGameModel model;
    std::unique_ptr<CBitBuffer> picture;
    TacticSheets sheets;
    // Declared after the sheets, so the views are destroyed before the pictures they were given.
    CViewTactic view, fresh;
};

TEST_F(TacticScroll, EveryScrollEqualsAFullRecompose) {
    // A reference to the view's live state: the steps below write through it, and assigning a new
    // state to it resets the view itself.
    CViewTacticState& s = view.State();
    // A drag scrolls by whole cells: the pixels moved over the tile size, rows at half a tile.
    const auto drag = [&](int px, int py) {
        // Integer division drops the part of a cell left over, towards zero in both directions.
        // With a tile of 48 x 24, (101, 37) scrolls by 2 columns and 3 rows, and (-149, -61) by -3
        // and -5.
        const CViewGeometry& g = view.Geometry();
        ScrollBy(px / g.TileWidth(), py * 2 / g.TileHeight());
    };
    // The steps build on each other: each starts from the position, modes and picture left by the
    // one before, so their order matters. The blinking steps, for instance, need the selection
    // made when point mode was entered.
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"east on an even top row", [&] { ScrollBy(1, 0); }},
        {"west on an even top row", [&] { ScrollBy(-1, 0); }},
        {"south, the top row turns odd", [&] { ScrollBy(0, 1); }},
        {"east on an odd top row", [&] { ScrollBy(1, 0); }},
        {"west on an odd top row", [&] { ScrollBy(-1, 0); }},
        {"north, the top row even again", [&] { ScrollBy(0, -1); }},
        {"south-east", [&] { ScrollBy(1, 1); }},
        {"north-west", [&] { ScrollBy(-1, -1); }},
        {"north-east by more", [&] { ScrollBy(2, -3); }},
        {"a drag of odd pixels", [&] { drag(101, 37); }},
        {"a drag back of other odd pixels", [&] { drag(-149, -61); }},
        {"across the map's left and top seams",
         [&] {
             // Composing at the corner first gives the view a kept picture there, so the scroll
             // that follows crosses both seams by a single cell instead of being part of a long
             // jump.
             view.Geometry().SetTopLeft(0, 0);
             view.ComposeFrame();
             ScrollBy(-1, -1);
         }},
        {"back across them", [&] { ScrollBy(1, 1); }},
        {"farther than the view", [&] { ScrollBy(kWidth / 2, kHeight / 2 - 1); }},
        {"the cursor on a cell that scrolls", [&] { view.Geometry().SetCurrentCell(5, 9); }},
        {"with the cursor", [&] { ScrollBy(1, 1); }},
        {"point mode blinking",
         [&] {
             // Takes the first movable object found in column 7 and stops as soon as something is
             // selected. If the column has none, the selection stays null and the pictures are
             // still compared.
             for (short y = 0; y < kHeight && !s.m_pSelected; ++y)
                 if (const CListMapObject* list = model.m_GameMap.GetListMoveObject(7, y))
                     s.m_pSelected = list->GetFirstObject();
             s.m_bPointMode = 1, s.m_bBlinkOn = 1;
         }},
        {"while blinking", [&] { ScrollBy(-1, 2); }},
        {"blink over", [&] { s.m_bBlinkOn = 0, ScrollBy(0, -1); }},
        {"blink on, the view standing after a scroll", [&] { s.m_bBlinkOn = 1; }},
        {"the cursor moved, the view standing", [&] { view.Geometry().SetCurrentCell(6, 11); }},
        {"mineral mode", [&] { s.m_bPointMode = 0, s.m_pSelected = nullptr, s.m_bMineralMode = 1; }},
        {"in the mineral mode", [&] { ScrollBy(1, -1); }},
        {"city-site mode", [&] { s.m_bMineralMode = 0, s.m_bCiteZoneMode = 1; }},
        {"in the city-site mode", [&] { ScrollBy(-1, 1); }},
    };
    for (const Zoom zoom : kZooms) {
        (view.*zoom)();
        (fresh.*zoom)();
        // The new state also replaces the zoom level and sprite size held in it, so the zoom is
        // applied to the view once more afterwards.
        s = CViewTacticState();
        (view.*zoom)();
        // Centring works from the current cell, so the cell has to be set first.
        view.Geometry().SetCurrentCell(20, 30);
        view.CenterOnCell();
        // The starting pictures must agree before a step is tried. Later differences only mark
        // their own step as failed and let the rest run.
        ASSERT_TRUE(Shown(view) == Afresh());
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.name) + " at zoom " + std::to_string(view.GetZoomLevel()));
            step.step();
            EXPECT_TRUE(Shown(view) == Afresh());
        }
    }
}

TEST_F(TacticScroll, ThreadsComposeWhatOneThreadComposes) {
    CViewTacticState& s = view.State();
    const struct {
        const char* name;
        std::function<void()> mode;
    } modes[] = {
        {"plain with the grid", [&] { view.SetShowGrid(true); }},
        {"mineral mode", [&] { s.m_bMineralMode = 1; }},
        {"city-site mode", [&] { s.m_bCiteZoneMode = 1; }},
        {"point mode blinking",
         [&] {
             // Searches column 20, the one the view is centred on, and keeps the first movable
             // object it meets.
             for (short y = 0; y < kHeight && !s.m_pSelected; ++y)
                 if (const CListMapObject* list = model.m_GameMap.GetListMoveObject(20, y))
                     s.m_pSelected = list->GetFirstObject();
             s.m_bPointMode = 1, s.m_bBlinkOn = 1;
         }},
    };
    // Only the reference view is held to one thread. The other keeps its default setting.
    fresh.SetParallel(false);
    for (const Zoom zoom : kZooms) {
        for (const auto& mode : modes) {
            s = CViewTacticState();
            (view.*zoom)();
            (fresh.*zoom)();
            // The grid is switched off in both views before each mode, so that the first mode's
            // grid does not carry over into the next.
            view.SetShowGrid(false);
            fresh.SetShowGrid(false);
            view.Geometry().SetCurrentCell(20, 30);
            view.CenterOnCell();
            mode.mode();
            // The mode was applied to the first view only, so its grid setting is passed on before
            // the pictures are compared.
            fresh.SetShowGrid(view.GetShowGrid());
            SCOPED_TRACE(std::string(mode.name) + " at zoom " + std::to_string(view.GetZoomLevel()));
            // Makes the view compose its whole picture again, so the comparison covers the
            // threaded drawing and not pixels kept from before.
            view.InvalidateTactic();
            const QImage parallel = Shown(view);
            EXPECT_TRUE(parallel == Afresh());
        }
    }
}

}  // namespace
