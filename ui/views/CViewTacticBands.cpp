#include "ui/views/CViewTacticBands.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "ui/views/CBandPool.h"

struct CViewTacticBands::Worker {
    CImageCanvas canvas;
    CViewTacticLayers layers;
    CViewTacticState state;
    QFont font;
    // The frame's two pictures seen through images of this thread's own, so
    // that no two threads touch one image's bookkeeping.
    QImage kept, back;
    const uchar* keptBits = nullptr;
    const uchar* backBits = nullptr;
};

namespace {

// Bands per thread: enough that a slow thread does not hold the others up,
// few enough that the rows a band walks beyond its own stay few.
constexpr int kBandsPerWorker = 2;
// Fewer rows than this are not worth a band of their own.
constexpr int kMinBandRows = 16;

// A view of another image's pixels, made again when they move.
void See(QImage& view, const uchar*& seen, QImage& image) {
    uchar* bits = image.bits();
    if (bits == seen && view.size() == image.size() && view.format() == image.format()) return;
    view = QImage(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
    seen = bits;
}

QRect ToRect(const CanvasRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

CViewTacticBands::CViewTacticBands() = default;
CViewTacticBands::~CViewTacticBands() = default;

void CViewTacticBands::ComposeAll(const Frame& frame) {
    CBandPool& pool = CBandPool::Shared();
    const int workers = m_bParallel ? pool.Workers() : 1;
    // Nothing outside the shown part is ever shown or copied from.
    const QRect area = frame.shown.intersected(frame.back->rect());
    const int height = area.height(), bottom = area.top() + height;
    const int count = std::max(1, std::min(height / kMinBandRows, workers * kBandsPerWorker));
    const int band = (height + count - 1) / count;
    m_parts.clear();
    for (int top = area.top(); top < bottom; top += band)
        m_parts.push_back({area.left(), top, area.left() + area.width(), std::min(top + band, bottom)});
    m_bWholeRows = true;
    // The cells every band walks are made once, on all threads, before the bands are drawn.
    m_bShared = frame.texts != nullptr;
    if (m_bShared) {
        m_wholeState = *frame.state;
        m_whole.Bind(*frame.texts, *frame.geometry, m_wholeState, frame.sheets, *frame.model);
        m_whole.SetTextMeasure(frame.texts);
        m_nColumns = m_whole.PlanRows(area.top(), bottom);
        const int jobs = std::max(1, std::min(m_nColumns, workers * kBandsPerWorker));
        m_nColumnsPerJob = (m_nColumns + jobs - 1) / jobs;
        pool.Run(jobs, &CViewTacticBands::WalkJob, this, workers);
    }
    Run(frame);
    m_bShared = false;
}

void CViewTacticBands::WalkJob(void* context, int, int job) {
    auto* self = static_cast<CViewTacticBands*>(context);
    const int first = job * self->m_nColumnsPerJob;
    self->m_whole.MakeColumns(first, std::min(self->m_nColumns, first + self->m_nColumnsPerJob));
}

void CViewTacticBands::ComposeRects(const Frame& frame, const std::vector<CanvasRect>& rects) {
    m_parts.clear();
    const QRect bounds = frame.shown.intersected(frame.back->rect());
    // A tall rectangle (the strip a sideways scroll uncovers) is cut into a
    // band a thread, so that it is not drawn by one thread alone.
    const int workers = m_bParallel ? CBandPool::Shared().Workers() : 1;
    const int rows = std::max(kMinBandRows, (bounds.height() + workers - 1) / workers);
    for (const CanvasRect& rect : rects) {
        const QRect part = ToRect(rect).intersected(bounds);
        if (part.isEmpty()) continue;
        const int bottom = part.bottom() + 1;
        for (int top = part.top(); top < bottom; top += rows)
            m_parts.push_back({part.left(), top, part.right() + 1, std::min(top + rows, bottom)});
    }
    m_bWholeRows = false;
    Run(frame);
}

void CViewTacticBands::Run(const Frame& frame) {
    CBandPool& pool = CBandPool::Shared();
    const int workers = m_bParallel ? pool.Workers() : 1;
    while (static_cast<int>(m_workers.size()) < workers) m_workers.push_back(std::make_unique<Worker>());
    for (int i = 0; i < workers; ++i) {
        Worker& w = *m_workers[static_cast<std::size_t>(i)];
        if (frame.kept) See(w.kept, w.keptBits, *frame.kept);
        See(w.back, w.backBits, *frame.back);
        // Set only when it changed: setting a font makes a copy of it.
        if (!(w.font == frame.font)) {
            w.font = frame.font;
            w.canvas.SetFont(frame.font);
        }
        w.canvas.ShareCachesOf(frame.texts);
    }
    m_pFrame = &frame;
    pool.Run(static_cast<int>(m_parts.size()), &CViewTacticBands::Job, this, workers);
    m_pFrame = nullptr;
    // What the threads laid out or scaled for want of it goes to the owner, for the next frame.
    if (frame.texts)
        for (int i = 0; i < workers; ++i)
            frame.texts->AdoptCachesOf(m_workers[static_cast<std::size_t>(i)]->canvas);
}

void CViewTacticBands::Job(void* context, int worker, int part) {
    auto* self = static_cast<CViewTacticBands*>(context);
    self->Draw(*self->m_workers[static_cast<std::size_t>(worker)],
               self->m_parts[static_cast<std::size_t>(part)], self->m_bWholeRows);
}

void CViewTacticBands::Draw(Worker& w, const CanvasRect& part, bool wholeRows) {
    const Frame& f = *m_pFrame;
    w.state = *f.state;
    CViewTacticLayers& layers = w.layers;
    layers.Bind(w.canvas, *f.geometry, w.state, f.sheets, *f.model);
    layers.SetMoverPictures(f.mover);
    layers.SetTextMeasure(&w.canvas);
    if (wholeRows && m_bShared)
        layers.ShareRows(m_whole, part.top, part.bottom);
    else
        layers.WalkArea(wholeRows ? CanvasRect{INT_MIN, part.top, INT_MAX, part.bottom} : part);

    // The kept layers from black: nothing of an earlier picture shows between the tiles.
    QImage& below = f.kept ? w.kept : w.back;
    for (int y = part.top; y < part.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(below.scanLine(y)) + part.left;
        std::fill(line, line + part.Width(), qRgb(0, 0, 0));
    }
    w.canvas.Begin(below);
    w.canvas.SetClip(&part);
    layers.DrawStatic();
    w.canvas.End();

    const QRect shown = ToRect(part).intersected(f.shown);
    if (f.kept && !shown.isEmpty()) {
        const std::size_t from = static_cast<std::size_t>(shown.left()) * 4;
        const std::size_t length = static_cast<std::size_t>(shown.width()) * 4;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            std::memcpy(w.back.scanLine(y) + from, w.kept.constScanLine(y) + from, length);
    }
    w.canvas.Begin(w.back);
    w.canvas.SetClip(&part);
    layers.DrawDynamic();
    w.canvas.End();
}

void CViewTacticBands::Shift(const Frame& frame, int dx, int dy) {
    const QRect& shown = frame.shown;
    Move& m = m_move;
    m.dx = dx;
    m.dy = dy;
    m.width = shown.width() - std::abs(dx);
    m.first = shown.top() + std::max(dy, 0);
    m.last = shown.top() + shown.height() + std::min(dy, 0);
    if (m.width <= 0 || m.first >= m.last) return;
    m.toX = shown.left() + std::max(dx, 0);
    m.fromX = shown.left() + std::max(-dx, 0);
    m.images = 0;
    for (QImage* image : {frame.back, frame.kept}) {
        if (!image) continue;
        m.bits[m.images] = image->bits();
        m.stride[m.images++] = image->bytesPerLine();
    }
    CBandPool& pool = CBandPool::Shared();
    const int workers = m_bParallel ? pool.Workers() : 1;
    const int rows = m.last - m.first, edge = std::abs(dy);
    // Each band reads at most its own rows and `edge` rows of one neighbour,
    // saved first: one band a thread, since a move costs the same on each.
    const int count = std::max(1, std::min(workers, edge ? rows / edge : rows));
    m.band = (rows + count - 1) / count;
    const std::size_t edgeBytes = static_cast<std::size_t>(m.width) * 4 * static_cast<std::size_t>(edge);
    if (m_edges.size() < 2 * edgeBytes * static_cast<std::size_t>(count))
        m_edges.resize(2 * edgeBytes * count);
    if (edge) {
        m.saving = true;
        pool.Run(count, &CViewTacticBands::ShiftJob, this, workers);
    }
    m.saving = false;
    pool.Run(count, &CViewTacticBands::ShiftJob, this, workers);
}

void CViewTacticBands::ShiftJob(void* context, int, int band) {
    auto* self = static_cast<CViewTacticBands*>(context);
    if (self->m_move.saving)
        self->SaveEdge(band);
    else
        self->MoveBand(band);
}

void CViewTacticBands::SaveEdge(int band) {
    const Move& m = m_move;
    const int a = m.first + band * m.band, b = std::min(m.last, a + m.band);
    const int edge = std::abs(m.dy);
    const std::size_t bytes = static_cast<std::size_t>(m.width) * 4;
    // Rows moving down read the rows just above the band; rows moving up those just below it.
    const int count = std::min(edge, b - a);
    const int from = m.dy > 0 ? a - m.dy : b + edge - count;
    for (int i = 0; i < m.images; ++i) {
        uchar* saved = m_edges.data() + (static_cast<std::size_t>(2 * band + i) * edge) * bytes;
        for (int r = 0; r < count; ++r) {
            std::memcpy(saved + static_cast<std::size_t>(r) * bytes,
                        m.bits[i] + m.stride[i] * (from + r) + m.fromX * 4, bytes);
        }
    }
}

void CViewTacticBands::MoveBand(int band) {
    const Move& m = m_move;
    const int a = m.first + band * m.band, b = std::min(m.last, a + m.band);
    if (a >= b) return;
    const int edge = std::abs(m.dy);
    const std::size_t bytes = static_cast<std::size_t>(m.width) * 4;
    const int count = std::min(edge, b - a);
    for (int i = 0; i < m.images; ++i) {
        uchar* const bits = m.bits[i];
        const qsizetype stride = m.stride[i];
        const uchar* saved = m_edges.data() + (static_cast<std::size_t>(2 * band + i) * edge) * bytes;
        const auto row = [&](int y) {
            const int from = y - m.dy;
            uchar* to = bits + stride * y + m.toX * 4;
            if (from >= a && from < b)
                std::memmove(to, bits + stride * from + m.fromX * 4, bytes);
            else if (m.dy > 0)
                std::memcpy(to, saved + static_cast<std::size_t>(from - (a - m.dy)) * bytes, bytes);
            else
                std::memcpy(to, saved + static_cast<std::size_t>(from - (b - m.dy - count)) * bytes, bytes);
        };
        // Rows moving down are moved from the bottom up, so that none is overwritten before it moved.
        if (m.dy > 0)
            for (int y = b - 1; y >= a; --y) row(y);
        else
            for (int y = a; y < b; ++y) row(y);
    }
}
