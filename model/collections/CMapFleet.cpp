#include "model/collections/CMapFleet.h"

#include "model/CGameModel.h"
#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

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
        [&](const platform::ByteReader& record) { return AddFleet(record, &ships) != nullptr; });
}

CGameFleet* CMapFleet::AddFleet(const platform::ByteReader& record) {
    return AddFleet(record, nullptr);
}

CGameFleet* CMapFleet::AddFleet(const platform::ByteReader& record, const CMapShip::ShipsByFleet* ships) {
    CGameModel* model = TheModel();
    const std::int16_t x = record.i16(38);
    const std::int16_t y = record.i16(40);
    if (!model || !model->m_GameMap.IsInside(x, y)) return nullptr;

    auto fleet = std::make_unique<CGameFleet>();
    fleet->m_strId = record.textView(0, 9);
    fleet->m_strName = record.textView(9, 27);
    fleet->m_nSpeed = record.i16(36);
    fleet->m_nX = x;
    fleet->m_nY = y;
    fleet->m_strBattleOrder = record.textView(42, 2);
    fleet->m_nRouteNumber = record.u16(44);
    fleet->m_nTimeLeft = 20;
    fleet->SetBunnerBitBuf();

    const std::string id = fleet->m_strId;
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

void CMapFleet::PlaceFleets() {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameFleet* fleet : *this) model->AddMoveObject(fleet->m_nX, fleet->m_nY, fleet);
}
