#pragma once
// The game's path routes by route number (1..511), in file order. Each route
// hangs in the fixed-object lists of the cells it crosses. The collection
// hands out the free route numbers; 0 means "no route" and is never stored.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/objects/CGameRoute.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CObjectMap.h"

class CMapRoute : public CObjectMap<CGameRoute, std::uint16_t> {
public:
    static constexpr std::size_t kRecordSize = 108;
    // The path field holds at most this many letters before its terminator.
    static constexpr std::size_t kMaxPathLength = 67;

    // routes.dat of the game folder; every number is free before it is read.
    bool InitMapRoute();
    // Puts the route on the map and stores it under its number, which becomes
    // used; a route of the same number before is taken off the map and freed.
    // Number 0 is refused (after the message), as is any number past 511 marked.
    CGameRoute* AddRoute(std::unique_ptr<CGameRoute> route);
    // Takes a stored route off the map, frees its number and deletes it; false
    // when the route is not the one stored under its number.
    bool DeleteRoute(CGameRoute* route);
    // The first free number, now used; 0 when every number is in use.
    std::uint16_t NewRouteNumber();
    // Rewrites routes.dat; a path too long for its field fails the write, so
    // the old file stays rather than a cut route.
    bool WriteRoute() const;
    // Takes every route off the map and deletes it; the numbers stay as they are.
    void Clear();

private:
    CIdTable m_RouteNumbers{512, "Error in nNum Route"};
};
