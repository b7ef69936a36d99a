#pragma once
// The cities of the turn by id, in file order: the turn's own (cities.dat) and
// those the player remembers from earlier turns on cells he does not see now
// (cityall.dat of the previous turn folder). Every city stands in the fixed
// list of its cell.

#include <cstddef>
#include <string>

#include "model/objects/CGameCity.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapCity : public CObjectMap<CGameCity> {
public:
    static constexpr std::size_t kRecordSize = 144;
    static constexpr std::size_t kMemoryRecordSize = 68;

    void Clear() { RemoveAll(); }
    // Reads cities.dat with the cities' stock and trade lists, then the
    // remembered cities, and writes this turn's cityall.dat; false after the
    // message when a file is damaged or the memory cannot be written.
    bool InitMapCity();
    // Builds a city from its record, hangs it into its cell and stores it; a
    // city of the same id is replaced. Null (nothing stored) for a cell outside the grid.
    CGameCity* AddCity(const platform::ByteReader& record);
    // Builds a remembered city; null when the collection holds its id, when a
    // city stands on its cell, or when the cell is outside the grid.
    CGameCity* AddCityMemory(const platform::ByteReader& record);
    // Writes cityall.dat into the turn folder from every city held; false after a message.
    bool WriteCityMemory() const;

    void RemoveCitiesFromMap() const;
    void PlaceCities() const;

    // Deep copies, with the city id table rebuilt from them.
    static void Copy(const CMapCity& source, CMapCity& destination);
    // Takes the city off its cell, out of the collection and frees it; false
    // when the collection does not hold it.
    bool Remove(const CGameCity* city);
    bool Remove(const std::string& id) { return Remove(Lookup(id)); }

    // The player's cities: how many, the 1-based place of one among them (0
    // when it is not one of them), and the steppers over the cities of one owner.
    int GetCountOwnCity() const;
    int GetNumberOwnCity(const CGameCity* city) const;
    CGameCity* GetPrevCity(const CGameCity* city) const;
    CGameCity* GetNextCity(const CGameCity* city) const;
};
