#pragma once
// The armies of the turn by id, in file order (armies.dat of the turn folder).
// An army stands in its cell's moving-object list, except a defender inside
// its own city, which the map shows as the city.

#include <span>
#include <string>
#include <vector>

#include "model/objects/CGameArmy.h"
#include "model/collections/CMapUnit.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CGameModel;

class CMapArmy : public CObjectMap<CGameArmy> {
public:
    static constexpr std::size_t kRecordSize = 78;

    void Clear() { RemoveAll(); }
    // Reads armies.dat of the turn folder; false after the message when the file
    // is damaged or names a cell outside the map (that army is dropped).
    bool InitMapArmy();
    // Builds an army from its record, stores it and hangs it into its cell; an
    // army of the same id is replaced and taken off its cell. Null for a cell
    // outside the map.
    CGameArmy* AddArmy(const platform::ByteReader& record);
    // Deep copies, with the army id table rebuilt from them; the copies stand in no cell.
    static void Copy(const CMapArmy& source, CMapArmy& destination);
    // Takes the army off its cell and out of the collection and frees it; false
    // when the collection does not hold it.
    bool Remove(const CGameArmy* army);
    // Hangs every army into its cell again (a restored turn), except spy groups on Security.
    void PlaceArmies();

private:
    CGameArmy* AddArmy(const platform::ByteReader& record, const CMapUnit::UnitsByCarrier* units);
};

// CGameModel::SetArmyPicture from the army's units gathered beforehand, in
// collection order: a whole file of armies gets its pictures in one pass.
void SetArmyPictureFromUnits(const CGameModel& model, CGameArmy& army, std::span<CGameUnit* const> units);
