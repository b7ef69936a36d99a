#pragma once
// The information dialogs' small model with one city of the player and its
// buildings put straight into the collections.

#include <memory>
#include <string>

#include "info/InfoWorld.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"

class CityPageWorld : public InfoWorld {
protected:
    CityPageWorld() : city(City("abc1", "Rome")) {
        city.m_nX = 4, city.m_nY = 4;
        city.m_nPopulation = 1000;
        // Full productivity and yields: a building makes level x people.
        city.m_nProductivity = 100;
        city.m_nZoneProduction = 100;
        city.m_nZoneMoney = 100;
        city.m_nZoneFood = 100;
        city.m_nZoneScience = 100;
    }

    // A finished building of the city whose output is level x people.
    CGameBuilding& Building(const std::string& id, const std::string& type, std::uint32_t people = 10,
                            std::uint16_t level = 1) {
        CGameBuilding* stored = nullptr;
        model.m_MapBuilding.Put(id, std::make_unique<CGameBuilding>(), &stored);
        stored->m_strId = id;
        stored->m_strType = type;
        stored->m_strName = type;
        stored->m_strCityId = city.m_strId;
        stored->m_nPeople = people;
        stored->m_nLevel = level;
        stored->m_bFinished = 1;
        return *stored;
    }

    CGameCity& city;
};
