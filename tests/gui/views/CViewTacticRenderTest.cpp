// The tactical map of the demo world rendered offscreen at its three zoom
// sizes: the terrain and the group sprites land where the geometry says, in
// the colours of the sheets. The pictures are kept under /work/shots when
// that folder can be made, for a person to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "DemoWorld.h"
#include "DemoWorldSuite.h"
#include "FakeHost.h"
#include "MakeDemoWorld.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameSurfaceType.h"
#include "platform/IniProfile.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/views/CViewTactic.h"

namespace fs = std::filesystem;

namespace {

// Hands out the game's real pictures, loaded once per name.
class PictureHost : public FakeHost {
public:
    using FakeHost::FakeHost;
    CBitBuffer* GetBitBuf(const std::string& name) override {
        auto& picture = m_pictures[name];
        if (!picture) picture = std::make_unique<CBitBuffer>(name);
        return picture->HasSurface() ? picture.get() : nullptr;
    }

private:
    std::map<std::string, std::unique_ptr<CBitBuffer>> m_pictures;
};

class TacticRender : public DemoWorldSuite {
protected:
    TacticRender() {
        registry->m_pGameModel = &model;
        UseDemoFolders(*registry, folder->path());
        CBitBuffer::SetPath(registry->m_strGameDir / "Bitmaps");
        EXPECT_TRUE(model.InitGameBase());
        EXPECT_TRUE(model.InitTurnBase());
        for (int i = 0; i < 5; ++i) {
            sheets[i] = std::make_unique<CBitBuffer>(std::string("sys") + "45689"[i]);
            EXPECT_TRUE(sheets[i]->HasSurface()) << i;
        }
        view.resize(800, 600);
        EXPECT_TRUE(view.InitViewTactic());
        view.SetSheets({sheets[0].get(), sheets[1].get(), sheets[2].get(), sheets[3].get(), sheets[4].get()});
    }

    // The picture the view shows.
    QImage Shown() {
        view.ComposeFrame();
        return view.BackBuffer().copy(view.PresentedRect());
    }
    // Where the middle of a cell's tile lies in the shown picture; false when out of view.
    bool Middle(int x, int y, QPoint* at) const {
        const CViewGeometry& g = view.Geometry();
        POINT cell;
        if (!g.CellToView(x, y, &cell)) return false;
        const POINT p = g.BufferPos(cell.x, cell.y, y);
        const POINT o = g.PresentOffset();
        *at = QPoint(p.x - o.x + g.TileWidth() / 2, p.y - o.y + g.TileHeight() / 2);
        return at->x() >= 0 && at->y() >= 0 && at->x() < g.AreaWidth() && at->y() < g.AreaHeight();
    }
    // Seen this turn, land, no river, deposit or object on it.
    bool Plain(int x, int y) const {
        const CGameMapPoint* point = model.GetMapPoint(x, y);
        return point && point->m_pSurfaceType && point->m_bVisible && !point->m_bRiver &&
               !point->m_pMineral && point->m_nTerrainType != 3 && !model.m_GameMap.GetListObject(x, y) &&
               !model.m_GameMap.GetListMoveObject(x, y);
    }
    static void Keep(const QImage& image, const std::string& name) {
        std::error_code error;
        fs::create_directories("/work/shots", error);
        if (!error) image.save(QString::fromStdString("/work/shots/" + name));
    }

    CScopedRegistry registry;
    CGameModel model;
    PictureHost host{*registry};
    ScriptedMessages messages;
    std::unique_ptr<CBitBuffer> sheets[5];
    CViewTactic view;
};

TEST_F(TacticRender, DemoWorldAtTheThreeZooms) {
    const CGameCity* capital = model.GetCapital();
    if (!capital) capital = model.GetFirstCity();
    ASSERT_NE(capital, nullptr);
    const QImage& terrain = sheets[3]->Image();
    const struct {
        const char* name;
        void (CViewTactic::*set)();
        int level;
    } zooms[] = {{"large", &CViewTactic::SetLargeSize, CViewTacticState::kLarge},
                 {"normal", &CViewTactic::SetNormalSize, CViewTacticState::kNormal},
                 {"small", &CViewTactic::SetSmallSize, CViewTacticState::kSmall}};
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.name);
        (view.*zoom.set)();
        EXPECT_EQ(view.GetZoomLevel(), zoom.level);
        view.Geometry().SetCurrentCell(capital->m_nX, capital->m_nY);
        view.CenterOnCell();
        const QImage shown = Shown();
        Keep(shown, std::string("tactic-") + zoom.name + ".png");

