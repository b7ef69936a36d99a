#pragma once
// The one game model of the open game: every object of the turn in its
// collection, the game-level lists and the map, and the copies of the
// changeable collections as they stood when the turn was read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/map/CGameMap.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGamePathMark.h"
#include "model/battle/CGroundBattle.h"
#include "model/battle/CListBattle.h"
#include "model/collections/CListBuyRequest.h"
#include "model/events/CListEvent.h"
#include "model/collections/CListShipType.h"
#include "model/collections/CListUnitType.h"
#include "model/collections/CMapArmy.h"
#include "model/collections/CMapBuilding.h"
#include "model/collections/CMapBuildingType.h"
#include "model/collections/CMapCargoRoute.h"
#include "model/collections/CMapCity.h"
#include "model/collections/CMapFleet.h"
#include "model/collections/CMapGovernment.h"
#include "model/collections/CMapResource.h"
#include "model/collections/CMapRoute.h"
#include "model/collections/CMapScience.h"
#include "model/collections/CMapShip.h"
#include "model/collections/CMapSurfaceType.h"
#include "model/collections/CMapTradeRoute.h"
#include "model/collections/CMapUnit.h"

// The model is also the ground-battle simulator, which lives as long as it does.
class CGameModel : public CGroundBattle {
public:
    CGameModel() = default;
    CGameModel(const CGameModel&) = delete;
    CGameModel& operator=(const CGameModel&) = delete;

    // Game names are single folder names of at most this many characters.
    static constexpr std::size_t kMaxGameNameLength = 8;

    // The game folder's surface types, map, governments, path routes and
    // designs; false at the first file that fails (after its message).
    bool InitGameBase();
    // The turn folder, file by file; a damaged file shows its message and the
    // turn is read on with what was read. Ends with the start-of-turn copies.
    bool InitTurnBase();
    // Frees the turn's objects and everything that points into them; the
    // game-level lists and the map's terrain stay.
    void ClearTurnBase();
    // Warns when the turn summary shows a limited credit that is used up.
    static void CheckGameCredit();
    // Makes the folders of a game in the program folder and copies the
    // template into it; false after a message when the name is not a single
    // safe folder name or a folder or file cannot be made.
    static bool CreateGameBase(const std::string& gameName);
    bool WriteRoutes();
    bool WriteUnitTypes();
    bool WriteShipTypes();
    // The map with its deposits, the governments and the designs; every file
    // is written, and the result is false when any of them failed. The files
    // written replace the old ones together.
    bool WriteGameBase();
    // Done when a game is opened, before anything of it is read: finishes or
    // drops what a killed import or save left in the game folder and removes
    // the temporaries of killed writes from it and from its folders.
    static void RepairGameFolder(const std::filesystem::path& gameDir);
    void RecalcMyCities();
    // Empties the moving-object lists of every cell except for the battles.
    void ClearMoveObjects();

    // Turn roll-back and the automatic route moves
    // The picture row of an army of caravans only; its route moves end in 'U'.
    static constexpr std::int32_t kCaravanArmyRow = 36;
    // The player's groups on path routes, and lone caravans with a route home,
    // get their move orders of this turn through the host, which applies them.
    void MoveByRoutes();
    // Back to the start-of-turn copies; ids that orders took are free again.
    void ReinitTurnBase();
    // Rolls the turn back and replays the order file, or with an empty path
    // makes the route moves again. A file that the host does not accept as an
    // order file is refused before anything is rolled back (false).
    bool RecalculateTurn(const std::filesystem::path& orderFile);
    // The picture and label of every army and fleet from its units or ships,
    // in one pass: after a replay that moved many groups.
    void SetGroupPictures();

    // Recalculation of cities, government and research.
    void RecalcCity(CGameCity* city);
    void RecalcGovernment(CGameGovernment* government);
    void RecalcResearch();
    // Minus the money the city holds back for its buy requests: 0 or negative.
    std::int32_t GetBuyRequestMoney(const CGameCity* city) const;
    // Hooks around a change of a city's rates; they change nothing.
    void PreCityUpdate(CGameCity* city);
    void PostCityUpdate(CGameCity* city);
    // The player's scores of the turn summary.
    std::int32_t GetMilitaryScore() const;
    std::int32_t GetIntelligenceScore() const;
    std::int32_t GetProductionScore() const;

