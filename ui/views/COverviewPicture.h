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
    // Told of each band of lines once its pixels are final, top to bottom,
    // while they are still in the cache.
    class BandSink {
    public:
        virtual void Drawn(int top, int bottom) = 0;

    protected:
        ~BandSink() = default;
    };
    void Draw(QImage& buffer, const CGameMap& map, int mapWidth, int mapHeight, int left, int top, int width,
              int height, BandSink* sink = nullptr);

private:
    // What two pixels of a view row show: nothing, or the left or the right
    // half of the land or of the sea cell.
    enum Half : std::uint8_t { kNone, kLandLeft, kLandRight, kSeaLeft, kSeaRight, kHalfKinds };
    struct Pixels {
        QRgb pixel[2];
    };
    // Where a view row's first cell begins: half a cell further on odd map rows.
    int StartOf(int row) const { return m_rows[static_cast<std::size_t>(row)] % 2 != 0 ? kTile : kTile / 2; }
    // The halves of a view row across the buffer; returns how many from the
    // left can show anything (none for a row outside the walk).
    int HalvesOf(int row, std::vector<std::uint8_t>& halves) const;
    // The two pixels that a half of a cell row shows on one of its two upper
    // lines over a half of the row above.
    const Pixels& PixelsOf(std::uint8_t upper, std::uint8_t lower, int line) const {
        return m_pixels[(static_cast<std::size_t>(upper) * kHalfKinds + lower) * 2 +
                        static_cast<std::size_t>(line)];
    }

    // The upper half's pixel where the sheet draws it, else the lower half's
    // of the row above where it draws that, else black.
    std::array<Pixels, kHalfKinds * kHalfKinds * 2> m_pixels{};
    bool m_bAny = false;
    // Per frame: the map column of each view column, the map row of each
    // view row, the kind of each visible cell (row by row: 0 nothing, 1 land,
    // 2 sea) and the halves of the two rows that a pair of lines shows.
    std::vector<int> m_columns, m_rows;
    std::vector<std::uint8_t> m_codes;
    std::vector<std::uint8_t> m_upper, m_lower;
};
