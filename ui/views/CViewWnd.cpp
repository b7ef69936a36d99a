/*
 * Keeps a back buffer larger than the widget and shows the part of it that the geometry's present
 * offset selects. A paint brings the geometry up to date, lets the derived view compose between
 * the canvas's Begin and End, then copies the presented rectangle to the widget. Saving takes the
 * same rectangle but composes nothing, so the file holds the picture of the last composed frame.
 */
#include "ui/views/CViewWnd.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <exception>
#include <string>

#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/WaitCursor.h"

CViewWnd::CViewWnd(QWidget* parent) : QWidget(parent) {
    // The back buffer covers the whole drawing area: no background to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CViewWnd::~CViewWnd() = default;

bool CViewWnd::CreateBackBuffer(int bufferW, int bufferH, int tileW, int tileH) {
    // The sizes are stored before they are checked, so they and the geometry's tile size change
    // even when the answer is false.
    m_nBufferWidth = bufferW;
    m_nBufferHeight = bufferH;
    m_geometry.SetTileSize(tileW, tileH);
    if (bufferW <= 0 || bufferH <= 0) return false;
    m_backBuffer = QImage(bufferW, bufferH, QImage::Format_RGB32);
    if (m_backBuffer.isNull()) return false;
    m_backBuffer.fill(Qt::black);
    return true;
}

void CViewWnd::GetVisibleCells(int* cols, int* rows) const {
    m_geometry.GetVisibleCells(cols, rows);
}

void CViewWnd::DrawAtCell(int x, int y, const CBitBuffer* sheet, int srcX, int srcY, int w, int h) {
    m_canvas.DrawAtCell(m_geometry, x, y, sheet, srcX, srcY, w, h);
}

bool CViewWnd::CellToView(int x, int y, POINT* out) const {
    return m_geometry.CellToView(x, y, out);
}

bool CViewWnd::PixelToCell(int px, int py) {
    m_geometry.PixelToCell(px, py);
    return true;
}

void CViewWnd::CenterOnCell() {
    SyncGeometry();
    m_geometry.CenterOnCell();
}

void CViewWnd::Present() {
    // Only asks Qt for a repaint; the composing happens later in paintEvent, and several requests
    // may end in one paint.
    update();
}

QRect CViewWnd::PresentedRect() const {
    const POINT offset = m_geometry.PresentOffset();
    // Clipped to the buffer, so the result is empty while there is no buffer; callers test for
    // that.
    return QRect(offset.x, offset.y, m_geometry.AreaWidth(), m_geometry.AreaHeight())
        .intersected(m_backBuffer.rect());
}

void CViewWnd::SyncGeometry() {
    m_geometry.SetMapSize(Reg().m_nMapWidth, Reg().m_nMapHeight);
    m_geometry.SetAreaSize(width(), height());
}

void CViewWnd::ComposeFrame() {
    SyncGeometry();
    if (m_backBuffer.isNull()) return;
    m_canvas.Begin(m_backBuffer);
    Compose(m_canvas);
    m_canvas.End();
}

void CViewWnd::paintEvent(QPaintEvent* event) {
    ComposeFrame();
    QPainter painter(this);
    const QRect source = PresentedRect();
    // Qt erases nothing for this widget, so whatever the picture does not cover must be filled
    // here.
    painter.fillRect(event->rect(), Qt::black);
    if (!source.isEmpty()) painter.drawImage(QPoint(0, 0), m_backBuffer, source);
}

void CViewWnd::resizeEvent(QResizeEvent* event) {
    // A window larger than the desktop it was made for gets a larger buffer
    // (once per size, never while painting a frame of the same size).
    const int needW = width() + kMarginWidth, needH = height() + kMarginHeight;
    // Each side only grows: a 1000 x 800 buffer and a 900 x 600 widget need 1092 x 696, which
    // gives 1092 x 800. Without a buffer nothing is made here; the first one comes from a call to
    // CreateBackBuffer.
    if (!m_backBuffer.isNull() && (needW > m_nBufferWidth || needH > m_nBufferHeight))
        CreateBackBuffer(std::max(needW, m_nBufferWidth), std::max(needH, m_nBufferHeight),
                         m_geometry.TileWidth(), m_geometry.TileHeight());
    SyncGeometry();
    QWidget::resizeEvent(event);
}

bool CViewWnd::SaveAsJpeg(const std::filesystem::path& path) {
    SyncGeometry();
    const QRect source = PresentedRect();
    if (source.isEmpty()) return false;
    const QImage shown = m_backBuffer.copy(source).convertToFormat(QImage::Format_RGB888);
    if (shown.isNull()) return false;
    m_dib.width = shown.width();
    m_dib.height = shown.height();
    m_dib.rgb.resize(static_cast<std::size_t>(shown.width()) * shown.height() * 3);
    const std::size_t line = static_cast<std::size_t>(shown.width()) * 3;
    // Copied row by row because QImage pads its scan lines to four bytes while m_dib is packed: a
    // row 5 pixels wide has 15 bytes of colour but takes 16 in the image.
    for (int y = 0; y < shown.height(); ++y)
        std::copy_n(shown.constScanLine(y), line, m_dib.rgb.data() + line * static_cast<std::size_t>(y));
    return WriteJpeg(path);
}

bool CViewWnd::WriteJpeg(const std::filesystem::path& path) {
    CWaitCursor wait;
    try {
        std::string error;
        if (platform::WriteJpeg(path, m_dib, platform::kJpegQuality, &error)) return true;
        platform::ShowMessage(error);
    } catch (const std::exception& e) {
        // An exception ends here as a message, its text cut to 256 characters, and the caller just
        // gets false.
        platform::ShowMessage(std::string("Exception : ") + std::string(e.what()).substr(0, 256));
    }
    return false;
}
