#pragma once
// What the Create Ship page computes: the city's hull and naval weapon rows,
// the prototype ship with its figures, the bounds of crew and weapons, the
// refusals of Create and the designs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/objects/CGameShip.h"

class CGameCity;
class CGameShipType;

class CShipPageLogic {
public:
    static constexpr const char* kCaption = "Create Ship";
    static constexpr const char* kNewShip = "New Ship";
    static constexpr const char* kNoCrew = "Not free people for full crew.";
    static constexpr const char* kNoPeople = "There are no people available.";
    // What each crewman takes of the hull's capacity.
    static constexpr int kCrewLoad = 6;

    enum ItemList { HULLS, WEAPONS };
    struct ItemRow {
        std::string code;  // empty for "no hull" and "no weapon"
        std::vector<std::string> cells;
    };
    struct Figures {
        std::string hull, weapon;
        std::int32_t attack = 0, ammo = 0, range = 0, cargo = 0, quantity = 0, damage = 0, speed = 0, crew = 0;
    };

    CShipPageLogic();

    static std::vector<ItemRow> Rows(const CGameCity& city, ItemList list);
    static std::vector<CGameShipType*> SortedTypes();

    // Every activation: the recruit limit again and the designs, the first applied.
    void Fill(const CGameCity& city);
    // The refusal of a hull whose full crew the city cannot give; empty when taken.
    std::string ChooseHull(const CGameCity& city, const std::string& code);
    void ChooseWeapon(const CGameCity& city, const std::string& code);
    void ChooseDesign(const CGameCity& city, int index);
    // Typed or stepped, held in 0..largest quantity.
    void SetQuantity(std::int64_t quantity);
    bool ControlsEnabled() const { return m_nRecruitLimit > 0; }
    // The refusal of Create, empty when the order is to be made.
    std::string CreateCheck(const CGameCity& city);
    Figures Show() const;

    bool DeleteDesign(const CGameCity& city, const CGameShipType* type);
    void SaveDesign(const CGameCity& city);

    std::unique_ptr<CGameShip> m_pShip;
    std::string m_strName = kNewShip;
    std::int32_t m_nCrew = 0;
    std::int32_t m_nQuantity = 0;
    std::int32_t m_nRecruitLimit = 0;
    std::int32_t m_nLargest = 0;
    std::vector<CGameShipType*> m_Types;
    int m_nType = -1;
    std::string m_strSelected;

private:
    void FillTypes(const CGameCity& city);
    void ApplyDesign(const CGameCity& city, const CGameShipType* type);
};
