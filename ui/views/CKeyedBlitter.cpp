#include "ui/views/CKeyedBlitter.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {
// Cells of the pictures of one game; more than this means old pictures are gone.
constexpr std::size_t kMaxCells = 16384;
// Larger scaled cells are mapped pixel by pixel at each blit instead of kept.
constexpr long long kMaxScaledPixels = 1 << 16;

// A run of pixels from a picture to the target; a cell's runs are short, so
// they are moved four pixels at a time in place rather than by a call, the
// last four overlapping the ones before (picture and target never share pixels).
inline void CopyRun(QRgb* to, const QRgb* from, int count) {
    if (count < 4) {
        for (int i = 0; i < count; ++i) to[i] = from[i];
        return;
    }
    if (count > 64) {
        std::memcpy(to, from, sizeof(QRgb) * static_cast<std::size_t>(count));
        return;
    }
    const int last = count - 4;
    for (int i = 0; i < last; i += 4) std::memcpy(to + i, from + i, 4 * sizeof(QRgb));
    std::memcpy(to + last, from + last, 4 * sizeof(QRgb));
}
}  // namespace

std::size_t CKeyedBlitter::CellHash::operator()(const CellKey& key) const {
    std::size_t h = std::hash<qint64>()(key.picture);
    for (const int v : {key.src.left, key.src.top, key.src.right, key.src.bottom})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return (h * 1000003u ^ static_cast<std::size_t>(key.width)) * 1000003u ^
           static_cast<std::size_t>(key.height);
}

void CKeyedBlitter::SetTarget(QImage* target) {
    if (!target || target->isNull() || target->depth() != 32) {
        m_pBits = nullptr;
        m_nWidth = m_nHeight = 0;
        SetClip(nullptr);
        return;
    }
    m_pBits = target->bits();
    m_nStride = target->bytesPerLine();
    // A shared cell may have been forgotten by its owner since the last frame.
    if (m_pOwner) ForgetRecent();
    m_nWidth = target->width();
    m_nHeight = target->height();
    SetClip(nullptr);
}

void CKeyedBlitter::SetClip(const CanvasRect* clip) {
    m_nClipLeft = m_nClipTop = 0;
    m_nClipRight = m_nWidth;
    m_nClipBottom = m_nHeight;
    if (!clip) return;
    m_nClipLeft = std::clamp(clip->left, 0, m_nWidth);
    m_nClipTop = std::clamp(clip->top, 0, m_nHeight);
    m_nClipRight = std::clamp(clip->right, m_nClipLeft, m_nWidth);
    m_nClipBottom = std::clamp(clip->bottom, m_nClipTop, m_nHeight);
}

const CKeyedBlitter::Recent& CKeyedBlitter::CellOf(const QImage& picture, const CanvasRect& src, int width,
                                                   int height) {
    const CellKey key{picture.cacheKey(), src, width, height};
    // Cheaper than the table's hash: the slot only has to spread the few hundred cells of a frame.
    std::uint64_t h = static_cast<std::uint64_t>(key.picture) * 0x9E3779B97F4A7C15u;
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(src.left)) << 32 |
          static_cast<std::uint32_t>(src.top)) *
         0xC2B2AE3D27D4EB4Fu;
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 16 ^
          static_cast<std::uint32_t>(height)) *
         0x165667B19E3779F9u;
    Recent& recent = m_recent[(h >> 32) % kRecent];
    if (recent.runs && recent.key == key) return recent;
    static const Recent kNone;
    if (picture.isNull() || picture.depth() != 32) return kNone;
    const Runs* runs = nullptr;
    if (m_pOwner) {
        const auto found = m_pOwner->m_runs.find(key);
        if (found != m_pOwner->m_runs.end()) runs = &found->second;
    }
    if (!runs) runs = &MakeRuns(key, picture, !m_pOwner);
    recent.key = key;
    recent.runs = runs;
    // A scaled cell has pixels of its own; a cell at its own size is read from the picture.
    if (width > 0) {
        recent.bits = reinterpret_cast<const uchar*>(runs->pixels.data());
        recent.bytesPerLine = static_cast<qsizetype>(width) * 4;
        recent.top = recent.left = 0;
    } else {
        recent.bits = picture.constBits();
        recent.bytesPerLine = picture.bytesPerLine();
        recent.top = src.top;
        recent.left = src.left;
    }
    return recent;
}

void CKeyedBlitter::ForgetRecent() {
    for (Recent& recent : m_recent) recent.runs = nullptr;
}

void CKeyedBlitter::AdoptCellsOf(CKeyedBlitter& other) {
    other.ForgetRecent();
    if (&other == this) return;
    // Nodes change hands whole: nothing is copied or allocated.
    while (!other.m_runs.empty()) {
        auto node = other.m_runs.extract(other.m_runs.begin());
        if (m_runs.size() < kMaxCells) m_runs.insert(std::move(node));
    }
}

