/*
 * Computes a ship's combat figures from its hull, its weapons and its crew. A setter replaces one
 * part, finds the others through their stored codes and rebuilds the figures from zero in the
 * order hull, weapons, crew. The hull supplies the capacity, the other two draw on it, and a
 * negative remainder stops the ship. Its position is not stored but read from the fleet, which the
 * model finds by id.
 */
#include "model/objects/CGameShip.h"

#include "model/objects/CGameFleet.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShipType.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"

namespace {

const CGameFleet* FindFleet(const std::string& id) {
    const CGameModel* model = TheModel();
    return model ? model->GetFleet(id) : nullptr;
}

}  // namespace

short CGameShip::GetX() const {
    const CGameFleet* fleet = FindFleet(m_strFleetId);
    return fleet ? fleet->GetX() : 0;
}

short CGameShip::GetY() const {
    const CGameFleet* fleet = FindFleet(m_strFleetId);
    return fleet ? fleet->GetY() : 0;
}

// The crew and the experience stay. The item codes go, so look up the items to be kept before
// calling this.
void CGameShip::ResetValues() {
    m_strHullCode.clear();
    m_strWeaponCode.clear();
    m_nHullStrength = 0;
    m_nCapacity = 0;
    m_nWeaponCount = 0;
    m_nAttack = 0;
    m_nRange = 0;
    m_nAmmo = 0;
    m_nSpeed = 0;
    m_nSupport = 0;
}

void CGameShip::StopWhenOverloaded() {
    // A capacity of exactly 0 still lets the ship move.
    if (m_nCapacity < 0) m_nSpeed = 0;
}

void CGameShip::ApplyHull(const CGameResource* resource) {
    if (IsNoItem(resource)) {
        m_strHullCode.clear();
        return;
    }
    m_strHullCode = resource->m_strCode;
    // Strength and capacity are assigned, not added, so the hull must come first; applied later it
    // would wipe out what weapons and crew have taken.
    m_nHullStrength = resource->m_nAttack;
    m_nCapacity = resource->m_nCapacity;
    m_nSupport = SaturatedField<std::uint16_t>(m_nSupport + std::int64_t{resource->m_nSupportCost});
    m_nSpeed = m_nCapacity >= 0 ? resource->m_nSpeed : std::int16_t{0};
}

void CGameShip::ApplyWeapon(const CGameResource* resource, std::uint16_t count) {
    if (IsNoItem(resource)) {
        m_strWeaponCode.clear();
        return;
    }
    m_nAttack = resource->m_nAttack;
    m_nRange = resource->m_nRange;
    m_nAmmo = resource->m_nAmmo;
    // Computed in 64 bits before narrowing. With capacity 100, four weapons of weight 10 leave 60;
    // a crew of 10 then takes it to 0, and an eleventh man makes it -6 and the speed 0.
    m_nCapacity = SaturatedField<std::int16_t>(m_nCapacity - std::int64_t{resource->m_nWeight} * count);
    m_nSupport = SaturatedField<std::uint16_t>(m_nSupport + std::int64_t{resource->m_nSupportCost} * count);
    m_strWeaponCode = resource->m_strCode;
    m_nWeaponCount = count;
    StopWhenOverloaded();
}

std::int16_t CGameShip::ApplyCrew(std::uint16_t count) {
    m_nCrew = count;
    // Every crewman takes 6 of the hull's capacity.
    m_nCapacity = SaturatedField<std::int16_t>(m_nCapacity - 6 * std::int64_t{count});
    StopWhenOverloaded();
    return m_nCapacity;
}

// The counts come by value, so a caller can pass m_nWeaponCount although the reset sets that field
// to zero.
void CGameShip::Recalculate(const CGameResource* hull, const CGameResource* weapon, std::uint16_t count,
                            std::uint16_t crew) {
    ResetValues();
    ApplyHull(hull);
    ApplyWeapon(weapon, count);
    ApplyCrew(crew);
}

void CGameShip::SetHull(const CGameResource* resource) {
    Recalculate(resource, FindItemResource(m_strWeaponCode), m_nWeaponCount, m_nCrew);
}

void CGameShip::SetWeapon(const CGameResource* resource, std::uint16_t count) {
    Recalculate(FindItemResource(m_strHullCode), resource, count, m_nCrew);
}

void CGameShip::SetWeaponCount(std::uint16_t count) {
    Recalculate(FindItemResource(m_strHullCode), FindItemResource(m_strWeaponCode), count, m_nCrew);
}

void CGameShip::SetCrew(std::uint16_t count) {
    Recalculate(FindItemResource(m_strHullCode), FindItemResource(m_strWeaponCode), m_nWeaponCount, count);
}

void CGameShip::SetShipType(const CGameShipType* type) {
    ResetValues();
    if (!type) return;
    const CGameResource* hull = FindItemResource(type->m_strHullCode);
    // A null hull passes this test, because it means that the design names none.
    if (IsFallbackFor(hull, type->m_strHullCode)) {
        platform::ShowMessage("Unknown shiphull in ShipType");
        ResetValues();
        return;
    }
    // Both parts are checked before either is applied, so a design with an unknown part leaves the
    // ship with cleared figures and not half built.
    const CGameResource* weapon = FindItemResource(type->m_strWeaponCode);
    if (IsFallbackFor(weapon, type->m_strWeaponCode)) {
        platform::ShowMessage("Unknown weapon in ShipType");
        ResetValues();
        return;
    }
    Recalculate(hull, weapon, type->m_nWeaponCount, m_nCrew);
}

int CGameShip::GetExperienceLevel() const { return ExperienceLevel(m_nExperience); }

std::string CGameShip::GetExperienceName() const { return ExperienceName(GetExperienceLevel()); }
