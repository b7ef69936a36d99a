/*
 * Lets the player re-equip and resize a copy of a unit while tracking what the city would have
 * left of each item. OnInitDialog copies the unit and builds one list per slot; OnPick and
 * SetPeople then move items between the copy and the rows. Both end in ComputeFigures, which
 * derives the texts and numbers shown from the copy. Picks are ignored until OnPainted has been
 * called. OnUpgrade only judges the result; neither the unit nor the city's stock is written here.
 */
#include "orders/forms/CDlgUnitUpgradeLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/IGameHost.h"
#include "model/collections/CListCityResource.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "platform/MessageBox.h"

namespace {

constexpr const char* kNoItem[3] = {"no Weapon", "no Armor", "no Equipment"};
constexpr std::int32_t kMinimumPeople = 5;

// The first letter of a code decides the slot; both e and z are equipment. An empty code or
// another letter gives -1, and OnInitDialog leaves such a resource out.
int SlotOfCode(const std::string& code) {
    switch (code.empty() ? 0 : code[0]) {
        case 'w':
            return CDlgUnitUpgradeLogic::kWeapon;
        case 'a':
            return CDlgUnitUpgradeLogic::kArmor;
        case 'e':
        case 'z':
            return CDlgUnitUpgradeLogic::kEquipment;
        default:
            return -1;
    }
}

// The order must follow the columns after "In city" in kColumns, since the values carry no names
// of their own.
std::vector<std::int32_t> Figures(int slot, const CGameResource& r) {
    switch (slot) {
        case CDlgUnitUpgradeLogic::kWeapon:
            return {r.m_nAttack, r.m_nRange, r.m_nAmmo, r.m_nWeight};
        case CDlgUnitUpgradeLogic::kArmor:
            return {r.m_nDefence, r.m_nWeight};
        default:  // equipment reads its attack and defence from the second and third figures
            return {r.m_nSpeed, r.m_nRange, r.m_nAmmo, r.m_nWeight, r.m_nCapacity};
    }
}

}  // namespace

const CGameResource* CDlgUnitUpgradeLogic::CurrentItem(Slot slot) const {
    // Indexed by Slot, so the order of the codes must match the enum.
    const CText* codes[3] = {&m_Unit.m_strWeaponCode, &m_Unit.m_strArmorCode, &m_Unit.m_strEquipmentCode};
    return FindItemResource(*codes[slot]);
}

void CDlgUnitUpgradeLogic::SetItem(Slot slot, const CGameResource* resource) {
    switch (slot) {
        case kWeapon:
            m_Unit.SetWeapon(resource);
            break;
        case kArmor:
            m_Unit.SetArmor(resource);
            break;
        case kEquipment:
            m_Unit.SetEquipment(resource);
            break;
    }
}

void CDlgUnitUpgradeLogic::AddRow(Slot slot, const CGameResource* resource, std::int32_t inCity) {
    m_Rows[slot].push_back({resource, resource->m_strName, inCity, Figures(slot, *resource)});
}

void CDlgUnitUpgradeLogic::OnInitDialog() {
    if (m_pUnit == nullptr || m_pCity == nullptr) return;
    m_Unit = *m_pUnit;
    // Filling the lists can itself raise selection notices; until the first paint OnPick drops
    // them, so they cannot change the equipment.
    m_bPainted = false;
    m_strUnitName = m_Unit.m_strName;
    m_nPeople = m_Unit.m_nPeople;
    // A unit counts its people in 16 bits.
    m_nMaxPeople = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{m_pCity->GetRecruitLimit()} + m_Unit.m_nPeople, 0, 65535));
    std::int32_t kept[3] = {0, 0, 0};
    const CGameResource* current[3] = {CurrentItem(kWeapon), CurrentItem(kArmor), CurrentItem(kEquipment)};
    for (int slot = 0; slot < 3; ++slot) {
        m_Rows[slot].clear();
        // Row 0 of each list is the choice of no item; its null resource is how OnPick recognizes
        // it.
        m_Rows[slot].push_back({nullptr, kNoItem[slot], 0, {}});
    }
    for (const CityResource* element : m_pCity->m_ListCityResource) {
        const CGameResource* resource = element->m_pResource;
        const int slot = resource != nullptr ? SlotOfCode(resource->m_strCode) : -1;
        if (slot < 0) continue;
        // The unit's current item is held back to be added last, and only the city's quantity is
        // noted. If the city holds none, kept stays 0 and the item still gets its row.
        if (current[slot] != nullptr && current[slot]->m_strCode == resource->m_strCode) {
            kept[slot] = element->m_nQuantity;
            continue;
        }
        AddRow(static_cast<Slot>(slot), resource, element->m_nQuantity);
    }
    // The unit's own items come last, with what the city holds of them.
    for (int slot = 0; slot < 3; ++slot)
        if (current[slot] != nullptr) AddRow(static_cast<Slot>(slot), current[slot], kept[slot]);
    m_pInfoResource = nullptr;
    m_bInfoEnabled = false;
    ComputeFigures();
}