    // Creation and removal of objects for orders
    // A new object needs an id its collection does not hold yet; otherwise the
    // operation gives null and changes nothing. Deleting frees the object and
    // takes it off its cell.
    CGameArmy* CreateArmy(const CGameUnit* unit, short x, short y);
    CGameFleet* CreateFleet(const CGameShip* ship, short x, short y);
    // False, with nothing changed, when another army has the new id.
    bool ChangeArmyId(CGameArmy* army, const std::string& newId);
    void DeleteArmy(CGameArmy* army);
    void DeleteFleet(CGameFleet* fleet);
    // The slowest unit's or ship's speed; -1 when the group has none.
    std::int16_t GetArmySpeed(const CGameArmy* army) const;
    std::int16_t GetFleetSpeed(const CGameFleet* fleet) const;
    CGameUnit* CreateUnit(const std::string& id, const std::string& armyId, const std::string& name,
                          std::uint16_t people, CGameCity* city, const CGameResource* weapon,
                          const CGameResource* armor, const CGameResource* equipment);
    CGameUnit* CreateCaravan(bool treasury, const std::string& id, const std::string& armyId, CGameCity* city,
                             const CGameResource* cargo, const std::string& name, std::uint16_t quantity);
    // Null when the player has no government.
    CGameUnit* CreateMoneyCaravan(const std::string& id, const std::string& armyId, const std::string& name,
                                  std::uint16_t amount);
    CGameUnit* CreateSpy(const std::string& id, const std::string& armyId, const std::string& name,
                         CGameCity* city);
    CGameShip* CreateShip(const std::string& id, const std::string& fleetId, const std::string& name,
                          std::uint16_t crew, CGameCity* city, const CGameResource* weapon,
                          std::uint16_t weaponCount, const CGameResource* hull);
    CGameUnit* UpgradeUnit(CGameUnit* unit, std::uint16_t people, CGameCity* city, const CGameResource* weapon,
                           const CGameResource* armor, const CGameResource* equipment);
    void DisbandUnitInCity(CGameUnit* unit, CGameCity* city);
    void UnloadCaravan(CGameUnit* caravan, CGameCity* city);
    void DeleteUnit(CGameUnit* unit);
    void DeleteShip(CGameShip* ship);
    void AddGovernmentPopulation(const std::string& governmentId, std::int32_t population,
                                 std::int32_t unitPopulation);
    // Null for an unknown type.
    CGameBuilding* CreateMapBuilding(CGameUnit* builder, CGameCity* payingCity, const std::string& typeCode,
                                     const std::string& name, short x, short y);
    CGameBuilding* CreateCityBuilding(CGameCity* city, const std::string& id, const std::string& typeCode,
                                      std::int32_t people, const std::string& name);
    // Also takes the building off its cell and out of its builder's hands.
    void DeleteBuilding(CGameBuilding* building);
    void DeleteCityBuildings(CGameCity* city);
    // Null when the settler has no army.
    CGameCity* EstablishCity(CGameUnit* settler, const std::string& cityId, const std::string& name);
    // Gives the city up: its people and goods leave in a new army, it stays as a
    // ruin. Null, with nothing changed, without the player's government or ids.
    CGameArmy* RemoveCity(CGameCity* city);
    CGameRoute* CreateReverseRoute(const CGameRoute* route);
    CGameCargoRoute* CreateCargoRoute(const std::string& id, const CGameCity* from, const CGameCity* to,
                                      const CGameResource* resource, std::uint16_t quantity,
                                      std::uint16_t routeNumber);
    CGameTradeRoute* CreateTradeRoute(const std::string& id, const CGameCity* cityA, const CGameCity* cityB,
                                      const CGameResource* resourceA, const CGameResource* resourceB,
                                      std::uint16_t quantityA, std::uint16_t quantityB, std::uint16_t routeNumber);
    void DeleteCargoRoute(CGameCargoRoute* route);
    void DeleteTradeRoute(CGameTradeRoute* route);

