#pragma once
// The unit panel and the ship panel: what the army and fleet dialogs show of
// their current unit or ship (group mode, with the pager line) and what the
// unit and ship dialogs show of theirs (single mode).

#include <string>
#include <vector>

#include "ui/info/InfoSheet.h"

class CGameShip;
class CGameUnit;

class CUnitPanelTexts {
public:
    enum class Mode { Group, Single };

    // The panel's controls with their initial texts and labels.
    static void AddUnitFields(InfoSheet& sheet, Mode mode);
    static void AddShipFields(InfoSheet& sheet, Mode mode);
    // Fills them for the unit (ship); position and count make the pager line.
    static void FillUnit(InfoSheet& sheet, const CGameUnit& unit, Mode mode, unsigned position = 0,
                         unsigned count = 0);
    static void FillShip(InfoSheet& sheet, const CGameShip& ship, Mode mode, unsigned position = 0,
                         unsigned count = 0);
    // The pictures of the unit (ship), 48 x 36 at (x, y) in dialog units.
    static std::vector<InfoPicture> UnitPictures(const CGameUnit& unit, int x, int y);
    static std::vector<InfoPicture> ShipPictures(const CGameShip& ship, int x, int y);
};
