#include "ui/city/CProductionPageLogic.h"

#include <cstdio>
#include <cstring>

#include "model/CGameModel.h"
#include "model/collections/CListCityResource.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "ui/city/CityDrawing.h"

namespace {

// The departments a resource code may begin with; any other letter has no
// resource, and asking the collection for one would raise its notice.
bool HasDepartment(const std::string& code) {
    return !code.empty() && std::strchr("aceivwxz", code[0]) != nullptr;
}

const CGameResource* ResourceOf(const std::string& code) {
    CGameModel* model = TheModel();
    return model != nullptr && HasDepartment(code) ? model->GetResource(code) : nullptr;
}

unsigned Unsigned(std::int64_t value) {
    return static_cast<unsigned>(value);
}

std::string Produce(std::int64_t count, const std::string& name) {
    return CityPrintf("Produce %u %s", Unsigned(count), name.c_str());
}

}  // namespace

std::string CProductionPageLogic::DepositKind(const std::string& code) {
    if (code.size() < 2) return "";
    if (code[1] == 's') return "Mount";
    if (code[1] == 'w') return "Forest";
    const CGameResource* mineral = ResourceOf(std::string{'x', code[1], '1'});
    return mineral != nullptr ? mineral->m_strName : "";
}

std::vector<ProductionRow> CProductionPageLogic::Rows(CGameCity& city) {
    std::vector<ProductionRow> rows;
    for (const CityResource* entry : city.m_ListCityResource) {
        const CGameResource* resource = entry->m_pResource;
        if (resource == nullptr || resource->m_strCode.empty() ||
            std::strchr("aceivwz", resource->m_strCode[0]) == nullptr)
            continue;
        ProductionRow row;
        row.code = resource->m_strCode;
        row.cells[0] = resource->m_strName;
        row.cells[1] = CityPrintf("%u", Unsigned(entry->m_nQuantity));
        row.cells[2] = CityPrintf("%u", Unsigned(entry->m_nProduction));
        const std::string& material = resource->m_strComponent;
        if (!material.empty() && material != kResourceNone) {
            const CGameResource* used = ResourceOf(material);
            row.cells[3] = used != nullptr ? used->m_strName : "";
            row.cells[4] =
                CityPrintf("%d", -(resource->m_nComponentQuantity * static_cast<int>(entry->m_nProduction)));
        } else if (resource->m_strCode[0] == 'i') {
            row.cells[3] = DepositKind(resource->m_strCode);
            const std::int16_t deposits = city.GetDepositQuantity(resource->m_strCode);
            row.cells[4] = deposits == 0 ? "no diposits" : CityPrintf("%u%%", Unsigned(deposits));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const CGameResource* CProductionPageLogic::ItemOf(const CGameBuilding& building) {
    return ResourceOf(building.m_strProductionItem);
}

CBuildingLine CProductionPageLogic::FinishedLine(const CGameBuilding& building) {
    const CGameResource* item = ItemOf(building);
    if (item == nullptr) return {-1, "", "", ""};
    const std::int64_t production = building.GetProduction();
    const std::int64_t cost = item->m_nCostOfProduction;
    // An item without a cost is made by nobody: the recalculation counts none.
    if (production <= 0 || cost <= 0) return {-1, Produce(0, item->m_strName), "", ""};
    if (cost <= production) return {-1, Produce(production / cost, item->m_strName), "", ""};
    const std::int64_t work = building.m_nBuildCost;
    if (production >= work) return {-1, item->m_strName, "", "Ready 1 turn"};
    return {-1, item->m_strName, "",
            CityPrintf("Ready %u turn", Unsigned((work + production - 1) / production))};
}

std::vector<std::pair<int, std::int32_t>> CProductionPageLogic::Figures(CGameCity& city) {
    if (CGameModel* model = TheModel()) model->RecalcCity(&city);
    return {{1279, city.m_nProductionCosts}, {1280, city.m_nMoneyWithoutOverhead}};
}
