#pragma once
// The one game model of the open game: every object of the turn in its
// collection, the game-level lists and the map.

#include <cstdint>
#include <string>

#include "model/CGameMap.h"
#include "model/CGamePathMark.h"
#include "model/CListBattle.h"
#include "model/CListBuyRequest.h"
#include "model/CListEvent.h"
#include "model/CMapArmy.h"
#include "model/CMapBuilding.h"
#include "model/CMapBuildingType.h"
#include "model/CMapCargoRoute.h"
#include "model/CMapCity.h"
#include "model/CMapFleet.h"
#include "model/CMapGovernment.h"
#include "model/CMapResource.h"
#include "model/CMapRoute.h"
#include "model/CMapScience.h"
#include "model/CMapShip.h"
#include "model/CMapSurfaceType.h"
#include "model/CMapTradeRoute.h"
#include "model/CMapUnit.h"

class CGameModel {
public:
    CGameModel() = default;
    CGameModel(const CGameModel&) = delete;
    CGameModel& operator=(const CGameModel&) = delete;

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
    // Unknown codes fall back to the department's generic type (see the .cpp).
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
    CGamePathMark m_PathMarkA;
    CGamePathMark m_PathMarkB;
};

// The model of the open game; null when none is open.
CGameModel* TheModel();
