/*
 * Turns army records into objects kept by id and hangs them into the moving-object list of their
 * map cell. Units are grouped by carrier once before the file is read, so the units have to be
 * loaded before the armies. Cells point at the objects the collection owns, which is why removing
 * or replacing an army takes it off its cell first.
 */
#include "model/collections/CMapArmy.h"

#include "model/CGameModel.h"
#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

// The id opens the record; the cell follows the name and the speed.
constexpr std::size_t kIdWidth = 9;
// The two-byte speed at 36 ends here; the prefetch and AddArmy both read the cell through these
// offsets.
constexpr std::size_t kXOffset = 38;
constexpr std::size_t kYOffset = 40;

// Finds the cell through the army's own coordinates, so they must still name the cell it was hung
// into.
void TakeOffCell(const CGameArmy* army) {
    if (CGameModel* model = TheModel()) model->m_GameMap.DeleteMoveObject(army->m_nX, army->m_nY, army);
}

}  // namespace

bool CMapArmy::InitMapArmy() {
    ResetArmyIds();
    const CGameModel* model = TheModel();
    const CMapUnit::UnitsByCarrier units =
        model ? model->m_MapUnit.GroupByCarrier() : CMapUnit::UnitsByCarrier();
    return ReadRecordsInto(
        *this, Reg().m_strTurnDir / "armies.dat", kRecordSize, "Error CMapArmy::InitMapArmy().",
        [&](const platform::ByteReader& record) { return AddArmy(record, &units) != nullptr; },
        [&](const platform::ByteReader& record) {
            const std::string_view id = record.textView(0, kIdWidth);
            Prefetch(id);
            units.Prefetch(id);
            if (model) model->m_GameMap.Prefetch(record.i16(kXOffset), record.i16(kYOffset));
        });
}

CGameArmy* CMapArmy::AddArmy(const platform::ByteReader& record) {
    return AddArmy(record, nullptr);
}

CGameArmy* CMapArmy::AddArmy(const platform::ByteReader& record, const CMapUnit::UnitsByCarrier* units) {
    CGameModel* model = TheModel();
    const std::int16_t x = record.i16(kXOffset);
    const std::int16_t y = record.i16(kYOffset);
    // Without a model there is no grid to test, so the record is refused just like one outside the
    // map.
    if (!model || !model->m_GameMap.IsInside(x, y)) return nullptr;

    auto army = std::make_unique<CGameArmy>();
    army->m_strId = record.textView(0, kIdWidth);
    army->m_strName = record.textView(9, 27);
    army->m_nSpeed = record.i16(36);
    army->m_nX = x;
    army->m_nY = y;
    army->m_strBattleOrder = record.textView(42, 2);
    army->m_nPrisoners = record.u16(44);
    army->m_strSide = record.textView(46, 9);
    army->m_strMission = record.textView(55, 3);
    army->m_nRouteNumber = record.u16(58);
    // Not taken from the record: an army built here starts with 20.
    army->m_nTimeLeft = 20;
    army->SetBunnerBitBuf();

    // Copied first, because the army is moved away in the call that also needs its id.
    const std::string id = army->m_strId;
    CGameArmy* stored = StoreObject(*this, id, std::move(army), TakeOffCell);
    // A defender inside its own city is shown as the city; only an army on a
    // defence mission asks the cell for its city.
    if (!stored->HasDefenceMission() || !stored->IsCityDefender(model->GetMapCity(x, y)))
        model->AddMoveObject(x, y, stored);
    RegisterArmy(*stored);
    if (units) {
        // A whole file uses the units grouped beforehand; a single army, added with null units,
        // lets the model work out the picture.
        SetArmyPictureFromUnits(*model, *stored, units->Find(id));
    } else {
        model->SetArmyPicture(stored);
    }
    return stored;
}

void CMapArmy::Copy(const CMapArmy& source, CMapArmy& destination) {
    CopyRegistered(source, destination, ResetArmyIds, RegisterArmy);
}

bool CMapArmy::Remove(const CGameArmy* army) {
    return army && RemoveObject(*this, army->m_strId, army, TakeOffCell);
}

void CMapArmy::PlaceArmies() {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameArmy* army : *this) {
        if (army->IsSpyGroup() && army->IsSecurity()) continue;
        model->AddMoveObject(army->m_nX, army->m_nY, army);
    }
}