// Rows without a resource are passed over, so the no-item row is never returned; -1 also means
// that the copy carries nothing in the slot.
int CDlgUnitUpgradeLogic::FindCurrentRow(Slot slot) const {
    const CGameResource* item = CurrentItem(slot);
    if (item == nullptr) return -1;
    for (std::size_t i = 0; i < m_Rows[slot].size(); ++i)
        if (m_Rows[slot][i].m_pResource != nullptr && m_Rows[slot][i].m_strName == item->m_strName)
            return static_cast<int>(i);
    return -1;
}

void CDlgUnitUpgradeLogic::OnPick(Slot slot, int row) {
    if (!m_bPainted || row < 0 || row >= static_cast<int>(m_Rows[slot].size())) return;
    // Taken before the pick can shrink the unit, because the full old number of items goes back to
    // the city.
    const std::int32_t people = m_Unit.m_nPeople;
    if (const CGameResource* item = CurrentItem(slot)) {
        const int found = FindCurrentRow(slot);
        // Picking the item already carried changes nothing; going on would hand it back and take
        // it again.
        if (found == row) return;
        // The old items go back to the city.
        if (found >= 0)
            m_Rows[slot][found].m_nInCity = ClampToInt32(std::int64_t{m_Rows[slot][found].m_nInCity} + people);
        else
            AddRow(slot, item, people);
    }
    // Bound only after AddRow may have run: appending can move the rows in memory and would leave
    // an earlier reference dangling.
    Row& picked = m_Rows[slot][row];
    if (picked.m_pResource != nullptr) {
        SetItem(slot, picked.m_pResource);
        // The unit shrinks to the stock when there are too few items. With 40 people and 30 rifles
        // in the city, 30 people remain and the row shows 0; with 100 rifles all 40 stay and 60
        // are left.
        const std::int32_t available = std::max(0, picked.m_nInCity);
        if (m_Unit.m_nPeople > available) {
            m_Unit.SetPeople(static_cast<std::uint16_t>(available));
            m_nPeople = available;
        }
        picked.m_nInCity = available - m_Unit.m_nPeople;
        m_pInfoResource = picked.m_pResource;
        m_bInfoEnabled = true;
    } else {
        SetItem(slot, nullptr);
        m_pInfoResource = nullptr;
        m_bInfoEnabled = false;
    }
    ComputeFigures();
}

// A unit of 40 with 15 weapons and 5 armors left in the city can reach 55 by weapons but only 45
// by armor. A request for 70, if the recruits allow it, therefore ends at 45, leaving 10 weapons
// and 0 armors.
void CDlgUnitUpgradeLogic::SetPeople(std::int64_t people) {
    people = std::clamp<std::int64_t>(people, 0, m_nMaxPeople);
    const std::int64_t current = m_Unit.m_nPeople;
    if (people != current) {
        int rows[3] = {-1, -1, -1};
        std::int64_t available[3] = {0, 0, 0};
        for (int slot = 0; slot < 3; ++slot) {
            rows[slot] = FindCurrentRow(static_cast<Slot>(slot));
            if (rows[slot] < 0) continue;
            // What a row can supply is the rest in the city plus the items the unit already holds,
            // one per person.
            available[slot] = m_Rows[slot][rows[slot]].m_nInCity + current;
            people = std::min(people, available[slot]);
        }
        people = std::max<std::int64_t>(people, 0);
        m_Unit.SetPeople(static_cast<std::uint16_t>(people));
        // A second pass is needed because a later slot may still lower the number, and the
        // remainders must all use the final one.
        for (int slot = 0; slot < 3; ++slot)
            if (rows[slot] >= 0) m_Rows[slot][rows[slot]].m_nInCity = ClampToInt32(available[slot] - people);
    }
    // Set even when nothing changed, so that a typed number beyond the limits is replaced by the
    // real one.
    m_nPeople = m_Unit.m_nPeople;
    ComputeFigures();
}

