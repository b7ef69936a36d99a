/*
 * Fills the table of building types from two layers of the same file name, first the game folder's
 * short records and then the turn's full ones. Both layers pass through AddBuildingType, which
 * updates an entry in place, so the later layer wins and pointers to a type stay valid. Lookups
 * for unknown codes end at a placeholder type.
 */
#include "model/collections/CMapBuildingType.h"

#include <memory>

#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/collections/RecordFiles.h"

namespace {

const char* const kFile = "buildtp.dat";

}  // namespace

bool CMapBuildingType::InitMapBuildingType() {
    return ReadTypeLayers(Reg().m_strGameDir / kFile, Reg().m_strTurnDir / kFile, kShortRecordSize,
                          kRecordSize,
                          "CMapBuildingType::InitMapBuildingType() - Error. Can't open buildtp.dat",
                          "Error CMapBuildingType::InitMapBuildingType().",
                          [this](const platform::ByteReader& record) { AddBuildingType(record); });
}

CGameBuildingType* CMapBuildingType::AddBuildingType(const platform::ByteReader& record) {
    std::string code = record.text(0, 6);
    CGameBuildingType* type = Lookup(code);
    // Put takes over the new object and hands back its address through type, so the lines below
    // fill new and existing entries alike.
    if (!type) Put(code, std::make_unique<CGameBuildingType>(), &type);
    type->m_strCode = code;
    type->m_strName = record.text(6, 26);
    // A short record ends at byte 32, right before this field; the figures belong to the turn's
    // layer.
    type->m_nMaxPeople = record.i16(32);
    type->m_nMaintenance = record.i16(34);
    type->m_nLevel = record.i16(36);
    type->m_nMoneyCost = record.i16(38);
    type->m_nCostOfBuild = record.i16(40);
    type->m_nResourceQuantity = record.i16(42);
    type->m_strResourceForBuild = record.text(44, 6);
    type->m_nValue1 = record.i16(50);
    type->m_nValue2 = record.i16(52);
    type->m_nValue3 = record.i16(54);
    type->m_nValue4 = record.i16(56);
    type->m_pBitBuf = GetPicture(code);
    return type;
}

CGameBuildingType* CMapBuildingType::GetBuildingType(const std::string& code) const {
    if (code.empty()) return nullptr;
    if (CGameBuildingType* type = Lookup(code)) return type;
    // An unknown code starting with 'r' answers "00nct", one starting with 'x' answers "00ct". The
    // result is still null when the placeholder itself was not loaded.
    switch (code[0]) {
        case 'b':
        case 'g':
        case 'h':
        case 'r':
        case 't':
            return Lookup("00nct");
        default:
            return Lookup("00ct");
    }
}
