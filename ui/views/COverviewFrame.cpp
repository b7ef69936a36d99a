/*
 * Converts between the two maps' centre and corner cells and places the frame, putting each cell
 * sum or difference through Wrap first.
 */
#include "ui/views/COverviewFrame.h"

int COverviewFrame::Wrap(int value, int size) {
    if (size <= 0) return 0;
    // The remainder keeps the sign of value: -3 % 10 is -3, which becomes 7.
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

COverviewFrame::Cell COverviewFrame::TopLeftOf(Cell centre, int cols, int rows, int mapWidth, int mapHeight) {
    return {Wrap(centre.x - cols / 2, mapWidth), Wrap(centre.y - rows / 2, mapHeight)};
}

COverviewFrame::Cell COverviewFrame::CentreOf(Cell topLeft, int cols, int rows, int mapWidth, int mapHeight) {
    return {Wrap(topLeft.x + cols / 2, mapWidth), Wrap(topLeft.y + rows / 2, mapHeight)};
}

COverviewFrame::Rect COverviewFrame::FrameRect(Cell frameTopLeft, Cell viewTopLeft, int cols, int rows,
                                               int mapWidth, int mapHeight) {
    // A frame starting one cell left of the view lands at the far right: on a map 100 wide, dx is
    // 99 and left 396.
    const int dx = Wrap(frameTopLeft.x - viewTopLeft.x, mapWidth);
    const int dy = Wrap(frameTopLeft.y - viewTopLeft.y, mapHeight);
    const int left = kTile * dx;
    const int top = kTile * dy / 2;
    return {left, top, left + kTile * cols, top + kTile * rows / 2};
}
