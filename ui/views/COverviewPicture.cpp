#include "ui/views/COverviewPicture.h"

#include <algorithm>
#include <cstring>

#include "model/map/CGameMap.h"
#include "ui/views/CBandPool.h"

namespace {

int Wrap(int value, int size) {
    if (size <= 0) return 0;
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

constexpr QRgb kBlack = 0xFF000000u;
// Lines of a band: a few hundred kilobytes, well inside the core's cache.
constexpr int kBandLines = 32;

// The kind of a cell the overview draws: 0 nothing, 1 land, 2 sea.
std::uint8_t KindOf(const CGameMapCell* cell) {
    const CGameMapPoint* point = cell ? cell->GetPoint() : nullptr;
    if (!point) return 0;
    const auto code = static_cast<std::uint8_t>(point->m_nTerrainType);
    return code == COverviewPicture::kLandCode ? 1 : code == COverviewPicture::kSeaCode ? 2 : 0;
}

// A view with at least this many cells (the overview of a 1920 x 1080 main
// frame has 30 000) is drawn on several threads: its cells and pixels are more
// bytes than one core moves in time.
constexpr std::size_t kSharedCells = 16 * 1024;
constexpr int kParts = 4;  // threads of the band pool a large view uses

}  // namespace

void COverviewPicture::SetSheet(const QImage& sheet, QRgb key, bool keyed) {
    std::memset(m_cells, 0, sizeof(m_cells));
    m_bAny = false;
    // Read pixel by pixel: no copy of the sheet, so taking the cells each frame costs nothing.
    auto take = [&](int kind, int left, int top) {
        if (sheet.width() < left + kTile || sheet.height() < top + kTile) return;
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                const QRgb pixel = sheet.pixel(left + x, top + y) | 0xFF000000u;
                if (keyed && (pixel & 0xFFFFFFu) == (key & 0xFFFFFFu)) continue;
                m_cells[kind][y][x] = pixel;
                m_bAny = true;
            }
    };
    take(1, 4, 120);
    take(2, 8, 120);

    for (int upper = 0; upper < 3; ++upper)
        for (int line = 0; line < 2; ++line)
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b) {
                    Pixels& out = m_offset[static_cast<std::size_t>(((upper * 3 + a) * 3 + b) * 2 + line)];
                    for (int x = 0; x < kTile; ++x) {
                        const QRgb lower = x < 2 ? m_cells[a][2 + line][x + 2] : m_cells[b][2 + line][x - 2];
                        const QRgb pixel = m_cells[upper][line][x] ? m_cells[upper][line][x] : lower;
                        out.pixel[x] = pixel ? pixel : kBlack;
                    }
                }
                Pixels& out = m_aligned[static_cast<std::size_t>((upper * 3 + a) * 2 + line)];
                for (int x = 0; x < kTile; ++x) {
                    const QRgb own = m_cells[upper][line][x];
                    const QRgb pixel = own ? own : m_cells[a][2 + line][x];
                    out.pixel[x] = pixel ? pixel : kBlack;
                }
            }
}

void COverviewPicture::ReadColumns(const CGameMap& map, int from, int to) {
    // The grid keeps each map column in one run of cells: read column by
    // column, fetching the cells a few rows ahead (the rows may skip).
    constexpr int kAhead = 32;
    const int rows = static_cast<int>(m_rows.size());
    const std::size_t stride = m_columns.size() + 2;
    for (int c = from; c < to; ++c) {
        const int x = m_columns[static_cast<std::size_t>(c)];
        auto cellAt = [&](int r) { return map.GetCell(x, m_rows[static_cast<std::size_t>(r)]); };
        std::uint8_t* kinds = m_kinds.data() + 1 + static_cast<std::size_t>(c);
        for (int r = 0; r < rows; ++r) {
            if (r + kAhead < rows) {
                const CGameMapCell* ahead = cellAt(r + kAhead);
                if (ahead) __builtin_prefetch(ahead);
            }
            kinds[static_cast<std::size_t>(r) * stride] = KindOf(cellAt(r));
        }
    }
}

QRgb COverviewPicture::CellPixel(int row, int x, int line) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return 0;
    const int dx = x - StartOf(row);
    if (dx < 0 || dx / kTile >= static_cast<int>(m_columns.size())) return 0;
    return m_cells[KindsOf(row)[dx / kTile]][line][dx % kTile];
}

QRgb COverviewPicture::PairPixel(int pair, int x, int line) const {
    const QRgb upper = CellPixel(pair, x, line);
    if (upper) return upper;
    const QRgb lower = CellPixel(pair - 1, x, 2 + line);
    return lower ? lower : kBlack;
}

