#pragma once
// The ships of the turn by id, in file order (ships.dat of the turn folder).

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/CGameShip.h"
#include "model/collections/CObjectGroups.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapShip : public CObjectMap<CGameShip> {
public:
    static constexpr std::size_t kRecordSize = 104;
    using ShipsByFleet = CObjectGroups<CGameShip>;

    void Clear() { RemoveAll(); }
    // Reads ships.dat of the turn folder; false after the message when the file is damaged.
    bool InitMapShip();
    // Builds a ship from its record and stores it; a ship of the same id is replaced.
    CGameShip* AddShip(const platform::ByteReader& record);
    // Deep copies, with the ship id table rebuilt from them.
    static void Copy(const CMapShip& source, CMapShip& destination);
    // Takes the ship out and frees it; false when the collection does not hold it.
    bool Remove(const CGameShip* ship);

    // The ships of one fleet, in collection order; null at the ends.
    CGameShip* GetFirstShip(const std::string& fleetId) const;
    CGameShip* GetPrevShip(const CGameShip* ship) const;
    CGameShip* GetNextShip(const CGameShip* ship) const;
    std::vector<CGameShip*> GetShips(const std::string& fleetId) const;
    // Every fleet's ships at once, for a pass over all the fleets.
    ShipsByFleet GroupByFleet() const;
    // The smallest speed of the fleet's ships; -1 when it has none.
    std::int16_t GetMinSpeed(const std::string& fleetId) const;
};
