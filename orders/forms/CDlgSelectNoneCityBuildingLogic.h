#pragma once
// What the building picker of a unit sent to build shows and does, without a
// window: the buildings to continue and the types to start, sorted by label;
// what the selected one costs the support city; the city's building
// materials; the name the player gives.

#include <cstdint>
#include <string>
#include <vector>

#include "orders/forms/CDlgSelectObjectLogic.h"

class CGameCity;
class CGameObject;

class CDlgSelectNoneCityBuildingLogic {
public:
    static constexpr const char* kCaption = "  Select building for build";
    static constexpr const char* kMaterialColumns = "Resource,115;Quantity,50";

    struct Material {
        std::string m_strName;
        std::string m_strQuantity;
    };

    // Sorts the rows, selects the first one and shows what it costs.
    void OnInitDialog();
    // The selected row changed (m_List.m_nSelected; -1 for none).
    void OnSelchange();
    void OnInfo();
    // False (after "Select Item") without a selected row; else the row's object is picked.
    bool OnOK();

    CDlgSelectObjectLogic m_List;  // m_ListChoice is the input
    CGameCity* m_pCity = nullptr;
    std::string m_strLabel;
    std::string m_strCityName;
    std::string m_strBuildingName;
    std::string m_strResourceName = "none";
    std::int32_t m_nCityMoney = 0;
    std::int32_t m_nResourceQuantity = 0;
    std::int32_t m_nBuildCost = 0;
    std::vector<Material> m_Materials;
    CGameObject* m_pPicked = nullptr;

private:
    CGameObject* SelectedObject() const;
};
