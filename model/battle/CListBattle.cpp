/*
 * Turns a battle number into a listed battle: the registry gives the path of its file, the head of
 * that file is read, and a battle filled from it joins both the list and its map cell. The list
 * owns the battle while the map is handed a raw pointer, so the map entry has to go before the
 * battle is deleted.
 */
#include "model/battle/CListBattle.h"

#include <memory>
#include <string>

#include "model/battle/CBattleFile.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"

namespace {

const char* const kAddBattleError = "Error CListBattle::AddBattle()";

// For number 7 in turn 12 the path ends in "Turn12/GB7.btl".
std::filesystem::path BattlePath(std::uint32_t number) {
    const CRegistry& reg = Reg();
    return reg.m_strExeDir / reg.m_strGameName / ("Turn" + std::to_string(reg.m_nTurnNumber)) /
           ("GB" + std::to_string(number) + ".btl");
}

}  // namespace

CGameBattle* CListBattle::AddBattle(std::uint32_t number) {
    const std::filesystem::path path = BattlePath(number);
    CBattleFile file;
    CGameModel* model = TheModel();
    // A battle is listed only where it can stand: on a cell of the grid.
    if (!file.ReadHeadFile(path) || !model ||
        !model->m_GameMap.IsInside(file.m_Header.m_nX, file.m_Header.m_nY)) {
        platform::ShowMessage(kAddBattleError);
        return nullptr;
    }
    auto battle = std::make_unique<CGameBattle>();
    battle->m_nBattleNumber = number;
    battle->m_strFilePath = path;
    battle->m_nX = file.m_Header.m_nX;
    battle->m_nY = file.m_Header.m_nY;
    battle->m_strTitle = "Battle " + file.m_SideA.m_strName + " vs " + file.m_SideB.m_strName +
                         " (turn time " + std::to_string(file.m_Header.m_nTurnTime) + ")";
    // The move empties the local pointer, so the map is given the one AddTail returns.
    CGameBattle* added = AddTail(std::move(battle));
    model->m_GameMap.AddMoveObject(added->m_nX, added->m_nY, added);
    return added;
}

void CListBattle::RemoveBattlesFromMap() {
    CGameModel* model = TheModel();
    if (!model) return;
    for (CGameBattle* battle : *this) model->m_GameMap.DeleteMoveObject(battle->m_nX, battle->m_nY, battle);
}

void CListBattle::Clear() {
    // This must run first, because it reads the cell from battles that the base Clear deletes.
    RemoveBattlesFromMap();
    COwnedList<CGameBattle>::Clear();
}
