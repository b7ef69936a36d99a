#pragma once
// A ship of a fleet: a hull, a number of weapons of one kind and a crew. Its
// combat figures come from the hull and the weapons; what the crew and the
// weapons weigh is taken from the hull's capacity, and a ship whose capacity is
// used up beyond the hull cannot move.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameResource;
class CGameShipType;

class CGameShip : public CGameObject {
public:
    CGameShip() : CGameObject(KIND_SHIP) {}

    std::string GetId() const override { return m_strId; }
    std::string GetOwnerId() const override { return OwnerOfId(m_strId); }
    std::string GetName() const override { return m_strName; }
    // The cell of its fleet; 0 when the fleet is not found.
    short GetX() const override;
    short GetY() const override;

    void ResetValues();
    // The hull's figures; the crew is taken from the capacity by ApplyCrew alone.
    void ApplyHull(const CGameResource* resource);
    void ApplyWeapon(const CGameResource* resource, std::uint16_t count);
    // Returns the capacity left.
    std::int16_t ApplyCrew(std::uint16_t count);
    void SetHull(const CGameResource* resource);
    void SetWeapon(const CGameResource* resource, std::uint16_t count);
    void SetWeaponCount(std::uint16_t count);
    void SetCrew(std::uint16_t count);
    // Takes the design's hull and weapons; the crew stays.
    void SetShipType(const CGameShipType* type);
    int GetExperienceLevel() const;
    std::string GetExperienceName() const;

    CText m_strId;
    CText m_strFleetId;
    CText m_strHullCode;
    CText m_strWeaponCode;
    CText m_strSupportCityId;
    std::int16_t m_nHullStrength = 0;
    CText m_strName;
    std::int16_t m_nCapacity = 0;  // the hull's load left free
    std::uint16_t m_nCrew = 0;
    std::uint16_t m_nWeaponCount = 0;
    std::int16_t m_nAttack = 0;
    std::int16_t m_nRange = 0;
    std::int16_t m_nAmmo = 0;
    std::int16_t m_nSpeed = 0;
    std::uint16_t m_nSupport = 0;
    std::int16_t m_nExperience = 0;
    std::uint16_t m_nRecordValue = 0;  // carried from the record
    std::int32_t m_bReady = 1;         // 0 for a ship an order created this turn
    std::int32_t m_bTraining = 0;      // sent to training this turn

private:
    void Recalculate(const CGameResource* hull, const CGameResource* weapon, std::uint16_t count,
                     std::uint16_t crew);
    void StopWhenOverloaded();
};
