#pragma once
// What the orders on a city or on one of its buildings share: they act only on
// what the player owns, looked up again by id, and a building needs its city.

#include <string>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"

namespace orders {

inline bool IsPlayers(const CGameObject* object) {
    return object != nullptr && object->GetOwnerId() == GetIDPlayer();
}

// The player's city or building of the id; null for a missing or foreign one.
inline CGameCity* PlayersCity(const std::string& id) {
    CGameModel* model = TheModel();
    CGameCity* city = model != nullptr ? model->GetCity(id) : nullptr;
    return IsPlayers(city) ? city : nullptr;
}

inline CGameBuilding* PlayersBuilding(const std::string& id) {
    CGameModel* model = TheModel();
    CGameBuilding* building = model != nullptr ? model->GetBuilding(id) : nullptr;
    return IsPlayers(building) ? building : nullptr;
}

inline CGameCity* CityOf(const CGameBuilding* building) {
    CGameModel* model = TheModel();
    return model != nullptr && building != nullptr ? model->GetCity(building->m_strCityId) : nullptr;
}

inline char TypeLetter(const CGameBuilding& building, std::size_t index) {
    return building.m_strType.size() > index ? building.m_strType[index] : '\0';
}

}  // namespace orders
