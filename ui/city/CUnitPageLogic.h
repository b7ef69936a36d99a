#pragma once
// What the Recruit Unit page computes: the city's weapons, armour and
// equipment rows, the prototype unit with its figures, how many people the city
// can equip as designed, the refusals of Recruit and the designs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/objects/CGameUnit.h"

class CGameCity;
class CGameUnitType;

class CUnitPageLogic {
public:
    static constexpr const char* kCaption = "Create Unit";
    static constexpr const char* kColonists = "Colonists";
    static constexpr const char* kNewUnit = "New Unit";
    static constexpr const char* kFoodRow = "Food (6 per 1 human)";
    static constexpr const char* kColonistTool = "eh001";
    static constexpr const char* kNoPeople = "There are no people available.";

    enum ItemList { WEAPONS, ARMOUR, EQUIPMENT };
    // A row of one of the three lists; the code is empty for the "no ..." rows.
    struct ItemRow {
        std::string code;
        std::vector<std::string> cells;
    };
    // The unit's figures as the page shows them.
    struct Figures {
        std::string weapon, armour, equipment;
        std::int32_t people = 0, attack = 0, ammo = 0, range = 0, carrying = 0, defence = 0, productivity = 0,
                     speed = 0, weight = 0, support = 0;
    };

    CUnitPageLogic();

    static std::vector<ItemRow> Rows(const CGameCity& city, ItemList list);
    // The model's designs as the combo lists them: by name without regard to case.
    static std::vector<CGameUnitType*> SortedTypes();

    // Every activation: the recruit limit again, people kept within it.
    void Fill(const CGameCity& city);
    // The designs again; the first is applied (or the prototype emptied).
    void FillTypes(const CGameCity& city);
    // A click on a row: code of the row's resource, empty for a "no ..." row.
    void ChooseItem(const CGameCity& city, ItemList list, const std::string& code);
    void ChooseDesign(const CGameCity& city, int index);
    // The largest number of people the city can equip as the prototype is designed.
    std::int32_t EquippablePeople(const CGameCity& city) const;
    // Typed or stepped people, held in the spin's range.
    void SetPeople(std::int64_t people);
    // The spin's upper bound: a negative limit gives 0.
    std::int32_t MostPeople() const { return m_nRecruitLimit > 0 ? m_nRecruitLimit : 0; }
    bool ControlsEnabled() const { return m_nPeople != 0; }
    // The refusal of Recruit, empty when the order is to be made; a people
    // count above the limit is cut to it.
    std::string RecruitCheck(const CGameCity& city);
    Figures Show();

    // Delete design: false when the design is not in the list; the file is written.
    bool DeleteDesign(const CGameCity& city, const CGameUnitType* type);
    void SaveDesign(const CGameCity& city);

    std::unique_ptr<CGameUnit> m_pUnit;
    std::string m_strName = kNewUnit;
    std::int32_t m_nPeople = 0;
    std::int32_t m_nRecruitLimit = 0;
    std::vector<CGameUnitType*> m_Types;
    int m_nType = -1;
    std::string m_strSelected;  // the resource of the last clicked row, for Info

private:
    static std::int32_t ColonistMoney(const CGameCity& city);
};