    // Lookups by id or code; null when absent.
    CGameArmy* GetArmy(const std::string& id) const { return m_MapArmy.Lookup(id); }
    CGameFleet* GetFleet(const std::string& id) const { return m_MapFleet.Lookup(id); }
    CGameUnit* GetUnit(const std::string& id) const { return m_MapUnit.Lookup(id); }
    CGameShip* GetShip(const std::string& id) const { return m_MapShip.Lookup(id); }
    CGameCity* GetCity(const std::string& id) const { return m_MapCity.Lookup(id); }
    CGameBuilding* GetBuilding(const std::string& id) const { return m_MapBuilding.Lookup(id); }
    CGameScience* GetScience(const std::string& code) const { return m_MapScience.Lookup(code); }
    CGameSurfaceType* GetSurfaceType(const std::string& code) const { return m_MapSurfaceType.Lookup(code); }
    CGameCargoRoute* GetCargoRoute(const std::string& id) const { return m_MapCargoRoute.Lookup(id); }
    CGameTradeRoute* GetTradeRoute(const std::string& id) const { return m_MapTradeRoute.Lookup(id); }
    CGameGovernment* GetGovernment(const std::string& id) const { return m_MapGovernment.Lookup(id); }
    CGameRoute* GetRoute(std::uint16_t number) const { return m_MapRoute.Lookup(number); }
    // Unknown codes fall back to the placeholder entries of the collections.
    CGameBuildingType* GetBuildingType(const std::string& code) const;
    CGameResource* GetResource(const std::string& code) const;

    // The cell's terrain; null for a cell never seen (and, for the type, one of unknown terrain).
    CGameMapPoint* GetMapPoint(int x, int y) const { return m_GameMap.GetPoint(x, y); }
    CGameSurfaceType* GetMapSurfaceType(int x, int y) const { return m_GameMap.GetSurfaceType(x, y); }

    // Objects standing on a cell (fixed list: cities, buildings, routes); null when none.
    CGameCity* GetMapCity(int x, int y) const;
    CGameCity* GetMapCityWithoutOwner(int x, int y) const;
    CGameObject* GetMapCityOrRoad(int x, int y) const;
    CGameBuilding* GetMapBuilding(int x, int y) const;
    CGameBuilding* GetMapBuildingByType(int x, int y, const std::string& typeCode) const;
    CGameBuilding* GetMapBuildingById(int x, int y, const std::string& id) const;
    CGameBuilding* GetMapBuildingY(int x, int y) const;
    CGameRoute* GetMapRoute(int x, int y) const;

    // The player's capital, and his first city in collection order.
    CGameCity* GetCapital() const;
    CGameCity* GetFirstCity() const;

    void AddObject(int x, int y, CGameObject* object);
    void AddMoveObject(int x, int y, CGameObject* object);
    void DeleteMoveObject(int x, int y, CGameObject* object);

    // Hangs mark B (second) or A into the cells of a path ending at (x, y), and takes it out again.
    void SetPathMarks(int x, int y, const std::string& steps, bool second);
    void ResetPathMarks(int x, int y, const std::string& steps, bool second);

    void SetArmyPicture(CGameArmy* army);
    void SetFleetPicture(CGameFleet* fleet);

