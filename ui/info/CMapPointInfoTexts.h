#pragma once
// What the map point dialog shows of one cell: its surface type and natural
// resource from the model, their descriptions from surface.dat of the game
// and descrpt.dat of the turn (the last record of a code wins in both).

#include "ui/info/InfoSheet.h"

class CMapPointInfoTexts {
public:
    // Does the dialog's opening for the cell (x, y), messages included.
    static InfoSheet Make(int x, int y);
};
