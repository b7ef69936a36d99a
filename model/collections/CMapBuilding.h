#pragma once
// The buildings of the turn by id, in file order: the turn's own (builds.dat)
// and the buildings outside cities that the player remembers from earlier
// turns on cells he does not see now (ncbuilds.dat of the previous turn
// folder). Buildings outside cities stand in the fixed list of their cell;
// city buildings are reached through their city.

#include <cstddef>
#include <string>

#include "model/objects/CGameBuilding.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapBuilding : public CObjectMap<CGameBuilding> {
public:
    static constexpr std::size_t kRecordSize = 102;
    static constexpr std::size_t kMemoryRecordSize = 108;

    void Clear() { RemoveAll(); }
    // Reads builds.dat, then the remembered buildings, and writes this turn's
    // ncbuilds.dat; false after the message when a file is damaged or the
    // memory cannot be written.
    bool InitMapBuilding();
    // Builds a building from its record and stores it; a building of the same
    // id is replaced. Null (nothing stored) for a building outside cities on a
    // cell outside the grid.
    CGameBuilding* AddBuilding(const platform::ByteReader& record);
    // Builds a remembered building under the given id; null for a cell outside the grid.
    CGameBuilding* AddBuildingMemory(const platform::ByteReader& record, const std::string& id);
    // Writes ncbuilds.dat into the turn folder from every building outside
    // cities; false after a message.
    bool WriteBuildingMemory() const;

    void RemoveBuildingsFromMap() const;
    void PlaceBuildings() const;

    // Deep copies, with the building id table rebuilt from them.
    static void Copy(const CMapBuilding& source, CMapBuilding& destination);
    // Takes the building off its cell, out of the collection and frees it;
    // false when the collection does not hold it.
    bool Remove(const CGameBuilding* building);
    bool Remove(const std::string& id) { return Remove(Lookup(id)); }

    // Marks the building's number in the building id table when it is the player's.
    static void Register(const CGameBuilding& building);

private:
    // Numbers the remembered buildings of one read ("<-0", "<-1", ...).
    unsigned m_nMemoryNumber = 0;
};
