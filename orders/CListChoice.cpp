/*
 * Builds the labelled choices a command offers, by walking the model's cities, sciences or map
 * objects and adding those that pass the filters. Science state links several builders: state 0
 * puts a science on offer for research, while state 1 lets it open resources, ship types and
 * building types. With no model a builder adds nothing, and the list stays as it was.
 */
#include "orders/CListChoice.h"

#include <cstdint>

#include "model/CGameModel.h"
#include "model/map/CGameMapPoint.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameUnit.h"

namespace {

constexpr int kImpassable = -1;

// A figure the labels print with "%u".
std::string Unsigned(std::int64_t value) {
    // The cast wraps modulo 2^32, so a value of -1 is printed as 4294967295.
    return std::to_string(static_cast<std::uint32_t>(value));
}

// A unit of the model is at work on the building when it builds it and its army stands there.
bool HasBuilderAtWork(const CGameModel& model, const CGameBuilding& building) {
    const CGameUnit* builder = model.GetUnit(building.m_strBuilderId);
    // The link has to hold from both ends: the building names the unit, and the unit names the
    // building. A unit that has since turned to another building no longer counts.
    if (builder == nullptr || builder->m_strBuildingId != building.m_strId) return false;
    const CGameArmy* army = model.GetArmy(builder->m_strCarrierId);
    return army != nullptr && army->m_nX == building.m_nX && army->m_nY == building.m_nY;
}

bool HasMinableMineral(const CGameModel& model, int x, int y) {
    const CGameMapPoint* point = model.GetMapPoint(x, y);
    // A point without a surface type is turned away before its mineral is asked for.
    if (point == nullptr || point->m_pSurfaceType == nullptr) return false;
    const CGameResource* mineral = point->GetMineralResource();
    return mineral != nullptr && mineral->IsMinable();
}

bool MayStartOn(const CGameModel& model, char category, int x, int y) {
    const int ground = model.GetGroundMoveCost(x, y);
    const int sea = model.GetSeaMoveCost(x, y);
    // The first letter of the type's code decides. With ground cost 2 and sea cost 3 a 'b' type
    // may start and an 'r' type may not; with sea cost -1 it is the other way round.
    switch (category) {
        case 'b':
            return ground != kImpassable && sea != kImpassable;
        case 'r':
            return ground != kImpassable && sea == kImpassable;
        case 'g':
            return HasMinableMineral(model, x, y);
        case 'h':
        case 't':
        case 'y':
            return true;
        default:
            return false;
    }
}

}  // namespace

void CListChoice::AddCities(const std::string& ownerId) {
    const CGameModel* model = TheModel();
    if (model == nullptr) return;
    for (CGameCity* city : model->m_MapCity) {
        if (city->IsWithoutOwner() || !city->IsCurrentInfo() || city->GetOwnerId() != ownerId) continue;
        // The food figure is widened before the subtraction and stays signed: balance 5 and
        // support 8 give "f:-3".
        Add(city, city->m_strName + "($:" + std::to_string(city->m_nMoneyWithoutOverhead) +
                      ",f:" + std::to_string(std::int64_t{city->m_nFoodBalance} - city->m_nFoodSupport) + ")");
    }
}

void CListChoice::AddSciences(char branch) {
    const CGameModel* model = TheModel();
    if (model == nullptr) return;
    for (CGameScience* science : model->m_MapScience) {
        // The size test comes first because the branch letter is the second character of the code.
        if (science->m_strCode.size() < 2 || science->m_strCode[1] != branch || science->m_nState != 0) continue;
        Add(science, science->m_strName + " (" + Unsigned(science->m_nCost) + "/" +
                         Unsigned(science->m_nPointsNeeded) + ")");
    }
}

void CListChoice::AddResources(const std::string& prefix) {
    const CGameModel* model = TheModel();
    if (model == nullptr) return;
    // Ship types sit in a field of their own, so a prefix starting with 'v' switches the field
    // read from each science.
    const bool hulls = !prefix.empty() && prefix[0] == 'v';
    for (const CGameScience* science : model->m_MapScience) {
        if (science->m_nState != 1) continue;
        const std::string& code = hulls ? science->m_strNewShipType : science->m_strNewResource;
        if (code.empty()) continue;
        CGameResource* resource = model->GetResource(code);
        // The first two characters must equal the whole prefix, so a prefix of any length other
        // than two finds no code of normal length.
        if (resource != nullptr && resource->m_strCode.substr(0, 2) == prefix) Add(resource, resource->m_strName);
    }
}

void CListChoice::AddBuildingsOutsideCity(int x, int y) {
    AddBuildingsToContinue(x, y);
    AddBuildingTypesToStart(x, y);
}

void CListChoice::AddBuildingsToContinue(int x, int y) {
    const CGameModel* model = TheModel();
    const CListMapObject* objects = model != nullptr ? model->m_GameMap.GetListObject(x, y) : nullptr;
    if (objects == nullptr) return;
    for (CGameObject* object : *objects) {
        // The kind is tested before the cast, since the cell's list holds objects of several
        // kinds.
        if (object->m_nKind != KIND_BUILDING) continue;
        auto* building = static_cast<CGameBuilding*>(object);
        // An unfinished building is offered only while no builder is working on it at this cell.
        if (building->m_bFinished != 0 || HasBuilderAtWork(*model, *building)) continue;
        const std::string left = Unsigned(building->m_nBuildCost);
        const CGameBuildingType* type =
            building->m_strType.empty() ? nullptr : model->GetBuildingType(building->m_strType);
        if (type != nullptr)
            Add(building, "Continue build " + type->m_strName + "(Left " + left + ")");
        else
            Add(building, "Continue build Unknown building type (Left " + left + ")");
    }
}

void CListChoice::AddBuildingTypesToStart(int x, int y) {
    const CGameModel* model = TheModel();
    if (model == nullptr) return;
    for (const CGameScience* science : model->m_MapScience) {
        const std::string& code = science->m_strNewBuildingType;
        // The empty test must stand before code[0], which picks the category for MayStartOn.
        if (science->m_nState != 1 || code.empty() || !MayStartOn(*model, code[0], x, y)) continue;
        // A type that already has a building on the cell is not offered as a new start; an
        // unfinished one can still appear through AddBuildingsToContinue.
        if (model->GetMapBuildingByType(x, y, code) != nullptr) continue;
        CGameBuildingType* type = model->GetBuildingType(code);
        if (type == nullptr) continue;
        Add(type, type->m_strName + " (Left " + Unsigned(model->GetBuildCost(x, y, type)) + ")");
    }
}
