#pragma once
// Keyed blits written straight into a 32-bit back image, nearest-neighbour
// when the sizes differ. Each picture's opaque runs are found once per
// picture (per row: where the pixels that are not the key start and end), so
// a blit copies whole runs and never looks at a key pixel; a painter's
// per-call cost would be most of a frame of thousands of small tiles.

#include <QImage>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct CanvasRect;

class CKeyedBlitter {
public:
    // The image drawn into (Format_RGB32 or ARGB32_Premultiplied); null ends the frame.
    void SetTarget(QImage* target);
    // Blits draw only inside this rectangle of the target (null: the whole target).
    void SetClip(const CanvasRect* clip);
    // The source rectangle of a keyed picture (key pixels have alpha 0; a
    // picture without alpha is opaque) onto the destination rectangle, clipped
    // to the target.
    void Blit(const QImage& picture, const CanvasRect& src, const CanvasRect& dst);

private:
    struct Run {
        std::uint16_t x, length;
    };
    struct Runs {
        int width = 0, height = 0;
        std::vector<std::uint32_t> rowStart;  // height + 1 entries into runs
        std::vector<Run> runs;
    };
    const Runs& RunsOf(const QImage& picture);

    std::unordered_map<qint64, Runs> m_runs;
    // Column maps of the last scaled blit; kept so that blits allocate nothing.
    std::vector<int> m_columns, m_firstColumn;
    std::uint8_t* m_pBits = nullptr;
    qsizetype m_nStride = 0;
    int m_nWidth = 0, m_nHeight = 0;
    // The drawn part of the target.
    int m_nClipLeft = 0, m_nClipTop = 0, m_nClipRight = 0, m_nClipBottom = 0;
};
