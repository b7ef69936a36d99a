#include "model/CGameModel.h"

#include <filesystem>
#include <span>
#include <system_error>

#include "model/CRegistry.h"
#include "model/report/CReportStaging.h"
#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

CGameModel* TheModel() { return Reg().m_pGameModel; }

CGameBuildingType* CGameModel::GetBuildingType(const std::string& code) const {
    return m_MapBuildingType.GetBuildingType(code);
}

CGameResource* CGameModel::GetResource(const std::string& code) const {
    return m_MapResource.GetResource(code);
}

namespace {

namespace fs = std::filesystem;

const char* const kCreateError = "Error CGameModel::CreateGameBase() - ";

// The template files a new game starts from, and the game files a re-created
// game starts without.
const char* const kTemplateFiles[] = {"bitmaps.dat", "buildtp.dat", "resource.dat", "surface.dat"};
const char* const kDroppedGameFiles[] = {"map.dat", "minerals.dat", "gvrnmnts.dat", "shiptps.dat",
                                         "unittps.dat"};
const char* const kGameFolders[] = {"Battle", "BattleSim", "Bitmaps", "Order", "Report"};
const char* const kTemplatePictures[] = {
    "00arm.bmp", "00ct.bmp", "00eng.bmp", "00eqp.bmp", "00nct.bmp", "00nwp.bmp", "00shp.bmp", "00tls.bmp",
    "00wpn.bmp", "sys1.bmp", "sys2.bmp", "sys3.bmp", "sys4.bmp", "sys5.bmp", "sys6.bmp", "sys7.bmp",
    "sys8.bmp", "sys9.bmp"};

bool CreateFailed(const std::string& what) {
    platform::ShowMessage(kCreateError + what);
    return false;
}

bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directory(folder, error);
    if (fs::is_directory(folder, error)) return true;
    return CreateFailed("Can't create directory " + folder.string());
}

// Copies a file of a template folder (whatever the letter case of its name
// there) over the file of that name in the game.
bool CopyTemplateFile(const fs::path& fromFolder, const char* name, const fs::path& toFolder) {
    fs::path source;
    platform::Bytes bytes;
    if (!platform::FindNoCase(fromFolder, name, source) ||
        platform::ReadWholeFile(source, bytes) != platform::FileStatus::Ok ||
        !platform::WriteFileAtomic(toFolder / name, std::span<const std::uint8_t>(bytes)))
        return CreateFailed("Can't copy " + (fromFolder / name).string());
    return true;
}

// Deletes the file in every letter case in which the folder holds it.
bool DeleteGameFile(const fs::path& folder, const char* name) {
    fs::path found;
    while (platform::FindNoCase(folder, name, found)) {
        std::error_code error;
        if (!fs::remove(found, error)) return CreateFailed("Can't delete " + found.string());
    }
    return true;
}

// A template subfolder found without regard to the letter case of its name.
fs::path TemplateFolder(const fs::path& parent, const char* name) {
    fs::path found;
    return platform::FindNoCase(parent, name, found) ? found : parent / name;
}

}  // namespace

bool CGameModel::InitGameBase() {
    const CRegistry& reg = Reg();
    if (!m_MapSurfaceType.InitMapSurfaceType()) return false;
    if (!m_GameMap.ReadMap(reg.m_strGameDir, reg.m_strTurnDir)) return false;
    if (!m_MapGovernment.InitMapGovernments()) return false;
    if (!m_MapRoute.InitMapRoute()) return false;
    if (!m_ListShipType.InitListShipType()) return false;
    return m_ListUnitType.InitListUnitType();
}

bool CGameModel::InitTurnBase() {
    // The readers report their own damaged files; the turn is read on whatever they answer.
    m_ListBuyRequest.DeleteAll();
    m_MapScience.InitMapScience();
    m_MapBuildingType.InitMapBuildingType();
    m_MapResource.InitMapResource();
    m_GameMap.ReadVisiblePoint(Reg().m_strTurnDir);
    m_GameMap.FindMineralsIn(m_MapResource);
    m_MapGovernment.InitMapGovernment();
    m_MapBuilding.InitMapBuilding();
    m_MapCity.InitMapCity();
    m_MapUnit.InitMapUnit();
    m_MapShip.InitMapShip();
    m_MapArmy.InitMapArmy();
    m_MapFleet.InitMapFleet();
    m_MapCargoRoute.InitMapCargoRoute();
    m_MapTradeRoute.InitMapTradeRoute();
    RecalcMyCities();

    CGameGovernment* government = GetGovernment(GetIDPlayer());
    if (government)
        RecalcGovernment(government);
    else if (Reg().m_nTurnNumber != 0)
        platform::ShowMessage("Error, CGameModel::InitTurnBase() - your Government is wrong");
    RecalcResearch();
    m_ListEvent.InitListEvent();

    // Taken after the recalculation, so that a roll-back returns to the recalculated turn.
    TakeStartCopies();
    if (government) m_MyGovernment = *government;
    return true;
}

