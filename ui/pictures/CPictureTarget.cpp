/*
 * Keeps an off-screen image at the widget's size and copies parts of it to the widget. The size is
 * checked on each BackImage call, which Present also goes through.
 */
#include "ui/pictures/CPictureTarget.h"

#include <QPainter>
#include <QWidget>

CPictureTarget::CPictureTarget(QWidget* widget) : m_pWidget(widget) {}

QImage& CPictureTarget::BackImage() {
    const QSize size = m_pWidget ? m_pWidget->size() : QSize();
    if (m_back.size() != size) {
        // Without a widget, or with a zero-sized one, this image is null; the old contents are
        // then dropped and Present draws nothing.
        QImage resized(size, QImage::Format_RGB32);
        if (!resized.isNull()) {
            resized.fill(0u);
            if (!m_back.isNull()) {
                QPainter painter(&resized);
                painter.drawImage(0, 0, m_back);
            }
        }
        m_back = resized;
    }
    return m_back;
}

void CPictureTarget::Invalidate(const QRect& rect) {
    if (m_pWidget && !m_bPainting) m_pWidget->update(rect);
}

void CPictureTarget::Present(QPainter& painter, const QRect& area) {
    const QImage& back = BackImage();
    if (back.isNull()) return;
    const QRect shown = area.intersected(back.rect());
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), back, shown);
}
