/*
 * Turns the records of fleets.dat into fleet objects that stand in the collection, in the shared
 * fleet id table and in the moving-object list of their map cell. Adding, replacing and removing a
 * fleet keep its cell list in step, while Copy leaves the cells to a later PlaceFleets. The ships
 * must be loaded before InitMapFleet, because it picks each fleet's picture from the ships grouped
 * at its start.
 */
#include "model/collections/CMapFleet.h"

#include "model/CGameModel.h"
#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

// The id opens the record; the cell follows the name and the speed.
constexpr std::size_t kIdWidth = 9;
constexpr std::size_t kXOffset = 38;
constexpr std::size_t kYOffset = 40;

// The cell is found by the fleet's current coordinates, so they must still name the cell it was
// hung into.
void TakeOffCell(const CGameFleet* fleet) {
    if (CGameModel* model = TheModel()) model->m_GameMap.DeleteMoveObject(fleet->m_nX, fleet->m_nY, fleet);
}

}  // namespace

bool CMapFleet::InitMapFleet() {
    ResetFleetIds();
    const CGameModel* model = TheModel();
    const CMapShip::ShipsByFleet ships = model ? model->m_MapShip.GroupByFleet() : CMapShip::ShipsByFleet();
    return ReadRecordsInto(
        *this, Reg().m_strTurnDir / "fleets.dat", kRecordSize, "Error CMapFleet::InitMapFleet().",
        [&](const platform::ByteReader& record) { return AddFleet(record, &ships) != nullptr; },
        [&](const platform::ByteReader& record) {
            const std::string_view id = record.textView(0, kIdWidth);
            Prefetch(id);
            ships.Prefetch(id);
            if (model) model->m_GameMap.Prefetch(record.i16(kXOffset), record.i16(kYOffset));
        });
}

CGameFleet* CMapFleet::AddFleet(const platform::ByteReader& record) {
    return AddFleet(record, nullptr);
}

CGameFleet* CMapFleet::AddFleet(const platform::ByteReader& record, const CMapShip::ShipsByFleet* ships) {
    CGameModel* model = TheModel();
    const std::int16_t x = record.i16(kXOffset);
    const std::int16_t y = record.i16(kYOffset);
    if (!model || !model->m_GameMap.IsInside(x, y)) return nullptr;

    auto fleet = std::make_unique<CGameFleet>();
    fleet->m_strId = record.textView(0, kIdWidth);
    fleet->m_strName = record.textView(9, 27);
    fleet->m_nSpeed = record.i16(36);
    fleet->m_nX = x;
    fleet->m_nY = y;
    fleet->m_strBattleOrder = record.textView(42, 2);
    fleet->m_nRouteNumber = record.u16(44);
    fleet->m_nTimeLeft = 20;
    fleet->SetBunnerBitBuf();

    // Copied because the next call moves the fleet away, while the id is still needed to find its
    // ships.
    const std::string id = fleet->m_strId;
    // TakeOffCell lets a replaced fleet of the same id leave its cell; the list would otherwise
    // keep a pointer to a freed object.
    CGameFleet* stored = StoreObject(*this, id, std::move(fleet), TakeOffCell);
    model->AddMoveObject(x, y, stored);
    RegisterFleet(*stored);
    if (ships) {
        SetFleetPictureFromShips(*stored, ships->Find(id));
    } else {
        model->SetFleetPicture(stored);
    }
    return stored;
}

void CMapFleet::Copy(const CMapFleet& source, CMapFleet& destination) {
    CopyRegistered(source, destination, ResetFleetIds, RegisterFleet);
}

bool CMapFleet::Remove(const CGameFleet* fleet) {
    return fleet && RemoveObject(*this, fleet->m_strId, fleet, TakeOffCell);
}

// Nothing is taken off first, so this suits fleets that stand in no cell yet, such as those made
// by Copy.
void CMapFleet::PlaceFleets() {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameFleet* fleet : *this) model->AddMoveObject(fleet->m_nX, fleet->m_nY, fleet);
}
