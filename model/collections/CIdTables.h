#pragma once
// The tables of free and used numbers from which new ids are drawn. Entry 0 is
// never used, so a table of N entries serves the numbers 1..N-1. Numbers are
// not released when an object is deleted; a table is refilled when its
// collection is read or copied.

#include <cstdint>
#include <string>
#include <vector>

class CGameObject;

class CIdTable {
public:
    CIdTable(std::size_t entries, const char* message);

    // Marks the first free number used and returns it; 0 when the table is full.
    unsigned Allocate();
    // Marks a number used; a number outside 1..N-1 shows the table's message.
    bool Mark(std::int64_t number);
    // Frees a used number again (a number outside 1..N-1 is ignored).
    void Release(std::int64_t number);
    bool IsUsed(unsigned number) const { return number > 0 && number < m_Free.size() && !m_Free[number]; }
    void Reset();
    std::size_t Entries() const { return m_Free.size(); }
    const char* Message() const { return m_pMessage; }

private:
    std::vector<std::uint8_t> m_Free;  // 1 = free
    std::size_t m_nFirstFree = 1;      // no free entry lies below this one
    const char* m_pMessage;
};

class CIdTables {
public:
    CIdTable m_Id_Army{4096, "Error in Id_Army"};
    CIdTable m_Id_Fleet{4096, "Error in Id_Fleet"};
    CIdTable m_Id_Ship{4096, "Error in m_Id_Ship"};
    CIdTable m_Id_Unit{8192, "Error in m_Id_Unit. Your unit not registered."};
    CIdTable m_Id_SimUnit{512, "Error in m_Id_Unit."};
    CIdTable m_Id_Building{8192, "Error in m_Id_Building"};
    CIdTable m_Id_City{1024, "Error in m_Id_City"};
    CIdTable m_Id_TradeRoute{256, "Error in MAX_TRADEROUTE_ID"};
    CIdTable m_Id_CargoRoute{256, "Error in MAX_CARGOROUTE_ID"};
};

// New ids of the player's objects; "" (after the table's message) when the table is full.
std::string NewArmyId();
std::string NewSpyArmyId();
std::string NewFleetId();
std::string NewShipId();
std::string NewUnitId();
std::string NewSpyUnitId();
std::string NewCaravanId();
std::string NewBuildingId();
std::string NewCityId();
std::string NewTradeRouteId();
std::string NewCargoRouteId();
std::string NewSimUnitId(const std::string& governmentId);

// Registration of existing ids; only the player's own, except cargo routes and
// simulator units, which are all registered.
void RegisterArmy(const CGameObject& army);
void RegisterFleet(const CGameObject& fleet);
void RegisterShip(const CGameObject& ship);
void RegisterUnit(const CGameObject& unit);
void RegisterBuilding(const CGameObject& building);
void RegisterCity(const CGameObject& city);
// Trade routes answer "" to GetId, so they register by their id field.
void RegisterTradeRoute(const std::string& id);
void RegisterCargoRoute(const std::string& id);
void RegisterSimUnitId(const std::string& id);
void RegisterArmyId(const std::string& id);
void RegisterUnitId(const std::string& id);
// A building outside cities has no owner of its own: its id tells whose it is.
void RegisterBuildingId(const std::string& id);

void ResetArmyIds();
void ResetFleetIds();
void ResetShipIds();
void ResetUnitIds();  // with the simulator units
void ResetBuildingIds();
void ResetCityIds();
void ResetTradeRouteIds();
void ResetCargoRouteIds();
