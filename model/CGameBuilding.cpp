/*
 * Derives a building's traits from its type code, level and city id; nothing is stored here, so a
 * changed code or level shows at the next call.
 */
#include "model/CGameBuilding.h"

#include "model/CGameBuildingType.h"
#include "model/CGameModel.h"

namespace {

char FirstLetter(const std::string& code) { return code.empty() ? '\0' : code[0]; }

}  // namespace

std::string CGameBuilding::GetOwnerId() const { return m_strCityId.empty() ? std::string() : OwnerOfId(m_strCityId); }

bool CGameBuilding::IsNonCityBuilding() const { return CGameBuildingType::IsNonCityCode(m_strType); }

bool CGameBuilding::IsCapitalBuilding() const { return FirstLetter(m_strType) == 'j'; }

bool CGameBuilding::IsProductionBuilding() const {
    // Lists the letters that do not produce, so an unlisted letter, and also the NUL of an empty
    // code, counts as production.
    switch (FirstLetter(m_strType)) {
        case 'b': case 'd': case 'f': case 'g': case 'h': case 'j': case 'm':
        case 'n': case 'p': case 'q': case 'r': case 's': case 't':
            return false;
        default:
            return true;
    }
}

int CGameBuilding::GetDefence() const {
    char letter = FirstLetter(m_strType);
    // Level 3 gives 3 for a code starting with 'f', but 0 for one starting with 'b'.
    return letter == 'f' || letter == 'j' ? m_nLevel : 0;
}

int CGameBuilding::GetBonus() const {
    return IsNonCityBuilding() ? CGameBuildingType::BonusOf(m_strType, m_nLevel) : 0;
}

int CGameBuilding::GetMaxPeople() const {
    CGameModel* model = TheModel();
    // Without a model the type stays null and the answer is 0.
    CGameBuildingType* type = model ? model->GetBuildingType(m_strType) : nullptr;
    return type ? type->m_nMaxPeople : 0;
}
