#pragma once
// What the load-ship dialog shows and decides: the player's fleets on the
// unit's cell and around it, the ships of the chosen fleet with their free
// cargo, and whether the chosen ship can take the unit.

#include <cstdint>
#include <string>
#include <vector>

class CGameFleet;
class CGameShip;
class CGameUnit;

class CDlgLoadShipLogic {
public:
    static constexpr const char* kCaption = "  Load Ship";

    struct ShipRow {
        std::string m_strLabel;
        CGameShip* m_pShip = nullptr;  // null on the row that says there is none
    };

    // In: the unit to load.
    CGameUnit* m_pUnit = nullptr;
    // Shown.
    std::string m_strUnitName;
    std::int64_t m_nWeight = 0;
    std::vector<CGameFleet*> m_Fleets;
    std::vector<ShipRow> m_Ships;
    int m_nFleet = -1;  // selected fleet
    int m_nShip = -1;   // selected ship row
    // Out.
    CGameShip* m_pShip = nullptr;

    void OnInitDialog();
    // Another fleet chosen (-1: none, which asks for one).
    void OnSelectFleet(int index);
    // Load: true when the dialog may end with the chosen ship.
    bool OnOK();

private:
    void FillShips();
};
