/*
 * Keeps the units of the turn and answers questions about what each army or ship carries.
 * InitMapUnit empties the unit id table, then AddUnit decodes each record, brings experience and
 * spy productivity within their limits, stores the unit and registers it. The carrier queries
 * search the collection by m_strCarrierId; GroupByCarrier sorts all the units into groups at once.
 * Copy rebuilds the id table from the copies.
 */
#include "model/collections/CMapUnit.h"

#include <algorithm>

#include "model/collections/CIdTables.h"
#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

constexpr std::size_t kIdWidth = 9;  // the id opens the record
constexpr std::int16_t kMaxExperience = 64;
constexpr std::int16_t kMaxSpySkill = 64;

bool IsCarriedBy(const CGameUnit& unit, const std::string& carrierId) {
    return unit.m_strCarrierId == carrierId;
}

}  // namespace

bool CMapUnit::InitMapUnit() {
    ResetUnitIds();
    return ReadRecordsInto(
        *this, Reg().m_strTurnDir / "units.dat", kRecordSize, "Error CMapUnit::InitMapUnit().",
        [this](const platform::ByteReader& record) { AddUnit(record); },
        [this](const platform::ByteReader& record) { Prefetch(record.textView(0, kIdWidth)); });
}

CGameUnit* CMapUnit::AddUnit(const platform::ByteReader& record) {
    auto unit = std::make_unique<CGameUnit>();
    unit->m_strId = record.textView(0, kIdWidth);
    unit->m_strCarrierId = record.textView(9, 9);
    unit->m_strBuildingId = record.textView(18, 9);
    unit->m_strSupportCityId = record.textView(27, 9);
    unit->m_strName = record.textView(36, 26);
    unit->m_nPeople = record.u16(62);
    unit->m_nAttack = record.i16(64);
    unit->m_nDefence = record.i16(66);
    unit->m_nRange = record.i16(68);
    unit->m_nAmmo = record.i16(70);
    unit->m_nSupport = record.u16(72);
    unit->m_nProductivity = record.i16(74);
    unit->m_nSpeed = record.i16(76);
    // Raw value, adjusted below: 80 becomes 64 for a spy or a unit with attack above 0, and 0 for
    // any other unit. Only the top is capped, so a negative value of a spy or fighter passes
    // through.
    unit->m_nExperience = record.i16(78);
    unit->m_strWeaponCode = record.textView(80, 6);
    unit->m_strArmorCode = record.textView(86, 6);
    unit->m_strEquipmentCode = record.textView(92, 6);
    // The last code ends at byte 97; bytes 98 and 99 are skipped, so the float starts at a
    // multiple of four.
    unit->m_fPrice = record.f32(100);
    // Only spies and fighters gain experience.
    if (unit->IsSpy() || unit->m_nAttack > 0)
        unit->m_nExperience = std::min(unit->m_nExperience, kMaxExperience);
    else
        unit->m_nExperience = 0;
    // Only spies are capped: a productivity of 90 becomes 64 for a spy and stays 90 for other
    // units.
    if (unit->IsSpy() && unit->m_nProductivity > kMaxSpySkill) unit->m_nProductivity = kMaxSpySkill;
    unit->m_bReady = 1;
    unit->CalcWeight();
    // A copy that outlives the move of unit in the call below.
    const std::string id = unit->m_strId;
    // Nothing holds a unit while its file is read, so a replaced one is simply freed.
    CGameUnit* stored = StoreObject(*this, id, std::move(unit), [](const CGameUnit*) {});
    // Registered from the stored object, after the limits above have been applied, as unit no
    // longer owns anything.
    RegisterUnit(*stored);
    return stored;
}

void CMapUnit::Copy(const CMapUnit& source, CMapUnit& destination) {
    CopyRegistered(source, destination, ResetUnitIds, RegisterUnit);
}

bool CMapUnit::Remove(const CGameUnit* unit) {
    return unit && RemoveObject(*this, unit->m_strId, unit, [](const CGameUnit*) {});
}

CGameUnit* CMapUnit::GetFirstUnit(const std::string& carrierId) const {
    return FindFirstObject(*this, [&](const CGameUnit& u) { return IsCarriedBy(u, carrierId); });
}

CGameUnit* CMapUnit::GetPrevUnit(const CGameUnit* unit) const {
    if (!unit) return nullptr;
    return FindPrevObject(*this, unit->m_strId,
                          [&](const CGameUnit& u) { return IsCarriedBy(u, unit->m_strCarrierId); });
}

// Needs a live unit, for both its id and its carrier. A loop that removes units must fetch the
// next one first, since Remove frees the current one.
CGameUnit* CMapUnit::GetNextUnit(const CGameUnit* unit) const {
    if (!unit) return nullptr;
    return FindNextObject(*this, unit->m_strId,
                          [&](const CGameUnit& u) { return IsCarriedBy(u, unit->m_strCarrierId); });
}

std::vector<CGameUnit*> CMapUnit::GetUnits(const std::string& carrierId) const {
    return FindAllObjects(*this, [&](const CGameUnit& u) { return IsCarriedBy(u, carrierId); });
}

// Each group keeps the carrier id it was built with, so loading or unloading a unit afterwards
// does not move it between groups.
CMapUnit::UnitsByCarrier CMapUnit::GroupByCarrier() const {
    return UnitsByCarrier(*this, [](const CGameUnit& u) { return u.m_strCarrierId.view(); });
}

std::int16_t CMapUnit::GetMinSpeed(const std::string& carrierId) const {
    return MinGroupSpeed(GetUnits(carrierId));
}

int CMapUnit::CountCarried(const std::string& carrierId, int& people, int& cargo) const {
    // Cleared before the walk, so a carrier without units gives zeros instead of whatever the
    // caller's variables held.
    people = 0;
    cargo = 0;
    int count = 0;
    // Walks the whole collection once. Units of 100 and 50 people and a caravan of 30 give people
    // 150, cargo 30 and a count of 3: caravans count as units, but their people go to cargo only.
    for (const CGameUnit* unit : *this) {
        if (!IsCarriedBy(*unit, carrierId)) continue;
        ++count;
        (unit->IsCaravan() ? cargo : people) += unit->m_nPeople;
    }
    return count;
}
