#include "ui/views/COverviewPicture.h"

#include <algorithm>
#include <cstring>

#include "model/CGameMap.h"

namespace {

int Wrap(int value, int size) {
    if (size <= 0) return 0;
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

constexpr std::uint8_t kLand = 2;
constexpr std::uint8_t kSea = 3;

}  // namespace

void COverviewPicture::SetSheet(const QImage& sheet, QRgb key, bool keyed) {
    m_land = {};
    m_sea = {};
    // Read pixel by pixel: no copy of the sheet, so taking the cells each frame costs nothing.
    auto take = [&](Cell& cell, int left, int top) {
        if (sheet.width() < left + kTile || sheet.height() < top + kTile) return;
        cell.solid = true;
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                const QRgb pixel = sheet.pixel(left + x, top + y) | 0xFF000000u;
                const bool drawn = !keyed || (pixel & 0xFFFFFFu) != (key & 0xFFFFFFu);
                cell.pixels[static_cast<std::size_t>(y * kTile + x)] = pixel;
                cell.drawn[static_cast<std::size_t>(y * kTile + x)] = drawn;
                cell.solid = cell.solid && drawn;
                cell.any = cell.any || drawn;
            }
    };
    take(m_land, 4, 120);
    take(m_sea, 8, 120);
}

void COverviewPicture::DrawCell(QImage& buffer, const Cell& cell, int x, int y) const {
    const int width = buffer.width();
    const int height = buffer.height();
    if (x + kTile <= 0 || y + kTile <= 0 || x >= width || y >= height) return;
    if (cell.solid && x >= 0 && x + kTile <= width && y >= 0 && y + kTile <= height) {
        for (int row = 0; row < kTile; ++row) {
            auto* line = reinterpret_cast<QRgb*>(buffer.scanLine(y + row)) + x;
            std::memcpy(line, &cell.pixels[static_cast<std::size_t>(row * kTile)], kTile * sizeof(QRgb));
        }
        return;
    }
    // At the buffer's edges, or with key pixels: pixel by pixel.
    for (int row = 0; row < kTile; ++row) {
        const int py = y + row;
        if (py < 0 || py >= height) continue;
        auto* line = reinterpret_cast<QRgb*>(buffer.scanLine(py));
        for (int column = 0; column < kTile; ++column) {
            const int px = x + column;
            const auto index = static_cast<std::size_t>(row * kTile + column);
            if (px >= 0 && px < width && cell.drawn[index]) line[px] = cell.pixels[index];
        }
    }
}

void COverviewPicture::Draw(QImage& buffer, const CGameMap& map, int mapWidth, int mapHeight, int left,
                            int top, int width, int height) {
    buffer.fill(0xFF000000u);
    if (mapWidth <= 0 || mapHeight <= 0 || (!m_land.any && !m_sea.any)) return;

    // The walk of the tactical map: columns L - 1 .. L + width / tile, rows
    // T - 1 .. T + 2 (height / tile) + 1.
    const int columns = std::max(0, width / kTile) + 2;
    const int rows = 2 * std::max(0, height / kTile) + 3;
    m_columns.resize(static_cast<std::size_t>(columns));
    m_rows.resize(static_cast<std::size_t>(rows));
    m_codes.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int c = 0; c < columns; ++c) m_columns[static_cast<std::size_t>(c)] = Wrap(left - 1 + c, mapWidth);
    for (int r = 0; r < rows; ++r) m_rows[static_cast<std::size_t>(r)] = Wrap(top - 1 + r, mapHeight);

    // The grid keeps each map column in one run of cells: read column by column.
    for (int c = 0; c < columns; ++c) {
        const int x = m_columns[static_cast<std::size_t>(c)];
        for (int r = 0; r < rows; ++r) {
            const CGameMapCell* cell = map.GetCell(x, m_rows[static_cast<std::size_t>(r)]);
            const CGameMapPoint* point = cell ? cell->m_pPoint.get() : nullptr;
            m_codes[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                    static_cast<std::size_t>(c)] =
                point ? static_cast<std::uint8_t>(point->m_nTerrainType) : 0;
        }
    }

    // Row by row, since each row's cells cover the lower half of the row above.
    for (int r = 0; r < rows; ++r) {
        const int y = r * (kTile / 2);
        const int start = (m_rows[static_cast<std::size_t>(r)] % 2 != 0 ? kTile : kTile / 2);
        const std::uint8_t* codes = &m_codes[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns)];
        for (int c = 0; c < columns; ++c) {
            const std::uint8_t code = codes[c];
            if (code == kLand)
                DrawCell(buffer, m_land, start + c * kTile, y);
            else if (code == kSea)
                DrawCell(buffer, m_sea, start + c * kTile, y);
        }
    }
}
