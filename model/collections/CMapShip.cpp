/*
 * Keeps the ships of the turn and answers questions about them fleet by fleet. InitMapShip empties
 * the ship id table, then AddShip turns each record into a ship, stores it and registers it there,
 * so collection and table fill together. The fleet queries search the collection by m_strFleetId,
 * while GroupByFleet sorts all the ships into groups in one go.
 */
#include "model/collections/CMapShip.h"

#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

// Shared by the stored id and the prefetch: both must hash the same text, or the hint warms the
// wrong slot.
constexpr std::size_t kIdWidth = 9;  // the id opens the record

bool IsInFleet(const CGameShip& ship, const std::string& fleetId) {
    return ship.m_strFleetId == fleetId;
}

}  // namespace

bool CMapShip::InitMapShip() {
    ResetShipIds();
    return ReadRecordsInto(
        *this, Reg().m_strTurnDir / "ships.dat", kRecordSize, "Error CMapShip::InitMapShip().",
        [this](const platform::ByteReader& record) { AddShip(record); },
        [this](const platform::ByteReader& record) { Prefetch(record.textView(0, kIdWidth)); });
}

CGameShip* CMapShip::AddShip(const platform::ByteReader& record) {
    auto ship = std::make_unique<CGameShip>();
    ship->m_strId = record.textView(0, kIdWidth);
    ship->m_strFleetId = record.textView(9, 9);
    ship->m_strHullCode = record.textView(18, 6);
    ship->m_strSupportCityId = record.textView(24, 9);
    ship->m_strName = record.textView(33, 27);
    ship->m_nHullStrength = record.i16(60);
    ship->m_nCapacity = record.i16(62);
    ship->m_nCrew = record.u16(64);
    ship->m_nWeaponCount = record.u16(66);
    ship->m_strWeaponCode = record.textView(68, 6);
    ship->m_nAttack = record.i16(74);
    ship->m_nRange = record.i16(76);
    ship->m_nAmmo = record.i16(78);
    ship->m_nSpeed = record.i16(80);
    ship->m_nSupport = record.u16(82);
    ship->m_nExperience = record.i16(84);
    ship->m_nRecordValue = record.u16(86);
    // Not part of the record: a ship just read starts ready. The fields above end at byte 87, and
    // the rest of the 104 bytes is not read.
    ship->m_bReady = 1;
    // Copied out first because the call below moves ship away, and an argument that read
    // ship->m_strId there could meet an empty pointer.
    const std::string id = ship->m_strId;
    // Nothing holds a ship while its file is read, so a replaced one is simply freed.
    CGameShip* stored = StoreObject(*this, id, std::move(ship), [](const CGameShip*) {});
    // Uses the stored object, since ship is null after the move.
    RegisterShip(*stored);
    return stored;
}

void CMapShip::Copy(const CMapShip& source, CMapShip& destination) {
    CopyRegistered(source, destination, ResetShipIds, RegisterShip);
}

bool CMapShip::Remove(const CGameShip* ship) {
    return ship && RemoveObject(*this, ship->m_strId, ship, [](const CGameShip*) {});
}

CGameShip* CMapShip::GetFirstShip(const std::string& fleetId) const {
    return FindFirstObject(*this, [&](const CGameShip& s) { return IsInFleet(s, fleetId); });
}

CGameShip* CMapShip::GetPrevShip(const CGameShip* ship) const {
    if (!ship) return nullptr;
    return FindPrevObject(*this, ship->m_strId,
                          [&](const CGameShip& s) { return IsInFleet(s, ship->m_strFleetId); });
}

// The fleet is read from the ship at the time of the call. A loop that moves ships to another
// fleet must fetch the next one before changing m_strFleetId, or it goes on through the new fleet.
CGameShip* CMapShip::GetNextShip(const CGameShip* ship) const {
    if (!ship) return nullptr;
    return FindNextObject(*this, ship->m_strId,
                          [&](const CGameShip& s) { return IsInFleet(s, ship->m_strFleetId); });
}

std::vector<CGameShip*> CMapShip::GetShips(const std::string& fleetId) const {
    return FindAllObjects(*this, [&](const CGameShip& s) { return IsInFleet(s, fleetId); });
}

// The groups hold plain pointers and their own copies of the fleet ids. A ship that changes fleet
// afterwards stays in its old group until the groups are built again.
CMapShip::ShipsByFleet CMapShip::GroupByFleet() const {
    return ShipsByFleet(*this, [](const CGameShip& s) { return s.m_strFleetId.view(); });
}

std::int16_t CMapShip::GetMinSpeed(const std::string& fleetId) const {
    return MinGroupSpeed(GetShips(fleetId));
}
