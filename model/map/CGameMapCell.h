#pragma once
// One cell of the map grid. The terrain of the cell is held in place (a map
// of the game knows most of its cells); the object lists are made on first
// use, so a cell that nothing ever entered costs no allocation.

#include <memory>

#include "model/map/CGameMapPoint.h"
#include "model/map/CListMapObject.h"

struct CGameMapCell {
    // Null for a cell never seen.
    CGameMapPoint* GetPoint() { return m_bKnown ? &m_Point : nullptr; }
    const CGameMapPoint* GetPoint() const { return m_bKnown ? &m_Point : nullptr; }
    // The cell seen: its point as it stands, or a new one.
    CGameMapPoint& Know() {
        m_bKnown = true;
        return m_Point;
    }
    // Back to never seen; seen again, it starts from a new point.
    void Forget() {
        m_Point = CGameMapPoint();
        m_bKnown = false;
    }

    std::unique_ptr<CListMapObject> m_pListObject;      // cities, buildings, path routes
    std::unique_ptr<CListMapObject> m_pListMoveObject;  // armies, fleets, battles, path marks

private:
    CGameMapPoint m_Point;
    bool m_bKnown = false;
};
