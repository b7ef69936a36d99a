#include "ui/views/CKeyedBlitter.h"

#include <algorithm>
#include <cstring>

#include "ui/views/ICanvas.h"

namespace {
// Pictures are loaded once per game; more than this means old ones are gone.
constexpr std::size_t kMaxPictures = 4096;
}  // namespace

void CKeyedBlitter::SetTarget(QImage* target) {
    if (!target || target->isNull() || target->depth() != 32) {
        m_pBits = nullptr;
        m_nWidth = m_nHeight = 0;
        SetClip(nullptr);
        return;
    }
    m_pBits = target->bits();
    m_nStride = target->bytesPerLine();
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

const CKeyedBlitter::Runs& CKeyedBlitter::RunsOf(const QImage& picture) {
    auto found = m_runs.find(picture.cacheKey());
    if (found != m_runs.end()) return found->second;
    if (m_runs.size() >= kMaxPictures) m_runs.clear();
    Runs& runs = m_runs[picture.cacheKey()];
    runs.width = picture.width();
    runs.height = picture.height();
    runs.rowStart.reserve(static_cast<std::size_t>(runs.height) + 1);
    const bool keyed = picture.hasAlphaChannel();
    for (int y = 0; y < runs.height; ++y) {
        runs.rowStart.push_back(static_cast<std::uint32_t>(runs.runs.size()));
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int x = 0;
        while (x < runs.width) {
            while (x < runs.width && keyed && qAlpha(line[x]) == 0) ++x;
            const int start = x;
            while (x < runs.width && (!keyed || qAlpha(line[x]) != 0)) ++x;
            // Runs are split at 65535 pixels, which no picture row reaches in practice.
            for (int from = start; from < x; from += 0xFFFF)
                runs.runs.push_back({static_cast<std::uint16_t>(from),
                                     static_cast<std::uint16_t>(std::min(0xFFFF, x - from))});
        }
    }
    runs.rowStart.push_back(static_cast<std::uint32_t>(runs.runs.size()));
    return runs;
}

void CKeyedBlitter::Blit(const QImage& picture, const CanvasRect& src, const CanvasRect& dst) {
    if (!m_pBits || picture.isNull() || picture.depth() != 32) return;
    const int sw = src.Width(), sh = src.Height(), dw = dst.Width(), dh = dst.Height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const Runs& runs = RunsOf(picture);
    // Destination pixels clipped to the target's drawn part; each maps to the source pixel
    // under its middle.
    const int x0 = std::max(dst.left, m_nClipLeft), x1 = std::min(dst.right, m_nClipRight);
    const int y0 = std::max(dst.top, m_nClipTop), y1 = std::min(dst.bottom, m_nClipBottom);
    if (x0 >= x1 || y0 >= y1) return;
    const bool sameWidth = sw == dw;
    if (!sameWidth) {
        // The source column of each destination column, and the first
        // destination column of each source column (one past the end too).
        m_columns.resize(static_cast<std::size_t>(dw));
        m_firstColumn.assign(static_cast<std::size_t>(sw) + 1, dw);
        for (int dx = dw - 1; dx >= 0; --dx) {
            const int sx = static_cast<int>((2LL * dx + 1) * sw / (2LL * dw));
            m_columns[static_cast<std::size_t>(dx)] = sx;
            m_firstColumn[static_cast<std::size_t>(sx)] = dx;
        }
        for (int sx = sw - 1; sx >= 0; --sx)
            m_firstColumn[static_cast<std::size_t>(sx)] = std::min(
                m_firstColumn[static_cast<std::size_t>(sx)], m_firstColumn[static_cast<std::size_t>(sx) + 1]);
    }
    const bool sameHeight = sh == dh;
    const uchar* bits = picture.constBits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        const int sy = src.top + (sameHeight ? y - dst.top
                                             : static_cast<int>((2LL * (y - dst.top) + 1) * sh / (2LL * dh)));
        if (sy < 0 || sy >= runs.height) continue;
        const auto* line = reinterpret_cast<const QRgb*>(bits + bytesPerLine * sy);
        auto* out = reinterpret_cast<QRgb*>(m_pBits + m_nStride * y);
        for (std::uint32_t i = runs.rowStart[sy], end = runs.rowStart[sy + 1]; i < end; ++i) {
            const Run run = runs.runs[i];
            if (run.x >= src.right) break;  // runs are in column order
            // The run clipped to the source rectangle, in source columns.
            const int a = std::max<int>(run.x, src.left);
            const int b = std::min<int>(run.x + run.length, src.right);
            if (a >= b) continue;
            if (sameWidth) {
                const int from = std::max(dst.left + (a - src.left), x0);
                const int to = std::min(dst.left + (b - src.left), x1);
                const QRgb* in = line + (from - dst.left + src.left);
                if (to - from > 32)
                    std::memcpy(out + from, in, static_cast<std::size_t>(to - from) * sizeof(QRgb));
                else
                    for (int x = from; x < to; ++x) out[x] = *in++;
                continue;
            }
            const int from = std::max(dst.left + m_firstColumn[static_cast<std::size_t>(a - src.left)], x0);
            const int to = std::min(dst.left + m_firstColumn[static_cast<std::size_t>(b - src.left)], x1);
            const QRgb* in = line + src.left;
            const int* column = m_columns.data() - dst.left;
            for (int x = from; x < to; ++x) out[x] = in[column[x]];
        }
    }
}
