#pragma once
// The fleets of the turn by id, in file order (fleets.dat of the turn folder);
// every fleet stands in its cell's moving-object list.

#include <span>
#include <string>
#include <vector>

#include "model/objects/CGameFleet.h"
#include "model/collections/CMapShip.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapFleet : public CObjectMap<CGameFleet> {
public:
    static constexpr std::size_t kRecordSize = 64;

    void Clear() { RemoveAll(); }
    // Reads fleets.dat of the turn folder; false after the message when the file
    // is damaged or names a cell outside the map (that fleet is dropped).
    bool InitMapFleet();
    // Builds a fleet from its record, stores it and hangs it into its cell; a
    // fleet of the same id is replaced and taken off its cell. Null for a cell
    // outside the map.
    CGameFleet* AddFleet(const platform::ByteReader& record);
    // Deep copies, with the fleet id table rebuilt from them; the copies stand in no cell.
    static void Copy(const CMapFleet& source, CMapFleet& destination);
    // Takes the fleet off its cell and out of the collection and frees it; false
    // when the collection does not hold it.
    bool Remove(const CGameFleet* fleet);
    // Hangs every fleet into its cell again (a restored turn).
    void PlaceFleets();

private:
    CGameFleet* AddFleet(const platform::ByteReader& record, const CMapShip::ShipsByFleet* ships);
};

// CGameModel::SetFleetPicture from the fleet's ships gathered beforehand: a
// whole file of fleets gets its pictures in one pass.
void SetFleetPictureFromShips(CGameFleet& fleet, std::span<CGameShip* const> ships);
