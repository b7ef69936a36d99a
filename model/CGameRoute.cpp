/*
 * Holds a route as a start point and a string of direction letters. Positions along it are not
 * stored, so they are found by replaying the letters from the start.
 */
#include "model/CGameRoute.h"

#include "model/MapGeometry.h"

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
    // Only a coordinate still unset is filled, so later calls move the walk point alone until
    // ClearRoute.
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
    auto at = [x, y](std::uint16_t px, std::uint16_t py) {
        return static_cast<int>(px) == x && static_cast<int>(py) == y;
    };
    // Tested before the start, so a loop ending where it began yields no steps.
    if (at(m_nFinishX, m_nFinishY)) return {};
    if (at(m_nStartX, m_nStartY)) return m_strPath;
    short cx = static_cast<short>(m_nStartX);
    short cy = static_cast<short>(m_nStartY);
    for (std::size_t step = 0; step < m_strPath.size(); ++step) {
        MoveToDirection(&cx, &cy, m_strPath[step]);
        // The first visit wins on a self-crossing path; a match after letter 2 of 5 returns the
        // last 3.
        if (cx == x && cy == y) return m_strPath.substr(step + 1);
    }
    return {};
}

std::string CGameRoute::GetReversePath() const {
    // A letter that is no direction makes no step, so it has no place in the way back.
    std::string reverse;
    // Undoing a walk needs the last step first, each letter turned round.
    for (auto letter = m_strPath.rbegin(); letter != m_strPath.rend(); ++letter) {
        if (char opposite = GetOppositeDirection(*letter)) reverse += opposite;
    }
    return reverse;
}

std::string CGameRoute::GetReverseName() const { return "_" + m_strName; }
