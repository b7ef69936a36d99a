/*
 * Keeps the player's routes by number and in step with two other places: the map, where each route
 * is put and removed, and the registry of used numbers. AddRoute and DeleteRoute update all three
 * together, so routes should enter and leave through them. InitMapRoute loads through AddRoute,
 * and WriteRoute saves the same record layout back to the game folder.
 */
#include "model/collections/CMapRoute.h"

#include <vector>

#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

const char* const kFile = "routes.dat";
const char* const kReadError = "Error CMapRoute::InitMapRoute().";
const char* const kWriteError = "CMapRoute::WriteRoute().";

// Both coordinates must be kNoPoint to mean an unset end; otherwise each is checked against the
// map size. They are unsigned, so no test for negative values is needed.
bool OnGrid(std::uint16_t x, std::uint16_t y) {
    if (x == CGameRoute::kNoPoint && y == CGameRoute::kNoPoint) return true;
    return x < Reg().m_nMapWidth && y < Reg().m_nMapHeight;
}

}  // namespace

bool CMapRoute::InitMapRoute() {
    // Numbers from an earlier load are forgotten first, since AddRoute marks each one again.
    m_RouteNumbers.Reset();
    return ReadRecords(Reg().m_strGameDir / kFile, kRecordSize, kReadError,
                       [this](const platform::ByteReader& r) {
                           auto route = std::make_unique<CGameRoute>();
                           route->m_nNumber = r.u16(0);
                           route->m_strName = r.text(2, 26);
                           route->m_nStartX = r.u16(28);
                           route->m_nStartY = r.u16(30);
                           route->m_nFinishX = r.u16(32);
                           route->m_nFinishY = r.u16(34);
                           route->m_nRouteType = r.i32(36);
                           route->m_strPath = r.text(40, kMaxPathLength);
                           // Checked before AddRoute, so a route with an end off the grid never
                           // reaches the map or takes a number.
                           if (!OnGrid(route->m_nStartX, route->m_nStartY) ||
                               !OnGrid(route->m_nFinishX, route->m_nFinishY)) {
                               return false;
                           }
                           // The walking point is not stored in the file; a loaded route starts
                           // with it at its finish.
                           route->m_nWalkX = route->m_nFinishX;
                           route->m_nWalkY = route->m_nFinishY;
                           AddRoute(std::move(route));
                           return true;
                       });
}

CGameRoute* CMapRoute::AddRoute(std::unique_ptr<CGameRoute> route) {
    if (!route) return nullptr;
    const std::uint16_t number = route->m_nNumber;
    if (number == 0) {
        m_RouteNumbers.Mark(number);  // shows the message
        return nullptr;
    }
    // An earlier route of this number must leave the map while it still exists, because Put
    // replaces it.
    if (CGameRoute* earlier = Lookup(number)) earlier->RemoveFromMap();
    route->PutOnMap();
    CGameRoute* stored = nullptr;
    Put(number, std::move(route), &stored);
    m_RouteNumbers.Mark(number);
    return stored;
}

bool CMapRoute::DeleteRoute(CGameRoute* route) {
    if (!route) return false;
    // The number is copied because the route must not be touched after Remove, while Release still
    // needs it.
    const std::uint16_t number = route->m_nNumber;
    // Comparing pointers keeps a different object with the same number from deleting the stored
    // route.
    if (Lookup(number) != route) return false;
    route->RemoveFromMap();
    Remove(number);
    m_RouteNumbers.Release(number);
    return true;
}

std::uint16_t CMapRoute::NewRouteNumber() {
    return static_cast<std::uint16_t>(m_RouteNumbers.Allocate());
}

bool CMapRoute::WriteRoute() const {
    std::vector<const CGameRoute*> routes(begin(), end());
    // All paths are checked before writing starts, so one path that is too long leaves the old
    // file whole.
    for (const CGameRoute* route : routes) {
        if (route->m_strPath.size() > kMaxPathLength) {
            ShowRecordFileMessage(kWriteError);
            return false;
        }
    }
    return WriteRecords(FindRecordFile(Reg().m_strGameDir / kFile), kRecordSize, routes.size(), kWriteError,
                        [&routes](std::size_t i, platform::ByteWriter& record) {
                            const CGameRoute& route = *routes[i];
                            record.u16(0, route.m_nNumber);
                            record.text(2, 26, route.m_strName);
                            record.u16(28, route.m_nStartX);
                            record.u16(30, route.m_nStartY);
                            record.u16(32, route.m_nFinishX);
                            record.u16(34, route.m_nFinishY);
                            record.i32(36, route.m_nRouteType);
                            // The field is one byte wider than the longest path allowed by the
                            // check above.
                            record.text(40, kMaxPathLength + 1, route.m_strPath);
                        });
}

void CMapRoute::Clear() {
    // RemoveAll does not go through DeleteRoute, so each route is taken off the map here first.
    // The number registry is not touched; InitMapRoute resets it.
    for (CGameRoute* route : *this) route->RemoveFromMap();
    RemoveAll();
}
