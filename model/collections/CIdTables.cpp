/*
 * Draws the numbers of new ids from the registry's shared tables and marks the numbers of ids that
 * already exist. The New functions join an owner prefix, for some kinds a letter, and a number;
 * the Register functions cut the number out again at a fixed position. After a reset, existing ids
 * have to be registered before new ones are drawn, or a number in use could be handed out twice.
 */
#include "model/collections/CIdTables.h"

#include <algorithm>

#include "model/objects/CGameObject.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

CIdTable::CIdTable(std::size_t entries, const char* message) : m_Free(entries, 1), m_pMessage(message) {
    // Allocate answers 0 for a full table, so entry 0 must not look free. The write needs a table
    // of at least one entry.
    m_Free[0] = 0;
}

// The search starts at m_nFirstFree instead of 1. If that is 3 and entry 3 is used but 4 is free,
// the result is 4 and the next search starts at 5.
unsigned CIdTable::Allocate() {
    for (std::size_t n = m_nFirstFree; n < m_Free.size(); ++n) {
        if (m_Free[n]) {
            m_Free[n] = 0;
            m_nFirstFree = n + 1;
            return static_cast<unsigned>(n);
        }
    }
    // Remembers that nothing is free, so further calls fail without a scan until Release or Reset
    // lowers the start.
    m_nFirstFree = m_Free.size();
    return 0;
}

// Marking leaves m_nFirstFree alone: it may then point at a used entry, which Allocate steps over.
// Marking a number twice is harmless and gives true both times.
bool CIdTable::Mark(std::int64_t number) {
    if (number < 1 || number >= static_cast<std::int64_t>(m_Free.size())) {
        platform::ShowMessage(m_pMessage);
        return false;
    }
    m_Free[static_cast<std::size_t>(number)] = 0;
    return true;
}

void CIdTable::Release(std::int64_t number) {
    if (number < 1 || number >= static_cast<std::int64_t>(m_Free.size())) return;
    m_Free[static_cast<std::size_t>(number)] = 1;
    // Keeps the rule that no free entry lies below the start: with the start at 9, releasing 5
    // lowers it to 5, while releasing 12 leaves it at 9.
    m_nFirstFree = std::min(m_nFirstFree, static_cast<std::size_t>(number));
}

void CIdTable::Reset() {
    // Starts at the second entry so that entry 0 stays used.
    std::fill(m_Free.begin() + 1, m_Free.end(), 1);
    m_nFirstFree = 1;
}

namespace {

CIdTables& Ids() { return Reg().m_Ids; }

// A full table hands out no id: a second object with the same id would break
// every lookup, so the caller gets "" and refuses the order.
std::string NewId(CIdTable& table, const std::string& prefix) {
    unsigned number = table.Allocate();
    if (number == 0) {
        platform::ShowMessage(table.Message());
        return {};
    }
    return prefix + std::to_string(number);
}

// The number part of an id starts at a fixed position: 5th character for
// groups, 4th for cities, buildings and routes, 6th for simulator units.
void MarkIdNumber(CIdTable& table, const std::string& id, std::size_t start) {
    // The length test keeps substr from throwing on an id shorter than the start position.
    std::string_view digits = id.size() > start ? std::string_view(id).substr(start) : std::string_view();
    table.Mark(platform::AtoL(digits));
}

void RegisterOwn(CIdTable& table, const CGameObject& object, std::size_t start) {
    std::string owner = object.GetOwnerId();
    // Ids of other owners carry another prefix, so their numbers cannot clash with the player's
    // and need no mark.
    if (owner.empty() || owner != GetIDPlayer()) return;
    MarkIdNumber(table, object.GetId(), start);
}

void RegisterOwnId(CIdTable& table, const std::string& id, std::size_t start) {
    if (OwnerOfId(id) != GetIDPlayer()) return;
    MarkIdNumber(table, id, start);
}

// These zero-based positions hold for an owner prefix of three characters: the number 12 starts at
// index 4 in "abcg12", at 3 in "abc12" and at 5 in "abcus12".
constexpr std::size_t kGroupNumber = 4;
constexpr std::size_t kPlainNumber = 3;
constexpr std::size_t kSimUnitNumber = 5;

}  // namespace

