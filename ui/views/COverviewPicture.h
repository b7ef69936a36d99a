#pragma once
// The overview map's picture of the world: every visible cell as a 4 x 4
// pixel cell of the colour sheet, land or sea, on black. It writes the pixels
// of the back buffer itself, since a whole world is a quarter of a million
// cells a frame; its buffers are kept from frame to frame, so a redraw of the
// same size allocates nothing.

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

class CGameMap;

class COverviewPicture {
public:
    static constexpr int kTile = 4;
    // The land/sea codes of the map's cells that are drawn.
    static constexpr std::uint8_t kLandCode = 2;
    static constexpr std::uint8_t kSeaCode = 3;

    // The land cell at (4, 120) and the sea cell at (8, 120) of the colour
    // sheet; pixels of the sheet's key colour are not drawn when it has one. Without a sheet
    // (or one too small) every cell stays black. Cheap enough for every frame.
    void SetSheet(const QImage& sheet, QRgb key, bool keyed = true);

    // Told of each band of lines (top up to, not including, bottom) once
    // its pixels are final, while they are still in the cache. A large view
    // is drawn on several threads: Drawn is then called on them, for
    // different bands at the same time and in no order.
    class BandSink {
    public:
        virtual void Drawn(int top, int bottom) = 0;

    protected:
        ~BandSink() = default;
    };
    // Fills the buffer with black and draws the cells of the view whose
    // top-left cell is (left, top) and whose drawing area is width x height
    // pixels, with the margin column and row of the view base: the cell of
    // view column c and row r lies at x = 2 + (2 on odd map rows) + 4 (c + 1),
    // y = 2 (r + 1). Map columns and rows wrap at mapWidth and mapHeight.
    void Draw(QImage& buffer, const CGameMap& map, int mapWidth, int mapHeight, int left, int top, int width,
              int height, BandSink* sink = nullptr);

private:
    // Four pixels of a line.
    struct Pixels {
        QRgb pixel[kTile];
    };
    // Where a view row's first cell begins: half a cell further on odd map rows.
    int StartOf(int row) const { return m_rows[static_cast<std::size_t>(row)] % 2 != 0 ? kTile : kTile / 2; }
    // The kinds of a view row's cells (0 nothing, 1 land, 2 sea), with a
    // nothing before the first and after the last.
    const std::uint8_t* KindsOf(int row) const {
        return m_kinds.data() + static_cast<std::size_t>(row) * (m_columns.size() + 2) + 1;
    }
    // The kinds of the view columns from up to, not including, to.
    void ReadColumns(const CGameMap& map, int from, int to);
    const Pixels& Aligned(int upper, int lower, int line) const {
        return m_aligned[static_cast<std::size_t>((upper * 3 + lower) * 2 + line)];
    }
    const Pixels& Offset(int upper, int left, int right, int line) const {
        return m_offset[static_cast<std::size_t>(((upper * 3 + left) * 3 + right) * 2 + line)];
    }
    // The pixel of a view row's cells at x on a line of the cell (0 to 3); 0 where none is drawn.
    QRgb CellPixel(int row, int x, int line) const;
    // The pixel at x of a line (0 or 1) of a pair of lines: the upper half of
    // a cell row over the lower half of the row above, black where neither draws.
    QRgb PairPixel(int pair, int x, int line) const;
    // The lines 2 pair and 2 pair + 1 (the second one when inside the buffer).
    void DrawPair(QRgb* first, QRgb* second, int width, int pair) const;

    // The pixels of the land and sea cells, by kind; 0 where not drawn (a drawn pixel is opaque).
    QRgb m_cells[3][kTile][kTile] = {};
    bool m_bAny = false;
    // An upper cell on a line over the row above, whose cells are set off by
    // half a cell: the right half of one cell and the left half of the next,
    // by upper kind, the two lower kinds and the line.
    std::array<Pixels, 3 * 3 * 3 * 2> m_offset{};
    // The same over a row that is not set off (an odd number of map rows).
    std::array<Pixels, 3 * 3 * 2> m_aligned{};
    // Per frame: the map column of each view column, the map row of each
    // view row and the kind of each visible cell, row by row.
    std::vector<int> m_columns, m_rows;
    std::vector<std::uint8_t> m_kinds;
};
