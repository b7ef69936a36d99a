#pragma once
// The unit-type editor of the battle simulation, without widgets: a working
// type with its name, people and items, the preview of a unit of that type at
// the chosen experience, and the saving and deleting of the game's unit types.

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/CGameUnitType.h"

class CGameModel;

class CGroundBattleAddUnitForm {
public:
    enum Item { kWeapon = 0, kArmor = 1, kEquipment = 2 };
    struct ItemEntry {
        std::string m_strLabel;
        std::string m_strCode;  // "" for none
    };
    struct NameEntry {
        std::string m_strLabel;
        const CGameUnitType* m_pType = nullptr;  // the working type, or one of the game's
    };
    struct Preview {
        std::int32_t m_nAttack = 0, m_nDefence = 0, m_nAmmo = 0, m_nRange = 0, m_nSpeed = 0, m_nPeople = 0;
    };
    static const char* const kExperienceNames[6];
    static constexpr std::int16_t kExperiencePoints[6] = {0, 4, 8, 16, 32, 64};
    static constexpr int kMaxPeople = 10000;

    explicit CGroundBattleAddUnitForm(CGameModel& model);

    void Init();
    void SelectName(int index);
    void EditName(const std::string& name) { m_WorkingType.m_strName = name; }
    void SelectItem(Item item, int index);
    void SelectExperience(int index);
    void SetPeople(std::int64_t people);
    // Puts a copy of the working type at the head of the game's unit types and writes them.
    bool Save();
    // Removes the selected type of the game after "Delete unit type?" and writes the types.
    void Delete(int nameIndex);
    // "Add unit" closes the dialog only for a type with a weapon and people.
    bool CanAdd() const { return !m_WorkingType.m_strWeaponCode.empty() && m_WorkingType.m_nPeople >= 1; }

    const CGameUnitType& WorkingType() const { return m_WorkingType; }
    std::int16_t Experience() const { return m_nExperience; }
    int ExperienceIndex() const { return m_nExperienceIndex; }
    const Preview& GetPreview() const { return m_Preview; }
    const std::vector<ItemEntry>& Items(Item item) const { return m_Items[item]; }
    // The entry that shows the working type's item.
    int ItemIndex(Item item) const;
    const std::vector<NameEntry>& Names() const { return m_Names; }
    int NameIndex() const { return m_nNameIndex; }

private:
    std::string& CodeOf(Item item);
    void FillItems();
    void FillNames();
    void Recompute();

    CGameModel& m_Model;
    CGameUnitType m_WorkingType;
    std::int16_t m_nExperience = 0;
    int m_nExperienceIndex = 0;
    Preview m_Preview;
    std::vector<ItemEntry> m_Items[3];
    std::vector<NameEntry> m_Names;
    int m_nNameIndex = -1;
};
