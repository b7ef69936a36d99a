/*
 * Loads science.dat into an id-keyed collection and answers what state a science is in.
 * InitMapScience hands each record to AddScience, which fills the entry of its code. The queries
 * then either look the science up by its own code or search for one whose opened code matches.
 * Both ways give -1 when nothing matches, so an empty collection answers -1 to every query.
 */
#include "model/collections/CMapScience.h"

#include <memory>

#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

template <class Opens>
int FirstOpeningState(const CMapScience& sciences, Opens&& opens) {
    const CGameScience* science = FindFirstObject(sciences, opens);
    return science ? science->m_nState : -1;
}

}  // namespace

bool CMapScience::InitMapScience() {
    return ReadRecords(Reg().m_strTurnDir / "science.dat", kRecordSize,
                       "Error CMapScience::InitMapScience().",
                       [this](const platform::ByteReader& record) { AddScience(record); });
}

CGameScience* CMapScience::AddScience(const platform::ByteReader& record) {
    std::string code = record.text(0, 6);
    CGameScience* science = Lookup(code);
    // Put writes the new object's address to science before taking ownership, so the lines below
    // fill the stored entry. A code met twice keeps its object and its place in the order, and the
    // later record overwrites the fields.
    if (!science) Put(code, std::make_unique<CGameScience>(), &science);
    science->m_strCode = code;
    science->m_strName = record.text(6, 26);
    science->m_nCost = record.i16(32);
    science->m_strNewResource = record.text(34, 6);
    science->m_strNewBuildingType = record.text(40, 6);
    science->m_strNewShipType = record.text(46, 6);
    science->m_strNewMineral = record.text(52, 6);
    science->m_nState = record.i16(58);
    science->m_nPointsNeeded = record.i16(60);
    return science;
}

int CMapScience::GetScienceState(const std::string& code) const {
    const CGameScience* science = Lookup(code);
    return science ? science->m_nState : -1;
}

// One search covers both fields, so if one science opens the code as a resource and another as a
// ship type, the first one found decides.
int CMapScience::GetResourceScienceState(const std::string& code) const {
    return FirstOpeningState(*this, [&code](const CGameScience& science) {
        return science.m_strNewResource == code || science.m_strNewShipType == code;
    });
}

int CMapScience::GetBuildingScienceState(const std::string& code) const {
    return FirstOpeningState(
        *this, [&code](const CGameScience& science) { return science.m_strNewBuildingType == code; });
}

int CMapScience::GetShipTypeScienceState(const std::string& code) const {
    return FirstOpeningState(
        *this, [&code](const CGameScience& science) { return science.m_strNewShipType == code; });
}
