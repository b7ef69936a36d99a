/*
 * Works out what a city can build and keeps the people and the build time of the planned building
 * in step. Fill lists the types on offer, settles the selection and its cost, then has Details
 * propose people and turns; SelectType does the same for a newly picked code. The edit handlers
 * derive one number from the other through m_nBuildCost, so a fill or selection has to come before
 * them. CheckBuild goes through the obstacles in turn and returns the first it meets. The
 * selection is held as a code and looked up in the model when needed.
 */
#include "ui/city/CBuildPageLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameSurfaceType.h"
#include "ui/city/CityDrawing.h"

namespace {

char First(const std::string& code) {
    return code.empty() ? '\0' : code[0];
}

}  // namespace

std::vector<BuildMaterialRow> CBuildPageLogic::Materials(const CGameModel* model, CGameCity* city) {
    std::vector<BuildMaterialRow> rows;
    if (!model || !city) return rows;
    for (const CGameResource* resource : model->m_MapResource) {
        if (First(resource->m_strCode) != 'i') continue;
        BuildMaterialRow row;
        row.name = resource->m_strName;
        row.inCity = CityPrintf("%u", static_cast<unsigned>(city->GetResourceQuantity(resource->m_strCode)));
        const char second = resource->m_strCode.size() > 1 ? resource->m_strCode[1] : '\0';
        // The deposit shares the material's second letter, placed between 'x' and '1': a material
        // "iw1" looks up "xw1", which is shown as Forest. If the model has no such resource, the
        // minerals column stays empty.
        const std::string depositCode = CityPrintf("%c%c%c", 'x', second, '1');
        if (const CGameResource* deposit = model->GetResource(depositCode)) {
            const char kind = deposit->m_strCode.size() > 1 ? deposit->m_strCode[1] : '\0';
            row.minerals = kind == 's' ? "Mount" : kind == 'w' ? "Forest" : deposit->m_strName;
        }
        const int deposits = city->GetDepositQuantity(resource->m_strCode);
        row.productivity = deposits == 0 ? "no deposits" : CityPrintf("%u", static_cast<unsigned>(deposits));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A type that names no build resource is never short, and holding exactly the required quantity is
// enough.
bool CBuildPageLogic::MaterialShort(const CGameBuildingType& type, const CGameCity& city) {
    return !type.m_strResourceForBuild.empty() &&
           city.GetResourceQuantity(type.m_strResourceForBuild) < type.m_nResourceQuantity;
}

std::string CBuildPageLogic::Label(const CGameBuildingType& type, const CGameCity& city) {
    // The star becomes part of the label, and Types sorts by the label, so types short of material
    // come before names that start with a letter.
    std::string label = (MaterialShort(type, city) ? "*" : "") + type.m_strName;
    if (type.IsCapitalBuilding())
        label += " (Capital Building)";
    else if (type.IsWonder())
        label += " (City Wonder)";
    return label;
}

std::vector<BuildTypeEntry> CBuildPageLogic::Types(const CGameModel* model, CGameCity* city) {
    std::vector<BuildTypeEntry> types;
    if (!model || !city) return types;
    // A sea move cost of -1 at the city's position rules out the types whose code starts with 'v'.
    const bool sea = model->GetSeaMoveCost(city->m_nX, city->m_nY) != -1;
    for (const CGameBuildingType* type : model->m_MapBuildingType) {
        const std::string& code = type->m_strCode;
        if (type->IsNonCityBuilding() || First(code) == '0') continue;
        if (!sea && First(code) == 'v') continue;
        // An industry is looked up by its own code as the deposit code, and is offered only if the
        // city has such a deposit.
        if (type->IsIndustry() && city->GetDepositQuantity(code) == 0) continue;
        if (!model->IsBuildingTypeKnown(code) || !model->CanBuildInCity(type, city)) continue;
        // A type that costs nothing here could never be built in a turn's steps.
        if (model->GetBuildCost(city->m_nX, city->m_nY, type) < 1) continue;
        types.push_back({code, Label(*type, *city)});
    }
    // Labels are compared byte by byte, so capitals come before small letters; equal labels keep
    // the model's order.
    std::stable_sort(types.begin(), types.end(),
                     [](const BuildTypeEntry& a, const BuildTypeEntry& b) { return a.label < b.label; });
    return types;
}

const CGameBuildingType* CBuildPageLogic::SelectedType(const CGameModel* model) const {
    return model && !m_strType.empty() ? model->GetBuildingType(m_strType) : nullptr;
}

void CBuildPageLogic::Fill(const CGameModel* model, CGameCity* city) {
    m_Types = Types(model, city);
    const bool kept = std::any_of(m_Types.begin(), m_Types.end(),
                                  [this](const BuildTypeEntry& e) { return e.code == m_strType; });
    // A selection no longer on offer falls back to the first label in sorted order, or to none
    // when nothing is on offer.
    if (!kept) m_strType = m_Types.empty() ? std::string() : m_Types.front().code;
    const CGameBuildingType* type = SelectedType(model);
    if (type && city) {
        // Details divides this cost among the free people, so it must be set before the call at
        // the end.
        m_nBuildCost = model->GetBuildCost(city->m_nX, city->m_nY, type);
        m_bNothingBuildable = false;
    } else {
        m_strType.clear();
        m_bNothingBuildable = true;
    }
    Details(model, city);
}

// An unknown code or a missing model or city leaves the selection and details as they were and
// returns no warnings. Otherwise the type is selected even when there are warnings.
std::vector<std::string> CBuildPageLogic::SelectType(const CGameModel* model, CGameCity* city,
                                                     const std::string& code) {
    std::vector<std::string> warnings;
    const CGameBuildingType* type = model ? model->GetBuildingType(code) : nullptr;
    if (!type || !city) return warnings;
    m_strType = code;
    if (MaterialShort(*type, *city)) warnings.push_back("Not enough resources to start construction.");
    // A warning only, against what the city has by the end of the turn; Build
    // itself refuses against the money without overhead.
    if (type->m_nMoneyCost > city->m_nMoneyBalance) warnings.push_back("Not enough money to start construction.");
    m_nBuildCost = model->GetBuildCost(city->m_nX, city->m_nY, type);
    Details(model, city);
    return warnings;
}

void CBuildPageLogic::Details(const CGameModel* model, CGameCity* city) {
    const CGameBuildingType* type = SelectedType(model);
    if (!type || !city) {
        m_strBuildCost.clear();
        m_strName = "New Building";
        m_nMoneyCost = m_nMaxPeople = m_nPeople = m_nProductivity = 0;
        m_nMaterialQuantity = m_nMaintenance = m_nBuildTime = 0;
        m_strMaterial.clear();
        return;
    }
    if (!type->m_strResourceForBuild.empty()) {
        m_nMaterialQuantity = type->m_nResourceQuantity;
        const CGameResource* material = model->GetResource(type->m_strResourceForBuild);
        // The name is cut to its first 25 bytes; a resource the model doesn't know gives an empty
        // name.
        m_strMaterial = material ? material->m_strName.substr(0, 25) : std::string();
    } else {
        m_nMaterialQuantity = 0;
        m_strMaterial.clear();
    }
    m_nMaxPeople = type->m_nMaxPeople;
    m_nMoneyCost = type->m_nMoneyCost;
    m_nProductivity = type->m_nLevel;
    m_nMaintenance = type->m_nMaintenance;
    const CGameSurfaceType* surface = model->GetMapSurfaceType(city->m_nX, city->m_nY);
    // The text shows the two factors, not their product, and the base cost alone where the map
    // gives no surface. The number used for people and turns is m_nBuildCost, which comes from the
    // model.
    m_strBuildCost = surface ? CityPrintf("%d * %d", type->m_nCostOfBuild, surface->m_nDefence)
                             : CityPrintf("%d", type->m_nCostOfBuild);
    m_strName = type->m_strName;
    m_nPeople = city->GetFreePeople();
    m_nBuildTime = 0;
    // Without free people or a positive cost there is nothing to divide: the time stays 0, and a
    // negative count of free people becomes 0.
    if (m_nPeople <= 0 || m_nBuildCost < 1) {
        if (m_nPeople < 0) m_nPeople = 0;
        return;
    }
    // No more people are proposed than the cost can use: a cost of 30 with 50 free gives 30 people
    // and 1 turn.
    if (m_nBuildCost <= m_nPeople) {
        m_nPeople = m_nBuildCost;
        m_nBuildTime = 1;
    } else {
        m_nBuildTime = m_nBuildCost / m_nPeople;
        // A remainder needs one more turn, and the people are then spread over the longer time.
        // Cost 100 with 30 free: 100 / 30 leaves 10, so 4 turns, and 100 / 4 lowers the people to
        // 25.
        if (m_nBuildCost % m_nPeople) {
            ++m_nBuildTime;
            m_nPeople = m_nBuildCost / m_nBuildTime;
        }
    }
}

// The minimum of 1 waits until the entry is finished, so the field can pass through 0 while it is
// being typed. Unlike in Details, a remainder only lengthens the time: cost 100 with 30 typed
// gives 4 turns and keeps the 30 people.
void CBuildPageLogic::OnPeopleTyped(std::int32_t people, std::int32_t freePeople, bool finished) {
    if (people > freePeople) people = freePeople;
    if (finished && people < 1) people = 1;
    m_nPeople = people;
    // Below 1 the build time keeps its last value, which also avoids dividing by zero.
    if (m_nPeople < 1 || m_nBuildCost < 1) return;
    if (m_nBuildCost <= m_nPeople) {
        m_nPeople = m_nBuildCost;
        m_nBuildTime = 1;
    } else {
        m_nBuildTime = m_nBuildCost / m_nPeople + (m_nBuildCost % m_nPeople ? 1 : 0);
    }
}

// Capping the time at the cost leaves at least one person for any time from 1 up, as long as the
// cost is positive. Cost 100 over 8 turns gives 12 people, rounded down. The free people aren't
// considered here; CheckBuild applies that limit later.
void CBuildPageLogic::OnBuildTimeTyped(std::int32_t time, bool finished) {
    if (time > m_nBuildCost) time = m_nBuildCost;
    if (finished && time < 1) time = 1;
    m_nBuildTime = time;
    if (m_nBuildTime >= 1) m_nPeople = m_nBuildCost / m_nBuildTime;
}

void CBuildPageLogic::OnStep(std::int32_t position) {
    // Position 0 would divide by zero, so anything below 1 leaves both numbers unchanged.
    if (position < 1) return;
    m_nBuildTime = position;
    m_nPeople = m_nBuildCost / m_nBuildTime;
}

CBuildPageLogic::Check CBuildPageLogic::CheckBuild(const CGameModel* model, CGameCity* city) {
    if (m_nPeople <= 0) return Check::NoPeople;
    const CGameBuildingType* type = SelectedType(model);
    if (!type || !city) return Check::NoType;
    // Typing a time or stepping may have asked for more people than are free, so the number is
    // lowered here before the building can start.
    if (m_nPeople > city->GetFreePeople()) m_nPeople = city->GetFreePeople();
    if (MaterialShort(*type, *city)) return Check::NoResources;
    if (type->m_nMoneyCost > city->m_nMoneyWithoutOverhead) return Check::NoMoney;
    // Asked after the material and money checks, so the player isn't questioned about a building
    // that would be refused anyway.
    if (type->IsCapitalBuilding()) return Check::AskCapital;
    return Check::Build;
}

const char* CBuildPageLogic::CheckText(Check check) {
    switch (check) {
        case Check::NoPeople: return "There are no people available.";
        case Check::NoType: return "Select type of building.";
        case Check::NoResources: return "Not enough resources to start construction.";
        case Check::NoMoney: return "Not enough money to start construction.";
        case Check::AskCapital: return "Build this building move your capital. Continue?";
        case Check::Build: return "";
    }
    return "";
}
