/*
 * Builds the resource types from two layers of resource.dat, the game folder's and the turn's,
 * both passed through AddResource so that a later record refills the entry of its code. Lookups
 * fall back from an exact code to the placeholder of its first letter, so the placeholders must be
 * among the loaded records to be found.
 */
#include "model/collections/CMapResource.h"

#include <memory>

#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/collections/RecordFiles.h"
#include "platform/MessageBox.h"

namespace {

const char* const kFile = "resource.dat";

// Natural resources and the placeholders have pictures of their own.
bool HasOwnPicture(const std::string& code) {
    // A code such as 00wpn passes by its leading zero, while one starting with w does not and gets
    // no picture from AddResource.
    return code != kResourceNone && !code.empty() && (code[0] == 'x' || code[0] == '0');
}

}  // namespace

bool CMapResource::InitMapResource() {
    return ReadTypeLayers(Reg().m_strGameDir / kFile, Reg().m_strTurnDir / kFile, kShortRecordSize,
                          kRecordSize, "CMapResource::InitMapResource() - Error. Can't open resource.dat",
                          "Error CMapResource::InitMapResource().",
                          [this](const platform::ByteReader& record) { AddResource(record); });
}

CGameResource* CMapResource::AddResource(const platform::ByteReader& record) {
    std::string code = record.text(0, 6);
    CGameResource* resource = Lookup(code);
    // Reusing the entry keeps pointers to it valid when the turn's layer follows the game's.
    if (!resource) Put(code, std::make_unique<CGameResource>(), &resource);
    resource->m_strCode = code;
    resource->m_strName = record.text(6, 26);
    resource->m_nAttack = record.i16(32);
    resource->m_nRange = record.i16(34);
    resource->m_nAmmo = record.i16(36);
    resource->m_nDefence = record.i16(38);
    resource->m_nSpeed = record.i16(40);
    resource->m_nCapacity = record.i16(42);
    resource->m_nWeight = record.i16(44);
    resource->m_nCostOfProduction = record.i16(46);
    resource->m_nMoneyCost = record.i16(48);
    resource->m_nSupportCost = record.i16(50);
    resource->m_strComponent = record.text(52, 6);
    resource->m_nComponentQuantity = record.i16(58);
    if (HasOwnPicture(code)) resource->m_pBitBuf = GetPicture(code);
    return resource;
}

CGameResource* CMapResource::GetResource(const std::string& code) const {
    CGameResource* resource = nullptr;
    // The message depends on the return value, not on the pointer: null can also come back
    // silently, for an empty code or a placeholder that is not loaded.
    if (!FindResource(code, &resource))
        platform::ShowMessage("Error,CMapResource::GetResource() - unknown department of resource " + code);
    return resource;
}

bool CMapResource::FindResource(const std::string& code, CGameResource** resource) const {
    *resource = nullptr;
    // An empty code is a valid way to say no resource, so it succeeds with null.
    if (code.empty()) return true;
    if ((*resource = Lookup(code))) return true;
    const char* placeholder = nullptr;
    // A code starting with w that is not held answers 00wpn; an unlisted first letter fails.
    switch (code[0]) {
        case 'a':
            placeholder = "00arm";
            break;
        case 'c':
            placeholder = "00nwp";
            break;
        case 'e':
            placeholder = "00eqp";
            break;
        case 'i':
            placeholder = "00eng";
            break;
        case 'v':
            placeholder = "00shp";
            break;
        case 'w':
            placeholder = "00wpn";
            break;
        case 'x':
            placeholder = "00nct";
            break;
        case 'z':
            placeholder = "00tls";
            break;
        default:
            return false;
    }
    *resource = Lookup(placeholder);
    // True means the department is known; the pointer is still null if its placeholder was never
    // loaded, so callers must check it.
    return true;
}
