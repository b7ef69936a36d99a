#pragma once
// What the upgrade dialog shows and does, without a window: the city's
// weapons, armor and equipment with what would be left of each in the city,
// the unit as re-equipped and regrouped (a copy; the unit itself is never
// touched), the rules that keep the people within the stock and the recruits,
// and the layers of the unit's picture.

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/CGameUnit.h"

class CGameCity;
class CGameResource;

class CDlgUnitUpgradeLogic {
public:
    static constexpr const char* kCaption = "  Unit Upgrade";
    enum Slot { kWeapon = 0, kArmor = 1, kEquipment = 2 };
    static constexpr const char* kColumns[3] = {
        "Weapon,80;In city,50;Attack,50;Range,50;Ammo,50;Weight,50",
        "Armor,120;In city,50;Defence,50;Weight,50",
        "Equipment,80;In city,50;Speed,50;Attack,50;Defence,50;Weight,50;Carrying,50",
    };
    // The layer a unit without equipment is drawn on: a cell of "sys9".
    static constexpr const char* kBareFigure = "sys9";

    struct Row {
        const CGameResource* m_pResource;  // null for the first row (no item)
        std::string m_strName;
        std::int32_t m_nInCity;
        std::vector<std::int32_t> m_Figures;  // the columns after "In city"
    };

    // Starts from a copy of m_pUnit in m_pCity.
    void OnInitDialog();
    // The dialog has painted once: list notifications count from now on.
    void OnPainted() { m_bPainted = true; }
    // A row of a list was picked.
    void OnPick(Slot slot, int row);
    // The people typed or stepped to.
    void SetPeople(std::int64_t people);
    // False (after its message) while the unit may not be upgraded so.
    bool OnUpgrade();
    void OnInfo();
    // The pictures of the unit from the bottom up: kBareFigure or the
    // equipment's code, then the armor's and the weapon's, when it has them.
    std::vector<std::string> PictureLayers() const;

    const CGameUnit* m_pUnit = nullptr;
    CGameCity* m_pCity = nullptr;
    CGameUnit m_Unit;  // the copy being edited
    std::vector<Row> m_Rows[3];
    std::int32_t m_nMaxPeople = 0;
    const CGameResource* m_pInfoResource = nullptr;
    bool m_bInfoEnabled = false;

    // The figures shown.
    std::string m_strUnitName, m_strExperience, m_strAttack, m_strDefence;
    std::string m_strNames[3];
    std::int32_t m_nPeople = 0, m_nAmmo = 0, m_nRange = 0, m_nCarrying = 0, m_nSpeed = 0, m_nWeight = 0,
                 m_nSupport = 0, m_nProductivity = 0;

private:
    void AddRow(Slot slot, const CGameResource* resource, std::int32_t inCity);
    // The row of the copy's item of the slot, found by name; -1 when none.
    int FindCurrentRow(Slot slot) const;
    const CGameResource* CurrentItem(Slot slot) const;
    void SetItem(Slot slot, const CGameResource* resource);
    void ComputeFigures();

    bool m_bPainted = false;
};
