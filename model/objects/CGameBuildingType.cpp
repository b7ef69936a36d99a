/*
 * Turns the first letter of a type code into the rules for buildings of that code. The static
 * functions take a bare code, and BonusOf a level too, so CGameBuilding can apply them with its
 * own level while a type passes its own.
 */
#include "model/objects/CGameBuildingType.h"

namespace {

char FirstLetter(const std::string& code) {
    return code.empty() ? '\0' : code[0];
}

}  // namespace

bool CGameBuildingType::IsNonCityCode(const std::string& code) {
    switch (FirstLetter(code)) {
        case 'b':
        case 'g':
        case 'h':
        case 'r':
        case 't':
        case 'y':
            return true;
        default:
            return false;
    }
}

// Level 10 of a 'b' or 'r' code gives 2, and a level above 12 gives a negative bonus.
int CGameBuildingType::BonusOf(const std::string& code, int level) {
    switch (FirstLetter(code)) {
        case 'b':
        case 'r':
            return 12 - level;
        case 'g':
        case 'h':
            return level;
        default:
            return 0;
    }
}

bool CGameBuildingType::IsIndustry() const {
    return FirstLetter(m_strCode) == 'i';
}
bool CGameBuildingType::IsNonCityBuilding() const {
    return IsNonCityCode(m_strCode);
}
bool CGameBuildingType::IsWonder() const {
    return FirstLetter(m_strCode) == 'q';
}
bool CGameBuildingType::IsCapitalBuilding() const {
    return FirstLetter(m_strCode) == 'j';
}
int CGameBuildingType::GetBonus() const {
    return BonusOf(m_strCode, m_nLevel);
}
