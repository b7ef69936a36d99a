/*
 * Keeps one prototype unit and changes it as items, designs and head counts are chosen, then
 * judges whether the city can raise it. Choosing an item or design sets the prototype, works out
 * how many people can be equipped and ends in Show, which copies the count into the unit and reads
 * its figures back. Colonists are the special case running through the code: they are a unit whose
 * armour is kResourcePeople, paid for with food and money instead of armour stock. RecruitCheck
 * repeats the tests against the city's current stock, because the count can also be typed. Saving
 * or deleting a design writes the list and reloads it.
 */
#include "ui/city/CUnitPageLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnitType.h"
#include "ui/city/CityStockRules.h"

namespace {

CGameModel* Model() { return Reg().m_pGameModel; }

// Null stands for no item, and ChooseItem passes it on to the setters to take an item off.
const CGameResource* Item(const std::string& code) {
    return code.empty() || !Model() ? nullptr : Model()->GetResource(code);
}

std::string ItemName(const std::string& code, const char* none) {
    const CGameResource* resource = Item(code);
    return resource && !IsNoItem(resource) ? resource->m_strName : std::string(none);
}

// Each number is handed to ResourceValue and yields one cell after name and quantity, so the order
// here is the column order.
const int kWeaponValues[] = {1, 2, 3, 6};
const int kArmourValues[] = {1, 6};
const int kEquipmentValues[] = {5, 2, 3, 6, 7};

}  // namespace

CUnitPageLogic::CUnitPageLogic() : m_pUnit(std::make_unique<CGameUnit>()) {}

std::vector<CUnitPageLogic::ItemRow> CUnitPageLogic::Rows(const CGameCity& city, ItemList list) {
    std::vector<ItemRow> rows;
    for (const CityResource* entry : city.m_ListCityResource) {
        const CGameResource* resource = entry->m_pResource;
        // The first letter of the code decides the list, so an empty code must be skipped before
        // it is read.
        if (!resource || resource->m_strCode.empty()) continue;
        const char letter = resource->m_strCode[0];
        const int* values = nullptr;
        std::size_t count = 0;
        if (list == WEAPONS && letter == 'w') values = kWeaponValues, count = std::size(kWeaponValues);
        if (list == ARMOUR && letter == 'a') values = kArmourValues, count = std::size(kArmourValues);
        if (list == EQUIPMENT && (letter == 'e' || letter == 'z'))
            values = kEquipmentValues, count = std::size(kEquipmentValues);
        if (!values) continue;
        ItemRow row{resource->m_strCode, {resource->m_strName, UnsignedText(entry->m_nQuantity)}};
        for (std::size_t i = 0; i < count; ++i) row.cells.push_back(UnsignedText(ResourceValue(*resource, values[i])));
        rows.push_back(row);
    }
    // Food is listed among the armour because choosing it as armour is what makes the unit
    // colonists.
    if (list == ARMOUR && city.m_nFood != 0) {
        const CGameResource* food = Item(kResourcePeople);
        rows.push_back({kResourcePeople,
                        {kFoodRow, UnsignedText(city.m_nFood), "-", UnsignedText(food ? ResourceValue(*food, 6) : 0)}});
    }
    // Indexed by the list value, so these texts must stay in the order of weapons, armour,
    // equipment. The empty code of this row makes ChooseItem take the item off.
    static const char* const kNone[] = {"no weapon", "no armor", "no equipment"};
    rows.push_back({"", {kNone[list]}});
    return rows;
}

std::vector<CGameUnitType*> CUnitPageLogic::SortedTypes() {
    std::vector<CGameUnitType*> types;
    if (const CGameModel* model = Model())
        for (CGameUnitType* type : model->m_ListUnitType) types.push_back(type);
    // Stable, so designs whose names compare equal keep their order in the model's list.
    std::stable_sort(types.begin(), types.end(),
                     [](const CGameUnitType* a, const CGameUnitType* b) { return NameLess(a->m_strName, b->m_strName); });
    return types;
}

// Only lowers the count to the new maximum; the prototype and the chosen design stay, unlike in
// FillTypes.
void CUnitPageLogic::Fill(const CGameCity& city) {
    m_nRecruitLimit = city.GetRecruitLimit();
    if (m_nPeople > MostPeople()) m_nPeople = MostPeople();
}