std::string NewArmyId() { return NewId(Ids().m_Id_Army, GetIDPlayer() + "g"); }
// Spy armies draw from the same table as armies, so the two never get the same number from it
// while it stays marked; units, spy units and caravans share one table likewise.
std::string NewSpyArmyId() { return NewId(Ids().m_Id_Army, GetIDPlayer() + "n"); }
std::string NewFleetId() { return NewId(Ids().m_Id_Fleet, GetIDPlayer() + "f"); }
std::string NewShipId() { return NewId(Ids().m_Id_Ship, GetIDPlayer() + "s"); }
std::string NewUnitId() { return NewId(Ids().m_Id_Unit, GetIDPlayer() + "u"); }
std::string NewSpyUnitId() { return NewId(Ids().m_Id_Unit, GetIDPlayer() + "n"); }
std::string NewCaravanId() { return NewId(Ids().m_Id_Unit, GetIDPlayer() + "c"); }
std::string NewBuildingId() { return NewId(Ids().m_Id_Building, GetIDPlayer()); }
std::string NewCityId() { return NewId(Ids().m_Id_City, GetIDPlayer()); }
std::string NewTradeRouteId() { return NewId(Ids().m_Id_TradeRoute, GetIDPlayer()); }
std::string NewCargoRouteId() { return NewId(Ids().m_Id_CargoRoute, GetIDPlayer()); }
// The prefix is the caller's government, but all governments draw on one table and so share the
// numbers 1 to 511.
std::string NewSimUnitId(const std::string& governmentId) {
    return NewId(Ids().m_Id_SimUnit, governmentId + "us");
}

void RegisterArmy(const CGameObject& army) { RegisterOwn(Ids().m_Id_Army, army, kGroupNumber); }
void RegisterFleet(const CGameObject& fleet) { RegisterOwn(Ids().m_Id_Fleet, fleet, kGroupNumber); }
void RegisterShip(const CGameObject& ship) { RegisterOwn(Ids().m_Id_Ship, ship, kGroupNumber); }
void RegisterUnit(const CGameObject& unit) { RegisterOwn(Ids().m_Id_Unit, unit, kGroupNumber); }
void RegisterBuilding(const CGameObject& building) {
    RegisterOwn(Ids().m_Id_Building, building, kPlainNumber);
}
void RegisterCity(const CGameObject& city) { RegisterOwn(Ids().m_Id_City, city, kPlainNumber); }
void RegisterTradeRoute(const std::string& id) { RegisterOwnId(Ids().m_Id_TradeRoute, id, kPlainNumber); }
void RegisterCargoRoute(const std::string& id) { MarkIdNumber(Ids().m_Id_CargoRoute, id, kPlainNumber); }
void RegisterSimUnitId(const std::string& id) { MarkIdNumber(Ids().m_Id_SimUnit, id, kSimUnitNumber); }
void RegisterArmyId(const std::string& id) { RegisterOwnId(Ids().m_Id_Army, id, kGroupNumber); }
void RegisterUnitId(const std::string& id) { RegisterOwnId(Ids().m_Id_Unit, id, kGroupNumber); }
void RegisterBuildingId(const std::string& id) { RegisterOwnId(Ids().m_Id_Building, id, kPlainNumber); }

void ResetArmyIds() { Ids().m_Id_Army.Reset(); }
void ResetFleetIds() { Ids().m_Id_Fleet.Reset(); }
void ResetShipIds() { Ids().m_Id_Ship.Reset(); }
// Both tables lose their marks here, so unit ids and simulator unit ids that stay in use have to
// be registered again.
void ResetUnitIds() {
    Ids().m_Id_Unit.Reset();
    Ids().m_Id_SimUnit.Reset();
}
void ResetBuildingIds() { Ids().m_Id_Building.Reset(); }
void ResetCityIds() { Ids().m_Id_City.Reset(); }
void ResetTradeRouteIds() { Ids().m_Id_TradeRoute.Reset(); }
void ResetCargoRouteIds() { Ids().m_Id_CargoRoute.Reset(); }
