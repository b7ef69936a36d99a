/*
 * Maps each known numeric id to one drawing routine with its colour or level, paints it on a
 * transparent 16 x 16 pixmap and keeps the result in static maps. LoadResourceIcon gets its
 * picture through LoadResourcePixmap, so both share one drawing per id. Unknown ids produce null
 * results, which are cached as well. The maps have no lock, so calls must not run on several
 * threads at once.
 */
#include "ui/resources/ResourceIcons.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <map>

namespace {

// Colours of the relations: own, alliance, neutral, enemy.
const QColor kOwn(40, 90, 220);
const QColor kAlliance(30, 160, 60);
const QColor kNeutral(200, 170, 30);
const QColor kEnemy(210, 40, 40);
const QColor kGrey(120, 120, 120);
const QColor kDark(40, 40, 40);

// The polygon's middle point at (11, 5) lies inside the right edge at x 14 and cuts the notch into
// the cloth.
void Flag(QPainter& p, const QColor& colour) {
    p.setPen(QPen(kDark, 1));
    p.drawLine(3, 1, 3, 15);
    p.setBrush(colour);
    p.drawPolygon(QPolygon({{4, 2}, {14, 2}, {11, 5}, {14, 8}, {4, 8}}));
}

// The sides run straight down to y 8, then two quadratic curves meet in the tip at (8, 15). The
// white cross is drawn last so that it shows on every relation colour.
void Shield(QPainter& p, const QColor& colour) {
    QPainterPath path;
    path.moveTo(2, 2);
    path.lineTo(14, 2);
    path.lineTo(14, 8);
    path.quadTo(14, 13, 8, 15);
    path.quadTo(2, 13, 2, 8);
    path.closeSubpath();
    p.setPen(QPen(kDark, 1));
    p.setBrush(colour);
    p.drawPath(path);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(8, 4, 8, 12);
    p.drawLine(5, 7, 11, 7);
}

// Only the hull carries the relation colour; the sails are always white.
void Ship(QPainter& p, const QColor& colour) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(colour);
    p.drawPolygon(QPolygon({{1, 10}, {15, 10}, {12, 14}, {4, 14}}));
    p.drawLine(8, 1, 8, 10);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{9, 2}, {14, 8}, {9, 8}}));
    p.drawPolygon(QPolygon({{7, 3}, {7, 8}, {3, 8}}));
}

// A soldier with one bar per experience level.
void Person(QPainter& p, int level) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(230, 190, 150));
    p.drawEllipse(3, 1, 5, 5);
    p.setBrush(QColor(90, 110, 60));
    p.drawRect(3, 6, 5, 6);
    p.drawLine(4, 12, 4, 15);
    p.drawLine(7, 12, 7, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 160, 0));
    // Bars are two pixels high and stack upward every three: the first starts at y 13, the fifth
    // at y 1. A sixth would start at y -2, outside the pixmap, so 5 is the highest level that can
    // be shown.
    for (int i = 0; i < level; ++i) p.drawRect(10, 13 - i * 3, 5, 2);
}

void House(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(200, 60, 40));
    p.drawPolygon(QPolygon({{1, 7}, {8, 1}, {15, 7}}));
    p.setBrush(QColor(235, 220, 180));
    p.drawRect(3, 7, 10, 8);
    p.setBrush(QColor(110, 70, 30));
    p.drawRect(7, 10, 3, 5);
}

void Cart(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(170, 120, 60));
    p.drawRect(1, 4, 14, 6);
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(2, 10, 5, 5);
    p.drawEllipse(9, 10, 5, 5);
}

// The short brown strokes go on after the blades because they must lie across them.
void Swords(QPainter& p) {
    p.setPen(QPen(QColor(150, 150, 170), 2));
    p.drawLine(2, 2, 13, 13);
    p.drawLine(13, 2, 2, 13);
    p.setPen(QPen(QColor(120, 70, 20), 2));
    p.drawLine(10, 12, 12, 10);
    p.drawLine(3, 10, 5, 12);
}

