#include "model/CGameModel.h"

#include "model/CRegistry.h"
#include "platform/MessageBox.h"

CGameModel* TheModel() { return Reg().m_pGameModel; }

CGameBuildingType* CGameModel::GetBuildingType(const std::string& code) const {
    if (code.empty()) return nullptr;
    if (CGameBuildingType* type = m_MapBuildingType.Lookup(code)) return type;
    switch (code[0]) {
        case 'b': case 'g': case 'h': case 'r': case 't': return m_MapBuildingType.Lookup("00nct");
        default: return m_MapBuildingType.Lookup("00ct");
    }
}

CGameResource* CGameModel::GetResource(const std::string& code) const {
    if (code.empty()) return nullptr;
    if (CGameResource* resource = m_MapResource.Lookup(code)) return resource;
    const char* fallback = nullptr;
    switch (code[0]) {
        case 'a': fallback = "00arm"; break;
        case 'c': fallback = "00nwp"; break;
        case 'e': fallback = "00eqp"; break;
        case 'i': fallback = "00eng"; break;
        case 'v': fallback = "00shp"; break;
        case 'w': fallback = "00wpn"; break;
        case 'x': fallback = "00nct"; break;
        case 'z': fallback = "00tls"; break;
        default:
            platform::ShowMessage("Error,CMapResource::GetResource() - unknown department of resource " + code);
            return nullptr;
    }
    return m_MapResource.Lookup(fallback);
}
