#pragma once
// Where the cells of the wrapping, row-staggered map lie in a map view: the
// view's tile size, its drawing area, the map size and the cell at its
// top-left corner. Cell (x, y) lies at world pixel (x tileW + tileW / 2 on odd
// rows, y tileH / 2); the view shows the world from its top-left cell onward.
// The back buffer keeps one column and one row of margin on the left and top,
// so that the half-visible tiles there can be drawn. No Qt and no widget: the
// tactical map, the overview map and the tests share it. Every wrap is a true
// modulo, so a view larger than the map never gives a cell outside the grid.

#include "model/map/MapGeometry.h"

class CViewGeometry {
public:
    static int Wrap(int value, int size);

    void SetTileSize(int tileW, int tileH);
    void SetMapSize(int width, int height);
    void SetAreaSize(int width, int height);
    void SetTopLeft(int x, int y);
    void SetCurrentCell(int x, int y);

    int TileWidth() const { return m_nTileWidth; }
    int TileHeight() const { return m_nTileHeight; }
    int MapWidth() const { return m_nMapWidth; }
    int MapHeight() const { return m_nMapHeight; }
    int AreaWidth() const { return m_nAreaWidth; }
    int AreaHeight() const { return m_nAreaHeight; }
    int Left() const { return m_nLeft; }
    int Top() const { return m_nTop; }
    int CellX() const { return m_nCellX; }
    int CellY() const { return m_nCellY; }

    // cols = area width / tileW, rows = (area height / tileH) x 2.
    void GetVisibleCells(int* cols, int* rows) const;
    // The view column (-1 .. cols) and row (-1 .. rows - 1) of a map cell;
    // false when the cell is outside the view in either direction.
    bool CellToView(int x, int y, POINT* out) const;
    // The top-left corner in the back buffer of the tile of view column c and
    // row r, on a map row of the given parity.
    POINT BufferPos(int column, int row, int mapRow) const;
    // Where the drawing area's origin lies in the back buffer.
    POINT PresentOffset() const { return {m_nTileWidth + m_nTileWidth / 2, m_nTileHeight / 2}; }
    // The diamond under a point of the drawing area; it becomes the current cell.
    POINT PixelToCell(int px, int py);
    // The top-left cell that puts the current cell in the middle of the view.
    void CenterOnCell();

    // The rows and columns a full redraw walks: the margin row and column, and
    // enough beyond the far edges that the last partial tiles are drawn.
    int WalkColumns() const;
    int WalkRows() const;

private:
    int m_nTileWidth = 48, m_nTileHeight = 24;
    int m_nMapWidth = 1, m_nMapHeight = 1;
    int m_nAreaWidth = 0, m_nAreaHeight = 0;
    int m_nLeft = 0, m_nTop = 0;
    int m_nCellX = 0, m_nCellY = 0;
};
