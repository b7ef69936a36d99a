/*
 * Loads the cities of the turn, adds those remembered from the previous turn on cells not seen
 * now, and writes the combined memory for a later turn. Current cities come first, so that a
 * memory can be dropped when its id or its cell is already taken. The collection owns the cities
 * and the map cells point at them, which is why replacing and removing go through the cell. The
 * lower methods walk the collection in its order to count, number and step through cities of one
 * owner.
 */
#include "model/collections/CMapCity.h"

#include <memory>

#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CListCityResource.h"
#include "model/collections/CListCityTrade.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"
#include "platform/Paths.h"

namespace {

const char* const kCitiesError = "Error CMapCity::InitMapCity() - Wrong data in cities.dat.";
const char* const kMemoryError = "Error CMapCity::InitMapCity() - Wrong data in cityall.dat.";
const char* const kMemoryWriteError = "CMapCity::WriteCityMemory() - Error. Can't create cityall.dat";

// Used when the model finds no government for the city's owner.
constexpr std::uint32_t kUnknownGovernmentColour = 0x00FF00;

// A city record opens with the id and the name; the cell follows.
constexpr std::size_t kIdWidth = 9;
// Id and name take 9 + 27 = 36 bytes. The memory record has a four-byte turn in front, which puts
// the same cell at 40 and 42.
constexpr std::size_t kXOffset = 36;
constexpr std::size_t kYOffset = 38;

bool IsOnGrid(const CGameModel* model, int x, int y) {
    return model && model->m_GameMap.IsInside(x, y);
}

// An owned city flies the colour of its government's relation to the player.
std::uint32_t BannerColourOf(const CGameModel& model, const CGameCity& city) {
    // Asks the model for the government, so the governments have to be loaded before the cities or
    // their banners get the fallback colour.
    const CGameGovernment* government = model.GetGovernment(city.GetOwnerId());
    return government ? government->GetBanner().nColour : kUnknownGovernmentColour;
}

// Cities with and without an owner alike stand in the fixed list of their cell, so no test is
// needed here.
void TakeOffCell(CGameModel& model, const CGameCity* city) {
    model.m_GameMap.DeleteObject(city->GetX(), city->GetY(), city);
}

bool IsOwnedBy(const CGameCity& city, const std::string& owner) {
    return city.GetOwnerId() == owner;
}

}  // namespace

bool CMapCity::InitMapCity() {
    // Emptied before reading, because AddCity and AddCityMemory both enter their cities into this
    // table.
    ResetCityIds();
    std::filesystem::path file;
    // A turn folder without cities.dat is no error: the block is skipped and the remembered cities
    // are still read.
    if (platform::FindNoCase(Reg().m_strTurnDir, "cities.dat", file)) {
        const CGameModel* model = TheModel();
        bool whole = ReadRecordsInto(
            *this, file, kRecordSize, kCitiesError,
            [this](const platform::ByteReader& record) { return AddCity(record) != nullptr; },
            [this, model](const platform::ByteReader& record) {
                Prefetch(record.textView(0, kIdWidth));
                if (model) model->m_GameMap.Prefetch(record.i16(kXOffset), record.i16(kYOffset));
            });
        // Returning here leaves the memory file unwritten, so a partly read turn is not saved as
        // what the player knows.
        if (!whole) return false;
        // Resources and trades are stored inside the cities, so the cities must exist before these
        // two files are read.
        CListCityResource::InitListCityResources();
        CListCityTrade::InitListCityTrades();
    }
    const CGameModel* model = TheModel();
    bool whole = ReadPreviousTurnRecords("cityall.dat", kMemoryRecordSize, kMemoryError,
                                         [this, model](const platform::ByteReader& record) {
                                             const short x = record.i16(40);
                                             const short y = record.i16(42);
                                             // A cell outside the grid makes the record wrong data
                                             // and fails the load; a visible cell merely drops the
                                             // memory.
                                             if (!IsOnGrid(model, x, y)) return false;
                                             // What the player sees this turn is what stands there now.
                                             const CGameMapPoint* point = model->GetMapPoint(x, y);
                                             // A visible cell with no city now means the
                                             // remembered one is gone, so it is not brought back.
                                             // The null AddCityMemory gives for a taken id or cell
                                             // is not an error, and its result is ignored.
                                             if (!point || !point->m_bVisible) AddCityMemory(record);
                                             return true;
                                         });
    if (!whole) return false;
    return WriteCityMemory();
}

