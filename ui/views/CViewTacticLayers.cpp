/*
 * Turns the window of map cells around the view into a list of walk cells with buffer positions,
 * then paints that list layer by layer, so what is drawn later lies on top. Bind has to come
 * first, then one of the walks or ShareRows to set m_cells, then Compose or its two halves; Begin
 * does the binding and a full walk together. The drawing passes read m_cells and the bound view
 * state, and m_cells may look into this object's m_walk or into another instance's. The same
 * offset, label and amount helpers serve both the reach calculations and the drawing, so a change
 * to what a cell draws has to be matched in RowReach and Reach.
 */
#include "ui/views/CViewTacticLayers.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "model/CGameModel.h"
#include "model/IGameHost.h"
#include "model/map/CGameMap.h"
#include "model/map/CListMapObject.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/objects/CGameUnit.h"
#include "ui/views/CViewGeometry.h"
#include "ui/views/CViewTacticState.h"
#include "ui/views/ICanvas.h"

namespace {

// Armies and fleets get a label only when their banner has this colour; it is also the colour of a
// mineral amount without a colour of its own.
constexpr std::uint32_t kOwnColour = 0xFFFF00;

// A cell whose terrain is known: seen once, with a terrain code we know.
bool Known(const CGameMapPoint* point) {
    // A null point counts as unknown, so a neighbour lookup can be handed in unchecked.
    return point && point->m_pSurfaceType;
}

// Reads the point without a null check, so Known has to be asked first.
bool Sea(const CGameMapPoint* point) {
    return point->m_nTerrainType == 3;
}

const CGameMapPoint* PointAt(const CGameMap& map, short x, short y) {
    return map.GetPoint(x, y);
}

}  // namespace

