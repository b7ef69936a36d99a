/*
 * Draws a 16 x 16 icon in code for a role number. Armies and fleets take a range of roles each,
 * where the distance from the first one picks the relation's colour; the other roles have one
 * fixed picture. Each call paints a new pixmap on a transparent ground and keeps nothing between
 * calls.
 */
#include "ui/orderdialogs/SelectGroupIcons.h"

#include <QPainter>
#include <QPolygon>

#include "orders/forms/CDlgSelectGroupLogic.h"

namespace {

using Logic = CDlgSelectGroupLogic;

// Own, alliance, neutral, enemy: the relation's colour.
const QColor kRelationColours[] = {QColor(0, 160, 0), QColor(0, 96, 224), QColor(200, 180, 0), QColor(208, 0, 0)};

// The pole's brown pen stays set and outlines the cloth as well.
void DrawBanner(QPainter& painter, const QColor& colour) {
    painter.setPen(QColor(64, 40, 16));
    painter.drawLine(3, 1, 3, 14);
    painter.setBrush(colour);
    painter.drawRect(4, 2, 9, 6);
}

void DrawBoat(QPainter& painter, const QColor& colour) {
    painter.setPen(Qt::black);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygon({QPoint(1, 10), QPoint(14, 10), QPoint(11, 14), QPoint(4, 14)}));
    painter.drawLine(7, 1, 7, 10);
    // The sail is white for every relation; only the hull carries the colour.
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({QPoint(8, 2), QPoint(13, 8), QPoint(8, 8)}));
}

}  // namespace

QPixmap SelectGroupIcon(int role) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // ICON_ARMY + 2 takes colour 2, the neutral yellow. This relies on ICON_ARMY, ICON_FLEET and
    // ICON_BATTLE rising in that order with at most four roles in each gap, as the table has four
    // colours.
    if (role >= Logic::ICON_ARMY && role < Logic::ICON_FLEET) {
        DrawBanner(painter, kRelationColours[role - Logic::ICON_ARMY]);
    } else if (role >= Logic::ICON_FLEET && role < Logic::ICON_BATTLE) {
        DrawBoat(painter, kRelationColours[role - Logic::ICON_FLEET]);
    } else if (role == Logic::ICON_BATTLE) {
        painter.setPen(QPen(QColor(96, 96, 112), 2));
        painter.drawLine(2, 2, 13, 13);
        painter.drawLine(13, 2, 2, 13);
        painter.setPen(QPen(QColor(208, 0, 0), 2));
        painter.drawPoint(8, 8);
    } else if (role == Logic::ICON_BUILDING) {
        painter.setPen(Qt::black);
        painter.setBrush(QColor(176, 120, 72));
        painter.drawRect(3, 7, 10, 7);
        painter.setBrush(QColor(160, 32, 32));
        painter.drawPolygon(QPolygon({QPoint(1, 7), QPoint(8, 1), QPoint(15, 7)}));
    } else if (role == Logic::ICON_ROUTE || role == Logic::ICON_ROUTE_TYPE1) {
        QPen pen(role == Logic::ICON_ROUTE_TYPE1 ? QColor(0, 64, 200) : QColor(120, 80, 24), 2);
        // Both routes follow the same line; ICON_ROUTE is dashed brown, the other solid blue.
        if (role == Logic::ICON_ROUTE) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawPolyline(QPolygon({QPoint(1, 13), QPoint(5, 5), QPoint(10, 10), QPoint(14, 2)}));
    } else {  // the caller's own object
        painter.setPen(Qt::black);
        painter.setBrush(QColor(240, 200, 0));
        // A five-pointed star, which also stands in for a role that none of the branches above
        // knows, so the icon is not left empty.
        painter.drawPolygon(QPolygon({QPoint(8, 1), QPoint(10, 6), QPoint(15, 6), QPoint(11, 9), QPoint(13, 14),
                                      QPoint(8, 11), QPoint(3, 14), QPoint(5, 9), QPoint(1, 6), QPoint(6, 6)}));
    }
    return pixmap;
}
