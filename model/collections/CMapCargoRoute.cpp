/*
 * Reads the turn's cargo routes into a collection keyed by id and records each id in the
 * cargo-route id table. The table is reset before a load or a copy and refilled route by route, so
 * it mirrors the collection last built. Routes do not stand on the map, so the callbacks for
 * replaced and removed routes have nothing to do.
 */
#include "model/collections/CMapCargoRoute.h"

#include <memory>

#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

constexpr std::size_t kIdWidth = 9;  // the id opens the record

}  // namespace

bool CMapCargoRoute::InitMapCargoRoute() {
    ResetCargoRouteIds();
    return ReadRecordsInto(
        *this, Reg().m_strTurnDir / "cargorts.dat", kRecordSize, "Error CMapCargoRoute::InitMapCargoRoute().",
        [this](const platform::ByteReader& record) { AddCargoRoute(record); },
        [this](const platform::ByteReader& record) { Prefetch(record.textView(0, kIdWidth)); });
}

CGameCargoRoute* CMapCargoRoute::AddCargoRoute(const platform::ByteReader& record) {
    auto route = std::make_unique<CGameCargoRoute>();
    route->m_strId = record.textView(0, kIdWidth);
    route->m_strFromCity = record.textView(9, 9);
    route->m_strToCity = record.textView(18, 9);
    route->m_strResource = record.textView(27, 7);
    route->m_nQuantity = record.u16(34);
    route->m_nRouteNumber = record.u16(36);
    // Has to come before the route is moved into the collection, after which the local pointer is
    // empty.
    RegisterCargoRoute(route->m_strId);
    // A copy of its own, since the key must outlive the move in the next call.
    const std::string id = route->m_strId;
    return StoreObject(*this, id, std::move(route), [](CGameCargoRoute*) {});
}

void CMapCargoRoute::Copy(const CMapCargoRoute& source, CMapCargoRoute& destination) {
    CopyRegistered(source, destination, &ResetCargoRouteIds,
                   [](const CGameCargoRoute& route) { RegisterCargoRoute(route.m_strId); });
}

bool CMapCargoRoute::Remove(const CGameCargoRoute* route) {
    return route && RemoveObject(*this, route->m_strId, route, [](const CGameCargoRoute*) {});
}
