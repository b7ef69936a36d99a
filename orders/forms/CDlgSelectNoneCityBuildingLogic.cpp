/*
 * Runs a picker whose rows, held by m_List, stand for either an existing building or a building
 * type. OnInitDialog sorts the list, copies the city's money and materials, and shows the cost of
 * the first row. OnSelchange, OnInfo and OnOK each read the current row through SelectedObject and
 * store its object in m_pPicked. The choice entries and m_pCity have to be set beforehand.
 */
#include "orders/forms/CDlgSelectNoneCityBuildingLogic.h"

#include "model/CGameModel.h"
#include "model/IGameHost.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"

void CDlgSelectNoneCityBuildingLogic::OnInitDialog() {
    // Comes first because it builds the rows and sets m_nSelected, which the end of this method
    // relies on.
    m_List.OnInitDialog();
    m_pPicked = nullptr;
    m_Materials.clear();
    if (m_pCity != nullptr) {
        m_nCityMoney = m_pCity->m_nMoneyWithoutOverhead;
        m_strCityName = m_pCity->m_strName;
        for (const CityResource* element : m_pCity->m_ListCityResource) {
            const CGameResource* resource = element->m_pResource;
            // Of the city's resources, those whose code begins with 'i' are listed; the emptiness
            // test guards the read of the first character.
            if (resource == nullptr || resource->m_strCode.empty() || resource->m_strCode[0] != 'i') continue;
            m_Materials.push_back(
                {resource->m_strName, std::to_string(static_cast<std::uint32_t>(element->m_nQuantity))});
        }
    }
    // An empty list leaves the selection at -1, and skipping the call avoids a "Select Item"
    // message on opening.
    if (m_List.m_nSelected >= 0) OnSelchange();
}

CGameObject* CDlgSelectNoneCityBuildingLogic::SelectedObject() const {
    const int row = m_List.m_nSelected;
    if (row < 0 || row >= static_cast<int>(m_List.Rows().size())) return nullptr;
    return m_List.Rows()[row]->m_pObject;
}

void CDlgSelectNoneCityBuildingLogic::OnSelchange() {
    CGameObject* object = SelectedObject();
    if (object == nullptr) {
        platform::ShowMessage("Select Item");
        return;
    }
    // Cleared before the kind is examined, so that moving from a type to an existing building
    // leaves no old cost on display.
    m_nBuildCost = 0;
    m_strResourceName = "none";
    m_nResourceQuantity = 0;
    m_pPicked = object;
    if (object->m_nKind == KIND_BUILDING) return;  // going on costs nothing
    if (object->m_nKind != KIND_BUILDING_TYPE) {
        platform::ShowMessage("Error,CDlgSelectNoneCityBuilding::OnSelchangeListObjects()");
        return;
    }
    const auto* type = static_cast<const CGameBuildingType*>(object);
    const CGameModel* model = TheModel();
    const CGameResource* material = model != nullptr ? model->GetResource(type->m_strResourceForBuild) : nullptr;
    // A result that IsFallbackFor reports for this code counts as no material, so the resource
    // stays "none" with quantity 0. The money cost below is set either way.
    if (material != nullptr && !IsFallbackFor(material, type->m_strResourceForBuild)) {
        m_strResourceName = material->m_strName;
        m_nResourceQuantity = type->m_nResourceQuantity;
    }
    m_strBuildingName = type->m_strName;
    m_nBuildCost = type->m_nMoneyCost;
}

void CDlgSelectNoneCityBuildingLogic::OnInfo() {
    CGameObject* object = SelectedObject();
    if (object == nullptr) {
        platform::ShowMessage("Select Item");
        return;
    }
    m_pPicked = object;
    const CGameModel* model = TheModel();
    CGameObject* type = nullptr;
    if (object->m_nKind == KIND_BUILDING) {
        const std::string& code = static_cast<const CGameBuilding*>(object)->m_strType;
        // A building holds just the code of its type, so the type is looked up and both kinds of
        // row lead to the same details dialog.
        type = model != nullptr ? model->GetBuildingType(code) : nullptr;
    } else if (object->m_nKind == KIND_BUILDING_TYPE) {
        type = object;
    } else {
        platform::ShowMessage("Error,CDlgSelectNoneCityBuilding::OnInfo()");
        return;
    }
    if (type != nullptr) Host().ShowDetails(IGameHost::DetailsDialog::NonCityBuildingType, type, "Building - ");
}

bool CDlgSelectNoneCityBuildingLogic::OnOK() {
    CGameObject* object = SelectedObject();
    if (object == nullptr) {
        platform::ShowMessage("Select Item");
        return false;
    }
    m_pPicked = object;
    return true;
}
