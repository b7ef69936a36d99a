/*
 * Edits one working type and never the game's types themselves: SelectName copies a type's fields
 * into it, and Save puts a fresh copy into the model's list. Changes to items, people or
 * experience end in Recompute, which equips a temporary CGameUnit and reads the preview from it.
 * m_Names holds raw pointers to the model's types, so FillNames must follow a change to that list.
 * Init comes first, since it builds the lists that the indexes refer to.
 */
#include "ui/battle/CGroundBattleAddUnitForm.h"

#include <algorithm>
#include <memory>

#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"
#include "ui/battle/ComboOrder.h"

const char* const CGroundBattleAddUnitForm::kExperienceNames[6] = {"Recruit", "Average", "Regular",
                                                                   "Veteran", "Elite", "Super elite"};

CGroundBattleAddUnitForm::CGroundBattleAddUnitForm(CGameModel& model) : m_Model(model) {}

// Resets the experience but not the working type, so a second run starts with the type last
// edited.
void CGroundBattleAddUnitForm::Init() {
    m_nExperienceIndex = 0;
    m_nExperience = kExperiencePoints[0];
    FillItems();
    FillNames();
    Recompute();
}

void CGroundBattleAddUnitForm::FillItems() {
    static const char* const kNone[3] = {"no weapon", "no armor", "no equipment"};
    // The empty code lets ItemIndex match this entry to a type without such an item.
    for (int item = 0; item < 3; ++item) m_Items[item] = {{kNone[item], ""}};
    for (const CGameResource* resource : m_Model.m_MapResource) {
        const char letter = resource->m_strCode.empty() ? 0 : resource->m_strCode[0];
        // The first letter of the code sorts the resources: w, a, and e or z. Other letters, and
        // an empty code, give -1 and are left out.
        const int item = letter == 'w' ? kWeapon : letter == 'a' ? kArmor : (letter == 'e' || letter == 'z') ? kEquipment : -1;
        if (item >= 0) m_Items[item].push_back({resource->m_strName, resource->m_strCode});
    }
    for (auto& items : m_Items) SortLikeCombo(items);
}

void CGroundBattleAddUnitForm::FillNames() {
    m_Names.clear();
    for (const CGameUnitType* type : m_Model.m_ListUnitType)
        if (!type->m_strWeaponCode.empty()) m_Names.push_back({type->m_strName, type});
    m_Names.push_back({m_WorkingType.m_strName, &m_WorkingType});
    SortLikeCombo(m_Names);
    // Found by address, since two entries may share a name, and after sorting, which can move the
    // rows.
    m_nNameIndex = -1;
    for (int i = 0; i < int(m_Names.size()); ++i)
        if (m_Names[i].m_pType == &m_WorkingType) m_nNameIndex = i;
}

std::string& CGroundBattleAddUnitForm::CodeOf(Item item) {
    switch (item) {
        case kWeapon: return m_WorkingType.m_strWeaponCode;
        case kArmor: return m_WorkingType.m_strArmorCode;
        default: return m_WorkingType.m_strEquipmentCode;
    }
}

// A code with no matching entry gives 0, the first row after sorting.
int CGroundBattleAddUnitForm::ItemIndex(Item item) const {
    const std::string& code = const_cast<CGroundBattleAddUnitForm*>(this)->CodeOf(item);
    const auto& items = m_Items[item];
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].m_strCode == code) return i;
    return 0;
}

void CGroundBattleAddUnitForm::SelectName(int index) {
    if (index < 0 || index >= int(m_Names.size())) return;
    m_nNameIndex = index;
    const CGameUnitType* chosen = m_Names[index].m_pType;
    if (chosen != &m_WorkingType) {
        m_WorkingType.m_pBitBuf = chosen->m_pBitBuf;
        m_WorkingType.m_strName = chosen->m_strName;
        m_WorkingType.m_nPeople = chosen->m_nPeople;
        m_WorkingType.m_strWeaponCode = chosen->m_strWeaponCode;
        m_WorkingType.m_strArmorCode = chosen->m_strArmorCode;
        m_WorkingType.m_strEquipmentCode = chosen->m_strEquipmentCode;
    }
    Recompute();
}

