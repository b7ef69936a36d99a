#include "ui/views/CViewGlobal.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/UserMessages.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/views/COverviewFrame.h"

namespace {

// The back buffer reaches this far past the screen on each side.
constexpr int kBufferMargin = 16;

// A line of pixels copied into an image that is not read again before it is
// shown: past the cache, so its memory is not fetched only to be overwritten.
void CopyOut(const QRgb* from, const QRgb* end, QRgb* to) {
#if defined(__SSE2__)
    for (; from < end && reinterpret_cast<std::uintptr_t>(to) % 16 != 0; ++from, ++to) *to = *from;
    for (; end - from >= 4; from += 4, to += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
#endif
    std::copy(from, end, to);
}

}  // namespace

CViewGlobal::CViewGlobal(QWidget* parent) : CViewWnd(parent) {}

bool CViewGlobal::InitViewGlobal() {
    m_geometry.SetCurrentCell(0, 0);
    m_geometry.SetTopLeft(0, 0);
    if (!m_backBuffer.isNull()) return true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    return CreateBackBuffer(size.width() + kBufferMargin, size.height() + kBufferMargin,
                            COverviewFrame::kTile, COverviewFrame::kTile);
}

void CViewGlobal::SetColourSheet(const CBitBuffer* sheet) {
    m_pColourSheet = sheet;
    m_bOwnSheet = true;
    update();
}

const CBitBuffer* CViewGlobal::GetColourSheet() const {
    if (m_bOwnSheet) return m_pColourSheet;
    // Asked afresh every frame: the pictures go and come with the game.
    const CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    return pictures ? pictures->m_pSys8 : nullptr;
}

void CViewGlobal::DrawOverlay(int x, int y) {
    m_nTacticCols = m_nTacticRows = 0;
    if (m_pViewTactic) m_pViewTactic->GetVisibleCells(&m_nTacticCols, &m_nTacticRows);
    const int width = m_geometry.MapWidth(), height = m_geometry.MapHeight();
    const COverviewFrame::Cell topLeft =
        COverviewFrame::TopLeftOf({x, y}, m_nTacticCols, m_nTacticRows, width, height);
    m_nFrameLeft = topLeft.x;
    m_nFrameTop = topLeft.y;
    const COverviewFrame::Rect frame = COverviewFrame::FrameRect(
        topLeft, {m_geometry.Left(), m_geometry.Top()}, m_nTacticCols, m_nTacticRows, width, height);
    m_rcFrame = QRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
}

void CViewGlobal::PaintRamkaBrush(QPainter& painter) const {
    // A pen made once: one made from a colour would be allocated in every paint.
    static const QPen kFramePen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kFramePen);
    // The outline covers the rectangle's pixels up to, not including, its right and bottom edges.
    if (!m_rcFrame.isEmpty()) painter.drawRect(m_rcFrame.adjusted(0, 0, -1, -1));
}

void CViewGlobal::PlaceFrame() {
    SyncGeometry();
    m_geometry.CenterOnCell();
    DrawOverlay(m_geometry.CellX(), m_geometry.CellY());
}

void CViewGlobal::DrawMap(COverviewPicture::BandSink* sink) {
    // The cells are taken every frame: a sheet reloaded in place is followed.
    const CBitBuffer* sheet = GetColourSheet();
    if (sheet && sheet->HasSurface())
        m_picture.SetSheet(sheet->Image(), sheet->TransparentRgb(), sheet->HasColorKey());
    else
        m_picture.SetSheet(QImage(), 0);
    const CGameModel* model = TheModel();
    static const CGameMap kNoMap;
    m_picture.Draw(m_backBuffer, model ? model->m_GameMap : kNoMap, m_geometry.MapWidth(),
                   m_geometry.MapHeight(), m_geometry.Left(), m_geometry.Top(), m_geometry.AreaWidth(),
                   m_geometry.AreaHeight(), sink);
}

void CViewGlobal::Redraw() {
    if (m_backBuffer.isNull()) return;
    PlaceFrame();
    DrawMap();
}

void CViewGlobal::Compose(CImageCanvas& canvas) {
    // The picture is written pixel by pixel, not through the canvas's painter.
    canvas.End();
    Redraw();
}