void CViewTacticLayers::Begin(ICanvas& canvas, const CViewGeometry& geometry, CViewTacticState& state,
                              const CViewTacticSheets& sheets, const CGameModel& model) {
    // The open bounds on all four sides send Walk down its full-width path, which makes every cell
    // of the window without testing its reach.
    Bind(canvas, geometry, state, sheets, model);
    Walk({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
}

// Keeps pointers to the canvas, geometry, state and model, which must therefore outlive the
// drawing; the sheets are assigned by value. The old walk and the mover's pictures are dropped, so
// a walk is needed again before cells can be drawn. The text measure is left as it was.
void CViewTacticLayers::Bind(ICanvas& canvas, const CViewGeometry& geometry, CViewTacticState& state,
                             const CViewTacticSheets& sheets, const CGameModel& model) {
    m_pCanvas = &canvas;
    m_pGeometry = &geometry;
    m_pState = &state;
    m_sheets = sheets;
    m_pModel = &model;
    m_pMap = &model.m_GameMap;
    m_walk.clear();
    m_cells = {};
    m_nWalkTop = INT_MIN;
    m_nWalkBottom = INT_MAX;
    m_mover = {};
}

void CViewTacticLayers::WalkBand(int top, int bottom) {
    Walk({INT_MIN, top, INT_MAX, bottom});
}

void CViewTacticLayers::WalkArea(const CanvasRect& area) {
    Walk(area);
}

// The static half goes first because the dynamic half is painted over it.
void CViewTacticLayers::Compose() {
    DrawStatic();
    DrawDynamic();
}

// The passes called here test neither the blink flag nor the cursor's cell; those belong to
// DrawDynamic.
void CViewTacticLayers::DrawStatic() {
    DrawTerrain();
    if (m_pState->m_bCiteZoneMode) DrawCityZones();
}

void CViewTacticLayers::DrawDynamic() {
    DrawOverlay();
    // Route, city zone and mineral modes leave the groups out, and with them the blinking mover.
    // ResolveMoverPictures repeats this condition and has to be kept in step with it.
    if (!m_pState->m_bRouteMode && !m_pState->m_bCiteZoneMode && !m_pState->m_bMineralMode) DrawGroups();
    DrawTexts();
}

// Column 0 and row 0 stand one cell outside the view, at view position -1, so that pieces reaching
// right and down from there still enter the picture. With Left() at 0, column 0 asks Wrap for -1.
// Numbers outside the walk are allowed too, as ScrollReach uses them.
CViewTacticLayers::WalkCell CViewTacticLayers::MakeCell(int column, int row) const {
    const CViewGeometry& g = *m_pGeometry;
    const short y = static_cast<short>(CViewGeometry::Wrap(g.Top() - 1 + row, g.MapHeight()));
    const short x = static_cast<short>(CViewGeometry::Wrap(g.Left() - 1 + column, g.MapWidth()));
    const POINT at = g.BufferPos(column - 1, row - 1, y);
    const CGameMapCell* cell = m_pMap->GetCell(x, y);
    // A missing cell keeps its position but has no point, so TerrainTile draws it as unknown
    // terrain and the other layers find nothing on it.
    if (!cell) return {x, y, at.x, at.y, nullptr, nullptr, nullptr, nullptr, false};
    // The fixed list holds cities, buildings and routes; armies and fleets are looked for in the
    // moving list. Either may be null.
    const CListMapObject* fixed = cell->m_pListObject.get();
    return {x,
            y,
            at.x,
            at.y,
            cell->GetPoint(),
            fixed,
            cell->m_pListMoveObject.get(),
            fixed ? fixed->GetSummary().ownedCity : nullptr,
            fixed && fixed->GetSummary().cityOrRoad};
}

// Gives the pixels above and below a cell's top edge that its drawing can touch, the same for all
// cells. With tiles 24 high, sprites 36 high and no zones, above is 36 - 24 + 6 = 18 and below is
// at least 24 + 12 = 36, more if a text line ends lower.
void CViewTacticLayers::RowReach(int* above, int* below) const {
    const int h = m_pGeometry->TileHeight(), sh = m_pState->m_nSpriteHeight;
    int textHeight = 0;
    // Measuring an empty string yields just the line height, which does not depend on the text.
    if (!m_pMeasure || !m_pMeasure->MeasureText(std::string(), nullptr, &textHeight)) {
        // Roomy enough for the texts of every zoom.
        *above = sh + 8;
        *below = 2 * h + 40;
        return;
    }
    int a = 0, b = 0, c = 0, d = 0;
    NameOffset(m_pState->m_nZoomLevel, h, &a, &b);
    LabelOffset(m_pState->m_nZoomLevel, &c, &d);
    // The several-groups mark stands 6 pixels above the sprites; a city's zone
    // covers the cells two rows above and below it.
    const bool zones = m_pState->m_bCiteZoneMode != 0;
    *above = std::max(sh - h + 6, zones ? h : 0);
    *below = std::max({h + h / 2, zones ? 2 * h : 0, b + textHeight, d + textHeight});
}

// Gives the rectangle a single cell may draw in. Unlike RowReach it looks at the cell's own texts,
// since a long name can stretch far to the right.
CanvasRect CViewTacticLayers::Reach(const WalkCell& cell, int above, int below) const {
    const int w = m_pGeometry->TileWidth(), h = m_pGeometry->TileHeight();
    // Pieces reach half a tile further; a city's zone a tile to either side.
    const bool zones = m_pState->m_bCiteZoneMode != 0;
    int left = zones ? -w : 0;
    int right = std::max({w + w / 2, m_pState->m_nSpriteWidth, zones ? 2 * w : 0});
    const auto text = [&](int offset, const std::string& string) {
        // A text that cannot be measured counts as immensely wide, so its cell is kept rather than
        // lost. The value still leaves room to add a pixel position without overflowing an int.
        constexpr int kFar = 1 << 28;
        int width = 0;
        if (!m_pMeasure || !m_pMeasure->MeasureText(string, &width, nullptr)) width = kFar;
        right = std::max(right, offset + width);
    };
    int a = 0, b = 0, c = 0, d = 0;
    NameOffset(m_pState->m_nZoomLevel, h, &a, &b);
    LabelOffset(m_pState->m_nZoomLevel, &c, &d);
    // Only the texts the layers draw, as DrawTexts decides: every text a
    // frame draws has been measured, so the widest of them bounds a walk.
    if (cell.ownedCity) text(a, cell.ownedCity->m_strName);
    if (const std::string* label = ShownLabel(cell)) text(c, *label);
    std::uint32_t colour = 0;
    // The amount sits in a buffer that the next AmountText call overwrites; here it is turned into
    // a string and measured at once.
    if (const char* amount = AmountText(cell, &colour)) text(c, amount);
    return {cell.px + left, cell.py - above, cell.px + right, cell.py + below};
}

// A full-width area becomes a complete grid of rows and columns. Any other area becomes a list
// with gaps, holding just the cells that can reach it, still in row order.
void CViewTacticLayers::Walk(const CanvasRect& area) {
    const CViewGeometry& g = *m_pGeometry;
    const int columns = g.WalkColumns(), rows = g.WalkRows();
    // With both sides open no cell can be ruled out sideways, so only the rows are narrowed and no
    // text is measured per cell.
    if (area.left == INT_MIN && area.right == INT_MAX) {
        PlanRows(area.top, area.bottom);
        MakeColumns(0, columns);
        return;
    }
    // Nothing of a cell lies left of its tile but a city's zone.
    const int leftmost = m_pState->m_bCiteZoneMode ? g.TileWidth() : 0;
    int above = 0, below = 0;
    RowReach(&above, &below);
    // How far right a cell can draw when every text it may draw has been
    // measured (then the widest bounds them all); without that bound every
    // cell left of the area is looked at.
    int widest = 0, farthest = INT_MAX / 2;
    if (m_pMeasure && m_pMeasure->WidestText(&widest)) {
        const int w = g.TileWidth(), h = g.TileHeight();
        int a = 0, b = 0, c = 0, d = 0;
        NameOffset(m_pState->m_nZoomLevel, h, &a, &b);
        LabelOffset(m_pState->m_nZoomLevel, &c, &d);
        // The farthest reach of any cell in any mode, so it may be too generous but not too small;
        // the exact test with Reach follows for each cell that remains.
        farthest = std::max({w + w / 2, m_pState->m_nSpriteWidth, 2 * w, std::max(a, c) + widest});
    }
    m_walk.clear();
    m_nWalkTop = area.top;
    m_nWalkBottom = area.bottom;
    m_walk.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        // The bounds are half open, so a row whose reach merely touches an edge of the area is
        // left out.
        if (RowTop(r) - above >= area.bottom || RowTop(r) + below <= area.top) continue;
        const int y = CViewGeometry::Wrap(g.Top() - 1 + r, g.MapHeight());
        // The columns whose farthest reach falls short of the area are passed over at once.
        const long long room = static_cast<long long>(area.left) - farthest - g.BufferPos(-1, r - 1, y).x;
        // Taking columns a tile width apart: with tiles 48 wide, area.left 600, farthest 200 and
        // column 0 at -48, room is 448 and the loop starts at column 9. The division rounds down,
        // so the check inside still turns column 9 away (384 + 200 = 584), and column 10 is the
        // first to be made.
        for (int c = room > 0 ? static_cast<int>(std::min<long long>(columns, room / g.TileWidth())) : 0;
             c < columns; ++c) {
            const int px = g.BufferPos(c - 1, r - 1, y).x;
            // Positions grow with the column, so once a cell starts beyond the right edge the rest
            // of the row does too.
            if (px - leftmost >= area.right) break;
            if (px + farthest <= area.left) continue;
            const WalkCell cell = MakeCell(c, r);
            if (Reach(cell, above, below).right > area.left) m_walk.push_back(cell);
        }
    }
    // Set after the last push, because a span keeps the pointer and length it was made with.
    m_cells = m_walk;
}

// The wrapped map row is passed along as in MakeCell, so this gives the same top as the cells of
// that row carry in py.
int CViewTacticLayers::RowTop(int row) const {
    const CViewGeometry& g = *m_pGeometry;
    return g.BufferPos(-1, row - 1, CViewGeometry::Wrap(g.Top() - 1 + row, g.MapHeight())).y;
}

// Narrows the rows from..to, the end excluded, to those that can touch the band; it relies on tops
// growing with the row. With tops 0, 12, 24 up to 96, above 18, below 36 and a band of 60 to 70,
// rows 0 to 2 end by 60 and row 8 starts at 78, leaving first 3 and last 8. If nothing fits, both
// come out equal.
void CViewTacticLayers::RowsBetween(int top, int bottom, int from, int to, int* first, int* last) const {
    int above = 0, below = 0;
    RowReach(&above, &below);
    *first = from;
    *last = to;
    while (*first < to && RowTop(*first) + below <= top) ++*first;
    while (*last > *first && RowTop(*last - 1) - above >= bottom) --*last;
}

// Sizes the grid for a band and returns its column count, but makes no cells: MakeColumns has to
// fill all of those columns before anything is drawn.
int CViewTacticLayers::PlanRows(int top, int bottom) {
    const int columns = m_pGeometry->WalkColumns();
    int first = 0, last = 0;
    RowsBetween(top, bottom, 0, m_pGeometry->WalkRows(), &first, &last);
    m_nFirstRow = first;
    m_nWalkTop = top;
    m_nWalkBottom = bottom;
    // Resizing keeps whatever cells an earlier walk left in the slots, which is why no column may
    // be skipped afterwards.
    m_walk.resize(static_cast<std::size_t>(last - first) * static_cast<std::size_t>(columns));
    // The span can be taken before the cells are made, since MakeColumns writes them in place and
    // never resizes the vector.
    m_cells = m_walk;
    return columns;
}

// Works only on a grid laid out by PlanRows, not on the gapped list of an area walk. Calls with
// separate column ranges write no slot in common, so the columns can be filled in portions.
void CViewTacticLayers::MakeColumns(int first, int last) {
    // Made column by column, since the map keeps a column's cells side by
    // side, and laid out row by row.
    const auto columns = static_cast<std::size_t>(m_pGeometry->WalkColumns());
    // The row count is recovered from the grid's size, so it follows the band chosen by PlanRows.
    // With 10 columns, row 2 and column 3 land in slot 23.
    const int rows = static_cast<int>(m_walk.size() / columns);
    for (int c = first; c < last; ++c)
        for (int r = 0; r < rows; ++r)
            m_walk[static_cast<std::size_t>(r) * columns + static_cast<std::size_t>(c)] =
                MakeCell(c, m_nFirstRow + r);
}

// Draws from another instance's cells instead of making its own. The other must hold a complete
// grid of the same width, and must stay alive with its walk unchanged while this one draws. This
// object has to be bound itself, as its own state and measure decide the row reach.
void CViewTacticLayers::ShareRows(const CViewTacticLayers& whole, int top, int bottom) {
    const auto columns = static_cast<std::size_t>(m_pGeometry->WalkColumns());
    const int rows = static_cast<int>(whole.m_walk.size() / columns);
    int first = 0, last = 0;
    RowsBetween(top, bottom, whole.m_nFirstRow, whole.m_nFirstRow + rows, &first, &last);
    m_walk.clear();
    // Row numbers count from the top of the window, while the shared grid starts at its own first
    // row: with that at 4, first at 6 and 10 columns, the part begins at slot 20.
    m_cells = std::span(whole.m_walk).subspan(static_cast<std::size_t>(first - whole.m_nFirstRow) * columns,
                                              static_cast<std::size_t>(last - first) * columns);
    m_nWalkTop = top;
    m_nWalkBottom = bottom;
}

// Fills out with the reach of each cell that lies in just one of the two walks, in positions of
// the new one. With 10 columns and dx = 2, the old walk covered columns -2 to 7, so -2 and -1 have
// left and 8 and 9 have come in.
void CViewTacticLayers::ScrollReach(int dx, int dy, ICanvas& out) {
    const CViewGeometry& g = *m_pGeometry;
    const int columns = g.WalkColumns(), rows = g.WalkRows();
    int above = 0, below = 0;
    RowReach(&above, &below);
    // Columns and rows of the walk, numbered in the new walk; the old walk is
    // the same block moved back by (dx, dy).
    const auto cells = [&](int r, int from, int to) {
        for (int c = from; c < to; ++c) {
            const bool walked = c >= 0 && c < columns && r >= 0 && r < rows;
            const bool wasWalked = c >= -dx && c < columns - dx && r >= -dy && r < rows - dy;
            // The comparison is still needed after the ranges are narrowed. A shift larger than
            // the walk leaves a gap between the two blocks, such as columns -2 and -1 for 10
            // columns and dx = 12, and cells there belong to neither.
            if (walked != wasWalked) out.Fill(Reach(MakeCell(c, r), above, below), 0);
        }
    };
    // Together these span both walks, whichever way the shift goes.
    const int first = std::min(0, -dx), last = std::max(columns, columns - dx);
    for (int r = std::min(0, -dy); r < std::max(rows, rows - dy); ++r) {
        // A row of both walks differs only in the columns beyond those they share.
        if (r >= 0 && r < rows && r >= -dy && r < rows - dy) {
            cells(r, first, std::max(0, -dx));
            cells(r, std::min(columns, columns - dx), last);
        } else {
            cells(r, first, last);
        }
    }
}

// The source is 48 by 24 at every zoom; the destination takes the zoom's tile size.
void CViewTacticLayers::Tile(const CBitBuffer* sheet, int srcX, int srcY, int px, int py) {
    const int w = m_pGeometry->TileWidth(), h = m_pGeometry->TileHeight();
    m_pCanvas->BltKeyed(sheet, {srcX, srcY, srcX + 48, srcY + 24}, {px, py, px + w, py + h});
}

// The sprite stands on the tile's bottom edge and rises above its top when it is taller: with
// tiles 24 high and sprites 36 high it starts at py - 12.
void CViewTacticLayers::Sprite(const CBitBuffer* sheet, int srcX, int srcY, int px, int py) {
    const int h = m_pGeometry->TileHeight();
    const int sw = m_pState->m_nSpriteWidth, sh = m_pState->m_nSpriteHeight;
    m_pCanvas->BltKeyed(sheet, {srcX, srcY, srcX + 48, srcY + 36}, {px, py + h - sh, px + sw, py + h});
}

// One and a half tiles each way, starting at the cell's corner, so it lies over the neighbours to
// the right and below.
void CViewTacticLayers::Piece(int srcX, int srcY, int px, int py) {
    const int w = m_pGeometry->TileWidth(), h = m_pGeometry->TileHeight();
    m_pCanvas->BltKeyed(m_sheets.sys5, {srcX, srcY, srcX + 72, srcY + 36},
                        {px, py, px + w + w / 2, py + h + h / 2});
}

// Terrain ---------------------------------------------------------------

void CViewTacticLayers::DrawTerrain() {
    // Tiles, the unfinished building's sprite and the pieces, which reach half a tile below.
    const int h = m_pGeometry->TileHeight();
    const int above = std::max(0, m_pState->m_nSpriteHeight - h), below = h + h / 2;
    // Each layer is a pass of its own over all cells. In a single pass, the tile of a cell drawn
    // later would cover the half tile that a river or road piece reaches into it.
    for (const WalkCell& cell : m_cells)
        if (!OutsideRows(cell, above, below)) TerrainTile(cell);
    // Known is checked here because RiversAndRoads reads the cell's point unconditionally.
    for (const WalkCell& cell : m_cells)
        if (Known(cell.point) && !OutsideRows(cell, above, below)) RiversAndRoads(cell);
    // Marks, grid and shade stay within the tile, so a narrower row check is enough for these last
    // two passes.
    for (const WalkCell& cell : m_cells)
        if (!OutsideRows(cell, 0, h)) CityMarks(cell);
    for (const WalkCell& cell : m_cells)
        if (!OutsideRows(cell, 0, h)) GridAndShade(cell);
}

void CViewTacticLayers::TerrainTile(const WalkCell& cell) {
    const CGameMapPoint* point = cell.point;
    // Returning here also keeps buildings and minerals of an unknown cell off the map.
    if (!Known(point)) {
        Tile(m_sheets.sys8, 0, 96, cell.px, cell.py);
        return;
    }
    const CGameSurfaceType* surface = point->m_pSurfaceType;
    Tile(m_sheets.sys8, surface->m_nPictureX, surface->m_nPictureY, cell.px, cell.py);
    if (Sea(point)) {
        using Step = void (*)(short*, short*);
        // The order matches the pictures on the sheet, 48 pixels apart: known land to the
        // south-west is entry 2 and takes the picture at x = 96. An unknown neighbour gives no
        // edge, and several edges may be laid over one tile.
        static constexpr Step kDiagonals[4] = {MoveNW, MoveNE, MoveSW, MoveSE};
        for (int i = 0; i < 4; ++i) {
            short x = cell.x, y = cell.y;
            kDiagonals[i](&x, &y);
            const CGameMapPoint* next = PointAt(*m_pMap, x, y);
            if (Known(next) && !Sea(next)) Tile(m_sheets.sys6, 48 * i, 0, cell.px, cell.py);
        }
    }
    // A list of its owned city alone holds no building.
    if (cell.fixed && !(cell.ownedCity && cell.fixed->GetCount() == 1)) {
        bool unfinished = false;
        for (const CGameObject* object : *cell.fixed) {
            if (object->m_nKind != KIND_BUILDING) continue;
            const auto* building = static_cast<const CGameBuilding*>(object);
            if (!building->m_bFinished) {
                unfinished = true;
                continue;
            }
            // Types beginning with r or b get no tile here, even if they have a bitmap. An empty
            // type becomes 0 and passes the test.
            const char letter = building->m_strType.empty() ? 0 : building->m_strType[0];
            if (letter != 'r' && letter != 'b' && building->m_pBitBuf)
                Tile(building->m_pBitBuf, 0, 0, cell.px, cell.py);
        }
        // Drawn once after the loop, however many buildings are unfinished, so it lies above the
        // finished ones.
        if (unfinished) Sprite(m_sheets.sys4, 144, 72, cell.px, cell.py);
    }
    if (const CGameResource* mineral = point->GetMineralResource())
        if (mineral->m_pBitBuf) Tile(mineral->m_pBitBuf, 0, 0, cell.px, cell.py);
}

// Looks at only four of the eight neighbours. The link to a western neighbour, for example, is
// drawn by that neighbour as its eastern one, so no link is drawn twice.
void CViewTacticLayers::RiversAndRoads(const WalkCell& cell) {
    using Step = void (*)(short*, short*);
    // MoveE takes only x, so it is wrapped to fit the common signature. The entries pair with
    // kPieceX by index: the eastern piece is at 0, north-east at 72, south at 144 and south-east
    // at 216.
    static constexpr Step kSteps[4] = {MoveNE, [](short* x, short*) { MoveE(x); }, MoveSE, MoveS};
    static constexpr int kPieceX[4] = {72, 0, 216, 144};
    const CGameMapPoint* point = cell.point;
    const bool river = point->m_bRiver != 0;
    // A sea cell takes part so that a river mouth is joined whichever of the two cells does the
    // drawing. River to river, river to sea and sea to river get a piece; sea to sea gets none.
    if (river || Sea(point)) {
        for (int i = 0; i < 4; ++i) {
            short x = cell.x, y = cell.y;
            kSteps[i](&x, &y);
            const CGameMapPoint* next = PointAt(*m_pMap, x, y);
            if (Known(next) && (next->m_bRiver || (Sea(next) && river)))
                Piece(kPieceX[i], 0, cell.px, cell.py);
        }
    }
    if (cell.cityOrRoad) {
        for (int i = 0; i < 4; ++i) {
            short x = cell.x, y = cell.y;
            kSteps[i](&x, &y);
            const CListMapObject* next = m_pMap->GetListObject(x, y);
            if (next && next->GetSummary().cityOrRoad) Piece(kPieceX[i], 36, cell.px, cell.py);
        }
        // The centre piece does not depend on the neighbours, so a city or road standing alone
        // still shows.
        Piece(288, 36, cell.px, cell.py);
    }
}

// At most one mark is drawn: an owned city comes before a city without owner, and either comes
// before GetBuildingY.
void CViewTacticLayers::CityMarks(const WalkCell& cell) {
    if (!cell.fixed) return;
    if (cell.ownedCity)
        Tile(m_sheets.sys8, 0, 48, cell.px, cell.py);
    else if (cell.fixed->GetCityWithoutOwner())
        Tile(m_sheets.sys8, 48, 48, cell.px, cell.py);
    else if (cell.fixed->GetBuildingY())
        Tile(m_sheets.sys8, 240, 24, cell.px, cell.py);
}

void CViewTacticLayers::GridAndShade(const WalkCell& cell) {
    const CViewTacticState& s = *m_pState;
    if (Known(cell.point)) {
        if (s.m_bShowGrid) Tile(m_sheets.sys8, 240, 96, cell.px, cell.py);
        if (!cell.point->m_bVisible) Tile(m_sheets.sys8, 48, 96, cell.px, cell.py);
    }
    // What follows concerns just the selected route in route mode; the kind is checked before the
    // cast.
    if (!s.m_bRouteMode || !s.m_pSelected || s.m_pSelected->m_nKind != KIND_ROUTE) return;
    const auto* route = static_cast<const CGameRoute*>(s.m_pSelected);
    const bool start = cell.x == route->m_nStartX && cell.y == route->m_nStartY;
    const bool end = cell.x == route->m_nWalkX && cell.y == route->m_nWalkY;
    // Drawn before the fixed list is looked at, so the end of the route shows even on a cell
    // without fixed objects.
    if (end) Tile(m_sheets.sys8, 336, 48, cell.px, cell.py);
    if (!cell.fixed) return;
    // Cells holding the selected route get the start, end or middle picture, the start winning if
    // both fall on one cell. A cell holding only another route gets a different picture.
    if (cell.fixed->FindObject(route)) {
        if (start)
            Tile(m_sheets.sys8, 336, 48, cell.px, cell.py);
        else if (end)
            Tile(m_sheets.sys8, 288, 48, cell.px, cell.py);
        else
            Tile(m_sheets.sys8, 336, 24, cell.px, cell.py);
    } else if (cell.fixed->GetRoute()) {
        Tile(m_sheets.sys8, 288, 24, cell.px, cell.py);
    }
}

// Zones and cursor ------------------------------------------------------

void CViewTacticLayers::DrawCityZones() {
    const int w = m_pGeometry->TileWidth(), h = m_pGeometry->TileHeight();
    for (const WalkCell& cell : m_cells) {
        if (!cell.ownedCity) continue;
        // One zone object is refilled for each city, so its points have to be drawn before the
        // next city is taken.
        m_cityZone.InitCityZone(cell.x, cell.y);
        for (int i = 0; i < m_cityZone.GetCount(); ++i) {
            const CGameViewZone::Point& p = m_cityZone.GetPoint(i);
            m_pCanvas->DrawAtCell(*m_pGeometry, p.x, p.y, m_sheets.sys8, 144, 96, w, h);
        }
    }
}

void CViewTacticLayers::DrawOverlay() {
    CViewTacticState& s = *m_pState;
    const CViewGeometry& g = *m_pGeometry;
    const int w = g.TileWidth(), h = g.TileHeight();
    const int x = g.CellX(), y = g.CellY();
    if (s.m_bCiteZoneMode) {
        // Rewrites the zone kept in the shared view state around the cursor's cell; whatever was
        // there before is lost.
        s.m_zone.InitViewZone(x, y, 2);
        const int count = s.m_zone.GetCount();
        for (int i = 0; i < count; ++i) {
            const CGameViewZone::Point& p = s.m_zone.GetPoint(i);
            // The first 16 points get one picture and the rest the cursor's, so the look depends
            // on the order in which InitViewZone lists its points.
            m_pCanvas->DrawAtCell(g, p.x, p.y, m_sheets.sys8, i < 16 ? 192 : 144, 96, w, h);
        }
        if (s.m_bBlinkOn && s.m_bPathEdit) m_pCanvas->DrawAtCell(g, x, y, m_sheets.sys8, 144, 96, w, h);
    } else if (s.m_bEnemyView) {
        // The zone is used as it stands in the view state; nothing is computed for it here.
        for (int i = 0; i < s.m_zone.GetCount(); ++i) {
            const CGameViewZone::Point& p = s.m_zone.GetPoint(i);
            m_pCanvas->DrawAtCell(g, p.x, p.y, m_sheets.sys8, 192, 96, w, h);
        }
    } else if (!s.m_bPointMode) {
        m_pCanvas->DrawAtCell(g, x, y, m_sheets.sys8, 144, 96, w, h);
    }
}

// Groups ------------------------------------------------------------------

bool CViewTacticLayers::ArmyShown(const CGameObject* object) const {
    // The picture row on the sheet decides which switch applies. Rows are 36 pixels high, so 0, 36
    // and 252 are rows 0, 1 and 7, and any other row counts as civil. The cast is unchecked, so
    // the object must be an army.
    const CViewTacticState& s = *m_pState;
    switch (static_cast<const CGameArmy*>(object)->m_nPictureY) {
        case 0:
            return s.m_bShowWarArmies != 0;
        case 36:
            return s.m_bShowCaravans != 0;
        case 252:
            return s.m_bShowSpies != 0;
        default:
            return s.m_bShowCivilArmies != 0;
    }
}

void CViewTacticLayers::DrawGroups() {
    // The sprites, the several-groups mark 6 pixels above them, and tiles.
    const int h = m_pGeometry->TileHeight();
    const int above = std::max(0, m_pState->m_nSpriteHeight - h) + 6;
    for (const WalkCell& cell : m_cells)
        if (cell.moving && !OutsideRows(cell, above, h)) Group(cell);
    // Comes after all groups so that the mover lies on top, in the same blink phase in which Group
    // leaves the selected one out.
    if (m_pState->m_bPointMode && m_pState->m_bBlinkOn) Mover();
}

void CViewTacticLayers::Group(const WalkCell& cell) {
    const CViewTacticState& s = *m_pState;
    const CListMapObject& list = *cell.moving;
    const bool several = list.GetSummary().several;
    // Drawn before the group's own sprite, which covers all but what sticks out.
    if (several) Sprite(m_sheets.sys4, 288, 0, cell.px, cell.py - 6);
    const CGameObject* first = list.GetSummary().first;
    // In this phase the selected group's banner and figure are left out, while its several-groups
    // mark, battle and path marks stay.
    const bool blinking = s.m_bPointMode && s.m_bBlinkOn && first == s.m_pSelected;
    if (first && !blinking) {
        if (first->m_nKind == KIND_ARMY) {
            const auto* army = static_cast<const CGameArmy*>(first);
            // The display switches apply to a lone group only; a cell with several groups shows
            // its first one regardless. ShownLabel follows the same rule for the text.
            if (several || ArmyShown(army)) {
                Sprite(m_sheets.sys4, army->m_nBannerOffset, 0, cell.px, cell.py);
                Sprite(m_sheets.sys9, army->m_nPictureX, army->m_nPictureY, cell.px, cell.py);
            }
        } else if (first->m_nKind == KIND_FLEET) {
            const auto* fleet = static_cast<const CGameFleet*>(first);
            if (several || s.m_bShowFleets) {
                Sprite(m_sheets.sys4, fleet->m_nBannerOffset, 0, cell.px, cell.py);
                Sprite(m_sheets.sys9, fleet->m_nPictureX, fleet->m_nPictureY, cell.px, cell.py);
            }
        }
    }
    // Battles and path marks are no occupants: a list as long as its occupants holds neither.
    if (list.GetCount() <= (several ? 2u : first ? 1u : 0u)) return;
    // Reached only if the list is longer than 2 for several, 1 for one occupant or 0 for none. One
    // army with a battle has count 2 and gets here; three armies do too, and then the lookups
    // simply find nothing.
    if (list.GetBattle()) Sprite(m_sheets.sys4, 48, 72, cell.px, cell.py);
    // The model's m_PathMarkB takes precedence, so a cell with both kinds of mark shows a single
    // picture.
    if (list.FindObject(&m_pModel->m_PathMarkB))
        Tile(m_sheets.sys8, 336, 24, cell.px, cell.py);
    else if (list.GetPathMark())
        Tile(m_sheets.sys8, 288, 24, cell.px, cell.py);
}

// Fills the areas that can differ between blink phases: the selected group's cell and the mover's.
// It does not test the blink flag or the mode, so the result holds for both phases.
void CViewTacticLayers::BlinkFootprint(ICanvas& footprint) const {
    const CViewTacticState& s = *m_pState;
    const CViewGeometry& g = *m_pGeometry;
    const int h = g.TileHeight(), sw = s.m_nSpriteWidth, sh = s.m_nSpriteHeight;
    // The several-groups mark stands 6 pixels above the sprites.
    const auto cell = [&](int x, int y) {
        POINT view;
        // A cell off the map or outside the view adds nothing.
        if (x < 0 || y < 0 || !g.CellToView(x, y, &view)) return;
        const POINT at = g.BufferPos(view.x, view.y, y);
        footprint.Fill({at.x, at.y + h - sh - 6, at.x + sw, at.y + h}, 0);
    };
    if (const CGameObject* selected = s.m_pSelected) {
        // A view wider or taller than the map shows a cell more than once:
        // the blinking group then blinks everywhere.
        if (g.WalkColumns() > g.MapWidth() || g.WalkRows() > g.MapHeight()) {
            // Large enough to cover any buffer, yet small enough to be offset without overflowing.
            constexpr int kAll = 1 << 28;
            footprint.Fill({-kAll, -kAll, kAll, kAll}, 0);
        } else {
            cell(selected->GetX(), selected->GetY());
        }
    }
    // The mover's cell is kept apart from the selected object's and may differ from it, so both
    // are filled.
    if (s.m_pMover) cell(s.m_nMoverX, s.m_nMoverY);
}

CViewTacticLayers::MoverPictures CViewTacticLayers::ResolveMoverPictures() const {
    MoverPictures pictures;
    // Set before the early returns, so that a result without pictures also counts as an answer.
    pictures.resolved = true;
    const CViewTacticState& s = *m_pState;
    const CGameUnit* unit = s.m_pMover;
    // Asked only where the mover is drawn, as the drawing would ask.
    POINT view;
    // Gathers the conditions under which DrawDynamic, DrawGroups and Mover get as far as drawing
    // the mover; a change in any of them belongs here too.
    if (!s.m_bPointMode || !s.m_bBlinkOn || s.m_bRouteMode || s.m_bCiteZoneMode || s.m_bMineralMode ||
        !unit || s.m_nMoverX < 0 || s.m_nMoverY < 0 ||
        !m_pGeometry->CellToView(s.m_nMoverX, s.m_nMoverY, &view))
        return pictures;
    const char letter = unit->m_strId.size() > 3 ? unit->m_strId[3] : 0;
    // These two letters are drawn from the common sheet in Mover and need no pictures of their
    // own.
    if (letter == 'c' || letter == 'n') return pictures;
    if (!unit->m_strEquipmentCode.empty()) pictures.equipment = GetPicture(unit->m_strEquipmentCode);
    if (!unit->m_strArmorCode.empty()) pictures.armor = GetPicture(unit->m_strArmorCode);
    if (!unit->m_strWeaponCode.empty()) pictures.weapon = GetPicture(unit->m_strWeaponCode);
    return pictures;
}

void CViewTacticLayers::Mover() {
    const CViewTacticState& s = *m_pState;
    const CGameUnit* unit = s.m_pMover;
    if (!unit || s.m_nMoverX < 0 || s.m_nMoverY < 0) return;
    POINT view;
    if (!m_pGeometry->CellToView(s.m_nMoverX, s.m_nMoverY, &view)) return;
    const POINT at = m_pGeometry->BufferPos(view.x, view.y, s.m_nMoverY);
    // The fourth character of the id chooses the figure; an id of three characters or fewer gives
    // 0 and is drawn from its parts.
    const char letter = unit->m_strId.size() > 3 ? unit->m_strId[3] : 0;
    if (letter == 'c') {
        Sprite(m_sheets.sys9, 0, 36, at.x, at.y);
        return;
    }
    if (letter == 'n') {
        Sprite(m_sheets.sys9, 0, 252, at.x, at.y);
        return;
    }
    // The pictures are fetched at the first drawing after Bind and then kept, unless they have
    // already been resolved.
    if (!m_mover.resolved) m_mover = ResolveMoverPictures();
    // The parts are stacked in this order, with armour over the equipment picture and the weapon
    // on top. Without an equipment code, a standing figure from the common sheet serves as the
    // base.
    if (unit->m_strEquipmentCode.empty())
        Sprite(m_sheets.sys9, 0, 216, at.x, at.y);
    else
        Sprite(m_mover.equipment, 0, 0, at.x, at.y);
    if (!unit->m_strArmorCode.empty()) Sprite(m_mover.armor, 0, 0, at.x, at.y);
    if (!unit->m_strWeaponCode.empty()) Sprite(m_mover.weapon, 0, 0, at.x, at.y);
}

// Texts -------------------------------------------------------------------

void CViewTacticLayers::NameOffset(int zoomLevel, int tileH, int* a, int* b) {
    // The offset grows with the zoom: at the middle level with tiles 24 high, scale 2 gives a = 8
    // and b = 12 + 6 = 18.
    const int scale = zoomLevel == CViewTacticState::kLarge   ? 4
                      : zoomLevel == CViewTacticState::kSmall ? 1
                                                              : 2;
    *a = 4 * scale;
    *b = tileH / 2 + 3 * scale;
}

// Fixed pixel offsets for army and fleet labels and for mineral amounts; unlike the name offset
// they ignore the tile height.
void CViewTacticLayers::LabelOffset(int zoomLevel, int* c, int* d) {
    switch (zoomLevel) {
        case CViewTacticState::kLarge:
            *c = 38, *d = 20;
            break;
        case CViewTacticState::kSmall:
            *c = 9, *d = 5;
            break;
        default:
            *c = 19, *d = 10;
            break;
    }
}

// City names are drawn in every mode. After them come either mineral amounts or group labels, and
// in route and city zone modes neither.
void CViewTacticLayers::DrawTexts() {
    const CViewTacticState& s = *m_pState;
    int a = 0, b = 0, c = 0, d = 0;
    NameOffset(s.m_nZoomLevel, m_pGeometry->TileHeight(), &a, &b);
    LabelOffset(s.m_nZoomLevel, &c, &d);
    // Every text is a line of the measure's height; without a measure, none is passed over.
    int height = 0;
    const bool measured = m_pMeasure && m_pMeasure->MeasureText(std::string(), nullptr, &height);
    const auto outside = [&](const WalkCell& cell, int offset) {
        // A text begins below the cell's top, so the reach above is negative. With offset 10 and
        // height 12 it fills py + 10 to py + 22, and a band ending at py + 10 passes it over.
        return measured && OutsideRows(cell, -offset, offset + height);
    };
    for (const WalkCell& cell : m_cells) {
        if (const CGameCity* city = cell.ownedCity)
            if (!outside(cell, b))
                m_pCanvas->Text(cell.px + a, cell.py + b, city->m_strName, city->m_dwBannerColor);
    }
    if (s.m_bMineralMode) {
        for (const WalkCell& cell : m_cells)
            if (Known(cell.point) && cell.point->m_pMineral && !outside(cell, d)) MineralAmount(cell);
    } else if (!s.m_bCiteZoneMode && !s.m_bRouteMode) {
        for (const WalkCell& cell : m_cells)
            if (cell.moving && !outside(cell, d)) Label(cell);
    }
}

// Decides for both Reach and Label, so the width allowed for and the text drawn agree. The pointer
// leads into the army or fleet itself and is good only as long as that object and its label are.
const std::string* CViewTacticLayers::ShownLabel(const WalkCell& cell) const {
    const CViewTacticState& s = *m_pState;
    if (!cell.moving || s.m_bMineralMode || s.m_bCiteZoneMode || s.m_bRouteMode) return nullptr;
    const CListMapObject& list = *cell.moving;
    const CGameObject* first = list.GetSummary().first;
    if (!first) return nullptr;
    if (first->m_nKind == KIND_ARMY) {
        const auto* army = static_cast<const CGameArmy*>(first);
        if (army->m_nBannerColour != kOwnColour) return nullptr;
        // As in Group, the display switches count only for a group that is alone on its cell.
        if (!list.GetSummary().several && !ArmyShown(army)) return nullptr;
        return &army->m_strLabel;
    }
    if (first->m_nKind == KIND_FLEET) {
        const auto* fleet = static_cast<const CGameFleet*>(first);
        if (fleet->m_nBannerColour != kOwnColour) return nullptr;
        if (!list.GetSummary().several && !s.m_bShowFleets) return nullptr;
        return &fleet->m_strLabel;
    }
    return nullptr;
}

void CViewTacticLayers::Label(const WalkCell& cell) {
    const std::string* label = ShownLabel(cell);
    if (!label) return;
    int c = 0, d = 0;
    LabelOffset(m_pState->m_nZoomLevel, &c, &d);
    m_pCanvas->Text(cell.px + c, cell.py + d, *label, kOwnColour);
}

// Returns null if nothing is to be shown, otherwise a pointer to m_text, which the next call
// overwrites. The colour stays untouched when the first check fails, so callers give it a starting
// value.
const char* CViewTacticLayers::AmountText(const WalkCell& cell, std::uint32_t* colour) const {
    const CViewTacticState& s = *m_pState;
    if (!s.m_bMineralMode || !Known(cell.point) || !cell.point->m_pMineral) return nullptr;
    const std::string& code = cell.point->m_pMineral->GetCode();
    // The second character of the code names the mineral; a shorter code gives 0 and falls to the
    // default case.
    const char letter = code.size() > 1 ? code[1] : 0;
    *colour = kOwnColour;
    bool shown = false;
    switch (letter) {
        case 'd':
            shown = s.m_bMineralD, *colour = 0x0000FF;
            break;
        case 'p':
            shown = s.m_bMineralP, *colour = 0x00FFFF;
            break;
        case 's':
            shown = s.m_bMineralS, *colour = 0xFFFFFF;
            break;
        case 'w':
            shown = s.m_bMineralW, *colour = 0x00FF00;
            break;
        case 'y':
            shown = s.m_bMineralY, *colour = 0xFF0000;
            break;
        default:
            // Minerals without a switch of their own go by the filter character, where an asterisk
            // lets all of them through; the five named above ignore it.
            shown = s.m_cMineralFilter == '*' || s.m_cMineralFilter == letter;
            break;
    }
    if (!shown) return nullptr;
    // The amount is signed: a spent deposit reads below zero, not as a huge number.
    std::snprintf(m_text, sizeof m_text, "%d", static_cast<int>(cell.point->GetMineralQuantity()));
    return m_text;
}

void CViewTacticLayers::MineralAmount(const WalkCell& cell) {
    std::uint32_t colour = 0;
    const char* amount = AmountText(cell, &colour);
    if (!amount) return;
    int c = 0, d = 0;
    LabelOffset(m_pState->m_nZoomLevel, &c, &d);
    m_pCanvas->Text(cell.px + c, cell.py + d, amount, colour);
}
