#pragma once
// The tactical map's picture drawn in parts side by side: the kept layers
// (terrain and city zones) into the kept picture, their copy into the shown
// part of the back buffer, and over it the overlay, the groups and the texts.
// Each part is drawn by one thread of the band pool from the cells that can
// reach into it, clipped to it, with its own canvas, layers and copy of the
// view's state; so a part equals the same rectangle of a picture drawn in one
// pass, whichever thread drew it. Nothing is allocated once the threads have
// drawn a frame like the last.

#include <QFont>
#include <QImage>
#include <QRect>
#include <memory>
#include <vector>

#include "ui/views/CImageCanvas.h"
#include "ui/views/CViewTacticLayers.h"
#include "ui/views/CViewTacticSheets.h"
#include "ui/views/CViewTacticState.h"
#include "ui/views/ICanvas.h"

class CGameModel;
class CViewGeometry;

class CViewTacticBands {
public:
    struct Frame {
        const CViewGeometry* geometry = nullptr;
        const CViewTacticState* state = nullptr;
        CViewTacticSheets sheets;
        const CGameModel* model = nullptr;
        QFont font;
        // The kept layers, the back buffer's size; null: drawn straight into
        // the back buffer under the others, the kept picture left as it is.
        QImage* kept = nullptr;
        QImage* back = nullptr;
        QRect shown;                    // the part of the back buffer the view shows
        CImageCanvas* texts = nullptr;  // whose text pictures every part draws with
        // The unit being unloaded, with its pictures asked once for the frame.
        CViewTacticLayers::MoverPictures mover;
    };

    CViewTacticBands();
    ~CViewTacticBands();

    // On several threads (the default) or on the calling one alone.
    void SetParallel(bool on) { m_bParallel = on; }
    bool Parallel() const { return m_bParallel; }

    // The shown part of both pictures, in bands of rows.
    void ComposeAll(const Frame& frame);
    // Only these rectangles of the shown part, which must not overlap.
    void ComposeRects(const Frame& frame, const std::vector<CanvasRect>& rects);
    // The shown part of the pictures moved by (dx, dy) pixels, in bands of
    // rows; what moves out of it is lost, what moves in is left as it was.
    void Shift(const Frame& frame, int dx, int dy);

private:
    struct Worker;
    static void Job(void* context, int worker, int part);
    void Run(const Frame& frame);
    void Draw(Worker& worker, const CanvasRect& part, bool wholeRows);

    // The cells of a full recompose made once, a few columns a job, for every band to walk its rows of.
    static void WalkJob(void* context, int worker, int job);

    static void ShiftJob(void* context, int worker, int band);
    // The rows a band's move reads from its neighbour's, kept before the neighbour moves its own.
    void SaveEdge(int band);
    void MoveBand(int band);

    std::vector<std::unique_ptr<Worker>> m_workers;
    struct Move {
        int images = 0;
        uchar* bits[2] = {};
        qsizetype stride[2] = {};
        int dx = 0, dy = 0, fromX = 0, toX = 0, width = 0;
        int first = 0, last = 0, band = 0;  // the rows moved to, and rows per band
        bool saving = false;
    } m_move;
    std::vector<uchar> m_edges;
    const Frame* m_pFrame = nullptr;
    std::vector<CanvasRect> m_parts;
    bool m_bWholeRows = false;
    // The walk the bands of a full recompose share, with its frame's state.
    CViewTacticLayers m_whole;
    CViewTacticState m_wholeState;
    bool m_bShared = false;  // the bands walk m_whole
    int m_nColumns = 0, m_nColumnsPerJob = 1;
    bool m_bParallel = true;
};
