/*
 * Works out a building's figures from its type code's first letter, its level, its people and its
 * city. Class tests and defence need only the building, while the people limit comes from the
 * model's type of the same code. GetProduction reads the zone yields stored in the city, so
 * CGameCity::CalcZoneProduction has to run before it; an 'i' building makes the city count its
 * deposits afresh.
 */
#include "model/objects/CGameBuilding.h"

#include <algorithm>
#include <cstdint>

#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/CGameModel.h"
#include "model/IGameHost.h"

namespace {

char FirstLetter(const std::string& code) {
    return code.empty() ? '\0' : code[0];
}

}  // namespace

std::string CGameBuilding::GetOwnerId() const {
    return m_strCityId.empty() ? std::string() : OwnerOfId(m_strCityId);
}

bool CGameBuilding::IsNonCityBuilding() const {
    return CGameBuildingType::IsNonCityCode(m_strType);
}

bool CGameBuilding::IsCapitalBuilding() const {
    return FirstLetter(m_strType) == 'j';
}

// The letters listed are the exceptions: an unlisted letter, and an empty code read as '\0', count
// as production.
bool CGameBuilding::IsProductionBuilding() const {
    switch (FirstLetter(m_strType)) {
        case 'b':
        case 'd':
        case 'f':
        case 'g':
        case 'h':
        case 'j':
        case 'm':
        case 'n':
        case 'p':
        case 'q':
        case 'r':
        case 's':
        case 't':
            return false;
        default:
            return true;
    }
}

int CGameBuilding::GetDefence() const {
    char letter = FirstLetter(m_strType);
    return letter == 'f' || letter == 'j' ? m_nLevel : 0;
}

int CGameBuilding::GetBonus() const {
    return IsNonCityBuilding() ? CGameBuildingType::BonusOf(m_strType, m_nLevel) : 0;
}

int CGameBuilding::GetMaxPeople() const {
    CGameModel* model = TheModel();
    CGameBuildingType* type = model ? model->GetBuildingType(m_strType) : nullptr;
    return type ? type->m_nMaxPeople : 0;
}

bool CGameBuilding::IsCurrentInfo() const {
    return IsCurrentTurn(m_nInfoTurn);
}

int CGameBuilding::GetProduction() const {
    CGameModel* model = TheModel();
    CGameCity* city = model ? model->GetCity(m_strCityId) : nullptr;
    if (!city) return 0;
    // Products of people, levels and yields can pass 32 bits before the divisions.
    const std::int64_t level = m_nLevel;
    const std::int64_t people = m_nPeople;
    // Productivity 75, level 2 and 100 people give 150; a zone yield of 12 then makes 150 * 12 /
    // 100 = 18. Both divisions truncate.
    const std::int64_t base = city->m_nProductivity * level * people / 100;
    std::int64_t output = 0;
    switch (FirstLetter(m_strType)) {
        case 'd':
            output = base * city->m_nZoneMoney / 100;
            break;
        case 'f':
            output = GetDefence();
            break;
        case 'i':
            // This call overwrites the city's m_nDepositQuantity.
            output = base * city->GetDepositQuantity(m_strType) / 100;
            break;
        case 'm':
        case 'n':
            // Neither productivity nor zone yields count here: level 2 with 100 people gives 200 /
            // 30 = 6.
            output = level * people / 30;
            break;
        case 'p':
            output = base * city->m_nZoneFood / 100;
            break;
        case 's':
            output = level * city->m_nZoneScience * people / 100;
            break;
        default:
            output = base * city->m_nZoneProduction / 100;
            break;
    }
    return static_cast<int>(std::clamp<std::int64_t>(output, INT32_MIN, INT32_MAX));
}
