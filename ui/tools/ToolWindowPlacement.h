#pragma once
// Where a map tool window opens: inside the part of the map that is on the
// screen, clear of the other tool windows that are open and of the map's
// centre, the first such place from the top left, beside or below the others.
// All rectangles are frame rectangles in screen coordinates.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

struct ToolWindowPlacement {
    QRect map;           // the tactical map
    QRect screen;        // the screen's available area
    QSize window;        // the window's size with its frame
    QList<QRect> taken;  // the other open tool windows

    // The middle third of the map each way: where the map centres what the
    // player looks at.
    QRect CentreZone() const;
    // The window's top left. Where no place keeps clear of everything, the
    // centre is given up first, then the others; the last resort is the
    // area's top left.
    QPoint Place() const;
};
