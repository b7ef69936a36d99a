#include "ui/views/COverviewPicture.h"

#include <algorithm>
#include <cstring>

#include "model/map/CGameMap.h"

namespace {

int Wrap(int value, int size) {
    if (size <= 0) return 0;
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

constexpr std::uint8_t kLand = COverviewPicture::kLandCode;
constexpr std::uint8_t kSea = COverviewPicture::kSeaCode;
constexpr QRgb kBlack = 0xFF000000u;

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

QRgb COverviewPicture::LowerPixel(int row, int x, int line) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return kBlack;
    const int dx = x - StartOf(row);
    if (dx < 0) return kBlack;
    const Cell* cell = CellAt(row, dx / kTile);
    const auto index = static_cast<std::size_t>((2 + line) * kTile + dx % kTile);
    return cell && cell->drawn[index] ? cell->pixels[index] : kBlack;
}

void COverviewPicture::DrawPair(const Line& line, int pair) const {
    // The cell row whose upper half lies on these two lines, and the one
    // above it whose lower half lies there too and shows where it is not covered.
    const int upper = pair, lower = pair - 1;
    const int lines = line.second ? 2 : 1;
    QRgb* const out[2] = {line.first, line.second};
    const bool hasUpper = upper < static_cast<int>(m_rows.size());
    const int start = hasUpper ? StartOf(upper) : line.width;
    const int columns = static_cast<int>(m_columns.size());

    // Past the cells of the row above there is only black.
    const bool hasLower = lower >= 0 && lower < static_cast<int>(m_rows.size());
    const int lowerEnd = hasLower ? std::min(line.width, StartOf(lower) + columns * kTile) : 0;
    auto rest = [&](int from) {
        for (int l = 0; l < lines; ++l) {
            int px = from;
            for (; px < lowerEnd; ++px) out[l][px] = LowerPixel(lower, px, l);
            if (px < line.width) std::fill(out[l] + px, out[l] + line.width, kBlack);
        }
    };
    if (!hasUpper) {
        rest(0);
        return;
    }
    for (int l = 0; l < lines; ++l)
        for (int x = 0; x < std::min(start, line.width); ++x) out[l][x] = LowerPixel(lower, x, l);
    int x = start;
    for (int c = 0; c < columns && x < line.width; ++c, x += kTile) {
        const Cell* cell = CellAt(upper, c);
        if (cell && cell->solid && x + kTile <= line.width) {
            for (int l = 0; l < lines; ++l)
                std::memcpy(out[l] + x, cell->pixels.data() + static_cast<std::size_t>(l * kTile),
                            kTile * sizeof(QRgb));
            continue;
        }
        const int end = std::min(x + kTile, line.width);
        for (int l = 0; l < lines; ++l)
            for (int px = x; px < end; ++px) {
                const auto index = static_cast<std::size_t>(l * kTile + px - x);
                out[l][px] = cell && cell->drawn[index] ? cell->pixels[index] : LowerPixel(lower, px, l);
            }
    }
    rest(x);
}

void COverviewPicture::Draw(QImage& buffer, const CGameMap& map, int mapWidth, int mapHeight, int left,
                            int top, int width, int height) {
    if (buffer.depth() != 32) buffer = buffer.convertToFormat(QImage::Format_RGB32);
    if (mapWidth <= 0 || mapHeight <= 0 || (!m_land.any && !m_sea.any)) {
        buffer.fill(0xFF000000u);
        return;
    }

    // The walk of the tactical map: columns L - 1 .. L + width / tile, rows
    // T - 1 .. T + 2 (height / tile) + 1.
    const int columns = std::max(0, width / kTile) + 2;
    const int rows = 2 * std::max(0, height / kTile) + 3;
    m_columns.resize(static_cast<std::size_t>(columns));
    m_rows.resize(static_cast<std::size_t>(rows));
    m_codes.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int c = 0; c < columns; ++c) m_columns[static_cast<std::size_t>(c)] = Wrap(left - 1 + c, mapWidth);
    for (int r = 0; r < rows; ++r) m_rows[static_cast<std::size_t>(r)] = Wrap(top - 1 + r, mapHeight);

    // The grid keeps each map column in one run of cells: read column by
    // column, fetching the cells a few rows ahead (the rows may skip).
    constexpr int kAhead = 32;
    const auto codeStride = static_cast<std::size_t>(columns);
    for (int c = 0; c < columns; ++c) {
        const int x = m_columns[static_cast<std::size_t>(c)];
        auto cellAt = [&](int r) { return map.GetCell(x, m_rows[static_cast<std::size_t>(r)]); };
        for (int r = 0; r < rows; ++r) {
            if (r + kAhead < rows) {
                const CGameMapCell* ahead = cellAt(r + kAhead);
                if (ahead) __builtin_prefetch(ahead);
            }
            const CGameMapCell* cell = cellAt(r);
            const CGameMapPoint* point = cell ? cell->GetPoint() : nullptr;
            m_codes[static_cast<std::size_t>(r) * codeStride + static_cast<std::size_t>(c)] =
                point ? static_cast<std::uint8_t>(point->m_nTerrainType) : 0;
        }
    }

    // Two pixel lines at a time: the upper halves of one cell row over the
    // lower halves of the row above, each pixel written once.
    const qsizetype stride = buffer.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const bits = reinterpret_cast<QRgb*>(buffer.bits());
    for (int pair = 0; 2 * pair < buffer.height(); ++pair) {
        QRgb* first = bits + 2 * pair * stride;
        DrawPair({first, 2 * pair + 1 < buffer.height() ? first + stride : nullptr, buffer.width()}, pair);
    }
}
