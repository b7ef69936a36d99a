#pragma once
// The army and fleet dialogs without widgets: the group's header, the pager
// through its units (ships) and the panel of the current one.

#include <string>

#include "ui/info/InfoSheet.h"

class CGameArmy;
class CGameFleet;
class CGameShip;
class CGameUnit;

class CArmyInfoTexts {
public:
    // The dialog's opening: the header, the first unit or, for an army without
    // units, the message and an empty panel.
    explicit CArmyInfoTexts(const CGameArmy* army);
    // Steps the pager by delta (+1 right, -1 left); false when nothing changed.
    bool Step(int delta);
    const InfoSheet& Sheet() const { return m_Sheet; }
    // The pager works only when the army has units.
    bool HasUnits() const { return m_pUnit != nullptr; }
    unsigned Position() const { return m_nPosition; }

private:
    void ShowUnit();

    const CGameArmy* m_pArmy;
    const CGameUnit* m_pUnit = nullptr;
    unsigned m_nPosition = 0;
    unsigned m_nCount = 0;
    InfoSheet m_Sheet;
};

class CFleetInfoTexts {
public:
    explicit CFleetInfoTexts(const CGameFleet* fleet);
    bool Step(int delta);
    const InfoSheet& Sheet() const { return m_Sheet; }
    bool HasShips() const { return m_pShip != nullptr; }
    unsigned Position() const { return m_nPosition; }

private:
    void ShowShip();

    const CGameFleet* m_pFleet;
    const CGameShip* m_pShip = nullptr;
    unsigned m_nPosition = 0;
    unsigned m_nCount = 0;
    InfoSheet m_Sheet;
};

// The unit and ship dialogs.
class CUnitInfoTexts {
public:
    static InfoSheet Unit(const CGameUnit* unit);
    static InfoSheet Ship(const CGameShip* ship);
};
