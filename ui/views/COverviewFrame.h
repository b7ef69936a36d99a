#pragma once
// Where the overview map draws the white frame of the part of the world that
// the tactical map shows, and which cells the two maps centre on when one
// tells the other. No Qt. Every wrap is a true modulo, so a tactical map wider
// than the world still gives cells on the grid.

struct COverviewFrame {
    static constexpr int kTile = 4;  // the overview's cells are 4 x 4 pixels

    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Rect&) const = default;
    };

    static int Wrap(int value, int size);

    // The tactical map's top-left cell when the overview's centre is (x, y)
    // and the tactical map shows cols x rows cells.
    static Cell TopLeftOf(Cell centre, int cols, int rows, int mapWidth, int mapHeight);
    // The overview's centre when the tactical map's top-left cell is topLeft.
    static Cell CentreOf(Cell topLeft, int cols, int rows, int mapWidth, int mapHeight);
    // The frame in the overview's pixels, from the tactical top-left cell and
    // the overview's own top-left cell; rows are 2 pixels apart.
    static Rect FrameRect(Cell frameTopLeft, Cell viewTopLeft, int cols, int rows, int mapWidth,
                          int mapHeight);
};
