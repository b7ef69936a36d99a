/*
 * Checks the arithmetic that ties map cells, places in the view and pixels together on a map of
 * staggered diamond tiles that wraps at its edges. Make builds a geometry from a tile size, a map
 * size, an area counted in whole tiles and a top-left cell; the tests then ask for the place of a
 * cell, for the cell under a pixel, or for a new top-left corner after centring. Odd rows lie half
 * a tile east, and rows follow each other at half a tile's height, so an area six tiles high shows
 * twelve rows. PixelToCell also changes the geometry's current cell, which is why the tests that
 * call it work on a geometry that isn't const.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "ui/views/CViewGeometry.h"

namespace {

// The area is given in tiles and turned into pixels here: 10 columns and 6 tile rows of 48 x 24
// make 480 x 144 pixels.
CViewGeometry Make(int tileW, int tileH, int mapW, int mapH, int cols, int tileRows, int left, int top) {
    CViewGeometry g;
    g.SetTileSize(tileW, tileH);
    g.SetMapSize(mapW, mapH);
    g.SetAreaSize(cols * tileW, tileRows * tileH);
    g.SetTopLeft(left, top);
    return g;
}

// The middle of a cell's diamond in drawing-area pixels.
POINT Middle(const CViewGeometry& g, int column, int row, int mapRow) {
    // BufferPos counts from the corner of a buffer that starts before the visible area, so
    // PresentOffset is taken off to get area pixels. The map row is passed beside the view row
    // since its parity decides the shift of half a tile.
    const POINT at = g.BufferPos(column, row, mapRow);
    const POINT offset = g.PresentOffset();
    return {at.x - offset.x + g.TileWidth() / 2, at.y - offset.y + g.TileHeight() / 2};
}

struct Tile {
    int w, h;
};

// Tile size x top-left cell: odd and even top rows, both seams in view.
class ViewGeometryRoundTrip : public ::testing::TestWithParam<std::tuple<Tile, POINT>> {};

// Walks all 120 visible cells, 10 columns by 12 rows, in both directions: from the cell to its
// place in the view, and from pixels in its diamond back to the cell.
TEST_P(ViewGeometryRoundTrip, EveryVisibleCellMapsToItsPlaceAndBack) {
    const auto [tile, topLeft] = GetParam();
    constexpr int kW = 20, kH = 16, kCols = 10, kTileRows = 6;
    CViewGeometry g = Make(tile.w, tile.h, kW, kH, kCols, kTileRows, topLeft.x, topLeft.y);
    int cols = 0, rows = 0;
    g.GetVisibleCells(&cols, &rows);
    ASSERT_EQ(cols, kCols);
    ASSERT_EQ(rows, 2 * kTileRows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The expected cell wraps at the map's edges: with the top-left cell 18, 14 the view
            // column 3 is map column 21 % 20 = 1, and the view row 2 is map row 0.
            const int x = (topLeft.x + c) % kW, y = (topLeft.y + r) % kH;
            POINT view;
            ASSERT_TRUE(g.CellToView(x, y, &view)) << x << "," << y;
            EXPECT_EQ(view.x, c);
            EXPECT_EQ(view.y, r);
            // The middle and four points just inside the diamond's corners.
            const POINT m = Middle(g, c, r, y);
            // For a 48 x 24 tile the probes lie 22 pixels beside and 11 pixels above or below the
            // middle. That is two pixels short of the side corners and one short of the upper and
            // lower ones, where a rounding error would give a neighbour.
            const int dx = g.TileWidth() / 2 - 2, dy = g.TileHeight() / 2 - 1;
            const POINT probes[] = {m, {m.x - dx, m.y}, {m.x + dx, m.y}, {m.x, m.y - dy}, {m.x, m.y + dy}};
            for (const POINT& p : probes) {
                if (p.x < 0 || p.y < 0) continue;  // the half tiles of odd rows at the left edge
                const POINT cell = g.PixelToCell(p.x, p.y);
                EXPECT_EQ(cell.x, x) << "pixel " << p.x << "," << p.y;
                EXPECT_EQ(cell.y, y) << "pixel " << p.x << "," << p.y;
                // PixelToCell keeps its answer as the current cell, so both ways of reading it
                // must agree.
                EXPECT_EQ(g.CellX(), x);
                EXPECT_EQ(g.CellY(), y);
            }
        }
}

// Three tile sizes with five corners give 15 runs. The corners 18, 14 and 19, 15 put the right and
// the bottom seam inside the view.
INSTANTIATE_TEST_SUITE_P(TilesAndCorners, ViewGeometryRoundTrip,
                         ::testing::Combine(::testing::Values(Tile{96, 48}, Tile{48, 24}, Tile{24, 12}),
                                            ::testing::Values(POINT{0, 0}, POINT{3, 5}, POINT{15, 11},
                                                              POINT{18, 14}, POINT{19, 15})));

TEST(ViewGeometry, TopLeftCellOfAnEvenRowStartsTheDrawingArea) {
    const CViewGeometry g = Make(48, 24, 20, 16, 10, 6, 4, 2);
    const POINT at = g.BufferPos(0, 0, 2);
    EXPECT_EQ(at.x, g.PresentOffset().x);
    EXPECT_EQ(at.y, g.PresentOffset().y);
    EXPECT_EQ(g.BufferPos(0, 1, 3).x, at.x + 24);  // odd rows half a tile east
    EXPECT_EQ(g.BufferPos(0, 1, 3).y, at.y + 12);  // and half a tile lower
    // With one tile per column, half a tile east for the odd row and half a tile up for row -1,
    // the values 48 and 0 put the present offset at 72, 12: 72 - 48 + 24 and 12 - 12.
    EXPECT_EQ(g.BufferPos(-1, -1, 1).x, 48);       // the margin column of an odd row
    EXPECT_EQ(g.BufferPos(-1, -1, 1).y, 0);
}

TEST(ViewGeometry, ViewPastTheRightEdgeWraps) {
    constexpr int kW = 20;
    const CViewGeometry g = Make(48, 24, kW, 16, 5, 3, kW - 2, 0);
    // The view is five columns wide and starts at column 18, so 18, 19, 0, 1 and 2 fill columns 0
    // to 4. Cell 3 lies in column 5, just past the right edge, and is still given a place.
    const int cells[] = {kW - 2, kW - 1, 0, 1, 2, 3};
    for (int c = 0; c < 6; ++c) {
        POINT view;
        ASSERT_TRUE(g.CellToView(cells[c], 0, &view)) << cells[c];
        EXPECT_EQ(view.x, c);
    }
    POINT view;
    EXPECT_TRUE(g.CellToView(kW - 3, 0, &view));  // the margin column
    EXPECT_EQ(view.x, -1);
    // Column 4 would be view column 6, beyond the margin, so the cell has no place in the view.
    EXPECT_FALSE(g.CellToView(4, 0, &view));
    EXPECT_FALSE(g.CellToView(10, 0, &view));
}

TEST(ViewGeometry, MarginColumnAndRowAtTheSeams) {
    constexpr int kW = 20, kH = 16;
    const CViewGeometry g = Make(48, 24, kW, kH, 5, 3, 0, 0);
    POINT view;
    // The last cell of the map is the neighbour of cell 0, 0 across both seams, so it gets -1, -1
    // and not 19, 15.
    ASSERT_TRUE(g.CellToView(kW - 1, kH - 1, &view));
    EXPECT_EQ(view.x, -1);
    EXPECT_EQ(view.y, -1);
    ASSERT_TRUE(g.CellToView(0, 5, &view));
    EXPECT_EQ(view.y, 5);
    EXPECT_FALSE(g.CellToView(0, 6, &view));  // rows T .. T + rows - 1
}

TEST(ViewGeometry, TopLeftQuarterOfTheFirstBoxIsTheLastCell) {
    constexpr int kW = 20, kH = 16;
    CViewGeometry g = Make(48, 24, kW, kH, 5, 3, 0, 0);
    // In the box of 48 x 24 the point 3, 2 lies outside the diamond: 21/24 + 10/12 is more than 1.
    // It belongs to the odd row above, and since odd rows are shifted east, its western cell is in
    // column -1, which wraps to 19.
    const POINT cell = g.PixelToCell(3, 2);
    EXPECT_EQ(cell.x, kW - 1);
    EXPECT_EQ(cell.y, kH - 1);
    // The other three corners of that box.
    EXPECT_EQ(g.PixelToCell(45, 2).x, 0);
    EXPECT_EQ(g.CellY(), kH - 1);
    EXPECT_EQ(g.PixelToCell(3, 22).x, kW - 1);
    EXPECT_EQ(g.CellY(), 1);
    EXPECT_EQ(g.PixelToCell(45, 22).x, 0);
    EXPECT_EQ(g.CellY(), 1);
    EXPECT_EQ(g.PixelToCell(24, 12).x, 0);  // the middle: the box's own cell
    EXPECT_EQ(g.CellY(), 0);
}

TEST(ViewGeometry, CentringNearTheOriginWraps) {
    constexpr int kW = 20, kH = 16;
    CViewGeometry g = Make(48, 24, kW, kH, 10, 6, 7, 7);
    g.SetCurrentCell(0, 0);
    g.CenterOnCell();
    // Half of the view is 5 columns and 6 rows, so centring on 0, 0 gives -5, -6, which wraps to
    // 15, 10. Cell 12, 9 below needs no wrapping and gives 7, 3.
    EXPECT_EQ(g.Left(), kW - 5);
    EXPECT_EQ(g.Top(), kH - 6);
    g.SetCurrentCell(12, 9);
    g.CenterOnCell();
    EXPECT_EQ(g.Left(), 7);
    EXPECT_EQ(g.Top(), 3);
}

TEST(ViewGeometry, ViewLargerThanTheMapStaysOnTheGrid) {
    constexpr int kW = 3, kH = 4;
    // The area shows 10 columns and 16 rows of a map of only 3 x 4 cells, so one cell fits in
    // several places; CellToView must still name one that lies within the view or its margin.
    CViewGeometry g = Make(24, 12, kW, kH, 10, 8, 2, 3);
    g.SetCurrentCell(1, 1);
    g.CenterOnCell();
    EXPECT_GE(g.Left(), 0);
    EXPECT_LT(g.Left(), kW);
    EXPECT_GE(g.Top(), 0);
    EXPECT_LT(g.Top(), kH);
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y) {
            POINT view;
            ASSERT_TRUE(g.CellToView(x, y, &view));
            EXPECT_GE(view.x, -1);
            EXPECT_LE(view.x, 10);
            EXPECT_GE(view.y, -1);
            EXPECT_LT(view.y, 16);
        }
    for (int py = 0; py < g.AreaHeight(); py += 5)
        for (int px = 0; px < g.AreaWidth(); px += 7) {
            const POINT cell = g.PixelToCell(px, py);
            // ASSERT stops at the first bad pixel, as one error would otherwise be reported for a
            // large part of the grid.
            ASSERT_TRUE(cell.x >= 0 && cell.x < kW && cell.y >= 0 && cell.y < kH) << px << "," << py;
        }
}

TEST(ViewGeometry, WrapIsATrueModulo) {
    // The remainder operator of C++ gives -1 for both -1 % 20 and -41 % 20; Wrap must give 19 for
    // both, so a single addition of the size before the division would not be enough.
    EXPECT_EQ(CViewGeometry::Wrap(-1, 20), 19);
    EXPECT_EQ(CViewGeometry::Wrap(-41, 20), 19);
    EXPECT_EQ(CViewGeometry::Wrap(45, 20), 5);
    // A map size of 0 gives 0 and must not reach a division.
    EXPECT_EQ(CViewGeometry::Wrap(7, 0), 0);
}

}  // namespace