const CKeyedBlitter::Runs& CKeyedBlitter::MakeRuns(const CellKey& key, const QImage& picture, bool alone) {
    auto found = m_runs.find(key);
    if (found != m_runs.end()) return found->second;
    if (alone && m_runs.size() >= kMaxCells) {
        m_runs.clear();
        ForgetRecent();
    }
    Runs& runs = m_runs.emplace(key, Runs{}).first->second;
    FindRuns(runs, picture, key.src, key.width, key.height);
    return runs;
}

CKeyedBlitter::Runs CKeyedBlitter::RunsOfPicture(const QImage& picture) {
    Runs runs;
    if (picture.depth() == 32) FindRuns(runs, picture, {0, 0, picture.width(), picture.height()}, 0, 0);
    return runs;
}

void CKeyedBlitter::FindRuns(Runs& runs, const QImage& picture, const CanvasRect& src, int scaledW, int scaledH) {
    const bool scaled = scaledW > 0;
    const int width = scaled ? scaledW : src.Width(), height = scaled ? scaledH : src.Height();
    const int sw = src.Width(), sh = src.Height();
    runs.rowStart.reserve(static_cast<std::size_t>(height) + 1);
    if (scaled) {
        runs.width = width;
        runs.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    }
    const bool keyed = picture.hasAlphaChannel();
    // Only the part of the rectangle that lies on the picture has pixels.
    const int left = std::max(src.left, 0), right = std::min(src.right, picture.width());
    for (int row = 0; row < height; ++row) {
        runs.rowStart.push_back(static_cast<std::uint32_t>(runs.runs.size()));
        // Each pixel of a scaled cell shows the source pixel under its middle.
        const int y = src.top + (scaled ? static_cast<int>((2LL * row + 1) * sh / (2LL * height)) : row);
        if (y < 0 || y >= picture.height() || left >= right) continue;
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* out = scaled ? runs.pixels.data() + static_cast<std::size_t>(row) * width : nullptr;
        const auto sourceOf = [&](int x) {
            return scaled ? src.left + static_cast<int>((2LL * x + 1) * sw / (2LL * width)) : src.left + x;
        };
        const auto opaque = [&](int x) {
            const int sx = sourceOf(x);
            return sx >= left && sx < right && (!keyed || qAlpha(line[sx]) != 0);
        };
        int x = 0;
        while (x < width) {
            while (x < width && !opaque(x)) ++x;
            const int start = x;
            for (; x < width && opaque(x); ++x)
                if (out) out[x] = line[sourceOf(x)];
            // Runs are split at 65535 pixels, which no cell reaches in practice.
            for (int from = start; from < x; from += 0xFFFF)
                runs.runs.push_back({static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(from),
                                     static_cast<std::uint16_t>(std::min(0xFFFF, x - from))});
        }
    }
    runs.rowStart.push_back(static_cast<std::uint32_t>(runs.runs.size()));
}

const CKeyedBlitter::Columns& CKeyedBlitter::ColumnsOf(int sw, int dw) {
    for (const Columns& columns : m_columns)
        if (columns.sw == sw && columns.dw == dw) return columns;
    // A frame scales between a few sizes only; an unusual one starts the list again.
    if (m_columns.size() >= 16) m_columns.clear();
    Columns& c = m_columns.emplace_back();
    c.sw = sw;
    c.dw = dw;
    // Each destination column maps to the source column under its middle.
    c.column.resize(static_cast<std::size_t>(dw));
    c.firstColumn.assign(static_cast<std::size_t>(sw) + 1, dw);
    for (int dx = dw - 1; dx >= 0; --dx) {
        const int sx = static_cast<int>((2LL * dx + 1) * sw / (2LL * dw));
        c.column[static_cast<std::size_t>(dx)] = sx;
        c.firstColumn[static_cast<std::size_t>(sx)] = dx;
    }
    for (int sx = sw - 1; sx >= 0; --sx)
        c.firstColumn[static_cast<std::size_t>(sx)] = std::min(
            c.firstColumn[static_cast<std::size_t>(sx)], c.firstColumn[static_cast<std::size_t>(sx) + 1]);
    return c;
}

