// The turn's automatic route moves and its roll-back to the start-of-turn
// copies, with the order replayed or the route moves made again.

#include "model/CGameModel.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "platform/MessageBox.h"

#include <vector>

void CGameModel::MoveByRoutes() {
    const std::string player = GetIDPlayer();
    IGameHost& host = Host();
    for (CGameArmy* army : m_MapArmy) {
        if (army->GetOwnerId() != player) {
            army->m_nRouteNumber = 0;
            continue;
        }
        const CGameRoute* route = nullptr;
        if (army->m_nRouteNumber != 0) {
            // An army keeps the number of a route that is missing now.
            route = GetRoute(army->m_nRouteNumber);
        } else if (const CGameUnit* caravan = GetSingleCaravan(army)) {
            route = FindRouteToCity(army->m_nX, army->m_nY, caravan->m_strSupportCityId);
        }
        if (route == nullptr) continue;
        std::string steps = route->GetPathFrom(army->m_nX, army->m_nY);
        if (steps.empty()) {
            army->m_nRouteNumber = 0;
            SetArmyPicture(army);
            continue;
        }
        if (army->m_nPictureY == kCaravanArmyRow) steps += 'U';
        host.AddArmyRouteMove(army, route->m_nNumber, steps);
    }
    for (CGameFleet* fleet : m_MapFleet) {
        const CGameRoute* route = fleet->GetOwnerId() == player && fleet->m_nRouteNumber != 0
                                      ? GetRoute(fleet->m_nRouteNumber)
                                      : nullptr;
        if (route == nullptr) {
            fleet->m_nRouteNumber = 0;
            continue;
        }
        std::string steps = route->GetPathFrom(fleet->m_nX, fleet->m_nY);
        if (steps.empty()) {
            fleet->m_nRouteNumber = 0;
            SetFleetPicture(fleet);
            continue;
        }
        host.AddFleetRouteMove(fleet, route->m_nNumber, steps);
    }
    host.ApplyMoveOrders();
}

void CGameModel::ReinitTurnBase() {
    m_ListBuyRequest.DeleteAll();
    ClearMoveObjects();
    m_MapBuilding.RemoveBuildingsFromMap();
    m_MapCity.RemoveCitiesFromMap();
    // Each copy empties the live collection and rebuilds its kind's id table
    // from the start objects.
    CMapArmy::Copy(m_StartArmy, m_MapArmy);
    CMapUnit::Copy(m_StartUnit, m_MapUnit);
    CMapShip::Copy(m_StartShip, m_MapShip);
    CMapFleet::Copy(m_StartFleet, m_MapFleet);
    CMapBuilding::Copy(m_StartBuilding, m_MapBuilding);
    CMapCity::Copy(m_StartCity, m_MapCity);
    CMapCargoRoute::Copy(m_StartCargoRoute, m_MapCargoRoute);
    CMapTradeRoute::Copy(m_StartTradeRoute, m_MapTradeRoute);
    RecalcMyCities();

    // Diplomacy orders of the turn are taken back with the rest.
    for (CGameGovernment* other : m_MapGovernment) other->m_strDiplomacyStatus = other->m_strRelation;
    if (CGameGovernment* government = GetGovernment(GetIDPlayer())) {
        *government = m_MyGovernment;
        RecalcGovernment(government);
    } else {
        platform::ShowMessage("Error, CGameModel::ReinitTurnBase() - your Government is wrong");
    }
    RecalcResearch();

    m_MapArmy.PlaceArmies();
    m_MapFleet.PlaceFleets();
    m_MapBuilding.PlaceBuildings();
    m_MapCity.PlaceCities();
}

void CGameModel::SetGroupPictures() {
    const CMapUnit::UnitsByCarrier units = m_MapUnit.GroupByCarrier();
    for (CGameArmy* army : m_MapArmy) SetArmyPictureFromUnits(*this, *army, units.Find(army->m_strId));
    const CMapShip::ShipsByFleet ships = m_MapShip.GroupByFleet();
    for (CGameFleet* fleet : m_MapFleet) SetFleetPictureFromShips(*fleet, ships.Find(fleet->m_strId));
}

bool CGameModel::RecalculateTurn(const std::filesystem::path& orderFile) {
    IGameHost& host = Host();
    // A file that is no order file would leave the turn rolled back and the order gone.
    if (!orderFile.empty() && !host.CheckOrderFile(orderFile)) return false;

    host.BeginWaitCursor();
    host.DestroyInfoSheet();
    host.CloseCityWindow();
    ReinitTurnBase();
    // An order that could not be replayed after all leaves the turn as without one.
    if (orderFile.empty() || !host.ReadOrder(orderFile)) {
        host.ClearOrders();
        MoveByRoutes();
    }
    RecalcMyCities();
    if (CGameGovernment* government = GetGovernment(GetIDPlayer())) RecalcGovernment(government);
    RecalcResearch();

    const CGameCity* centre = GetCapital();
    if (centre == nullptr) centre = GetFirstCity();
    host.CenterOverviewOn(centre != nullptr ? centre->m_nX : 0, centre != nullptr ? centre->m_nY : 0);
    host.InitViewInfo();
    host.EndWaitCursor();
    return true;
}