// Reloads the designs and applies the first. It has to follow a change of the model's list, since
// m_Types holds plain pointers that a deletion can leave stale.
void CUnitPageLogic::FillTypes(const CGameCity& city) {
    m_nRecruitLimit = city.GetRecruitLimit();
    m_Types = SortedTypes();
    if (!m_Types.empty()) {
        m_nType = 0;
        m_pUnit->SetUnitType(m_Types.front());
    } else {
        m_nType = -1;
        m_pUnit->SetWeapon(nullptr);
        m_pUnit->SetArmor(nullptr);
        m_pUnit->SetEquipment(nullptr);
        m_pUnit->SetPeople(static_cast<std::uint16_t>(MostPeople()));
    }
    m_nPeople = std::min<std::int32_t>(m_pUnit->m_nPeople, MostPeople());
    Show();
}

// Keeps colonists and equipped soldiers apart. Food as armour removes the weapon and all equipment
// but kColonistTool, while choosing a weapon or other equipment removes the food. The name
// switches between kColonists and kNewUnit, but a name typed by the player is kept when a weapon
// is chosen.
void CUnitPageLogic::ChooseItem(const CGameCity& city, ItemList list, const std::string& code) {
    CGameUnit& unit = *m_pUnit;
    const CGameResource* resource = Item(code);
    m_strSelected = resource ? code : std::string();
    switch (list) {
        case WEAPONS:
            if (m_strName == kColonists) m_strName = kNewUnit;
            unit.SetWeapon(resource);
            if (resource && unit.m_strArmorCode == kResourcePeople) unit.SetArmor(nullptr);
            break;
        case ARMOUR:
            unit.SetArmor(resource);
            if (resource && code == kResourcePeople) {
                unit.SetWeapon(nullptr);
                if (unit.m_strEquipmentCode != kColonistTool) unit.SetEquipment(nullptr);
                m_strName = kColonists;
            } else if (m_strName == kColonists) {
                m_strName = kNewUnit;
            }
            break;
        case EQUIPMENT:
            unit.SetEquipment(resource);
            if (resource && code != kColonistTool && unit.m_strArmorCode == kResourcePeople) unit.SetArmor(nullptr);
            break;
    }
    // Any earlier count is replaced by the largest one the city can equip.
    m_nPeople = EquippablePeople(city);
    Show();
}

void CUnitPageLogic::ChooseDesign(const CGameCity& city, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Types.size()) return;
    const CGameUnitType* type = m_Types[index];
    // A design deleted meanwhile is not applied.
    const std::vector<CGameUnitType*> present = SortedTypes();
    // The stored pointer is only compared until it is found in the current list; reading its name
    // earlier could touch a deleted design.
    if (std::find(present.begin(), present.end(), type) == present.end()) return;
    m_nType = index;
    m_strName = type->m_strName;
    m_pUnit->SetUnitType(type);
    m_nPeople = std::min<std::int32_t>(EquippablePeople(city), type->m_nPeople);
    Show();
}

std::int32_t CUnitPageLogic::ColonistMoney(const CGameCity& city) {
    return std::min(city.m_nMoneyWithoutOverhead, city.m_nMoney);
}

// Takes the lowest of the general maximum and the stock of each chosen item, at one item a head.
// Colonists need 6 food and 2 money each: 100 food allows 16 and 30 money allows 15, so 15 remain
// if no other bound is lower. Negative money would give a negative count, hence the final floor of
// 0.
std::int32_t CUnitPageLogic::EquippablePeople(const CGameCity& city) const {
    const CGameUnit& unit = *m_pUnit;
    std::int32_t n = MostPeople();
    if (!unit.m_strEquipmentCode.empty()) n = std::min(n, city.GetResourceQuantity(unit.m_strEquipmentCode));
    if (unit.m_strArmorCode == kResourcePeople) {
        n = std::min(n, city.m_nFood / 6);
        n = std::min(n, ColonistMoney(city) / 2);
    } else if (!unit.m_strArmorCode.empty()) {
        n = std::min(n, city.GetResourceQuantity(unit.m_strArmorCode));
    }
    if (!unit.m_strWeaponCode.empty()) n = std::min(n, city.GetResourceQuantity(unit.m_strWeaponCode));
    return std::max(n, 0);
}

void CUnitPageLogic::SetPeople(std::int64_t people) {
    // Clamped while still 64 bits wide, so a huge typed number ends at the maximum instead of
    // wrapping when narrowed.
    m_nPeople = static_cast<std::int32_t>(std::clamp<std::int64_t>(people, 0, MostPeople()));
}

