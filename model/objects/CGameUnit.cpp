/*
 * Builds a unit's figures from its weapon, armour and equipment, and holds the item lookup and
 * experience steps that ships use as well. The figures are running sums, so a setter does not undo
 * the old item: it looks up the two it keeps, resets to a bare unit and applies all three again.
 * Load beyond what the unit can carry costs speed. Its position is that of the army or ship
 * carrying it.
 */
#include "model/objects/CGameUnit.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnitType.h"
#include "platform/MessageBox.h"

// Null and the code "0" both mean an empty slot, so the result of a lookup can be passed on
// unchecked.
bool IsNoItem(const CGameResource* resource) {
    return resource == nullptr || resource->m_strCode == kResourceNone;
}

// A record whose code differs from the one asked for is a substitute. Null is not, so an empty
// slot does not count as unknown.
bool IsFallbackFor(const CGameResource* resource, const std::string& code) {
    return resource != nullptr && resource->m_strCode != code;
}

const CGameResource* FindItemResource(const std::string& code) {
    if (code.empty() || code == kResourceNone) return nullptr;
    const CGameModel* model = TheModel();
    return model ? model->GetResource(code) : nullptr;
}

int ExperienceLevel(int points) {
    // The bounds double from 4 upwards: 3 points give level 0, 4 give 1, 63 give 4 and 64 give 5.
    if (points < 4) return 0;
    if (points < 8) return 1;
    if (points < 16) return 2;
    if (points < 32) return 3;
    if (points < 64) return 4;
    return 5;
}

std::string ExperienceName(int level) {
    static const char* const kNames[] = {"Recruit", "Average", "Regular", "Veteran", "Elite", "Super elite"};
    return level >= 0 && level <= 5 ? kNames[level] : "";
}

const CGameObject* CGameUnit::GetCarrier() const {
    const CGameModel* model = TheModel();
    if (!model) return nullptr;
    // The first three characters of an id are the owner; an 's' after them marks a ship. Other ids
    // are looked up as armies.
    if (m_strCarrierId.size() > 3 && m_strCarrierId[3] == 's') return model->GetShip(m_strCarrierId);
    return model->GetArmy(m_strCarrierId);
}

short CGameUnit::GetX() const {
    const CGameObject* carrier = GetCarrier();
    return carrier ? carrier->GetX() : 0;
}

short CGameUnit::GetY() const {
    const CGameObject* carrier = GetCarrier();
    return carrier ? carrier->GetY() : 0;
}

// The figures of a bare unit, to which the Apply methods add. People and experience are kept, but
// the item codes are cleared, so they must be read beforehand.
void CGameUnit::ResetValues() {
    m_nAttack = 0;
    m_nDefence = 0;
    m_nRange = 0;
    m_nAmmo = 0;
    m_nSupport = 0;
    m_nSpeed = 2;
    m_nProductivity = 1;
    m_nCarrying = 6;
    m_nWeight = 6;
    m_strWeaponCode.clear();
    m_strArmorCode.clear();
    m_strEquipmentCode.clear();
}

// Charges only the shortfall that the latest item added, so earlier items are not paid for twice.
// Going from 2 to -3 costs 3 speed, and from -3 to -5 another 2. A shrinking shortfall gives no
// speed back, and the speed stops at 0.
void CGameUnit::LowerSpeedByShortfall(std::int16_t carryingBefore) {
    const std::int64_t before = std::max<std::int64_t>(0, -std::int64_t{carryingBefore});
    const std::int64_t after = std::max<std::int64_t>(0, -std::int64_t{m_nCarrying});
    const std::int64_t added = std::max<std::int64_t>(0, after - before);
    m_nSpeed = SaturatedField<std::int16_t>(std::max<std::int64_t>(0, m_nSpeed - added));
}

