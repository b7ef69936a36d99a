/*
 * Draws one cell of a picture sheet at each given point; it opens a QPainter on the widget, so
 * call it from that widget's paintEvent. Without the sheet it draws nothing.
 */
#include "ui/orderdialogs/MoneyIcon.h"

#include <QPainter>
#include <QRect>
#include <QWidget>

#include "model/CRegistry.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

void PaintMoneyIcons(QWidget& widget, std::span<const QPoint> points) {
    static const QRect kMoneyIcon(14, 0, 14, 14);
    const CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    if (pictures == nullptr || pictures->m_pSys1 == nullptr) return;
    QPainter painter(&widget);
    for (const QPoint& point : points)
        painter.drawImage(QRect(point, kMoneyIcon.size()), pictures->m_pSys1->KeyedImage(), kMoneyIcon);
}