void CGroundBattleAddUnitForm::SelectItem(Item item, int index) {
    const auto& items = m_Items[item];
    if (index < 0 || index >= int(items.size())) return;
    CodeOf(item) = items[index].m_strCode;
    Recompute();
}

void CGroundBattleAddUnitForm::SelectExperience(int index) {
    if (index < 0 || index >= 6) return;
    m_nExperienceIndex = index;
    m_nExperience = kExperiencePoints[index];
    Recompute();
}

void CGroundBattleAddUnitForm::SetPeople(std::int64_t people) {
    // Clamped before the cast: 70000 becomes 10000, where the bare cast would give 4464.
    m_WorkingType.m_nPeople = std::uint16_t(std::clamp<std::int64_t>(people, 0, kMaxPeople));
    Recompute();
}

void CGroundBattleAddUnitForm::Recompute() {
    CGameUnit unit;
    auto resource = [this](const std::string& code) {
        return code.empty() ? nullptr : m_Model.m_MapResource.Lookup(code);
    };
    unit.SetArmor(resource(m_WorkingType.m_strArmorCode));
    unit.SetEquipment(resource(m_WorkingType.m_strEquipmentCode));
    unit.SetWeapon(resource(m_WorkingType.m_strWeaponCode));
    unit.m_nExperience = m_nExperience;
    const int level = unit.GetExperienceLevel();
    // The level is added to attack and defence alone: attack 5 at level 2 shows 7, while ammo,
    // range and speed are taken from the unit unchanged.
    m_Preview.m_nAttack = unit.m_nAttack + level;
    m_Preview.m_nDefence = unit.m_nDefence + level;
    m_Preview.m_nAmmo = unit.m_nAmmo;
    m_Preview.m_nRange = unit.m_nRange;
    m_Preview.m_nSpeed = unit.m_nSpeed;
    m_Preview.m_nPeople = m_WorkingType.m_nPeople;
}

// The list takes over the new type, and the working type stays separate for further edits. If
// WriteUnitTypes returns false, the type is still in the list and the caller gets the false.
// FillNames selects the working entry again.
bool CGroundBattleAddUnitForm::Save() {
    auto type = std::make_unique<CGameUnitType>();
    type->m_pBitBuf = m_WorkingType.m_pBitBuf;
    type->m_strName = m_WorkingType.m_strName;
    type->m_nPeople = m_WorkingType.m_nPeople;
    type->m_strWeaponCode = m_WorkingType.m_strWeaponCode;
    type->m_strArmorCode = m_WorkingType.m_strArmorCode;
    type->m_strEquipmentCode = m_WorkingType.m_strEquipmentCode;
    m_Model.m_ListUnitType.AddHead(std::move(type));
    const bool written = m_Model.WriteUnitTypes();
    FillNames();
    Recompute();
    return written;
}

void CGroundBattleAddUnitForm::Delete(int nameIndex) {
    if (nameIndex < 0 || nameIndex >= int(m_Names.size())) {
        platform::ShowMessage("Select unit type.");
        return;
    }
    const CGameUnitType* type = m_Names[nameIndex].m_pType;
    // The working entry is not in the model's list, so there is nothing to delete.
    if (type == &m_WorkingType) return;
    if (!platform::AskYesNo("Delete unit type?")) return;
    // After this call type and its row in m_Names must not be followed, as the object may be gone;
    // FillNames below replaces the rows.
    m_Model.m_ListUnitType.DeleteUnitType(type);
    // Written at once, so the deletion is not lost without a later Save.
    m_Model.WriteUnitTypes();
    FillNames();
    Recompute();
}
