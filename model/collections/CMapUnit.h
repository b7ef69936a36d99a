#pragma once
// The units of the turn by id, in file order (units.dat of the turn folder).
// The ground-battle simulator keeps a second one for its own units.

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/CGameUnit.h"
#include "model/collections/CObjectGroups.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapUnit : public CObjectMap<CGameUnit> {
public:
    static constexpr std::size_t kRecordSize = 120;
    using UnitsByCarrier = CObjectGroups<CGameUnit>;

    void Clear() { RemoveAll(); }
    // Reads units.dat of the turn folder; false after the message when the file is damaged.
    bool InitMapUnit();
    // Builds a unit from its record and stores it; a unit of the same id is replaced.
    CGameUnit* AddUnit(const platform::ByteReader& record);
    // Deep copies, with the unit id table rebuilt from them.
    static void Copy(const CMapUnit& source, CMapUnit& destination);
    CGameUnit* GetUnit(const std::string& id) const { return Lookup(id); }
    // Takes the unit out and frees it; false when the collection does not hold it.
    bool Remove(const CGameUnit* unit);

    // The units of one carrier (army or ship), in collection order; null at the ends.
    CGameUnit* GetFirstUnit(const std::string& carrierId) const;
    CGameUnit* GetPrevUnit(const CGameUnit* unit) const;
    CGameUnit* GetNextUnit(const CGameUnit* unit) const;
    std::vector<CGameUnit*> GetUnits(const std::string& carrierId) const;
    // Every carrier's units at once, for a pass over all the carriers.
    UnitsByCarrier GroupByCarrier() const;
    // The smallest speed of the carrier's units; -1 when it carries none.
    std::int16_t GetMinSpeed(const std::string& carrierId) const;
    // The number of the carrier's units; people gets the people of its
    // ordinary units, cargo those of its caravans.
    int CountCarried(const std::string& carrierId, int& people, int& cargo) const;
};
