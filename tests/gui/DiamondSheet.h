#pragma once
// A picture sheet for drawing tests and benchmarks: cells of the given size,
// each a diamond of its own colour on the magenta key.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <memory>

#include "ui/pictures/CBitBuffer.h"

inline std::unique_ptr<CBitBuffer> DiamondSheet(int width, int height, int cellW, int cellH, int tint) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int y = 0; y < height; y += cellH)
        for (int x = 0; x < width; x += cellW) {
            painter.setBrush(QColor((x * 7 + tint) % 200 + 30, (y * 5) % 200 + 30, tint));
            painter.drawPolygon(
                QPolygon({QPoint(x + cellW / 2, y + 1), QPoint(x + cellW - 1, y + cellH / 2),
                          QPoint(x + cellW / 2, y + cellH - 1), QPoint(x + 1, y + cellH / 2)}));
        }
    painter.end();
    auto sheet = std::make_unique<CBitBuffer>(width, height);
    sheet->CopyBitmap(image);
    return sheet;
}