void CGameModel::TakeStartCopies() {
    // Each copy refills its kind's id table, so the tables end up holding the live ids.
    m_MapArmy.Copy(m_MapArmy, m_StartArmy);
    m_MapUnit.Copy(m_MapUnit, m_StartUnit);
    m_MapShip.Copy(m_MapShip, m_StartShip);
    m_MapFleet.Copy(m_MapFleet, m_StartFleet);
    m_MapBuilding.Copy(m_MapBuilding, m_StartBuilding);
    m_MapCity.Copy(m_MapCity, m_StartCity);
    m_MapCargoRoute.Copy(m_MapCargoRoute, m_StartCargoRoute);
    m_MapTradeRoute.Copy(m_MapTradeRoute, m_StartTradeRoute);
}

void CGameModel::ClearStartCopies() {
    // The copies point at resources of the turn (the cities' stock and trade lists).
    m_StartArmy.RemoveAll();
    m_StartUnit.RemoveAll();
    m_StartShip.RemoveAll();
    m_StartFleet.RemoveAll();
    m_StartBuilding.RemoveAll();
    m_StartCity.RemoveAll();
    m_StartCargoRoute.RemoveAll();
    m_StartTradeRoute.RemoveAll();
}

void CGameModel::ClearTurnBase() {
    ClearMoveObjects();
    m_MapBuilding.RemoveBuildingsFromMap();
    m_MapCity.RemoveCitiesFromMap();
    // What points into the turn's objects goes first: buy requests point at
    // cities and resources, events at sciences, types and battles.
    m_ListBuyRequest.DeleteAll();
    m_ListEvent.Clear();
    ClearStartCopies();
    m_MapScience.Clear();
    m_MapBuildingType.Clear();
    m_MapResource.Clear();
    m_MapUnit.Clear();
    m_MapShip.Clear();
    m_MapArmy.Clear();
    m_MapFleet.Clear();
    m_MapBuilding.Clear();
    m_MapCity.Clear();
    m_MapCargoRoute.Clear();
    m_MapTradeRoute.Clear();
    m_ListBattle.RemoveBattlesFromMap();
    m_ListBattle.Clear();
    m_GameMap.ClearVisiblePoints();
}

void CGameModel::ClearMoveObjects() {
    for (int x = 0; x < m_GameMap.GetWidth(); ++x) {
        for (int y = 0; y < m_GameMap.GetHeight(); ++y) {
            std::unique_ptr<CListMapObject>& list = m_GameMap.GetCell(x, y)->m_pListMoveObject;
            if (!list) continue;
            list->RemoveAllButBattles();
            if (list->IsEmpty()) list.reset();
        }
    }
}

void CGameModel::CheckGameCredit() {
    platform::Bytes bytes;
    if (platform::ReadWholeFile(Reg().m_strTurnDir / "summary.dat", bytes) != platform::FileStatus::Ok)
        return;
    constexpr std::size_t kHeaderSize = 52;
    if (bytes.size() < kHeaderSize) return;
    platform::ByteReader header(bytes.data(), kHeaderSize);
    // Offset 36 opens the currency text: empty for a game without credit limit.
    if (header.u8(36) != 0 && header.i32(32) <= 0) platform::ShowMessage("You have a negative game credit.");
}

bool CGameModel::CreateGameBase(const std::string& gameName) {
    // The name becomes a folder of the program folder: it must stay one.
    if (!platform::IsSafePathComponent(gameName, kMaxGameNameLength))
        return CreateFailed("wrong game name " + gameName);
    const fs::path gameDir = Reg().m_strExeDir / gameName;
    if (!MakeFolder(gameDir)) return false;
    for (const char* folder : kGameFolders)
        if (!MakeFolder(gameDir / folder)) return false;

    const fs::path templateDir = TemplateFolder(Reg().m_strExeDir, "Template");
    for (const char* name : kTemplateFiles)
        if (!CopyTemplateFile(templateDir, name, gameDir)) return false;
    // A re-created game starts without map, governments and designs; its path
    // routes, notes and intelligence stay.
    for (const char* name : kDroppedGameFiles)
        if (!DeleteGameFile(gameDir, name)) return false;
    const fs::path templatePictures = TemplateFolder(templateDir, "Bitmaps");
    for (const char* name : kTemplatePictures)
        if (!CopyTemplateFile(templatePictures, name, gameDir / "Bitmaps")) return false;
    return true;
}

bool CGameModel::WriteRoutes() { return m_MapRoute.WriteRoute(); }
bool CGameModel::WriteUnitTypes() { return m_ListUnitType.WriteListUnitType(); }
bool CGameModel::WriteShipTypes() { return m_ListShipType.WriteListShipType(); }

bool CGameModel::WriteGameBase() {
    // The files replace the old ones together, so that a process killed while
    // they are written leaves the old game base or the new one.
    platform::AtomicWriteBatch batch(Reg().m_strGameDir);
    bool map = m_GameMap.WriteMap(Reg().m_strGameDir);
    bool governments = m_MapGovernment.WriteGovernment();
    bool ships = WriteShipTypes();
    bool units = WriteUnitTypes();
    const bool committed = batch.Commit();
    return map && governments && ships && units && committed;
}

void CGameModel::RepairGameFolder(const std::filesystem::path& gameDir) {
    if (gameDir.empty()) return;
    CReportStaging::Recover(gameDir);
    platform::RepairFolder(gameDir);
    std::error_code error;
    for (fs::directory_iterator it(gameDir, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename() == CReportStaging::kFolderName) continue;
        std::error_code kind;
        if (it->is_directory(kind)) platform::RepairFolder(it->path());
    }
}
