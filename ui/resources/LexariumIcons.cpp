/*
 * Two index lookups choose a drawing routine, and Draw runs it on a fresh transparent pixmap and
 * wraps the result as an icon. Nothing is cached, so each call paints anew. An index outside the
 * listed cases gets the default picture, not a null icon.
 */
#include "ui/resources/LexariumIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// The callback gets a painter with antialiasing already on and sets its own pen and brush; every
// call starts from a new painter, so no settings leak from one icon to the next.
QIcon Draw(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // Painting ends before the pixmap is handed to the icon, so the icon does not share a pixmap
    // that is still being painted on.
    p.end();
    return QIcon(pixmap);
}

void Book(QPainter& p) {
    p.setPen(QColor(40, 40, 90));
    p.setBrush(QColor(70, 90, 170));
    p.drawRect(3, 2, 10, 12);
    p.setBrush(QColor(240, 236, 210));
    p.drawRect(5, 4, 6, 3);
}

void House(QPainter& p) {
    p.setPen(QColor(80, 40, 20));
    p.setBrush(QColor(190, 150, 100));
    p.drawRect(3, 7, 10, 7);
    p.setBrush(QColor(170, 50, 40));
    // The roof comes after the wall and covers its top edge: the wall starts at y 7, the roof's
    // base lies at y 8.
    p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 2), QPoint(15, 8)}));
}

void Crate(QPainter& p) {
    p.setPen(QColor(90, 60, 20));
    p.setBrush(QColor(200, 160, 80));
    p.drawRect(2, 4, 12, 10);
    p.drawLine(2, 4, 14, 14);
    p.drawLine(14, 4, 2, 14);
}

// Leaves the painter with the tile's brush, and with its outline pen as well when there is no
// river; callers may go on drawing with them.
void Tile(QPainter& p, QColor fill, bool river) {
    p.setPen(fill.darker(150));
    p.setBrush(fill);
    p.drawPolygon(QPolygon({QPoint(8, 2), QPoint(15, 8), QPoint(8, 14), QPoint(1, 8)}));
    if (river) {
        p.setPen(QPen(QColor(40, 90, 220), 2));
        p.drawLine(4, 5, 12, 11);
    }
}

void Coin(QPainter& p, QColor fill, const char* mark) {
    p.setPen(fill.darker(170));
    p.setBrush(fill);
    p.drawEllipse(2, 2, 12, 12);
    // The mark is darker than the rim (factor 220 against 170), which keeps it legible on the
    // fill.
    p.setPen(fill.darker(220));
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(2, 2, 12, 12), Qt::AlignCenter, mark);
}

}  // namespace

QIcon CivilizationIcon(int index) {
    switch (index) {
        case 0: return Draw(Book);
        case 1: return Draw(House);
        default: return Draw(Crate);
    }
}

QIcon PlanetIcon(int index) {
    switch (index) {
        // The inner square sets no colours: it reuses the pen and brush left by Tile and shows as
        // a dark outline on the same green.
        case 0: return Draw([](QPainter& p) { Tile(p, QColor(120, 170, 80), false); p.drawRect(6, 6, 4, 4); });
        case 1: return Draw([](QPainter& p) { Tile(p, QColor(120, 170, 80), false); });
        case 2: return Draw([](QPainter& p) { Tile(p, QColor(120, 170, 80), true); });
        case 3: return Draw([](QPainter& p) { Tile(p, QColor(50, 110, 200), false); });
        case 4: return Draw([](QPainter& p) { Coin(p, QColor(150, 150, 150), "*"); });
        case 5: return Draw([](QPainter& p) { Coin(p, QColor(120, 160, 230), "S"); });
        case 6: return Draw([](QPainter& p) { Coin(p, QColor(200, 120, 60), "P"); });
        case 7: return Draw([](QPainter& p) { Coin(p, QColor(110, 190, 90), "F"); });
        default: return Draw([](QPainter& p) { Coin(p, QColor(230, 200, 60), "$"); });
    }
}
