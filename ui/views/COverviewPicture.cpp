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

constexpr QRgb kBlack = 0xFF000000u;
// Lines of a band: a few hundred kilobytes, well inside the core's cache.
constexpr int kBandLines = 32;

// The kind of a visible cell: 0 nothing, 1 land, 2 sea.
std::uint8_t KindOf(const CGameMapCell* cell) {
    const CGameMapPoint* point = cell ? cell->GetPoint() : nullptr;
    if (!point) return 0;
    return point->m_nTerrainType == COverviewPicture::kLandCode  ? 1
           : point->m_nTerrainType == COverviewPicture::kSeaCode ? 2
                                                                 : 0;
}

}  // namespace

void COverviewPicture::SetSheet(const QImage& sheet, QRgb key, bool keyed) {
    // The two colour cells, 0 where a pixel is not drawn (a drawn pixel is opaque).
    QRgb cells[2][kTile][kTile] = {};
    m_bAny = false;
    // Read pixel by pixel: no copy of the sheet, so taking the cells each frame costs nothing.
    auto take = [&](int index, int left, int top) {
        if (sheet.width() < left + kTile || sheet.height() < top + kTile) return;
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                const QRgb pixel = sheet.pixel(left + x, top + y) | 0xFF000000u;
                if (keyed && (pixel & 0xFFFFFFu) == (key & 0xFFFFFFu)) continue;
                cells[index][y][x] = pixel;
                m_bAny = true;
            }
    };
    take(0, 4, 120);
    take(1, 8, 120);

    // A half's pixel on a line of its cell, 0 where there is none.
    auto pixelOf = [&](int half, int y, int x) -> QRgb {
        if (half == kNone) return 0;
        return cells[(half - 1) / 2][y][(half - 1) % 2 * 2 + x];
    };
    for (int upper = 0; upper < kHalfKinds; ++upper)
        for (int lower = 0; lower < kHalfKinds; ++lower)
            for (int line = 0; line < 2; ++line) {
                Pixels& out = m_pixels[static_cast<std::size_t>((upper * kHalfKinds + lower) * 2 + line)];
                for (int x = 0; x < 2; ++x) {
                    QRgb pixel = pixelOf(upper, line, x);
                    if (pixel == 0) pixel = pixelOf(lower, 2 + line, x);
                    out.pixel[x] = pixel == 0 ? kBlack : pixel;
                }
            }
}

int COverviewPicture::HalvesOf(int row, std::vector<std::uint8_t>& halves) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return 0;
    const int count = static_cast<int>(halves.size());
    const int columns = static_cast<int>(m_columns.size());
    const int first = StartOf(row) / 2;
    const int end = std::min(count, first + 2 * columns);
    std::fill(halves.begin(), halves.begin() + first, std::uint8_t(kNone));
    const std::uint8_t* codes = m_codes.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
    for (int h = first; h < end; ++h) {
        const int kind = codes[(h - first) / 2];
        halves[static_cast<std::size_t>(h)] =
            kind == 0 ? std::uint8_t(kNone) : static_cast<std::uint8_t>(2 * kind - 1 + (h - first) % 2);
    }
    return end;
}

void COverviewPicture::Draw(QImage& buffer, const CGameMap& map, int mapWidth, int mapHeight, int left,
                            int top, int width, int height, BandSink* sink) {
    if (buffer.depth() != 32) buffer = buffer.convertToFormat(QImage::Format_RGB32);
    if (mapWidth <= 0 || mapHeight <= 0 || !m_bAny) {
        buffer.fill(kBlack);
        if (sink) sink->Drawn(0, buffer.height());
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
            m_codes[static_cast<std::size_t>(r) * codeStride + static_cast<std::size_t>(c)] = KindOf(cellAt(r));
        }
    }

    // Two pixel lines at a time, two pixels at a time: the upper halves of
    // one cell row over the lower halves of the row above, each pixel written once.
    const int bufferWidth = buffer.width(), bufferHeight = buffer.height();
    const int pairs = bufferWidth / 2;  // whole pairs of pixels on a line
    const auto halves = static_cast<std::size_t>((bufferWidth + 1) / 2);
    m_upper.resize(halves);
    m_lower.resize(halves);
    const qsizetype stride = buffer.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const bits = reinterpret_cast<QRgb*>(buffer.bits());
    int lowerEnd = 0;
    for (int pair = 0; 2 * pair < bufferHeight; ++pair) {
        std::swap(m_upper, m_lower);
        const int upperEnd = HalvesOf(pair, m_upper);
        const int end = std::max(upperEnd, lowerEnd);
        const std::uint8_t* upper = m_upper.data();
        const std::uint8_t* lower = m_lower.data();
        // A row that shows nothing leaves its halves unwritten: read as none.
        auto upperAt = [&](int h) { return h < upperEnd ? upper[h] : std::uint8_t(kNone); };
        auto lowerAt = [&](int h) { return h < lowerEnd ? lower[h] : std::uint8_t(kNone); };
        for (int line = 0; line < 2 && 2 * pair + line < bufferHeight; ++line) {
            QRgb* out = bits + (2 * pair + line) * stride;
            const int whole = std::min(end, pairs);
            const int common = std::min({whole, upperEnd, lowerEnd});
            int h = 0;
            for (; h < common; ++h) std::memcpy(out + 2 * h, PixelsOf(upper[h], lower[h], line).pixel, sizeof(Pixels));
            for (; h < whole; ++h)
                std::memcpy(out + 2 * h, PixelsOf(upperAt(h), lowerAt(h), line).pixel, sizeof(Pixels));
            int x = 2 * h;
            // The last pixel of an odd width.
            if (x < bufferWidth && h < end) out[x++] = PixelsOf(upperAt(h), lowerAt(h), line).pixel[0];
            std::fill(out + x, out + bufferWidth, kBlack);
        }
        lowerEnd = upperEnd;
        const int drawn = std::min(2 * pair + 2, bufferHeight);
        if (sink && (drawn % kBandLines == 0 || drawn == bufferHeight))
            sink->Drawn(drawn - ((drawn - 1) % kBandLines + 1), drawn);
    }
}
