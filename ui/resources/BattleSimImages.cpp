/*
 * Paints a strip of 16-pixel cells in code and cuts it into icons. A cell's index times 16 is its
 * left edge, both when drawing and when cutting. The green fill serves as a colour key that Icons
 * replaces with transparency, so the last cell, which nothing draws on, becomes an empty icon.
 */
#include "ui/resources/BattleSimImages.h"

#include <QPainter>
#include <QPixmap>

namespace BattleSimImages {

namespace {

const QColor kKey(0, 255, 0);

// Level n shows n gold chevrons stacked on a blue shield; level 0 a bare shield.
void DrawLevel(QPainter& p, int x, int level) {
    p.setPen(QColor(20, 30, 80));
    p.setBrush(QColor(60, 90, 170));
    const QPoint shield[] = {{x + 3, 1}, {x + 12, 1}, {x + 12, 9}, {x + 7, 14}, {x + 3, 9}};
    p.drawPolygon(shield, 5);
    p.setPen(QPen(QColor(250, 210, 40), 1));
    for (int i = 0; i < level; ++i) {
        // Chevrons climb two pixels at a time: the first is centred on y 11, the fifth on y 3,
        // still inside the shield.
        const int y = 11 - i * 2;
        p.drawLine(x + 4, y - 1, x + 7, y + 1);
        p.drawLine(x + 8, y + 1, x + 11, y - 1);
    }
}

void DrawChosen(QPainter& p, int x) {
    p.setPen(QPen(QColor(0, 110, 0), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(x + 1, 1, 13, 13);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(x + 3, 8, x + 6, 11);
    p.drawLine(x + 6, 11, x + 12, 3);
}

}  // namespace

QImage Strip() {
    QImage strip(128, 16, QImage::Format_RGB32);
    strip.fill(kKey);
    // Antialiasing stays off, since edge pixels blended with the green would no longer equal the
    // key and would remain as a fringe.
    QPainter p(&strip);
    for (int level = 0; level <= 5; ++level) DrawLevel(p, level * 16, level);
    DrawChosen(p, kChosen * 16);
    return strip;
}

QVector<QIcon> Icons() {
    const QImage strip = Strip();
    QVector<QIcon> icons;
    for (int i = 0; i < 8; ++i) {
        // RGB32 has no alpha channel, so the cell must be converted before pixels can be made
        // transparent.
        QImage cell = strip.copy(i * 16, 0, 16, 16).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((cell.pixel(x, y) & 0xFFFFFF) == (kKey.rgb() & 0xFFFFFF)) cell.setPixel(x, y, 0);
        icons.push_back(QIcon(QPixmap::fromImage(cell)));
    }
    return icons;
}

}  // namespace BattleSimImages