CGameCity* CMapCity::AddCity(const platform::ByteReader& record) {
    CGameModel* model = TheModel();
    auto city = std::make_unique<CGameCity>();
    city->m_strId = record.textView(0, kIdWidth);
    city->m_strName = record.textView(9, 27);
    city->m_nX = record.i16(kXOffset);
    city->m_nY = record.i16(kYOffset);
    // Also catches a null model, which makes the uses of model further down valid. The city is
    // freed on return, as nothing else holds it yet.
    if (!IsOnGrid(model, city->m_nX, city->m_nY)) return nullptr;
    city->m_nInfoTurn = static_cast<std::int32_t>(Reg().m_nTurnNumber);
    // For a city without an owner the figures are not read and keep their defaults.
    if (!city->IsWithoutOwner()) {
        city->m_nPopulation = record.i32(40);
        city->m_nPeopleScience = record.i32(44);
        city->m_nPeopleFood = record.i32(48);
        city->m_nPeopleOther = record.i32(52);
        city->m_nMoney = record.i32(56);
        city->m_nTaxRate = record.i16(60);
        city->m_nKingdomShare = record.i16(62);
        city->m_nProductivity = record.i16(64);
        city->m_nHealth = record.i16(66);
        city->m_nFood = record.i32(68);
        city->m_nFoodRation = record.i16(72);
        city->m_nRecordValue = record.i32(76);
        city->m_nZoneScience = record.i16(80);
        city->m_nZoneProduction = record.i16(82);
        city->m_nZoneFood = record.i16(84);
        city->m_nZoneMoney = record.i16(86);
        city->m_nDefence = record.i16(88);
        // Six codes of six bytes each follow one another: branch 0 starts at 90, branch 2 at 90 +
        // 12 = 102, and the last ends before 126.
        for (std::size_t branch = 0; branch < 6; ++branch)
            city->m_strResearch[branch] = record.textView(90 + 6 * branch, 6);
        city->ResetBranchScience();
        city->InitRecruitLimit();
        city->m_dwBannerColor = BannerColourOf(*model, *city);
    }
    const std::string id = city->m_strId;
    // An earlier city with this id is taken off its cell before it is replaced, otherwise the cell
    // would keep a pointer to a freed object.
    CGameCity* stored = StoreObject(*this, id, std::move(city),
                                    [model](const CGameCity* earlier) { TakeOffCell(*model, earlier); });
    if (!stored->IsWithoutOwner()) RegisterCity(*stored);
    model->m_GameMap.AddObject(stored->GetX(), stored->GetY(), stored);
    return stored;
}

CGameCity* CMapCity::AddCityMemory(const platform::ByteReader& record) {
    CGameModel* model = TheModel();
    const std::string id = record.text(4, 9);
    const short x = record.i16(40);
    const short y = record.i16(42);
    // A city of the same id read from this turn's file is newer than the memory and stays
    // untouched.
    if (Contains(id) || !IsOnGrid(model, x, y)) return nullptr;
    // The cell may hold a city under another id, for instance after a change of owner; the current
    // one wins, and two cities never end up in one cell through this method.
    if (model->GetMapCity(x, y) || model->GetMapCityWithoutOwner(x, y)) return nullptr;
    auto city = std::make_unique<CGameCity>();
    // The turn of the last sighting is kept, not renewed. A city seen in turn 12 and hidden in 13
    // and 14 still carries 12 in the file written in turn 14.
    city->m_nInfoTurn = record.i32(0);
    city->m_strId = id;
    city->m_strName = record.textView(13, 27);
    city->m_nX = x;
    city->m_nY = y;
    if (!city->IsWithoutOwner()) {
        city->m_nPopulation = record.i32(44);
        city->m_nDefence = record.i16(48);
        city->m_dwBannerColor = BannerColourOf(*model, *city);
    }
    CGameCity* stored = nullptr;
    // The city is moved away here, so the code below works through stored. Nothing can be
    // replaced, since the id was checked above.
    Put(id, std::move(city), &stored);
    // A remembered city of the player's keeps its number, so that no new city takes its id.
    RegisterCity(*stored);
    model->m_GameMap.AddObject(x, y, stored);
    return stored;
}

