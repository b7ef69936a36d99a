/*
 * Collects the ids of one city's buildings whose type starts with one of a category's letters. The
 * public fills differ only in the letters they pass to Init, which replaces whatever the list held
 * before. GetAt resolves a row through the model at each call, and AllPresent relies on it to tell
 * whether a listed building has disappeared.
 */
#include "ui/city/CArrayBuilding.h"

#include <cstring>

#include "model/CGameModel.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"

int CArrayBuilding::Init(const CGameModel* model, const CGameCity* city, const char* letters) {
    m_Ids.clear();
    if (!model || !city) return 1;
    for (const CGameBuilding* building : model->m_MapBuilding) {
        // The empty type must be skipped first: strchr also matches the terminating zero, so such
        // a building would land in every category.
        if (building->m_strCityId != city->m_strId || building->m_strType.empty()) continue;
        if (std::strchr(letters, building->m_strType[0])) m_Ids.push_back(building->m_strId);
    }
    return 1;
}

int CArrayBuilding::InitScienceBuildings(const CGameModel* model, const CGameCity* city) {
    return Init(model, city, "s");
}

int CArrayBuilding::InitMoneyBuildings(const CGameModel* model, const CGameCity* city) {
    return Init(model, city, "dm");
}

int CArrayBuilding::InitFoodBuildings(const CGameModel* model, const CGameCity* city) {
    return Init(model, city, "np");
}

int CArrayBuilding::InitProductionBuildings(const CGameModel* model, const CGameCity* city) {
    return Init(model, city, "waezicv");
}

int CArrayBuilding::InitDefenceBuildings(const CGameModel* model, const CGameCity* city) {
    return Init(model, city, "fjq");
}

CGameBuilding* CArrayBuilding::GetAt(int index, const CGameModel* model) const {
    if (!model || index < 0 || index >= GetSize()) return nullptr;
    return model->GetBuilding(m_Ids[index]);
}

bool CArrayBuilding::AllPresent(const CGameModel* model) const {
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i, model)) return false;
    return true;
}