void CKeyedBlitter::BlitRuns(const Runs& runs, const uchar* bits, qsizetype bytesPerLine, int top, int left,
                             const CanvasRect& dst, int x0, int x1, int y0, int y1) {
    const Run* run = runs.runs.data() + runs.rowStart[static_cast<std::size_t>(y0 - dst.top)];
    const Run* const end = runs.runs.data() + runs.rowStart[static_cast<std::size_t>(y1 - dst.top)];
    // Byte offsets of the rectangles' top-left pixels; runs lie on the pixels,
    // so a row is read and written only where it exists.
    const qsizetype from = bytesPerLine * top + qsizetype{left} * 4;
    const qsizetype to = m_nStride * dst.top + qsizetype{dst.left} * 4;
    const auto copy = [&](const Run& r, int x, int count) {
        CopyRun(reinterpret_cast<QRgb*>(m_pBits + (to + m_nStride * r.row)) + x,
                reinterpret_cast<const QRgb*>(bits + (from + bytesPerLine * r.row)) + x, count);
    };
    // Most cells lie wholly inside the clip's columns: their runs are copied as they stand.
    if (x0 == dst.left && x1 == dst.right) {
        for (; run < end; ++run) copy(*run, run->x, run->length);
        return;
    }
    const int a = x0 - dst.left, b = x1 - dst.left;
    for (; run < end; ++run) {
        const int first = std::max(static_cast<int>(run->x), a), last = std::min(run->x + run->length, b);
        if (first < last) copy(*run, first, last - first);
    }
}

void CKeyedBlitter::BlitWhole(const QImage& picture, const Runs& runs, int x, int y) {
    if (!m_pBits || runs.rowStart.empty()) return;
    const CanvasRect dst{x, y, x + picture.width(), y + picture.height()};
    const int x0 = std::max(dst.left, m_nClipLeft), x1 = std::min(dst.right, m_nClipRight);
    const int y0 = std::max(dst.top, m_nClipTop), y1 = std::min(dst.bottom, m_nClipBottom);
    if (x0 >= x1 || y0 >= y1) return;
    BlitRuns(runs, picture.constBits(), picture.bytesPerLine(), 0, 0, dst, x0, x1, y0, y1);
}

void CKeyedBlitter::Blit(const QImage& picture, const CanvasRect& src, const CanvasRect& dst) {
    if (!m_pBits) return;
    const int sw = src.Width(), sh = src.Height(), dw = dst.Width(), dh = dst.Height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    // Destination pixels clipped once to the target's drawn part.
    const int x0 = std::max(dst.left, m_nClipLeft), x1 = std::min(dst.right, m_nClipRight);
    const int y0 = std::max(dst.top, m_nClipTop), y1 = std::min(dst.bottom, m_nClipBottom);
    if (x0 >= x1 || y0 >= y1) return;
    const bool sameWidth = sw == dw, sameHeight = sh == dh;
    const bool same = sameWidth && sameHeight;
    if (same || (m_bPrescale && static_cast<long long>(dw) * dh <= kMaxScaledPixels)) {
        const Recent& cell = CellOf(picture, src, same ? 0 : dw, same ? 0 : dh);
        if (cell.runs) BlitRuns(*cell.runs, cell.bits, cell.bytesPerLine, cell.top, cell.left, dst, x0, x1, y0, y1);
        return;
    }
    const Recent& cell = CellOf(picture, src, 0, 0);
    if (!cell.runs) return;
    const Runs& runs = *cell.runs;
    const Columns* columns = sameWidth ? nullptr : &ColumnsOf(sw, dw);
    const uchar* bits = picture.constBits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        const int row =
            sameHeight ? y - dst.top : static_cast<int>((2LL * (y - dst.top) + 1) * sh / (2LL * dh));
        const std::uint32_t first = runs.rowStart[static_cast<std::size_t>(row)];
        const std::uint32_t end = runs.rowStart[static_cast<std::size_t>(row) + 1];
        if (first == end) continue;
        // Runs lie on the picture, so the source row is read only where it exists.
        const auto* line = reinterpret_cast<const QRgb*>(bits + bytesPerLine * (src.top + row));
        auto* out = reinterpret_cast<QRgb*>(m_pBits + m_nStride * y);
        for (std::uint32_t i = first; i < end; ++i) {
            const Run run = runs.runs[i];
            const int a = run.x, b = run.x + run.length;
            if (sameWidth) {
                const int from = std::max(dst.left + a, x0), to = std::min(dst.left + b, x1);
                if (from < to)
                    std::memcpy(out + from, line + (src.left + from - dst.left),
                                sizeof(QRgb) * static_cast<std::size_t>(to - from));
                continue;
            }
            const int from = std::max(dst.left + columns->firstColumn[static_cast<std::size_t>(a)], x0);
            const int to = std::min(dst.left + columns->firstColumn[static_cast<std::size_t>(b)], x1);
            const QRgb* in = line + src.left;
            const int* column = columns->column.data() - dst.left;
            for (int x = from; x < to; ++x) out[x] = in[column[x]];
        }
    }
}
