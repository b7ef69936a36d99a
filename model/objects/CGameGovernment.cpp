/*
 * Turns a government's stored codes into a ruler title and a map banner, and asks the model
 * whether its capital exists.
 */
#include "model/objects/CGameGovernment.h"

#include "model/CGameModel.h"

std::string CGameGovernment::GetRulerTitle() const {
    if (m_strRuler.empty()) return {};
    switch (m_strRuler[0]) {
        case 'a':
            return "Chieftain";
        case 'b':
            return "Warlord";
        case 'c':
            return "Baron";
        case 'd':
            return "Lord";
        case 'e':
            return "Duke";
        case 'f':
            return "King";
        case 'g':
            return "Emperor";
        case 'h':
            return "Great Emperor";
        default:
            return {};
    }
}

// A stored id is not enough: the model must also find a city under it.
bool CGameGovernment::HasCapital() const {
    CGameModel* model = TheModel();
    return model && !m_strCapitalId.empty() && model->GetCity(m_strCapitalId) != nullptr;
}

BannerStyle CGameGovernment::GetBannerByRelation(const std::string& relation) {
    // An unknown code gets the same banner as neutral. Offsets advance by one 48-pixel cell, so
    // '4' starts at 3 * 48 = 144.
    switch (relation.empty() ? '1' : relation[0]) {
        case '1':
            return {0xFFFF00, 0};
        case '2':
            return {0x00FFFF, 48};
        case '3':
            return {0x00FF00, 96};
        case '4':
            return {0x0000FF, 144};
        default:
            return {0x00FF00, 96};
    }
}
