#pragma once
// One cell of the map grid. Everything is made on first use, so a cell never
// seen and never entered costs no allocation.

#include <memory>

#include "model/CGameMapPoint.h"
#include "model/CListMapObject.h"

struct CGameMapCell {
    std::unique_ptr<CGameMapPoint> m_pPoint;            // null for a cell never seen
    std::unique_ptr<CListMapObject> m_pListObject;      // cities, buildings, path routes
    std::unique_ptr<CListMapObject> m_pListMoveObject;  // armies, fleets, battles, path marks
};
