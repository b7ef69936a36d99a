/*
 * Chooses the opening corner from a short list of candidate positions rather than by scanning the
 * map. Place collects left and top edges from the usable area and the open windows, then takes the
 * first combination that passes its test, using CentreZone as ground to avoid.
 */
#include "ui/tools/ToolWindowPlacement.h"

#include <algorithm>
#include <vector>

QRect ToolWindowPlacement::CentreZone() const {
    const QSize third(map.width() / 3, map.height() / 3);
    QRect zone(QPoint(), third);
    zone.moveCenter(map.center());
    return zone;
}

QPoint ToolWindowPlacement::Place() const {
    QRect area = map.intersected(screen);
    if (area.isEmpty()) area = screen.isEmpty() ? map : screen;
    // Candidate edges: the area's own and those that touch an open window.
    std::vector<int> xs = {area.left(), area.right() + 1 - window.width()};
    std::vector<int> ys = {area.top(), area.bottom() + 1 - window.height()};
    for (const QRect& other : taken) {
        // QRect's right() is the last column inside, so a window at 100 that is 50 wide gives 150,
        // touching without overlapping.
        xs.push_back(other.right() + 1);
        xs.push_back(other.left() - window.width());
        ys.push_back(other.bottom() + 1);
        ys.push_back(other.top() - window.height());
    }
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const QRect centre = CentreZone();
    const auto clear = [&](const QRect& rect, bool ofCentre) {
        if (!area.contains(rect)) return false;
        if (ofCentre && rect.intersects(centre)) return false;
        return std::none_of(taken.begin(), taken.end(), [&](const QRect& other) { return rect.intersects(other); });
    };
    for (const bool ofCentre : {true, false})
        for (const int y : ys)
            for (const int x : xs)
                if (const QRect rect(QPoint(x, y), window); clear(rect, ofCentre)) return rect.topLeft();
    // Reached also when the window is larger than the area, since contains() then fails for every
    // candidate.
    return area.topLeft();
}
