/*
 * Builds a small world on disk, loads it through the real model and composes the tactical map onto
 * a canvas that records drawing operations instead of painting them. The fixture sets up the
 * world, sheets and zoom. Each test then changes the state, calls Draw and looks in the recorded
 * list for a blit by sheet, source corner and destination rectangle, or for a text by its wording.
 * A position in that list is a moment in the drawing, so comparing indices checks what covers
 * what. Expected rectangles come from the same geometry object that the layers draw with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameSurfaceType.h"
#include "ui/views/CRecordingCanvas.h"
#include "ui/views/CViewGeometry.h"
#include "ui/views/CViewTacticLayers.h"
#include "ui/views/CViewTacticState.h"

namespace {

using Op = CRecordingCanvas::Op;
using Kind = CRecordingCanvas::Kind;

// A 12 x 12 turn of player "abc": grass with two seas, a city, groups alone
// and stacked, and deposits of named and other classes.
class TacticLayers : public ::testing::Test {
protected:
    static constexpr int kSize = 12;

    TacticLayers() {
        World w;
        w.player = "abc";
        w.surfaces = {{.code = "g1", .name = "Grass"}, {.code = "s0", .name = "Sea"}};
        w.map = {.width = kSize, .height = kSize};
        for (short y = 0; y < kSize; ++y)
            for (short x = 0; x < kSize; ++x) {
                if (x == 4 && y == 9) continue;  // never seen
                // The two sea cells have grass on their diagonals, except where (4, 9) is left out
                // just below (4, 8).
                const bool sea = (x == 4 && y == 4) || (x == 4 && y == 8);
                w.map.cells.push_back({.x = x, .y = y, .surface = sea ? "s0" : "g1"});
            }
        // Copied only after the loop has filled the cells, so each known cell also counts as seen
        // this turn. The check that (5, 5) carries no shade depends on it.
        w.visible = w.map;
        w.turnGovernments = {{.id = "abc", .nation = "Romans", .relation = "1"}};
        w.cities = {{.id = "abc1", .name = "Rome", .x = 2, .y = 2, .population = 100}};
        // Legion stands alone on (6, 2). Cohort shares (6, 6) with the fleet Navy, which makes
        // that cell the stack, and the fleet Alone has (7, 3) to itself.
        w.armies = {{.id = "abcg1", .name = "Legion", .x = 6, .y = 2},
                    {.id = "abcg2", .name = "Cohort", .x = 6, .y = 6}};
        w.fleets = {{.id = "abcf1", .name = "Navy", .x = 6, .y = 6},
                    {.id = "abcf2", .name = "Alone", .x = 7, .y = 3}};
        // The three amounts differ, so a label's text is enough to tell which deposit it belongs
        // to.
        w.turnMinerals = {{.code = "nd001", .x = 1, .y = 1, .amount = 40},
                          {.code = "nq001", .x = 2, .y = 1, .amount = -5},
                          {.code = "ny001", .x = 3, .y = 1, .amount = 7}};
        // The files have to exist and the registry has to point at them and at the model before
        // the two Init calls read them, the game base first and the turn second.
        const ProgramPaths paths = WriteProgram(w, dir.path());
        UseProgram(*registry, w, paths);
        registry->m_pGameModel = &model;
        EXPECT_TRUE(model.InitGameBase());
        model.InitTurnBase();
        messages.Clear();

        // Indexing the literal gives one digit per sheet: 0 to 4 become sys4, sys5, sys6, sys8 and
        // sys9. There is no sys7, so Sheet(3) is sys8.
        for (int i = 0; i < 5; ++i) names[Sheet(i)] = std::string("sys") + "45689"[i];
        sheets = {Sheet(0), Sheet(1), Sheet(2), Sheet(3), Sheet(4)};
        SetZoom(CViewTacticState::kNormal, 48, 24, 48, 36);
    }

    // Sheets are only compared by address here: the recording canvas never reads them.
    const CBitBuffer* Sheet(int i) const { return reinterpret_cast<const CBitBuffer*>(&storage[i]); }

    // Changes the sizes in the state and in the geometry together, since both are used to place
    // sprites. It also puts the view's corner and the cursor back on (0, 0), so a test that wants
    // the cursor elsewhere must set it after this call.
    void SetZoom(int level, int tileW, int tileH, int spriteW, int spriteH) {
        state.m_nZoomLevel = level;
        state.m_nSpriteWidth = spriteW;
        state.m_nSpriteHeight = spriteH;
        geometry.SetTileSize(tileW, tileH);
        geometry.SetMapSize(kSize, kSize);
        geometry.SetAreaSize(10 * tileW, 6 * tileH);
        geometry.SetTopLeft(0, 0);
        geometry.SetCurrentCell(0, 0);
    }

    // Clears the record first, so indices start at 0 for each picture. The result refers to the
    // canvas's own list, and the pointers from Texts and TextOf lead into it: use them before the
    // next Draw.
    const std::vector<Op>& Draw() {
        canvas.Clear();
        layers.Begin(canvas, geometry, state, sheets, model);
        layers.Compose();
        return canvas.Ops();
    }

    // The tile of a cell in the back buffer (the first place the walk draws it).
    CanvasRect TileOf(int x, int y) const {
        // A cell outside the view is reported as a failure here but does not stop the test,
        // because an ASSERT cannot be used in a function that returns a value.
        POINT view;
        EXPECT_TRUE(geometry.CellToView(x, y, &view));
        const POINT at = geometry.BufferPos(view.x, view.y, y);
        return {at.x, at.y, at.x + geometry.TileWidth(), at.y + geometry.TileHeight()};
    }
    // A sprite stands on the bottom edge of its tile and is taller than it. At the normal size it
    // is 36 high on a tile of 24, so it starts 12 above the tile's top. A raise lifts the whole
    // rectangle without changing its size.
    CanvasRect SpriteOf(int x, int y, int raise = 0) const {
        const CanvasRect t = TileOf(x, y);
        return {t.left, t.bottom - state.m_nSpriteHeight - raise, t.left + state.m_nSpriteWidth,
                t.bottom - raise};
    }

    // Indices of the blits of one sheet cell onto a rectangle.
    std::vector<std::size_t> Find(const std::string& sheet, int srcX, int srcY, const CanvasRect& dst) const {
        std::vector<std::size_t> found;
        const auto& ops = canvas.Ops();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const Op& op = ops[i];
            // The destination must match on its four sides, but only the left and top of the
            // source are compared, so the size of the piece taken from the sheet is not checked
            // here.
            if (op.kind != Kind::Blt || op.dst != dst || op.src.left != srcX || op.src.top != srcY) continue;
            const auto name = names.find(op.sheet);
            if (name != names.end() && name->second == sheet) found.push_back(i);
        }
        return found;
    }
    std::vector<const Op*> Texts() const {
        std::vector<const Op*> texts;
        for (const Op& op : canvas.Ops())
            if (op.kind == Kind::Text) texts.push_back(&op);
        return texts;
    }
    // Gives the first text with exactly this wording, or null when none was drawn, which is how
    // tests check that a label is absent.
    const Op* TextOf(const std::string& text) const {
        for (const Op* op : Texts())
            if (op->text == text) return op;
        return nullptr;
    }

    // Members are built in this order, and the host takes the registry in its constructor, so the
    // registry has to stay ahead of it.
    CScopedRegistry registry;
    FakeHost host{*registry};
    ScriptedMessages messages;
    TempDir dir;
    CGameModel model;

    // One byte for each sheet, which gives five different addresses to serve as keys in names.
    char storage[5] = {};
    std::map<const CBitBuffer*, std::string> names;
    CViewTacticSheets sheets;
    CViewGeometry geometry;
    CViewTacticState state;
    CViewTacticLayers layers;
    CRecordingCanvas canvas;
};

TEST_F(TacticLayers, SeaCellGetsOneCoastPiecePerKnownLandDiagonal) {
    Draw();
    // (4, 4): four land diagonals; (4, 8): its south-east diagonal (4, 9) was never seen.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find("sys6", 48 * i, 0, TileOf(4, 4)).size(), 1u) << i;
    EXPECT_EQ(Find("sys6", 0, 0, TileOf(4, 8)).size(), 1u);
    EXPECT_EQ(Find("sys6", 48, 0, TileOf(4, 8)).size(), 1u);
    EXPECT_EQ(Find("sys6", 96, 0, TileOf(4, 8)).size(), 1u);
    // Sources 0, 48 and 96 are drawn and 144 is not, so the fourth piece is the one for the
    // south-east diagonal.
    EXPECT_EQ(Find("sys6", 144, 0, TileOf(4, 8)).size(), 0u);
    EXPECT_EQ(Find("sys8", 0, 96, TileOf(4, 9)).size(), 1u);                                 // never seen
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Find("sys6", 48 * i, 0, TileOf(5, 5)).empty());  // land
}

// The source corners stay the same at the three sizes and only the destinations grow or shrink
// with the tile.
TEST_F(TacticLayers, LayersComeInOrderAtTheirPlacesAtEveryZoom) {
    const struct {
        int level, tileW, tileH, spriteW, spriteH;
    } zooms[] = {{CViewTacticState::kLarge, 96, 48, 96, 72},
                 {CViewTacticState::kNormal, 48, 24, 48, 36},
                 {CViewTacticState::kSmall, 24, 12, 24, 18}};
    const CGameArmy* legion = model.m_MapArmy.Lookup("abcg1");
    ASSERT_NE(legion, nullptr);
    for (const auto& z : zooms) {
        SCOPED_TRACE(z.level);
        SetZoom(z.level, z.tileW, z.tileH, z.spriteW, z.spriteH);
        geometry.SetCurrentCell(3, 3);
        Draw();
        const CGameSurfaceType* surface = model.GetMapSurfaceType(2, 2);
        ASSERT_NE(surface, nullptr);
        const auto grass = Find("sys8", surface->m_nPictureX, surface->m_nPictureY, TileOf(2, 2));
        // The road piece starts at the tile's corner but is half as large again as the tile: 144 x
        // 72, 72 x 36 and 36 x 18 at the three sizes.
        const auto road = Find("sys5", 288, 36,
                               {TileOf(2, 2).left, TileOf(2, 2).top, TileOf(2, 2).left + z.tileW * 3 / 2,
                                TileOf(2, 2).top + z.tileH * 3 / 2});
        const auto city = Find("sys8", 0, 48, TileOf(2, 2));
        const auto cursor = Find("sys8", 144, 96, TileOf(3, 3));
        const auto banner = Find("sys4", legion->m_nBannerOffset, 0, SpriteOf(6, 2));
        const auto sprite = Find("sys9", legion->m_nPictureX, legion->m_nPictureY, SpriteOf(6, 2));
        // Each list must hold exactly one hit before its first element is read below.
        ASSERT_EQ(grass.size(), 1u);
        ASSERT_EQ(road.size(), 1u);
        ASSERT_EQ(city.size(), 1u);
        ASSERT_EQ(cursor.size(), 1u);
        ASSERT_EQ(banner.size(), 1u);
        ASSERT_EQ(sprite.size(), 1u);
        EXPECT_LT(grass[0], road[0]);
        EXPECT_LT(road[0], city[0]);
        EXPECT_LT(city[0], cursor[0]);
        EXPECT_LT(cursor[0], banner[0]);
        EXPECT_LT(banner[0], sprite[0]);
        const Op* name = TextOf("Rome");
        ASSERT_NE(name, nullptr);
        // The text points into the recorded list, so subtracting the list's start gives its index,
        // comparable with the indices from Find.
        EXPECT_GT(name - canvas.Ops().data(), static_cast<std::ptrdiff_t>(sprite[0]));
        int a = 0, b = 0;
        // The offset comes from the class under test, so this checks that it is applied. The next
        // test pins actual numbers for the small size.
        CViewTacticLayers::NameOffset(z.level, z.tileH, &a, &b);
        EXPECT_EQ(name->dst.left, TileOf(2, 2).left + a);
        EXPECT_EQ(name->dst.top, TileOf(2, 2).top + b);
    }
}

TEST_F(TacticLayers, SmallCityNameSitsFourRightAndNineDown) {
    SetZoom(CViewTacticState::kSmall, 24, 12, 24, 18);
    Draw();
    const Op* name = TextOf("Rome");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->dst.left, TileOf(2, 2).left + 4);
    EXPECT_EQ(name->dst.top, TileOf(2, 2).top + 9);
}

TEST_F(TacticLayers, StackShowsItsMarkAndFirstObjectWhateverTheOptions) {
    state.m_bShowWarArmies = state.m_bShowCivilArmies = state.m_bShowFleets = 0;
    Draw();
    // The mark sits 6 above the place of a normal sprite, so at this zoom its top is 18 above the
    // tile's top.
    EXPECT_EQ(Find("sys4", 288, 0, SpriteOf(6, 6, 6)).size(), 1u);
    const CListMapObject* list = model.m_GameMap.GetListMoveObject(6, 6);
    ASSERT_NE(list, nullptr);
    const CGameObject* first = list->GetFirstObject();
    ASSERT_NE(first, nullptr);
    // Counts sys9 pictures on the stack's cell whatever their source corner: two groups stand
    // there, but one picture is expected.
    std::size_t drawn = 0;
    for (const Op& op : canvas.Ops())
        if (op.kind == Kind::Blt && op.dst == SpriteOf(6, 6) && names[op.sheet] == "sys9") ++drawn;
    EXPECT_EQ(drawn, 1u);
    // A lone army of a hidden class is not drawn and has no label.
    const CanvasRect tile = TileOf(6, 2);
    for (const Op& op : canvas.Ops()) {
        EXPECT_FALSE(op.kind == Kind::Blt && op.dst == SpriteOf(6, 2));
        EXPECT_FALSE(op.kind == Kind::Text && op.dst.left > tile.left && op.dst.left < tile.right &&
                     op.dst.top > tile.top && op.dst.top < tile.bottom);
    }
}

TEST_F(TacticLayers, FleetsOffHidesALoneFleetAndItsLabel) {
    const CGameFleet* alone = model.m_MapFleet.Lookup("abcf2");
    ASSERT_NE(alone, nullptr);
    // Reads the canvas again at each call, so the same lambda serves for the picture with fleets
    // and the one without.
    const auto fleetOps = [&] {
        int count = 0;
        for (const Op& op : canvas.Ops())
            if ((op.kind == Kind::Blt && op.dst == SpriteOf(7, 3)) ||
                (op.kind == Kind::Text && op.dst.left > TileOf(7, 3).left &&
                 op.dst.left < TileOf(7, 3).right && op.dst.top > TileOf(7, 3).top &&
                 op.dst.top < TileOf(7, 3).bottom))
                ++count;
        return count;
    };
    Draw();
    EXPECT_EQ(fleetOps(), 3);  // banner, sprite, label
    state.m_bShowFleets = 0;
    Draw();
    EXPECT_EQ(fleetOps(), 0);
}

TEST_F(TacticLayers, SelectedGroupBlinksInThePointMode) {
    CGameArmy* legion = model.m_MapArmy.Lookup("abcg1");
    state.m_pSelected = legion;
    state.m_bPointMode = 1;
    // The picture of the selected group is left out while the blink flag is 1 and drawn while it
    // is 0.
    for (int blink = 0; blink < 2; ++blink) {
        state.m_bBlinkOn = blink;
        Draw();
        EXPECT_EQ(Find("sys9", legion->m_nPictureX, legion->m_nPictureY, SpriteOf(6, 2)).size(),
                  blink ? 0u : 1u);
        EXPECT_TRUE(Find("sys8", 144, 96, TileOf(0, 0)).empty());  // no cursor in the point mode
    }
}

TEST_F(TacticLayers, MineralModeLabelsByClassSigned) {
    state.m_bMineralMode = 1;
    Draw();
    // Every switch off and the filter "*": the named classes d and y are hidden.
    EXPECT_EQ(TextOf("40"), nullptr);
    EXPECT_EQ(TextOf("7"), nullptr);
    // This deposit has the code nq001, and its class is not held back by the switches that hide
    // the other two. The minus sign is part of the label.
    const Op* other = TextOf("-5");
    ASSERT_NE(other, nullptr);
    // Colours keep red in the lowest byte, so 0xFFFF00 is cyan and the 0x0000FF expected below for
    // 40 is pure red.
    EXPECT_EQ(other->colour, 0xFFFF00u);
    int c = 0, d = 0;
    CViewTacticLayers::LabelOffset(CViewTacticState::kNormal, &c, &d);
    EXPECT_EQ(other->dst.left, TileOf(2, 1).left + c);
    EXPECT_EQ(other->dst.top, TileOf(2, 1).top + d);

    // The deposit nd001 appears once its class is switched on and the filter names the same
    // letter.
    state.m_bMineralD = 1;
    state.m_cMineralFilter = 'd';
    Draw();
    ASSERT_NE(TextOf("40"), nullptr);
    EXPECT_EQ(TextOf("40")->colour, 0x0000FFu);
    EXPECT_EQ(TextOf("-5"), nullptr);  // filter names another class
    // No group labels and no groups in the mineral mode.
    EXPECT_EQ(TextOf(model.m_MapArmy.Lookup("abcg1")->m_strLabel), nullptr);
}

TEST_F(TacticLayers, GridAndShade) {
    state.m_bShowGrid = 1;
    Draw();
    EXPECT_EQ(Find("sys8", 240, 96, TileOf(5, 5)).size(), 1u);
    EXPECT_TRUE(Find("sys8", 240, 96, TileOf(4, 9)).empty());  // never seen
    EXPECT_TRUE(Find("sys8", 48, 96, TileOf(5, 5)).empty());   // seen this turn
}

}  // namespace