// Besides judging, this writes the count and name into the prototype once the size and limit tests
// pass, so later refusals leave them set.
std::string CUnitPageLogic::RecruitCheck(const CGameCity& city) {
    const std::string resources = "There is not enough resources in the city to equip the unit.";
    if (m_nPeople < 5) return "Unit must be greater than 5 people.";
    m_nRecruitLimit = city.GetRecruitLimit();
    if (m_nPeople > m_nRecruitLimit) {
        // The count is lowered, yet the refusal is still returned, so the order is not made with a
        // number the player did not enter.
        m_nPeople = MostPeople();
        return "Number of people in your unit more this turn recruiting limit.";
    }
    CGameUnit& unit = *m_pUnit;
    unit.SetPeople(static_cast<std::uint16_t>(m_nPeople));
    unit.m_strName = m_strName;
    if (unit.m_strArmorCode == kResourcePeople) {
        // The product is 64 bits wide to avoid overflow. A group of 50 needs 100 money and 300
        // food; exactly that much is enough.
        if (ColonistMoney(city) < std::int64_t{2} * m_nPeople)
            return "There is not enough money in the city to equip the unit.";
        if (city.m_nFood < std::int64_t{6} * m_nPeople) return "There is not enough food in the city to equip the unit.";
        // With the weapon code emptied, the weapon stock test below is skipped for colonists.
        unit.m_strWeaponCode.clear();
    } else if (!unit.m_strArmorCode.empty() && city.GetResourceQuantity(unit.m_strArmorCode) < m_nPeople) {
        return resources;
    }
    if (!unit.m_strWeaponCode.empty() && city.GetResourceQuantity(unit.m_strWeaponCode) < m_nPeople) return resources;
    if (!unit.m_strEquipmentCode.empty() && city.GetResourceQuantity(unit.m_strEquipmentCode) < m_nPeople)
        return resources;
    const CGameModel* model = Model();
    // Without a model the limit cannot be tested, and the same refusal is given.
    if (!model || !model->CheckPopulationLimit(GetIDPlayer(), m_nPeople))
        return "Number of people in your units and ships exceeds 50% of the nation's population.";
    return "";
}

// Not a plain read: it caps the count and sets it on the unit before taking the figures, so they
// belong to the count shown.
CUnitPageLogic::Figures CUnitPageLogic::Show() {
    CGameUnit& unit = *m_pUnit;
    if (m_nPeople > MostPeople()) m_nPeople = MostPeople();
    unit.SetPeople(static_cast<std::uint16_t>(m_nPeople));
    Figures f;
    f.weapon = ItemName(unit.m_strWeaponCode, "no weapon");
    f.armour = ItemName(unit.m_strArmorCode, "no armor");
    f.equipment = ItemName(unit.m_strEquipmentCode, "no equipment");
    f.people = m_nPeople;
    f.attack = unit.m_nAttack;
    f.ammo = unit.m_nAmmo;
    f.range = unit.m_nRange;
    f.carrying = unit.m_nCarrying;
    f.defence = unit.m_nDefence;
    f.productivity = unit.m_nProductivity;
    f.speed = unit.m_nSpeed;
    f.weight = unit.m_nWeight;
    // The unit's support is per head: 2 with 50 people shows 100.
    f.support = static_cast<std::int32_t>(std::int64_t{unit.m_nSupport} * m_nPeople);
    return f;
}

bool CUnitPageLogic::DeleteDesign(const CGameCity& city, const CGameUnitType* type) {
    CGameModel* model = Model();
    // A design that is not in the list changes nothing: the file is not written and the current
    // choice stays.
    if (!model || !model->m_ListUnitType.DeleteUnitType(type)) return false;
    model->WriteUnitTypes();
    FillTypes(city);
    return true;
}

void CUnitPageLogic::SaveDesign(const CGameCity& city) {
    CGameModel* model = Model();
    if (!model) return;
    auto type = std::make_unique<CGameUnitType>();
    // The stored name is cut to 25 bytes, while m_strName keeps its full length.
    type->m_strName = m_strName.substr(0, 25);
    type->m_nPeople = static_cast<std::uint16_t>(m_nPeople);
    type->m_strWeaponCode = m_pUnit->m_strWeaponCode;
    type->m_strArmorCode = m_pUnit->m_strArmorCode;
    type->m_strEquipmentCode = m_pUnit->m_strEquipmentCode;
    model->m_ListUnitType.AddHead(std::move(type));
    model->WriteUnitTypes();
    // The list now owns the design. The reload selects the first by name, which need not be the
    // one just saved.
    FillTypes(city);
}