void COverviewPicture::DrawPair(QRgb* first, QRgb* second, int width, int pair) const {
    const int rows = static_cast<int>(m_rows.size()), columns = static_cast<int>(m_columns.size());
    const bool hasUpper = pair < rows, hasLower = pair >= 1 && pair - 1 < rows;
    // Past the cells of both rows there is only black.
    const int end = std::min(width, std::max(hasUpper ? StartOf(pair) + kTile * columns : 0,
                                             hasLower ? StartOf(pair - 1) + kTile * columns : 0));
    QRgb* const out[2] = {first, second};
    for (int line = 0; line < 2 && out[line]; ++line) {
        QRgb* const to = out[line];
        int x = 0;
        if (hasUpper) {
            // Whole upper cells four pixels at a time, the edges pixel by pixel.
            const int start = std::min(StartOf(pair), width);
            for (; x < start; ++x) to[x] = PairPixel(pair, x, line);
            const int whole = std::min(columns, (width - start) / kTile);
            const std::uint8_t* upper = KindsOf(pair);
            Pixels* cells = reinterpret_cast<Pixels*>(to + start);
            if (!hasLower) {
                for (int c = 0; c < whole; ++c)
                    std::memcpy(cells + c, &Aligned(upper[c], 0, line), sizeof(Pixels));
            } else if (const std::uint8_t* lower = KindsOf(pair - 1); StartOf(pair) == StartOf(pair - 1)) {
                for (int c = 0; c < whole; ++c)
                    std::memcpy(cells + c, &Aligned(upper[c], lower[c], line), sizeof(Pixels));
            } else {
                // The row above begins half a cell to the left or to the right.
                if (StartOf(pair) < StartOf(pair - 1)) --lower;
                for (int c = 0; c < whole; ++c)
                    std::memcpy(cells + c, &Offset(upper[c], lower[c], lower[c + 1], line), sizeof(Pixels));
            }
            x = start + kTile * whole;
        }
        for (; x < end; ++x) to[x] = PairPixel(pair, x, line);
        std::fill(to + x, to + width, kBlack);
    }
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
    const auto stride = static_cast<std::size_t>(columns) + 2;
    m_kinds.resize(stride * static_cast<std::size_t>(rows));
    for (int c = 0; c < columns; ++c) m_columns[static_cast<std::size_t>(c)] = Wrap(left - 1 + c, mapWidth);
    for (int r = 0; r < rows; ++r) {
        m_rows[static_cast<std::size_t>(r)] = Wrap(top - 1 + r, mapHeight);
        std::uint8_t* kinds = m_kinds.data() + static_cast<std::size_t>(r) * stride;
        kinds[0] = kinds[stride - 1] = 0;
    }

    CBandPool& pool = CBandPool::Shared();
    const int parts = m_kinds.size() >= kSharedCells ? std::min(kParts, pool.Workers()) : 1;

    // The map's cells first, then bands of lines, each pair of lines the
    // upper halves of one cell row over the lower halves of the row above,
    // each pixel written once.
    struct Frame {
        COverviewPicture& picture;
        const CGameMap& map;
        int columns;
        QRgb* bits;
        qsizetype stride;
        int width, height;
        BandSink* sink;
        void Band(int band) const {
            const int top = band * kBandLines, bottom = std::min(top + kBandLines, height);
            for (int line = top; line < bottom; line += 2) {
                QRgb* first = bits + line * stride;
                picture.DrawPair(first, line + 1 < bottom ? first + stride : nullptr, width, line / 2);
            }
            if (sink) sink->Drawn(top, bottom);
        }
    } frame{*this,
            map,
            columns,
            reinterpret_cast<QRgb*>(buffer.bits()),
            buffer.bytesPerLine() / qsizetype(sizeof(QRgb)),
            buffer.width(),
            buffer.height(),
            sink};
    const int bands = (frame.height + kBandLines - 1) / kBandLines;
    struct Shared {
        const Frame& frame;
        int parts;
    } shared{frame, parts};
    pool.Run(
        parts,
        [](void* context, int, int part) {
            const Shared& s = *static_cast<const Shared*>(context);
            s.frame.picture.ReadColumns(s.frame.map, s.frame.columns * part / s.parts,
                                        s.frame.columns * (part + 1) / s.parts);
        },
        &shared, parts);
    pool.Run(
        bands, [](void* context, int, int band) { static_cast<const Frame*>(context)->Band(band); }, &frame,
        parts);
}