void CGameUnit::ApplyWeapon(const CGameResource* resource) {
    if (IsNoItem(resource)) {
        m_strWeaponCode.clear();
        m_nRange = 0;
        m_nAmmo = 0;
        return;
    }
    // Taken before the load changes, because LowerSpeedByShortfall compares it with the new value.
    const std::int16_t carrying = m_nCarrying;
    m_nAttack = SaturatedField<std::int16_t>(m_nAttack + std::int64_t{resource->m_nAttack});
    m_nDefence = SaturatedField<std::int16_t>(m_nDefence + std::int64_t{resource->m_nDefence});
    m_nWeight = SaturatedField<std::int16_t>(m_nWeight + std::int64_t{resource->m_nWeight});
    // Range and ammunition are replaced, not summed, unlike attack and defence.
    m_nRange = resource->m_nRange;
    m_nAmmo = resource->m_nAmmo;
    m_nCarrying = SaturatedField<std::int16_t>(m_nCarrying - std::int64_t{resource->m_nWeight});
    m_nSupport = SaturatedField<std::uint16_t>(m_nSupport + std::int64_t{resource->m_nSupportCost});
    m_strWeaponCode = resource->m_strCode;
    LowerSpeedByShortfall(carrying);
}

void CGameUnit::ApplyArmor(const CGameResource* resource) {
    if (IsNoItem(resource)) {
        m_strArmorCode.clear();
        return;
    }
    const std::int16_t carrying = m_nCarrying;
    // Colonists: each person carries six people's worth of the people figures.
    const bool people = resource->m_strCode == kResourcePeople;
    const std::int64_t factor = people ? 6 : 1;
    if (people) {
        // Overwrites what was gathered so far; in Recalculate the armour comes last, so the
        // defence of weapon and equipment is lost too.
        m_nDefence = 0;
    } else {
        m_nAttack = SaturatedField<std::int16_t>(m_nAttack + std::int64_t{resource->m_nAttack});
        m_nDefence = SaturatedField<std::int16_t>(m_nDefence + std::int64_t{resource->m_nDefence});
    }
    m_nWeight = SaturatedField<std::int16_t>(m_nWeight + factor * resource->m_nWeight);
    m_nSupport = SaturatedField<std::uint16_t>(m_nSupport + factor * resource->m_nSupportCost);
    m_nCarrying = SaturatedField<std::int16_t>(m_nCarrying - factor * resource->m_nWeight);
    m_strArmorCode = resource->m_strCode;
    LowerSpeedByShortfall(carrying);
}

void CGameUnit::ApplyEquipment(const CGameResource* resource) {
    if (IsNoItem(resource)) {
        m_strEquipmentCode.clear();
        return;
    }
    const std::int16_t carrying = m_nCarrying;
    // Equipment reads its figures differently: the first three are productivity, attack, defence.
    m_nProductivity = SaturatedField<std::int16_t>(m_nProductivity + std::int64_t{resource->m_nAttack});
    m_nAttack = SaturatedField<std::int16_t>(m_nAttack + std::int64_t{resource->m_nRange});
    m_nDefence = SaturatedField<std::int16_t>(m_nDefence + std::int64_t{resource->m_nAmmo});
    m_nSpeed = SaturatedField<std::int16_t>(m_nSpeed + std::int64_t{resource->m_nSpeed});
    m_nWeight = SaturatedField<std::int16_t>(m_nWeight + std::int64_t{resource->m_nWeight});
    // Equipment adds its capacity here, and its own weight is not taken off the carrying figure.
    m_nCarrying = SaturatedField<std::int16_t>(m_nCarrying + std::int64_t{resource->m_nCapacity});
    m_nSupport = SaturatedField<std::uint16_t>(m_nSupport + std::int64_t{resource->m_nSupportCost});
    m_strEquipmentCode = resource->m_strCode;
    LowerSpeedByShortfall(carrying);
}

void CGameUnit::Recalculate(const CGameResource* weapon, const CGameResource* armor,
                            const CGameResource* equipment) {
    ResetValues();
    // Equipment goes first so that its capacity is there before the load. With 6 to carry,
    // equipment adding 4 and a weapon of weight 8 leave 2 and cost no speed; the weapon first
    // would reach -2 and cost 2 speed for good.
    ApplyEquipment(equipment);
    ApplyWeapon(weapon);
    ApplyArmor(armor);
}

