#pragma once
// The trade routes of the turn by id, in file order (traderts.dat of the turn folder).

#include <cstddef>

#include "model/objects/CGameTradeRoute.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapTradeRoute : public CObjectMap<CGameTradeRoute> {
public:
    static constexpr std::size_t kRecordSize = 68;

    void Clear() { RemoveAll(); }
    // Reads traderts.dat of the turn folder; false after the message when the file is damaged.
    bool InitMapTradeRoute();
    // Builds a trade route from its record and stores it; the id of a route the
    // player requested is registered. A route of the same id is replaced.
    CGameTradeRoute* AddTradeRoute(const platform::ByteReader& record);
    // Deep copies, with the trade-route id table rebuilt from them.
    static void Copy(const CMapTradeRoute& source, CMapTradeRoute& destination);
    // Takes the route out and frees it; false when the collection does not hold it.
    bool Remove(const CGameTradeRoute* route);
};
