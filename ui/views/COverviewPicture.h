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

    // Fills the buffer with black and draws the cells of the view whose
    // top-left cell is (left, top) and whose drawing area is width x height
    // pixels, with the margin column and row of the view base: the cell of
    // view column c and row r lies at x = 2 + (2 on odd map rows) + 4 (c + 1),
    // y = 2 (r + 1). Map columns and rows wrap at mapWidth and mapHeight.
    void Draw(QImage& buffer, const CGameMap& map, int mapWidth, int mapHeight, int left, int top, int width,
              int height);

private:
    struct Cell {
        std::array<QRgb, kTile * kTile> pixels{};
        std::array<bool, kTile * kTile> drawn{};
        bool solid = false;  // no key pixel in it
        bool any = false;    // at least one pixel drawn
    };
    // Two pixel lines of the buffer (the second null past its bottom).
    struct Line {
        QRgb* first;
        QRgb* second;
        int width;
    };
    // The cell of a view row and column of this frame; null when it is not drawn.
    const Cell* CellAt(int row, int column) const {
        if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 ||
            column >= static_cast<int>(m_columns.size()))
            return nullptr;
        const std::uint8_t code =
            m_codes[static_cast<std::size_t>(row) * m_columns.size() + static_cast<std::size_t>(column)];
        return code == kLandCode ? &m_land : code == kSeaCode ? &m_sea : nullptr;
    }
    // Where a view row's first cell begins: half a cell further on odd map rows.
    int StartOf(int row) const { return m_rows[static_cast<std::size_t>(row)] % 2 != 0 ? kTile : kTile / 2; }
    // The pixel that the lower half of a view row puts on a point of one of
    // its two lower lines (0 or 1); black where it draws nothing.
    QRgb LowerPixel(int row, int x, int line) const;
    // The two pixel lines 2 pair and 2 pair + 1.
    void DrawPair(const Line& line, int pair) const;

    Cell m_land, m_sea;
    // Per frame: the map column of each view column, the map row of each
    // view row, and the land/sea code of each visible cell (row by row).
    std::vector<int> m_columns, m_rows;
    std::vector<std::uint8_t> m_codes;
};