// The kept items are looked up while the arguments are evaluated, before the reset clears their
// codes.
void CGameUnit::SetWeapon(const CGameResource* resource) {
    Recalculate(resource, FindItemResource(m_strArmorCode), FindItemResource(m_strEquipmentCode));
}

void CGameUnit::SetArmor(const CGameResource* resource) {
    Recalculate(FindItemResource(m_strWeaponCode), resource, FindItemResource(m_strEquipmentCode));
}

void CGameUnit::SetEquipment(const CGameResource* resource) {
    Recalculate(FindItemResource(m_strWeaponCode), FindItemResource(m_strArmorCode), resource);
}

void CGameUnit::SetUnitType(const CGameUnitType* type) {
    ResetValues();
    if (!type) return;
    struct Slot {
        const std::string& code;
        void (CGameUnit::*apply)(const CGameResource*);
        const char* unknown;
    };
    const Slot slots[] = {
        {type->m_strEquipmentCode, &CGameUnit::ApplyEquipment, "Unknown equipment in UnitType"},
        {type->m_strArmorCode, &CGameUnit::ApplyArmor, "Unknown armor in UnitType"},
        {type->m_strWeaponCode, &CGameUnit::ApplyWeapon, "Unknown weapon in UnitType"},
    };
    for (const Slot& slot : slots) {
        const CGameResource* resource = FindItemResource(slot.code);
        // Slots are checked one at a time, so an unknown item may follow some already applied; the
        // reset drops those again.
        if (IsFallbackFor(resource, slot.code)) {
            platform::ShowMessage(slot.unknown);
            ResetValues();
            return;
        }
        (this->*slot.apply)(resource);
    }
    // Reached only when all slots were accepted; a null or failed type leaves the number of people
    // as it was.
    m_nPeople = type->m_nPeople;
}

void CGameUnit::SetCargo(const CGameResource* resource) {
    ResetValues();
    // Cargo travels in the armour slot. Dropping the bare unit's 6 leaves the weight of the goods
    // alone.
    m_nWeight = 0;
    ApplyArmor(resource);
}

void CGameUnit::CalcWeight() {
    if (IsCaravan()) {
        // Money weighs a flat 1, whatever its resource record says.
        if (m_strArmorCode == kResourceMoney) {
            m_nWeight = 1;
            return;
        }
        const CGameResource* cargo = FindItemResource(m_strArmorCode);
        const std::int64_t factor = m_strArmorCode == kResourcePeople ? 6 : 1;
        m_nWeight = cargo ? SaturatedField<std::int16_t>(factor * cargo->m_nWeight) : 0;
        return;
    }
    // Starts from the same 6 as ResetValues; slots without an item add nothing. The carrying
    // figure and the speed are not touched.
    std::int64_t weight = 6;
    for (const CText* code : {&m_strArmorCode, &m_strWeaponCode, &m_strEquipmentCode}) {
        if (const CGameResource* item = FindItemResource(*code)) weight += item->m_nWeight;
    }
    m_nWeight = SaturatedField<std::int16_t>(weight);
}

int CGameUnit::GetSpyLevel() const {
    if (!IsSpy()) return 0;
    // A spy's levels follow the experience steps, but a spy starts at level 1.
    return std::max(1, ExperienceLevel(m_nProductivity));
}

std::string CGameUnit::GetSpyLevelName() const {
    const int level = GetSpyLevel();
    return level <= 1 ? "Error" : ExperienceName(level);
}

std::string CGameUnit::GetPriceText() const {
    if (!IsCaravan()) return "Error";
    if (m_nSupport == 0) return "-";
    char text[64];
    // Padded to six characters, so 2.5 becomes "  2.50".
    std::snprintf(text, sizeof text, "%6.2f", static_cast<double>(m_fPrice));
    return text;
}

void CGameUnit::ScaleExperience(unsigned newPeople) {
    // Experience is diluted only when the unit grows. This exit also keeps 0 from becoming the
    // divisor below.
    if (newPeople <= m_nPeople) return;
    // The total is spread over more people: 12 points with 10 people become 120 / 15 = 8 with 15.
    // The remainder is dropped.
    m_nExperience = static_cast<std::int16_t>(std::int64_t{m_nExperience} * m_nPeople / newPeople);
}