// Experience is worked out from the original unit each time, so repeated steps do not wear it
// down: 100 people with 60 grown to 150 have 60 * 100 / 150 = 40, and back at 100 they have 60
// again.
void CDlgUnitUpgradeLogic::ComputeFigures() {
    if (m_pUnit == nullptr) return;
    // The unit's experience spreads over newcomers and stays when it shrinks.
    if (m_Unit.m_nPeople > m_pUnit->m_nPeople)
        m_Unit.m_nExperience = static_cast<std::int16_t>(std::int64_t{m_pUnit->m_nExperience} * m_pUnit->m_nPeople /
                                                         m_Unit.m_nPeople);
    else
        m_Unit.m_nExperience = m_pUnit->m_nExperience;
    // The level depends on the experience just set, so it must be read after it.
    const int level = m_Unit.GetExperienceLevel();
    m_strExperience = std::to_string(m_Unit.m_nExperience) + "  -  " + m_Unit.GetExperienceName();
    for (int slot = 0; slot < 3; ++slot) {
        const CGameResource* item = CurrentItem(static_cast<Slot>(slot));
        m_strNames[slot] = item != nullptr ? item->m_strName : kNoItem[slot];
    }
    const auto withLevel = [level](std::int32_t value) {
        // Level 0 adds no suffix; an attack of 12 at level 2 reads 12+2.
        return level == 0 ? std::to_string(value) : std::to_string(value) + "+" + std::to_string(level);
    };
    m_strAttack = withLevel(m_Unit.m_nAttack);
    m_strDefence = withLevel(m_Unit.m_nDefence);
    m_nAmmo = m_Unit.m_nAmmo;
    m_nRange = m_Unit.m_nRange;
    m_nCarrying = m_Unit.m_nCarrying;
    m_nSpeed = m_Unit.m_nSpeed;
    m_nWeight = m_Unit.m_nWeight;
    m_nProductivity = m_Unit.m_nProductivity;
    // The unit's support is per person, so the product is formed in 64 bits and clamped.
    m_nSupport = ClampToInt32(std::int64_t{m_Unit.m_nSupport} * m_Unit.m_nPeople);
    m_nPeople = m_Unit.m_nPeople;
}

bool CDlgUnitUpgradeLogic::OnUpgrade() {
    if (m_Unit.m_nPeople < kMinimumPeople) {
        platform::ShowMessage("Unit must be greater than 5 people.", "Upgrade Unit", platform::MbButtons::Ok,
                              platform::MbIcon::Warning);
        return false;
    }
    const CGameModel* model = TheModel();
    // Only the newcomers count against the limit, as the unit's present people are already in the
    // population; a smaller unit gives a negative number.
    const std::int32_t added = std::int32_t{m_Unit.m_nPeople} - (m_pUnit != nullptr ? m_pUnit->m_nPeople : 0);
    if (model == nullptr || !model->CheckPopulationLimit(m_Unit.GetOwnerId(), added)) {
        platform::ShowMessage("Your limit population in all units exceed.", "Upgrade Unit", platform::MbButtons::Ok,
                              platform::MbIcon::Warning);
        return false;
    }
    return true;
}

void CDlgUnitUpgradeLogic::OnInfo() {
    if (m_pInfoResource != nullptr)
        Host().ShowDetails(IGameHost::DetailsDialog::Resource, const_cast<CGameResource*>(m_pInfoResource),
                           "  Resource - ");
}

std::vector<std::string> CDlgUnitUpgradeLogic::PictureLayers() const {
    std::vector<std::string> layers;
    const CGameResource* equipment = CurrentItem(kEquipment);
    // The bottom layer is present even for a bare unit, so the list is never empty, and the later
    // entries are drawn over it.
    layers.push_back(equipment != nullptr ? equipment->m_strCode : kBareFigure);
    if (const CGameResource* armor = CurrentItem(kArmor)) layers.push_back(armor->m_strCode);
    if (const CGameResource* weapon = CurrentItem(kWeapon)) layers.push_back(weapon->m_strCode);
    return layers;
}
