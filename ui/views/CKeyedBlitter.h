#pragma once
// Keyed blits written straight into a 32-bit back image, nearest-neighbour
// when the sizes differ. The opaque runs of each source rectangle of a
// picture (a cell of a sheet: per row, where the pixels that are not the key
// start and end) are found once, so a blit copies whole runs and never looks
// at a key pixel or at the sheet's other cells; a painter's per-call cost
// would be most of a frame of thousands of small tiles. A cell drawn at
// another size is scaled once for that size into rows of its own, so a
// scaled blit copies runs as well. Blitters drawing on several threads can
// read the cells of one of them, their owner, without a lock: the owner is
// left alone while they draw, a cell it lacks is made in the drawing
// blitter's own cells, and the owner takes those over once the threads are
// done (AdoptCellsOf), so the next frame finds them all with the owner.

#include <QImage>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ui/views/ICanvas.h"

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
    // Scaled cells made once per size (the default), or every pixel mapped at each blit.
    void SetPrescale(bool on) { m_bPrescale = on; }
    void ShareCellsOf(CKeyedBlitter* owner) { m_pOwner = owner == this ? nullptr : owner; }
    // Takes over the cells another blitter made for want of them here; while no other thread draws.
    void AdoptCellsOf(CKeyedBlitter& other);

    // The opaque runs of a picture's rectangle, drawn at one size.
    struct Run {
        std::uint16_t row;        // of the source rectangle
        std::uint16_t x, length;  // from the source rectangle's left
    };
    struct Runs {
        std::vector<std::uint32_t> rowStart;  // a row of the source rectangle: one entry more
        std::vector<Run> runs;
        // A scaled cell's pixels, width x height; empty for a cell at its own size.
        std::vector<QRgb> pixels;
        int width = 0;
    };
    // The runs of a whole picture, for whoever keeps the picture (a text's),
    // so that its blits look nothing up.
    static Runs RunsOfPicture(const QImage& picture);
    // A whole picture with its runs, its top-left corner at (x, y), clipped.
    void BlitWhole(const QImage& picture, const Runs& runs, int x, int y);

private:
    struct CellKey {
        qint64 picture = 0;
        CanvasRect src;
        int width = 0, height = 0;  // drawn at; 0 for its own size
        bool operator==(const CellKey&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const CellKey& key) const;
    };
    // Which source column each destination column shows, for one pair of widths.
    struct Columns {
        int sw = 0, dw = 0;
        std::vector<int> column;       // dw entries
        std::vector<int> firstColumn;  // sw + 1 entries: the first destination column of a source column
    };
    const Runs& MakeRuns(const CellKey& key, const QImage& picture, bool alone);
    static void FindRuns(Runs& runs, const QImage& picture, const CanvasRect& src, int width, int height);
    const Columns& ColumnsOf(int sw, int dw);
    // Rows of pixels at (top, left) of bits, with their opaque runs, onto dst within the clipped area.
    void BlitRuns(const Runs& runs, const uchar* bits, qsizetype bytesPerLine, int top, int left,
                  const CanvasRect& dst, int x0, int x1, int y0, int y1);

    std::unordered_map<CellKey, Runs, CellHash> m_runs;
    // The cells blitted lately, each in the slot its key picks, with where
    // their pixels lie: a frame draws a few hundred cells over and over,
    // found here without a search.
    struct Recent {
        CellKey key;
        const Runs* runs = nullptr;  // null: no cell (a picture that cannot be drawn)
        const uchar* bits = nullptr;
        qsizetype bytesPerLine = 0;
        int top = 0, left = 0;  // of the cell in bits
    };
    // The cell of the picture's source rectangle drawn at width x height (0: its own size).
    const Recent& CellOf(const QImage& picture, const CanvasRect& src, int width, int height);
    static constexpr std::size_t kRecent = 256;
    Recent m_recent[kRecent];
    void ForgetRecent();
    std::vector<Columns> m_columns;
    bool m_bPrescale = true;
    CKeyedBlitter* m_pOwner = nullptr;
    std::uint8_t* m_pBits = nullptr;
    qsizetype m_nStride = 0;
    int m_nWidth = 0, m_nHeight = 0;
    // The drawn part of the target.
    int m_nClipLeft = 0, m_nClipTop = 0, m_nClipRight = 0, m_nClipBottom = 0;
};