        // Every seen, empty land cell in view whose neighbours carry no river,
        // road or coast shows its terrain tile's middle colour in the middle of its tile.
        int checked = 0;
        const CViewGeometry& g = view.Geometry();
        int cols = 0, rows = 0;
        g.GetVisibleCells(&cols, &rows);
        for (int dy = 0; dy < rows; ++dy)
            for (int dx = 0; dx < cols; ++dx) {
                const int x = CViewGeometry::Wrap(g.Left() + dx, g.MapWidth());
                const int y = CViewGeometry::Wrap(g.Top() + dy, g.MapHeight());
                QPoint at;
                if (!Plain(x, y) || (x == g.CellX() && y == g.CellY()) || !Middle(x, y, &at)) continue;
                bool quiet = true;
                for (const char letter : std::string(kDirectionOrder)) {
                    short nx = static_cast<short>(x), ny = static_cast<short>(y);
                    MoveToDirection(&nx, &ny, letter);
                    quiet = quiet && Plain(nx, ny);
                }
                if (!quiet) continue;
                const CGameSurfaceType* s = model.GetMapPoint(x, y)->m_pSurfaceType;
                // Scaled nearest-neighbour, the middle shows one of the sheet
                // cell's pixels next to its middle.
                bool found = false;
                for (int sy = 11; sy <= 13; ++sy)
                    for (int sx = 23; sx <= 25; ++sx)
                        found = found || (terrain.pixel(s->m_nPictureX + sx, s->m_nPictureY + sy) &
                                          0xFFFFFFu) == (shown.pixel(at) & 0xFFFFFFu);
                EXPECT_TRUE(found) << x << "," << y;
                ++checked;
            }
        EXPECT_GT(checked, 0);
    }
}

TEST_F(TacticRender, OwnArmySpriteAndBannerAreDrawn) {
    // An army of the player standing alone on a cell.
    const CGameArmy* army = nullptr;
    for (const CGameArmy* a : model.m_MapArmy) {
        const CListMapObject* list = model.m_GameMap.GetListMoveObject(a->m_nX, a->m_nY);
        if (a->GetOwnerId() == "tel" && list && !list->HasSeveralObjects()) {
            army = a;
            break;
        }
    }
    ASSERT_NE(army, nullptr);
    view.Geometry().SetCurrentCell(army->m_nX, army->m_nY);
    view.CenterOnCell();
    view.Geometry().SetCurrentCell(army->m_nX + 3, army->m_nY);  // the cursor elsewhere
    const QImage with = Shown();
    view.SetShowWarArmies(false);
    view.SetShowCivilArmies(false);
    view.SetShowCaravans(false);
    view.SetShowSpies(false);
    const QImage without = Shown();
    QPoint at;
    ASSERT_TRUE(Middle(army->m_nX, army->m_nY, &at));
    // The sprite rises above the tile: some pixel of its rectangle differs.
    const CViewGeometry& g = view.Geometry();
    int differing = 0;
    for (int y = at.y() + g.TileHeight() / 2 - 36; y < at.y() + g.TileHeight() / 2; ++y)
        for (int x = at.x() - 24; x < at.x() + 24; ++x)
            if (with.rect().contains(x, y) && with.pixel(x, y) != without.pixel(x, y)) ++differing;
    EXPECT_GT(differing, 48);
    Keep(with, "tactic-army.png");
}

}  // namespace
