/*
 * Keeps the trade routes of the turn together with the separate table of their ids.
 * InitMapTradeRoute resets that table before reading, because AddTradeRoute passes the id of each
 * record to it. Copy resets and refills the table too, so it then describes the destination's
 * routes.
 */
#include "model/collections/CMapTradeRoute.h"

#include <memory>

#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

constexpr std::size_t kIdWidth = 10;  // the id opens the record

}  // namespace

bool CMapTradeRoute::InitMapTradeRoute() {
    ResetTradeRouteIds();
    return ReadRecordsInto(
        *this, Reg().m_strTurnDir / "traderts.dat", kRecordSize, "Error CMapTradeRoute::InitMapTradeRoute().",
        [this](const platform::ByteReader& record) { AddTradeRoute(record); },
        [this](const platform::ByteReader& record) { Prefetch(record.textView(0, kIdWidth)); });
}

CGameTradeRoute* CMapTradeRoute::AddTradeRoute(const platform::ByteReader& record) {
    auto route = std::make_unique<CGameTradeRoute>();
    route->m_strId = record.textView(0, kIdWidth);
    route->m_nState = record.u16(10);
    // The two ends have the same 20-byte layout of city, resource, quantity and route number: A
    // fills bytes 12 to 31, B bytes 32 to 51.
    route->m_strCityA = record.textView(12, 9);
    route->m_strResourceA = record.textView(21, 7);
    route->m_nQuantityA = record.u16(28);
    route->m_nRouteNumberA = record.u16(30);
    route->m_strCityB = record.textView(32, 9);
    route->m_strResourceB = record.textView(41, 7);
    route->m_nQuantityB = record.u16(48);
    route->m_nRouteNumberB = record.u16(50);
    // Done while route still owns the object; after the move below it is null. The id is copied
    // out for the same reason.
    RegisterTradeRoute(route->m_strId);
    const std::string id = route->m_strId;
    return StoreObject(*this, id, std::move(route), [](CGameTradeRoute*) {});
}

void CMapTradeRoute::Copy(const CMapTradeRoute& source, CMapTradeRoute& destination) {
    CopyRegistered(source, destination, &ResetTradeRouteIds,
                   [](const CGameTradeRoute& route) { RegisterTradeRoute(route.m_strId); });
}

bool CMapTradeRoute::Remove(const CGameTradeRoute* route) {
    return route && RemoveObject(*this, route->m_strId, route, [](const CGameTradeRoute*) {});
}
