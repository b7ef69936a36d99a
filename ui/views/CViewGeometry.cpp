#include "ui/views/CViewGeometry.h"

#include <algorithm>
#include <cstdlib>

int CViewGeometry::Wrap(int value, int size) {
    if (size <= 0) return 0;
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

void CViewGeometry::SetTileSize(int tileW, int tileH) {
    // A tile of less than 2 x 2 pixels has no halves to stagger by.
    m_nTileWidth = std::max(2, tileW);
    m_nTileHeight = std::max(2, tileH);
}

void CViewGeometry::SetMapSize(int width, int height) {
    m_nMapWidth = std::max(1, width);
    m_nMapHeight = std::max(1, height);
    m_nLeft = Wrap(m_nLeft, m_nMapWidth);
    m_nTop = Wrap(m_nTop, m_nMapHeight);
    m_nCellX = Wrap(m_nCellX, m_nMapWidth);
    m_nCellY = Wrap(m_nCellY, m_nMapHeight);
}

void CViewGeometry::SetAreaSize(int width, int height) {
    m_nAreaWidth = std::max(0, width);
    m_nAreaHeight = std::max(0, height);
}

void CViewGeometry::SetTopLeft(int x, int y) {
    m_nLeft = Wrap(x, m_nMapWidth);
    m_nTop = Wrap(y, m_nMapHeight);
}

void CViewGeometry::SetCurrentCell(int x, int y) {
    m_nCellX = Wrap(x, m_nMapWidth);
    m_nCellY = Wrap(y, m_nMapHeight);
}

void CViewGeometry::GetVisibleCells(int* cols, int* rows) const {
    *cols = m_nAreaWidth / m_nTileWidth;
    *rows = (m_nAreaHeight / m_nTileHeight) * 2;
}

bool CViewGeometry::CellToView(int x, int y, POINT* out) const {
    int cols = 0, rows = 0;
    GetVisibleCells(&cols, &rows);
    // The cell at the top-left corner wins over the margin, the margin over
    // the rest, so that a view wider than the map still gives one place.
    const int dc = Wrap(x - m_nLeft, m_nMapWidth);
    int column = 0;
    if (dc == 0)
        column = 0;
    else if (dc == m_nMapWidth - 1)
        column = -1;
    else if (dc <= cols)
        column = dc;
    else
        return false;
    const int dr = Wrap(y - m_nTop, m_nMapHeight);
    int row = 0;
    if (dr == 0)
        row = 0;
    else if (dr == m_nMapHeight - 1)
        row = -1;
    else if (dr < rows)
        row = dr;
    else
        return false;
    out->x = column;
    out->y = row;
    return true;
}

POINT CViewGeometry::BufferPos(int column, int row, int mapRow) const {
    const int halfW = m_nTileWidth / 2;
    const int odd = (mapRow & 1) != 0 ? halfW : 0;
    return {halfW + odd + (column + 1) * m_nTileWidth, (row + 1) * (m_nTileHeight / 2)};
}

POINT CViewGeometry::PixelToCell(int px, int py) {
    const int tileW = m_nTileWidth, tileH = m_nTileHeight;
    const int wx = Wrap(m_nLeft * tileW + px, m_nMapWidth * tileW);
    const int wy = Wrap(m_nTop * (tileH / 2) + py, m_nMapHeight * (tileH / 2));
    const int col = wx / tileW;
    const int box = wy / tileH;
    // Offsets from the middle of the box; its diamond has its corners at the
    // middles of the box's edges.
    const int dx = wx - (col * tileW + tileW / 2);
    const int dy = wy - (box * tileH + tileH / 2);
    int x = col, y = 2 * box;
    if (2 * std::abs(dx) * tileH + 2 * std::abs(dy) * tileW > tileW * tileH) {
        if (dx < 0) x = col - 1;
        y = dy >= 0 ? 2 * box + 1 : 2 * box - 1;
    }
    SetCurrentCell(x, y);
    return {m_nCellX, m_nCellY};
}

void CViewGeometry::CenterOnCell() {
    SetTopLeft(m_nCellX - (m_nAreaWidth / m_nTileWidth) / 2, m_nCellY - m_nAreaHeight / m_nTileHeight);
}

int CViewGeometry::WalkColumns() const {
    // L - 1 .. L + area width / tileW.
    return m_nAreaWidth / m_nTileWidth + 2;
}

int CViewGeometry::WalkRows() const {
    // T - 1 .. T + 2 (area height / tileH) + 1.
    return 2 * (m_nAreaHeight / m_nTileHeight) + 3;
}
