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
    void DrawCell(QImage& buffer, const Cell& cell, int x, int y) const;

    Cell m_land, m_sea;
    // Per frame: the map column of each view column, the map row of each
    // view row, and the land/sea code of each visible cell (row by row).
    std::vector<int> m_columns, m_rows;
    std::vector<std::uint8_t> m_codes;
};
