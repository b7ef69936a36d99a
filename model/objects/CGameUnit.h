#pragma once
// A body of people inside an army or aboard a ship, equipped with one weapon,
// one armor and one piece of equipment. A caravan ('c') carries goods in its
// armor slot; a spy ('n') counts its skill in the productivity.
//
// The combat, speed and load figures derive from the items: the turn base brings
// them ready-made, and the Set... operations recompute them when an order makes or
// re-equips a unit.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "model/objects/CGameObject.h"

class CGameResource;
class CGameUnitType;

// What units and ships share.
// The item of a slot by its code; null for "" and "0" (no item) and without a model.
const CGameResource* FindItemResource(const std::string& code);
// A null resource and the resource "0" leave a slot empty.
bool IsNoItem(const CGameResource* resource);
// Whether the lookup answered the code with its department's generic entry.
bool IsFallbackFor(const CGameResource* resource, const std::string& code);
// 0..5 from experience points, and the name of a level.
int ExperienceLevel(int points);
std::string ExperienceName(int level);
// Figures are 16-bit fields; sums and products are taken wide and kept in range.
template <class T>
T SaturatedField(std::int64_t value) {
    return static_cast<T>(
        std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

class CGameUnit : public CGameObject {
public:
    CGameUnit() : CGameObject(KIND_UNIT) {}

    std::string GetId() const override { return m_strId; }
    std::string GetOwnerId() const override { return OwnerOfId(m_strId); }
    std::string GetName() const override { return m_strName; }
    // The cell of the carrier (the ship or the army); 0 when it is not found.
    short GetX() const override;
    short GetY() const override;

    bool IsSpy() const { return KindLetter() == 'n'; }
    bool IsCaravan() const { return KindLetter() == 'c'; }

    void ResetValues();
    void ApplyWeapon(const CGameResource* resource);
    void ApplyArmor(const CGameResource* resource);
    void ApplyEquipment(const CGameResource* resource);
    void SetWeapon(const CGameResource* resource);
    void SetArmor(const CGameResource* resource);
    void SetEquipment(const CGameResource* resource);
    void SetUnitType(const CGameUnitType* type);
    // Makes the unit a caravan carrying the resource.
    void SetCargo(const CGameResource* resource);
    void SetPeople(std::uint16_t count) { m_nPeople = count; }
    void CalcWeight();
    std::int64_t GetTotalWeight() const { return std::int64_t{m_nWeight} * m_nPeople; }
    int GetExperienceLevel() const { return ExperienceLevel(m_nExperience); }
    std::string GetExperienceName() const { return ExperienceName(GetExperienceLevel()); }
    // 0 for a unit that is no spy, else 1..5 from the skill points.
    int GetSpyLevel() const;
    std::string GetSpyLevelName() const;
    std::string GetPriceText() const;
    // Spreads the experience over newcomers; call before the people join.
    void ScaleExperience(unsigned newPeople);

    CText m_strId;
    CText m_strCarrierId;   // the army, or the ship when its fourth letter is 's'
    CText m_strBuildingId;  // the unfinished building the unit builds; "" for none
    CText m_strName = "New Unit";
    std::uint16_t m_nPeople = 0;  // a caravan: the quantity of its cargo
    std::int16_t m_nAttack = 0;
    std::int16_t m_nDefence = 0;
    std::int16_t m_nAmmo = 0;
    std::int16_t m_nRange = 0;
    std::int16_t m_nSpeed = 2;
    std::int16_t m_nProductivity = 1;  // a spy: its skill points
    std::int16_t m_nCarrying = 6;      // the load each person can still carry
    std::int16_t m_nWeight = 6;        // one person with its items
    std::uint16_t m_nSupport = 0;
    std::int16_t m_nExperience = 0;
    CText m_strSupportCityId;
    CText m_strWeaponCode;
    CText m_strArmorCode;  // a caravan: its cargo
    CText m_strEquipmentCode;
    float m_fPrice = 0;               // a caravan's sale price
    std::int32_t m_bRemovedCity = 0;  // a caravan made from a removed city
    std::int32_t m_bReady = 1;        // 0 for a unit an order created this turn
    std::int32_t m_bTraining = 0;     // sent to training this turn

private:
    char KindLetter() const { return m_strId.size() > 3 ? m_strId[3] : 0; }
    const CGameObject* GetCarrier() const;
    void Recalculate(const CGameResource* weapon, const CGameResource* armor, const CGameResource* equipment);
    // Takes a point of speed for each point of load this item adds beyond what
    // the people can carry; speed never goes below 0.
    void LowerSpeedByShortfall(std::int16_t carryingBefore);
};