    // Rules and queries
    // Move costs: -1 impassable; a cell never seen, or of unknown terrain,
    // costs 12 on the ground and 10 at sea and has no build cost (-1).
    int GetGroundMoveCost(int x, int y) const;
    int GetSeaMoveCost(int x, int y) const;
    int GetBuildCost(int x, int y, const CGameBuildingType* type) const;
    static constexpr int kCityPointWrong = 0;
    static constexpr int kCityPointRisky = 1;
    static constexpr int kCityPointRight = 2;
    int CheckCityPoint(int x, int y) const;
    bool CanBuildOnPoint(int x, int y) const;
    bool IsMyFleetOnPoint(int x, int y) const;
    // The path routes hung into the cell; null when there is none.
    std::unique_ptr<CListMapObject> CreateListRoutesOnPoint(int x, int y) const;
    // The units of the army (none for the units aboard a ship, "xxxs.."): people
    // counts the ordinary units, cargo the caravans' loads.
    int GetArmyPeople(const std::string& armyId, int& people) const;
    int GetArmyPeopleAndCargo(const std::string& armyId, int& people, int& cargo) const;
    // The army's only unit when that is a caravan.
    CGameUnit* GetSingleCaravan(const CGameArmy* army) const;
    CGameRoute* FindRouteToCity(int x, int y, const std::string& cityId) const;
    bool IsArmyTrainable(const CGameArmy* army) const;
    bool IsFleetTrainable(const CGameFleet* fleet) const;
    bool IsArmyBreakable(const std::string& armyId) const;
    int GetFleetCrew(const std::string& fleetId, int& crew) const;
    bool IsFleetBreakable(const std::string& fleetId) const;
    bool IsArmyOnMap(const CGameArmy* army) const;
    // Other fleets, or armies that are no spy groups, of the group's kind and
    // owner on its cell; the list is null when there is none.
    bool HasOtherGroupOnPoint(const CGameObject* group) const;
    std::unique_ptr<CListMapObject> CreateListOtherGroups(const CGameObject* group) const;
    bool CanUnloadCaravans(const CGameArmy* army, const CGameCity* city) const;
    bool CanBuildInCity(const CGameBuildingType* type, const CGameCity* city) const;
    bool HasSeveralCities() const;
    bool IsBuildingTypeKnown(const std::string& typeCode) const;
    bool IsResourceKnown(const std::string& resourceCode) const;
    bool HasProduction(const std::string& prefix) const;
    bool HasScienceToResearch(char branch) const;
    bool IsScienceToResearch(const std::string& scienceId) const;
    static bool IsScienceType(const CGameBuilding* building, const std::string& itemCode);
    bool IsRouteUsed(const CGameRoute* route) const;
    // "3" (neutral) for a government the model does not know.
    std::string GetRelation(const std::string& governmentId) const;
    // False when the people would bring the government's people in units past
    // half its population, and for a government the model does not know.
    bool CheckPopulationLimit(const std::string& governmentId, int people) const;
    std::string GetMyEMail() const;
    void SetMyEMail(const std::string& address);
    void SetDiplomacyToAll(const std::string& status);
    // Order-file fields.
    static bool IsValidTime(int time);
    static bool IsValidArmyOrder(const std::string& mission);
    static bool IsValidBattleOrder(const std::string& battleOrder);
    static bool IsScienceId(const std::string& id);
    static bool IsSameType(const std::string& a, const std::string& b);

    CGameMap m_GameMap;
    CMapCity m_MapCity;
    CMapUnit m_MapUnit;
    CMapArmy m_MapArmy;
    CMapShip m_MapShip;
    CMapFleet m_MapFleet;
    CMapGovernment m_MapGovernment;
    CMapScience m_MapScience;
    CMapResource m_MapResource;
    CMapBuilding m_MapBuilding;
    CMapBuildingType m_MapBuildingType;
    CMapSurfaceType m_MapSurfaceType;
    CMapRoute m_MapRoute;
    CMapCargoRoute m_MapCargoRoute;
    CMapTradeRoute m_MapTradeRoute;
    CListBattle m_ListBattle;
    CListBuyRequest m_ListBuyRequest;
    CListEvent m_ListEvent;
    CListUnitType m_ListUnitType;
    CListShipType m_ListShipType;
    // Units put together for a battle simulation; no turn read or clear touches them.
    CMapUnit m_MapSimUnit;
    CGamePathMark m_PathMarkA;
    CGamePathMark m_PathMarkB;

    // The changeable collections as the turn was read: deep copies, never
    // shared with the live collections.
    CMapCity m_StartCity;
    CMapUnit m_StartUnit;
    CMapShip m_StartShip;
    CMapArmy m_StartArmy;
    CMapFleet m_StartFleet;
    CMapBuilding m_StartBuilding;
    CMapCargoRoute m_StartCargoRoute;
    CMapTradeRoute m_StartTradeRoute;
    // Every field of the player's government as the turn was read.
    CGameGovernment m_MyGovernment;

private:
    void TakeStartCopies();
    void ClearStartCopies();
};

// The model of the open game; null when none is open.
CGameModel* TheModel();
