#pragma once
// A path route: a start cell and a string of direction letters, one step each,
// shared by all turns. Groups that carry its number follow it at turn load.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "model/objects/CGameObject.h"

class CGameRoute : public CGameObject {
public:
    static constexpr std::uint16_t kNoPoint = 0xFFFF;

    CGameRoute() : CGameObject(KIND_ROUTE) { ClearRoute(); }

    std::string GetName() const override { return m_strName; }

    void ClearRoute();
    // Moves the walk point; the start point takes each coordinate still unset.
    void SetLastPoint(std::uint16_t x, std::uint16_t y);
    void ResetWalk();
    void SetFinishPoint(std::uint16_t x, std::uint16_t y);
    // The letters still to walk after the cell (x, y) on the way from the start.
    std::string GetPathFrom(short x, short y) const;
    std::string GetReversePath() const;
    std::string GetReverseName() const;
    bool IsStartSet() const { return m_nStartX != kNoPoint && m_nStartY != kNoPoint; }
    // Hangs the route into the fixed list of every cell it crosses, and takes it out again.
    void PutOnMap();
    void RemoveFromMap();

    std::uint16_t m_nNumber = 0;  // 1..511, the collection key
    std::string m_strName;
    std::uint16_t m_nStartX = kNoPoint;
    std::uint16_t m_nStartY = kNoPoint;
    std::uint16_t m_nWalkX = kNoPoint;
    std::uint16_t m_nWalkY = kNoPoint;
    std::uint16_t m_nFinishX = kNoPoint;
    std::uint16_t m_nFinishY = kNoPoint;
    std::int32_t m_nRouteType = -1;  // ground or sea, as the path editor sets it
    std::string m_strPath;           // direction letters N R E T S Q W K

private:
    // Visits the start cell (0 steps) and the cell after each step until the visit answers true.
    void WalkPath(const std::function<bool(short x, short y, std::size_t steps)>& visit) const;
};
