#pragma once
// How one picture of the tactical map is composed in the back buffer, layer
// by layer, from the model, the view's geometry and its state. No widget: the
// view calls the layers in its redraw, and tests call them on a recording
// canvas. The cells of the walk are kept from frame to frame, so a redraw of
// the same size allocates nothing.

#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/views/CGameViewZone.h"
#include "ui/views/CViewTacticSheets.h"
#include "ui/views/ICanvas.h"

class CGameCity;
class CGameMap;
class CGameMapPoint;
class CGameModel;
class CGameObject;
class CListMapObject;
class CViewGeometry;
struct CViewTacticState;

class CViewTacticLayers {
public:
    // Binds one frame and walks all its cells; the layers below draw with what was bound.
    void Begin(ICanvas& canvas, const CViewGeometry& geometry, CViewTacticState& state,
               const CViewTacticSheets& sheets, const CGameModel& model);
    // Binds one frame without walking its cells (the overlay and the blink's footprint need no walk).
    void Bind(ICanvas& canvas, const CViewGeometry& geometry, CViewTacticState& state,
              const CViewTacticSheets& sheets, const CGameModel& model);
    // Walks only the rows of cells that can draw between these two lines of
    // the back buffer (a part of the picture redrawn alone).
    void WalkBand(int top, int bottom);
    // Walks only the cells that can draw inside the rectangle of the back buffer.
    void WalkArea(const CanvasRect& area);
    // A walk of whole rows made once for the layers of several threads, each
    // of which draws a band of it: PlanRows sizes it for the rows that can
    // draw between two lines and answers the number of its columns,
    // MakeColumns makes the cells of some of them (threads may make different
    // columns at once), and ShareRows walks the rows of such a walk, of the
    // same frame, that can draw between two lines, without a walk of its own.
    int PlanRows(int top, int bottom);
    void MakeColumns(int first, int last);
    void ShareRows(const CViewTacticLayers& whole, int top, int bottom);
    // What measures the texts, so that a walk knows how far a name reaches
    // (null: a text may reach any distance to the right).
    void SetTextMeasure(ICanvas* measure) { m_pMeasure = measure; }
    // After the top-left cell moved by (dx, dy) cells: where the cells that
    // came into the walk, and those that left it, draw (as fills of the canvas).
    void ScrollReach(int dx, int dy, ICanvas& out);

    // The pictures of the unit being unloaded, asked of the game's registry
    // once per frame by the thread that owns it; the bands drawn on other
    // threads are handed the answer.
    struct MoverPictures {
        bool resolved = false;
        const CBitBuffer* equipment = nullptr;
        const CBitBuffer* armor = nullptr;
        const CBitBuffer* weapon = nullptr;
    };
    MoverPictures ResolveMoverPictures() const;
    void SetMoverPictures(const MoverPictures& pictures) { m_mover = pictures; }

    // Another canvas for the layers drawn next; the walk is kept.
    void SetCanvas(ICanvas& canvas) { m_pCanvas = &canvas; }

    // The whole picture in its order: terrain, city zones, overlay, groups, texts.
    void Compose();
    // What neither the cursor nor the blink changes: terrain and city zones.
    void DrawStatic();
    // What is drawn over them: the overlay, the groups and the texts.
    void DrawDynamic();

    void DrawTerrain();
    void DrawCityZones();
    void DrawOverlay();
    void DrawGroups();
    void DrawTexts();
    // Where the blinking draws or may draw: the selected group's cell and the
    // unit being unloaded, whatever the blink.
    void BlinkFootprint(ICanvas& footprint) const;

    // The offsets of city names and group labels from a tile's top-left
    // corner at the current zoom.
    static void NameOffset(int zoomLevel, int tileH, int* a, int* b);
    static void LabelOffset(int zoomLevel, int* c, int* d);

private:
    struct WalkCell {
        short x, y;  // map cell
        int px, py;  // tile's top-left corner in the back buffer
        const CGameMapPoint* point;
        const CListMapObject* fixed;
        const CListMapObject* moving;
        // Asked of the fixed list once per frame, since several layers need them.
        const CGameCity* ownedCity;
        bool cityOrRoad;
    };

    void Walk(const CanvasRect& area);
    // The tile top of the walk's row in the back buffer.
    int RowTop(int row) const;
    // Of the walk's rows from .. to - 1, those whose cells can draw between two lines: first .. last - 1.
    void RowsBetween(int top, int bottom, int from, int to, int* first, int* last) const;
    // Whether nothing a layer draws between these distances above and below
    // the cell's tile top falls in the rows walked: a band's walk takes in
    // every cell that any layer may draw from into it, most of them for
    // their texts only.
    bool OutsideRows(const WalkCell& cell, int above, int below) const {
        return cell.py - above >= m_nWalkBottom || cell.py + below <= m_nWalkTop;
    }
    WalkCell MakeCell(int column, int row) const;
    // How far a cell's operations reach above and below its tile's top, whatever it holds.
    void RowReach(int* above, int* below) const;
    // Where the cell's operations draw in the back buffer, given its RowReach.
    CanvasRect Reach(const WalkCell& cell, int above, int below) const;
    // The amount a mineral cell shows in the mineral mode, null when it shows none.
    const char* AmountText(const WalkCell& cell, std::uint32_t* colour) const;
    void TerrainTile(const WalkCell& cell);
    void RiversAndRoads(const WalkCell& cell);
    void CityMarks(const WalkCell& cell);
    void GridAndShade(const WalkCell& cell);
    void Group(const WalkCell& cell);
    void Mover();
    void Label(const WalkCell& cell);
    // The group label the texts layer draws on the cell, null when none.
    const std::string* ShownLabel(const WalkCell& cell) const;
    void MineralAmount(const WalkCell& cell);

    bool ArmyShown(const CGameObject* army) const;
    void Tile(const CBitBuffer* sheet, int srcX, int srcY, int px, int py);
    void Sprite(const CBitBuffer* sheet, int srcX, int srcY, int px, int py);
    void Piece(int srcX, int srcY, int px, int py);

    ICanvas* m_pCanvas = nullptr;
    const CViewGeometry* m_pGeometry = nullptr;
    CViewTacticState* m_pState = nullptr;
    CViewTacticSheets m_sheets;
    const CGameModel* m_pModel = nullptr;
    const CGameMap* m_pMap = nullptr;
    std::vector<WalkCell> m_walk;
    std::span<const WalkCell> m_cells;  // the cells walked: of m_walk, or of another's
    int m_nFirstRow = 0;                // of a walk of whole rows
    int m_nWalkTop = INT_MIN, m_nWalkBottom = INT_MAX;  // the rows walked
    CGameViewZone m_cityZone;
    ICanvas* m_pMeasure = nullptr;
    MoverPictures m_mover;
    mutable char m_text[16] = {};
};
