/*
 * Sorts resources by the leading letters of their code alone.
 */
#include "model/objects/CGameResource.h"

bool CGameResource::IsShipHull() const {
    return !m_strCode.empty() && m_strCode[0] == 'v';
}

bool CGameResource::IsMinable() const {
    return IsMinableCode(m_strCode);
}

bool CGameResource::IsMinableCode(const std::string& code) {
    if (code.empty() || code[0] != 'x') return false;
    // A bare "x" has no second letter and counts as minable.
    char kind = code.size() > 1 ? code[1] : '\0';
    return kind != 'p' && kind != 'y';
}
