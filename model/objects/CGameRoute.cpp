/*
 * Follows a route's direction letters from its start cell to hang it on the map, take it off and
 * find the path left from a given cell. Placing and removing both recompute the cells from the
 * current start and path, so take the route off the map before changing either; otherwise the old
 * cells keep it.
 */
#include "model/objects/CGameRoute.h"

#include "model/map/CGameMap.h"
#include "model/CGameModel.h"
#include "model/map/MapGeometry.h"

void CGameRoute::WalkPath(const std::function<bool(short, short, std::size_t)>& visit) const {
    if (!IsStartSet()) return;
    short x = static_cast<short>(m_nStartX);
    short y = static_cast<short>(m_nStartY);
    if (visit(x, y, 0)) return;
    for (std::size_t step = 0; step < m_strPath.size(); ++step) {
        MoveToDirection(&x, &y, m_strPath[step]);
        // The visitor gets the number of letters used up, not the distance moved, so it can serve
        // as an index into the path.
        if (visit(x, y, step + 1)) return;
    }
}

void CGameRoute::ClearRoute() {
    m_strName.clear();
    m_strPath.clear();
    m_nStartX = m_nStartY = kNoPoint;
    m_nWalkX = m_nWalkY = kNoPoint;
    m_nFinishX = m_nFinishY = kNoPoint;
    m_nRouteType = -1;
}

void CGameRoute::SetLastPoint(std::uint16_t x, std::uint16_t y) {
    m_nWalkX = x;
    m_nWalkY = y;
    if (m_nStartX == kNoPoint) m_nStartX = x;
    if (m_nStartY == kNoPoint) m_nStartY = y;
}

void CGameRoute::ResetWalk() {
    m_nWalkX = m_nStartX;
    m_nWalkY = m_nStartY;
}

void CGameRoute::SetFinishPoint(std::uint16_t x, std::uint16_t y) {
    m_nFinishX = x;
    m_nFinishY = y;
}

std::string CGameRoute::GetPathFrom(short x, short y) const {
    // Compared as int, an unset 0xFFFF is 65535 and cannot match a short of -1.
    auto at = [x, y](std::uint16_t px, std::uint16_t py) {
        return static_cast<int>(px) == x && static_cast<int>(py) == y;
    };
    // Tested before the start, so a route that ends where it began has nothing left to walk there.
    if (at(m_nFinishX, m_nFinishY)) return {};
    if (at(m_nStartX, m_nStartY)) return m_strPath;
    std::string rest;
    WalkPath([&](short cx, short cy, std::size_t steps) {
        // The first crossing of a cell decides. With three letters in the path, the cell after
        // step 1 gets the last two; a cell off the route gets an empty string.
        if (steps == 0 || cx != x || cy != y) return false;
        rest = m_strPath.substr(steps);
        return true;
    });
    return rest;
}

std::string CGameRoute::GetReversePath() const {
    // A letter that is no direction makes no step, so it has no place in the way back.
    std::string reverse;
    // Read from the back, since the last step out is the first one home.
    for (auto letter = m_strPath.rbegin(); letter != m_strPath.rend(); ++letter) {
        if (char opposite = GetOppositeDirection(*letter)) reverse += opposite;
    }
    return reverse;
}

std::string CGameRoute::GetReverseName() const {
    return "_" + m_strName;
}

void CGameRoute::PutOnMap() {
    CGameModel* model = TheModel();
    if (!model) return;
    WalkPath([&](short x, short y, std::size_t) {
        // The walk point follows along and ends on the last cell of the path.
        m_nWalkX = static_cast<std::uint16_t>(x);
        m_nWalkY = static_cast<std::uint16_t>(y);
        model->m_GameMap.AddObject(x, y, this);
        return false;
    });
}

void CGameRoute::RemoveFromMap() {
    CGameModel* model = TheModel();
    if (!model) return;
    WalkPath([&](short x, short y, std::size_t) {
        model->m_GameMap.DeleteObject(x, y, this);
        return false;
    });
}
