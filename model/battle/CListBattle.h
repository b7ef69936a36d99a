#pragma once
// The turn's ground battles, in the order they were added. Each battle is made
// from the head of its battle file in the turn folder and hangs in the moving
// list of its cell while it is listed.

#include <cstdint>

#include "model/battle/CGameBattle.h"
#include "model/collections/COwnedList.h"

class CListBattle : public COwnedList<CGameBattle> {
public:
    // Reads the head of "GB<number>.btl" of the current turn and lists the battle
    // on its cell. Null, after "Error CListBattle::AddBattle()", when the file is
    // missing or not laid out as a battle file, or its cell lies outside the grid.
    CGameBattle* AddBattle(std::uint32_t number);
    // Takes every battle out of the moving list of its cell.
    void RemoveBattlesFromMap();
    // Deletes every battle; none is left hanging in a cell.
    void Clear();
};
