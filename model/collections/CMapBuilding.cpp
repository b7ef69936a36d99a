/*
 * Builds the turn's buildings from fixed-size records, keeps them by id and hangs those outside
 * cities into the fixed list of their map cell. Loading resets the id table, reads the current
 * records, adds remembered buildings on cells not seen now, and then writes the memory that a
 * later turn reads back. Both record kinds go through one decoder, shifted by a base offset. Cells
 * point at objects the collection owns, so a building leaves its cell before it is freed or
 * replaced. The map and its visibility have to be ready before loading starts.
 */
#include "model/collections/CMapBuilding.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/CGameModel.h"
#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/collections/RecordFiles.h"

namespace {

const char* const kBuildingsError = "Error CMapBuilding::InitMapBuilding().";
const char* const kMemoryError = "Error CMapBuilding::InitBuildingCity() - Wrong data in ncbuilds.dat.";
const char* const kMemoryWriteError =
    "CMapBuilding::WriteBuildingMemory() - Error. Can't create ncbuilds.dat";

// A remembered building's record is a building record behind its information turn.
constexpr std::size_t kMemoryBase = 4;
// A building record opens with the id; the cell of one outside the cities follows the people.
constexpr std::size_t kIdWidth = 9;
// Relative to the start of the building record: in a remembered one x lies at 4 + 58 = 62 and y at
// 4 + 60 = 64.
constexpr std::size_t kXOffset = 58;
constexpr std::size_t kYOffset = 60;

// A null model counts as off the grid, so callers that pass this test may use the model without
// another check.
bool IsOnGrid(const CGameModel* model, int x, int y) {
    return model && model->m_GameMap.IsInside(x, y);
}

// Only buildings outside cities stand on the map; the same test hangs them in and takes them out.
bool StandsOnMap(const CGameBuilding& building) {
    return building.IsNonCityBuilding();
}

void HangIntoCell(CGameModel& model, CGameBuilding* building) {
    if (StandsOnMap(*building)) model.m_GameMap.AddObject(building->GetX(), building->GetY(), building);
}

// Looks in the cell named by the building's coordinates, so these must not change while it hangs
// there.
void TakeOffCell(CGameModel& model, const CGameBuilding* building) {
    if (StandsOnMap(*building)) model.m_GameMap.DeleteObject(building->GetX(), building->GetY(), building);
}

// The fields of a building record that starts at base.
std::unique_ptr<CGameBuilding> DecodeBuilding(const platform::ByteReader& record, std::size_t base) {
    // With base 0 this reads a record of builds.dat, with base 4 one of ncbuilds.dat. The
    // information turn is left to the caller, since it comes from a different place in each case.
    auto building = std::make_unique<CGameBuilding>();
    building->m_strId = record.textView(base + 0, kIdWidth);
    building->m_strType = record.textView(base + 9, 6);
    building->m_strName = record.textView(base + 15, 26);
    building->m_strCityId = record.textView(base + 41, 9);
    building->m_strProductionItem = record.textView(base + 50, 6);
    // A negative count of people is damage; nobody works there.
    building->m_nPeople = static_cast<std::uint32_t>(std::max<std::int16_t>(record.i16(base + 56), 0));
    building->m_nX = record.i16(base + kXOffset);
    building->m_nY = record.i16(base + kYOffset);
    building->m_bFinished = record.i16(base + 62);
    building->m_nBuildCost = record.i16(base + 64);
    building->m_strBuilderId = record.textView(base + 66, 10);
    building->m_nLevel = record.u16(base + 76);
    building->m_nValue1 = record.u16(base + 78);
    building->m_nValue2 = record.u16(base + 80);
    building->m_nValue3 = record.u16(base + 82);
    building->m_nValue4 = record.u16(base + 84);
    return building;
}

// Roads, bridges and the 'y' buildings are drawn without a picture of their own.
void SetPicture(const CGameModel& model, CGameBuilding& building, const char* fallback) {
    // An empty type gives a zero letter, which matches none of the exceptions, so such a building
    // goes on to the picture lookup.
    const char letter = building.m_strType.empty() ? '\0' : building.m_strType[0];
    if (letter == 'r' || letter == 'b' || letter == 'y') return;
    building.m_pBitBuf =
        GetPicture(model.GetBuildingType(building.m_strType) ? building.m_strType : fallback);
}

}  // namespace

bool CMapBuilding::InitMapBuilding() {
    // The table is rebuilt by AddBuilding as the records come in; numbers left from an earlier
    // load would otherwise stay taken.
    ResetBuildingIds();
    m_nMemoryNumber = 0;
    const CGameModel* model = TheModel();
    bool whole = ReadRecordsInto(
        *this, Reg().m_strTurnDir / "builds.dat", kRecordSize, kBuildingsError,
        [this](const platform::ByteReader& record) { return AddBuilding(record) != nullptr; },
        [this, model](const platform::ByteReader& record) {
            Prefetch(record.textView(0, kIdWidth));
            if (model) model->m_GameMap.Prefetch(record.i16(kXOffset), record.i16(kYOffset));
        });
    // Stopping here keeps a damaged builds.dat from leading to a memory file written from half a
    // turn.
    if (!whole) return false;
    whole = ReadPreviousTurnRecords(
        "ncbuilds.dat", kMemoryRecordSize, kMemoryError, [this, model](const platform::ByteReader& record) {
            const short x = record.i16(kMemoryBase + kXOffset);
            const short y = record.i16(kMemoryBase + kYOffset);
            // Returning false marks the record as wrong data, unlike the visible cell below, which
            // is skipped without an error.
            if (!IsOnGrid(model, x, y)) return false;
            // What the player sees this turn is what stands there now.
            const CGameMapPoint* point = model->GetMapPoint(x, y);
            // A cell without a map point counts as unseen. The number goes up for unseen cells
            // alone: if the first and third records lie on unseen cells and the second on a
            // visible one, they become "<-0" and "<-1".
            if (!point || !point->m_bVisible)
                AddBuildingMemory(record, "<-" + std::to_string(m_nMemoryNumber++));
            return true;
        });
    if (!whole) return false;
    // The new memory holds this turn's buildings outside cities together with the remembered ones
    // just added, so what was seen once is carried from turn to turn.
    return WriteBuildingMemory();
}

