/*
 * Builds the same small world for every test that derives from it, then lets the test add what it
 * needs. The constructor sets up governments, cities and resource types but no stock, routes or
 * trades, so a city's lists begin without them. The helpers create such records in the model and
 * return references, through which a test can change further fields.
 */
#pragma once
// The information dialogs' small model with the player's cities Rome and
// Ostia, a foreign Carthage, the resource types the caravan, trade, unit and
// ship pages offer, and helpers for stock, path, cargo and trade routes.

#include <memory>
#include <string>

#include "info/InfoWorld.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameTradeRoute.h"

class CityStockWorld : public InfoWorld {
protected:
    // The members are references and must be bound here. They are created in the order of their
    // declaration below, governments before cities.
    CityStockWorld()
        : home(Government("abc", "Home", "1")),
          far(Government("xyz", "Far", "3")),
          rome(City("abc1", "Rome")),
          ostia(City("abc2", "Ostia")),
          carthage(City("xyz1", "Carthage")) {
        home.m_nPopulation = 100000;
        rome.m_nX = 2, rome.m_nY = 2;
        ostia.m_nX = 6, ostia.m_nY = 2;
        carthage.m_nX = 6, carthage.m_nY = 8;
        Resource("ppppp", "Food").m_nWeight = 6;
        Resource("ddddd", "Money");
        Resource("xi001", "Gold");  // natural: never offered
        Resource("wa001", "Sword").m_nWeight = 2;
        Resource("aa001", "Shield").m_nAttack = 3;
        Resource("eh001", "Plough");
        Resource("eh002", "Horse").m_nSpeed = 2;
        Resource("ia001", "Timber");
        Resource("ca001", "Cannon").m_nWeight = 10;
        // The reference is kept so that two fields can be set on the same record.
        CGameResource& galley = Resource("va001", "Galley");
        galley.m_nRange = 20;      // full crew
        galley.m_nCapacity = 200;  // load
    }

    CityResource& Stock(CGameCity& city, const std::string& code, std::int32_t quantity, std::uint16_t production = 0) {
        // The code must be one of the resources made above or added by the test, as the record is
        // made for the result of the lookup.
        return *city.m_ListCityResource.AddRecord(quantity, production, model.GetResource(code));
    }
    CGameRoute& Path(std::uint16_t number, const std::string& name, const CGameCity& from, const CGameCity& to) {
        auto route = std::make_unique<CGameRoute>();
        route->m_nNumber = number;
        route->m_strName = name;
        route->m_nStartX = from.m_nX, route->m_nStartY = from.m_nY;
        route->m_nFinishX = to.m_nX, route->m_nFinishY = to.m_nY;
        // Four steps, as from Rome at x 2 to Ostia at x 6. The text is the same for all cities, so
        // between others only the end points fit.
        route->m_strPath = "EEEE";
        // The map takes over ownership, so the reference is good for as long as the route stays in
        // the model.
        return *model.m_MapRoute.AddRoute(std::move(route));
    }
    CGameTradeRoute& Trade(const std::string& id, const CGameCity& a, const CGameCity& b, std::uint16_t state) {
        CGameTradeRoute& t = Put<CGameTradeRoute>(model.m_MapTradeRoute, id);
        t.m_strId = id;
        t.m_nState = state;
        // City A gives 5 wa001 for 7 ia001 from city B. Both route numbers start at 0; a test that
        // needs a path sets them on the returned record.
        t.m_strCityA = a.m_strId, t.m_strResourceA = "wa001", t.m_nQuantityA = 5, t.m_nRouteNumberA = 0;
        t.m_strCityB = b.m_strId, t.m_strResourceB = "ia001", t.m_nQuantityB = 7, t.m_nRouteNumberB = 0;
        return t;
    }

    CGameGovernment& home;
    CGameGovernment& far;
    CGameCity& rome;
    CGameCity& ostia;
    CGameCity& carthage;
};