void Flask(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(120, 200, 240));
    p.drawPolygon(QPolygon({{6, 1}, {10, 1}, {10, 6}, {14, 14}, {2, 14}, {6, 6}}));
}

// The handle is drawn first so that the head covers its upper end.
void Hammer(QPainter& p) {
    p.setPen(QPen(QColor(120, 70, 20), 2));
    p.drawLine(4, 14, 10, 5);
    p.setPen(QPen(kDark, 1));
    p.setBrush(kGrey);
    p.drawPolygon(QPolygon({{6, 3}, {11, 1}, {14, 5}, {9, 7}}));
}

void Coins(QPainter& p) {
    p.setPen(QPen(QColor(140, 100, 0), 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(1, 6, 8, 8);
    p.drawEllipse(7, 2, 8, 8);
}

void Scroll(QPainter& p) {
    p.setPen(QPen(kDark, 1));
    p.setBrush(QColor(245, 230, 180));
    p.drawRect(3, 2, 10, 12);
    p.drawLine(5, 5, 11, 5);
    p.drawLine(5, 8, 11, 8);
    p.drawLine(5, 11, 9, 11);
}

// The brush is switched off so that the ring's middle stays transparent and the icon works on any
// background.
void Empty(QPainter& p) {
    p.setPen(QPen(kGrey, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(3, 3, 10, 10);
    p.drawLine(4, 12, 12, 4);
}

// The switch is the only list of valid ids; a new icon needs a case here, and both loaders then
// find it.
QPixmap Draw(int id) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (id) {
        case 219: Person(p, 0); break;
        case 220: Person(p, 1); break;
        case 221: Person(p, 2); break;
        case 222: Person(p, 3); break;
        // Levels 4 and 5 do not follow on from 219 to 222, so the level cannot be computed from
        // the id by subtraction.
        case 379: Person(p, 4); break;
        case 380: Person(p, 5); break;
        case 223: Flag(p, kGrey); break;
        case 224: House(p); break;
        case 225: Flag(p, kAlliance); break;
        case 226: Flag(p, kEnemy); break;
        case 227: Flag(p, kNeutral); break;
        case 245: Flask(p); break;
        case 246: Hammer(p); break;
        case 247: Coins(p); break;
        case 260: Scroll(p); break;
        // Shields use the even ids from 296 to 302 and ships the odd id right after each, in the
        // same relation order: 298 is the enemy shield, 299 the enemy ship.
        case 296: Shield(p, kAlliance); break;
        case 298: Shield(p, kEnemy); break;
        case 300: Shield(p, kNeutral); break;
        case 302: Shield(p, kOwn); break;
        case 297: Ship(p, kAlliance); break;
        case 299: Ship(p, kEnemy); break;
        case 301: Ship(p, kNeutral); break;
        case 303: Ship(p, kOwn); break;
        case 353: Swords(p); break;
        case 377: Empty(p); break;
        case 391: Cart(p); break;
        default:
            p.end();
            // A null pixmap, unlike a blank 16 x 16 one, lets callers recognise an unknown id with
            // isNull().
            return QPixmap();
    }
    return pixmap;
}

}  // namespace

QPixmap LoadResourcePixmap(int id) {
    static std::map<int, QPixmap> cache;
    auto found = cache.find(id);
    // The first request draws and stores; later ones only look up. A null pixmap is stored too, so
    // an unknown id goes through Draw once. Returning by value is cheap because Qt pixmaps share
    // their data.
    if (found == cache.end()) found = cache.emplace(id, Draw(id)).first;
    return found->second;
}

QIcon LoadResourceIcon(int id) {
    // One icon per id, shared: trees hand it to thousands of items.
    static std::map<int, QIcon> cache;
    auto found = cache.find(id);
    if (found == cache.end()) {
        const QPixmap pixmap = LoadResourcePixmap(id);
        // An unknown id ends as a null icon here, so the distinction made in Draw survives for
        // callers that ask for icons.
        found = cache.emplace(id, pixmap.isNull() ? QIcon() : QIcon(pixmap)).first;
    }
    return found->second;
}
