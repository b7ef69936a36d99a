/*
 * Decodes a JPEG file into an image and paints the part of it that starts at the scroll offset.
 * The offset is counted in picture pixels, and both resizing and dragging pass it through Clamp,
 * so the two handlers keep the same range. OpenMap has to succeed before there is anything but
 * black to paint.
 */
#include "ui/views/CViewMap.h"

#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/Jpeg.h"
#include "platform/MessageBox.h"
#include "ui/WaitCursor.h"

namespace {

// The size of a new map window, at most the picture's.
constexpr int kStartWidth = 400;
constexpr int kStartHeight = 300;

// The source holds three bytes per pixel with no gap between rows, so one pointer runs through it
// while each target row is fetched anew. In a picture 2 pixels wide, row 1 starts at byte 6.
QImage ToImage(const platform::RgbImage& rgb) {
    QImage image(rgb.width, rgb.height, QImage::Format_RGB32);
    const std::uint8_t* source = rgb.rgb.data();
    for (int y = 0; y < rgb.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < rgb.width; ++x, source += 3) line[x] = qRgb(source[0], source[1], source[2]);
    }
    return image;
}

}  // namespace

CViewMap::CViewMap() {
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt no longer clears the background, so paintEvent has to cover the whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CViewMap::OpenMap(const QString& path, const QString& name, QWidget* parent) {
    CWaitCursor wait;
    platform::RgbImage rgb;
    try {
        std::string error;
        if (!platform::ReadJpeg(std::filesystem::path(QFile::encodeName(path).toStdString()), rgb, &error)) {
            platform::ShowMessage(error);
            return false;
        }
        m_picture = ToImage(rgb);
    } catch (const std::exception& e) {
        std::string text = std::string("Exception : ") + e.what();
        platform::ShowMessage(text.substr(0, 256));
        return false;
    }
    // An image that came out null without a decoder error, such as one of zero size, ends here
    // without a message.
    if (m_picture.isNull()) return false;

    // Setting the parent this way hides the widget, hence the show call below; the window flag
    // keeps it a separate window despite its parent.
    setParent(parent, Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  Map - ") + name);
    setMaximumSize(m_picture.size());
    // A picture of 1000 x 200 opens at 400 x 200. The size is set before the move, which centres
    // by the final width and height.
    resize(std::min(kStartWidth, m_picture.width()), std::min(kStartHeight, m_picture.height()));
    m_nScrollX = m_nScrollY = 0;
    if (parent) {
        const QRect area = parent->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    update();
    return true;
}

int CViewMap::Clamp(int offset, int picture, int shown) {
    // For a picture of 1000 and a window of 400 the offset runs from 0 to 600. The inner maximum
    // matters when the window is larger: std::clamp needs an upper bound not below the lower one.
    return std::clamp(offset, 0, std::max(0, picture - shown));
}

void CViewMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull()) return;
    painter.drawImage(QPoint(0, 0), m_picture, QRect(m_nScrollX, m_nScrollY, width(), height()));
}

void CViewMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Growing the window can push the offset out of range: at 600 of 1000, widening from 400 to
    // 500 pulls it back to 500.
    const int x = Clamp(m_nScrollX, GetPictureWidth(), width());
    const int y = Clamp(m_nScrollY, GetPictureHeight(), height());
    if (x == m_nScrollX && y == m_nScrollY) return;
    m_nScrollX = x;
    m_nScrollY = y;
    update();
}

void CViewMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_bDragging) return;
    m_bDragging = true;
    m_ptDrag = event->globalPosition().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void CViewMap::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bDragging) return;
    // A drag past an edge stops at that edge, so both edges can be reached.
    const QPoint mouse = event->globalPosition().toPoint();
    // The picture follows the hand: moving the mouse from 300 to 320 at offset 50 gives offset 30.
    const int x = Clamp(m_ptDrag.x() - mouse.x() + m_nScrollX, GetPictureWidth(), width());
    const int y = Clamp(m_ptDrag.y() - mouse.y() + m_nScrollY, GetPictureHeight(), height());
    // The anchor moves even when the offset is stuck at an edge, so turning back scrolls at once.
    m_ptDrag = mouse;
    if (x == m_nScrollX && y == m_nScrollY) return;
    m_nScrollX = x;
    m_nScrollY = y;
    update();
}

void CViewMap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_bDragging) return;
    m_bDragging = false;
    unsetCursor();
}