void CViewGlobal::PaintInto(QImage& image, QPoint origin, const QRegion& region) {
    // Taken once here: bits() of an image is no call for several threads.
    const Target target{reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
                        rect().intersected(image.rect().translated(origin)), origin};
    if (m_backBuffer.isNull()) {
        PaintRows(target, region, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return;
    }
    PlaceFrame();
    struct Bands final : COverviewPicture::BandSink {
        const CViewGlobal& view;
        const Target& target;
        const QRegion& region;
        int top, height;  // of the presented part in the back buffer, and of the buffer
        Bands(const CViewGlobal& v, const Target& t, const QRegion& r)
            : view(v), target(t), region(r), top(v.PresentedRect().top()), height(v.m_backBuffer.height()) {}
        void Drawn(int from, int to) override {
            // The first and last bands also paint the window's rows beyond the buffer.
            view.PaintRows(target, region, from == 0 ? std::numeric_limits<int>::min() : from - top,
                           to == height ? std::numeric_limits<int>::max() : to - top);
        }
    } bands(*this, target, region);
    DrawMap(&bands);
}

void CViewGlobal::PaintRows(const Target& target, const QRegion& region, int top, int bottom) const {
    const QRect source = PresentedRect();
    QRect bounds = target.rect;
    bounds.setTop(std::max(bounds.top(), top));
    bounds.setBottom(std::min(bounds.bottom(), bottom - 1));
    const QRect outline = m_rcFrame;  // as PaintRamkaBrush draws it
    auto at = [&](int x, int y) { return target.At(x, y); };
    auto fill = [&](int y, int from, int to, QRgb colour) {
        if (from < to) std::fill(at(from, y), at(to, y), colour);
    };
    for (const QRect& part : region) {
        const QRect area = part.intersected(bounds);
        if (area.isEmpty()) continue;
        const int left = area.left(), right = area.right() + 1;
        // The back buffer shows from the window's top-left corner, black past it.
        const int shownRight = std::clamp(source.width(), left, right);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (y >= source.height()) {
                fill(y, left, right, 0xFF000000u);
                continue;
            }
            const QRgb* from =
                reinterpret_cast<const QRgb*>(m_backBuffer.constScanLine(source.top() + y)) + source.left();
            CopyOut(from + left, from + shownRight, at(left, y));
            fill(y, shownRight, right, 0xFF000000u);
        }
        if (outline.isEmpty()) continue;
        // The white outline on the frame's outermost pixels.
        const QRect frame = outline.intersected(area);
        if (frame.isEmpty()) continue;
        for (int y : {outline.top(), outline.bottom()})
            if (y >= frame.top() && y <= frame.bottom())
                fill(y, frame.left(), frame.right() + 1, 0xFFFFFFFFu);
        for (int x : {outline.left(), outline.right()})
            if (x >= frame.left() && x <= frame.right())
                for (int y = frame.top(); y <= frame.bottom(); ++y) *at(x, y) = 0xFFFFFFFFu;
    }
#if defined(__SSE2__)
    _mm_sfence();  // the copied lines are in memory before anyone reads them
#endif
}

bool CViewGlobal::PaintInPlace(const QPaintEvent& event) {
    // The image of the window's backing store, or the one QWidget::render
    // paints into, written directly: no painter of our own, nothing allocated.
    // A painter would draw the window's point p at p - origin of the device.
    QPoint origin;
    QPaintDevice* device = redirected(&origin);
    if (!device || device->devType() != QInternal::Image) return false;
    if (const QPainter* shared = sharedPainter()) {
        // QWidget::render's painter, which also moves what it draws.
        const QTransform transform = shared->deviceTransform();
        const QPoint shift(qRound(transform.dx()), qRound(transform.dy()));
        if (!shared->isActive() || shared->device() != device || transform.type() > QTransform::TxTranslate ||
            QPointF(shift) != QPointF(transform.dx(), transform.dy()) || shared->hasClipping() ||
            shared->opacity() != 1.0 || shared->compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        origin -= shift;
    } else if (device->paintingActive()) {
        return false;
    }
    auto* image = static_cast<QImage*>(device);
    if (image->format() != m_backBuffer.format() || image->devicePixelRatio() != 1.0 || !image->isDetached())
        return false;
    PaintInto(*image, origin, event.region());
    return true;
}

void CViewGlobal::paintEvent(QPaintEvent* event) {
    if (PaintInPlace(*event)) return;
    Redraw();
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    const QRect source = PresentedRect();
    if (!source.isEmpty()) painter.drawImage(QPoint(0, 0), m_backBuffer, source);
    // On the window, not in the back buffer: a saved picture has no frame.
    PaintRamkaBrush(painter);
}

void CViewGlobal::MoveTactic(bool post) {
    if (!m_pViewTactic) return;
    if (post)
        PostUserMessage(m_pViewTactic, UWM_TACTIC_SETTOPLEFT, m_nFrameLeft, m_nFrameTop);
    else
        SendUserMessage(m_pViewTactic, UWM_TACTIC_SETTOPLEFT, m_nFrameLeft, m_nFrameTop);
}

void CViewGlobal::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    SyncGeometry();
    const QPoint point = event->position().toPoint();
    if (!PixelToCell(point.x(), point.y())) return;
    PlaceFrame();
    update();
    MoveTactic(false);
}

bool CViewGlobal::event(QEvent* event) {
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_GLOBAL_SETCENTER)) {
        SyncGeometry();
        m_geometry.SetCurrentCell(static_cast<int>(message->WParam()), static_cast<int>(message->LParam()));
        PlaceFrame();
        update();
        return true;
    }
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_GLOBAL_SETTOPLEFT)) {
        SyncGeometry();
        m_nTacticCols = m_nTacticRows = 0;
        if (m_pViewTactic) m_pViewTactic->GetVisibleCells(&m_nTacticCols, &m_nTacticRows);
        const COverviewFrame::Cell centre = COverviewFrame::CentreOf(
            {static_cast<int>(message->WParam()), static_cast<int>(message->LParam())}, m_nTacticCols,
            m_nTacticRows, m_geometry.MapWidth(), m_geometry.MapHeight());
        m_geometry.SetCurrentCell(centre.x, centre.y);
        PlaceFrame();
        update();
        return true;
    }
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_GLOBAL_CENTERON)) {
        SyncGeometry();
        const int x = static_cast<int>(message->WParam()), y = static_cast<int>(message->LParam());
        m_geometry.SetCurrentCell(x, y);
        PlaceFrame();
        update();
        if (m_pViewTactic) {
            m_pViewTactic->Geometry().SetMapSize(m_geometry.MapWidth(), m_geometry.MapHeight());
            m_pViewTactic->Geometry().SetCurrentCell(x, y);
            MoveTactic(true);
        }
        return true;
    }
    return CViewWnd::event(event);
}
