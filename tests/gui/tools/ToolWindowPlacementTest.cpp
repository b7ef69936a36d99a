/*
 * Runs a table of map, screen, window size and already open windows through the placement rule and
 * compares the chosen top left corner. Demands are dropped one after the other when they cannot
 * all be met: first keeping off the map's centre, then keeping clear of the other windows.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QRect>

#include "ui/tools/ToolWindowPlacement.h"

namespace {

[[maybe_unused]] void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

TEST(ToolWindowPlacement, FirstClearPlaceFromTheMapsTopLeftBesideOrBelowTheOthers) {
    const QRect map(0, 40, 960, 860);  // centre zone (320, 327)-(639, 612)
    const QRect screen(0, 0, 1280, 900);
    struct Case {
        const char* what;
        QRect map, screen;
        QSize window;
        QList<QRect> taken;
        QPoint place;
    };
    // Higher places win over places further left: the 220 by 400 window would also fit at (0,
    // 340), but (740, 40), from 960 - 220, comes first. At (250, 40) it would reach x 469 and y
    // 439, inside the centre.
    const Case cases[] = {
        {"alone: the top left of the map", map, screen, {220, 190}, {}, {0, 40}},
        {"beside the one open", map, screen, {220, 190}, {QRect(0, 40, 250, 300)}, {250, 40}},
        {"below a band across the top", map, screen, {220, 190}, {QRect(0, 40, 960, 100)}, {0, 140}},
        {"a tall window in the left column keeps off the centre", map, screen, {300, 600}, {}, {0, 40}},
        {"a tall one beside the open one would cover the centre: the right edge", map, screen, {220, 400},
         {QRect(0, 40, 250, 300)}, {740, 40}},
        {"too wide to miss both the open one and the centre: the centre is given up", map, screen, {500, 300},
         {QRect(0, 40, 500, 300)}, {0, 340}},
        {"the map's part on the screen", QRect(-200, 40, 960, 860), screen, {220, 190}, {}, {0, 40}},
        {"no place off the centre: clear of the others at least", QRect(0, 0, 300, 300), screen, {250, 250},
         {QRect(0, 0, 40, 40)}, {40, 0}},
        {"no place at all: the map's top left", QRect(0, 0, 300, 300), screen, {250, 250},
         {QRect(0, 0, 300, 300)}, {0, 0}},
    };
    for (const Case& c : cases) {
        const ToolWindowPlacement placement{c.map, c.screen, c.window, c.taken};
        const QPoint place = placement.Place();
        EXPECT_EQ(place, c.place) << c.what;
    }
}

}  // namespace