bool CMapCity::WriteCityMemory() const {
    // Takes the whole collection, current and remembered cities alike; the pointers serve the
    // writer's access by index.
    std::vector<const CGameCity*> cities(begin(), end());
    return WriteRecords(Reg().m_strTurnDir / "cityall.dat", kMemoryRecordSize, cities.size(),
                        kMemoryWriteError, [&cities](std::size_t index, platform::ByteWriter& out) {
                            const CGameCity& city = *cities[index];
                            out.i32(0, city.m_nInfoTurn);
                            out.text(4, 9, city.m_strId);
                            out.text(13, 27, city.m_strName);
                            out.i16(40, city.m_nX);
                            out.i16(42, city.m_nY);
                            // AddCityMemory skips these two fields under the same condition, so
                            // both tests have to change together.
                            if (!city.IsWithoutOwner()) {
                                out.i32(44, city.m_nPopulation);
                                out.i16(48, city.m_nDefence);
                            }
                        });
}

// Unhooks the cities from their cells without freeing them, so PlaceCities can hang the same
// objects in again.
void CMapCity::RemoveCitiesFromMap() const {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameCity* city : *this) TakeOffCell(*model, city);
}

void CMapCity::PlaceCities() const {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameCity* city : *this) model->m_GameMap.AddObject(city->GetX(), city->GetY(), city);
}

void CMapCity::Copy(const CMapCity& source, CMapCity& destination) {
    // The copies are not hung into any cell here; that takes a call of PlaceCities on the
    // destination.
    CopyRegistered(source, destination, ResetCityIds, RegisterCity);
}

bool CMapCity::Remove(const CGameCity* city) {
    CGameModel* model = TheModel();
    // The city leaves its cell through the callback, which does nothing when there is no model and
    // so no map.
    return city && RemoveObject(*this, city->m_strId, city, [model](const CGameCity* gone) {
               if (model) TakeOffCell(*model, gone);
           });
}

int CMapCity::GetCountOwnCity() const {
    const std::string player = GetIDPlayer();
    return static_cast<int>(
        FindAllObjects(*this, [&](const CGameCity& c) { return IsOwnedBy(c, player); }).size());
}

// Counts from 1 in collection order: the second of three own cities gives 2. Null or a city of
// another owner matches nothing and gives 0.
int CMapCity::GetNumberOwnCity(const CGameCity* city) const {
    const std::string player = GetIDPlayer();
    int number = 0;
    for (const CGameCity* own :
         FindAllObjects(*this, [&](const CGameCity& c) { return IsOwnedBy(c, player); })) {
        ++number;
        if (own == city) return number;
    }
    return 0;
}

CGameCity* CMapCity::GetPrevCity(const CGameCity* city) const {
    if (!city) return nullptr;
    // Steps among the cities of this city's owner, who need not be the player. The id marks the
    // place in the collection where the search starts.
    const std::string owner = city->GetOwnerId();
    return FindPrevObject(*this, city->m_strId, [&](const CGameCity& c) { return IsOwnedBy(c, owner); });
}

CGameCity* CMapCity::GetNextCity(const CGameCity* city) const {
    if (!city) return nullptr;
    // Mirrors GetPrevCity with the same owner test, so both directions pass through the same set
    // of cities.
    const std::string owner = city->GetOwnerId();
    return FindNextObject(*this, city->m_strId, [&](const CGameCity& c) { return IsOwnedBy(c, owner); });
}