CGameBuilding* CMapBuilding::AddBuilding(const platform::ByteReader& record) {
    CGameModel* model = TheModel();
    if (!model) return nullptr;
    std::unique_ptr<CGameBuilding> building = DecodeBuilding(record, 0);
    // A city building is not checked, because it is never hung into a cell and its coordinates are
    // not used for one.
    if (StandsOnMap(*building) && !IsOnGrid(model, building->m_nX, building->m_nY)) return nullptr;
    // A building in the turn's own file is known as of now; this turn number goes into the memory
    // file and stays with it once the cell is out of sight.
    building->m_nInfoTurn = static_cast<std::int32_t>(Reg().m_nTurnNumber);
    SetPicture(*model, *building, building->IsNonCityBuilding() ? "00nct" : "00ct");
    const std::string id = building->m_strId;
    // StoreObject returns the object now held in the collection, and the callback unhooks an
    // earlier building of the same id while its coordinates can still be read.
    CGameBuilding* stored =
        StoreObject(*this, id, std::move(building),
                    [model](const CGameBuilding* earlier) { TakeOffCell(*model, earlier); });
    Register(*stored);
    HangIntoCell(*model, stored);
    return stored;
}

CGameBuilding* CMapBuilding::AddBuildingMemory(const platform::ByteReader& record, const std::string& id) {
    CGameModel* model = TheModel();
    std::unique_ptr<CGameBuilding> building = DecodeBuilding(record, kMemoryBase);
    if (!IsOnGrid(model, building->m_nX, building->m_nY)) return nullptr;
    // Replaces whatever the record holds as id, because WriteBuildingMemory does not store one.
    // The made-up id is not registered in the building id table either.
    building->m_strId = id;
    // Keeps the turn of the old sighting instead of the current one, so the age of the information
    // survives each rewrite.
    building->m_nInfoTurn = record.i32(0);
    // The memory is written from buildings outside cities alone, so a single fallback picture is
    // enough.
    SetPicture(*model, *building, "00nct");
    CGameBuilding* stored =
        StoreObject(*this, id, std::move(building),
                    [model](const CGameBuilding* earlier) { TakeOffCell(*model, earlier); });
    HangIntoCell(*model, stored);
    return stored;
}

bool CMapBuilding::WriteBuildingMemory() const {
    std::vector<const CGameBuilding*> buildings;
    for (const CGameBuilding* building : *this) {
        // City buildings are left out, which keeps each remembered record tied to a map cell.
        if (StandsOnMap(*building)) buildings.push_back(building);
    }
    return WriteRecords(Reg().m_strTurnDir / "ncbuilds.dat", kMemoryRecordSize, buildings.size(),
                        kMemoryWriteError, [&buildings](std::size_t index, platform::ByteWriter& out) {
                            const CGameBuilding& building = *buildings[index];
                            out.i32(0, building.m_nInfoTurn);
                            // These offsets must match DecodeBuilding with base 4: the type is
                            // written at 4 + 9 = 13 and read from there. Owner, people and
                            // production are not written.
                            out.text(kMemoryBase + 9, 6, building.m_strType);
                            out.text(kMemoryBase + 15, 26, building.m_strName);
                            out.i16(kMemoryBase + 58, building.m_nX);
                            out.i16(kMemoryBase + 60, building.m_nY);
                            out.i16(kMemoryBase + 62, static_cast<std::int16_t>(building.m_bFinished));
                            out.i16(kMemoryBase + 64, static_cast<std::int16_t>(building.m_nBuildCost));
                            out.u16(kMemoryBase + 76, building.m_nLevel);
                        });
}

// Empties the cells while the collection keeps the buildings; PlaceBuildings is the way back.
void CMapBuilding::RemoveBuildingsFromMap() const {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameBuilding* building : *this) TakeOffCell(*model, building);
}

void CMapBuilding::PlaceBuildings() const {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameBuilding* building : *this) HangIntoCell(*model, building);
}

void CMapBuilding::Copy(const CMapBuilding& source, CMapBuilding& destination) {
    // The id table is shared and not part of either collection, so it is reset and filled again
    // from the copies.
    CopyRegistered(source, destination, ResetBuildingIds, Register);
}

bool CMapBuilding::Remove(const CGameBuilding* building) {
    CGameModel* model = TheModel();
    // The id finds the entry, and the pointer is passed along so that another building under the
    // same id is not taken for this one.
    return building && RemoveObject(*this, building->m_strId, building, [model](const CGameBuilding* gone) {
               if (model) TakeOffCell(*model, gone);
           });
}

void CMapBuilding::Register(const CGameBuilding& building) {
    // A building outside cities has no owner; the player's carry his id, and
    // their numbers must not be handed out again.
    if (building.GetOwnerId().empty())
        RegisterBuildingId(building.m_strId);
    else
        RegisterBuilding(building);
}
