/*
 * Gives an army or spy group a new mission. StartCommand puts the chosen letter in m_strOrder and
 * leaves the army alone, and AddOrder records it from there. The mission itself is written in
 * Apply, which still needs the old one to decide about the moving list.
 */
#include "orders/commands/CCommandArmyOrder.h"

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "orders/CGameOrder.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/commands/GroupOrderRules.h"

CCommandArmyOrder::CCommandArmyOrder(CGameArmy* army) : CCommandGroupLetter("Army Order", kCode), m_pArmy(army) {}

bool CCommandArmyOrder::IsEnabled() {
    return orders::IsPlayersReadyGroup(m_pArmy);
}

void CCommandArmyOrder::StartCommand() {
    if (m_pArmy == nullptr) return;
    const std::optional<std::string> letter = Prompt().AskArmyOrder(*m_pArmy);
    if (!letter || *letter == m_pArmy->m_strMission) return;
    m_strOrder = *letter;
    AddOrder(0);
    Views().PostRefresh();
    Views().InvalidateGroupPage();
}

void CCommandArmyOrder::AddOrder(std::uint32_t) {
    if (m_pArmy != nullptr) RecordLetter(m_pArmy->m_strId, m_strOrder, m_pArmy->m_nTimeLeft);
}

bool CCommandArmyOrder::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameArmy* army = model != nullptr && order != nullptr ? model->GetArmy(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersGroup(army)) return false;
    m_pArmy = army;
    if (model->GetMapCity(army->m_nX, army->m_nY) != nullptr) {
        // The mission that keeps this kind of group off the map in a city.
        const char guarding = army->IsSpyGroup() ? 'j' : 'd';
        const std::string guard(1, guarding);
        // Must run before m_strMission is overwritten. In a city, an army on 'd' that is off the
        // map returns to the list when it gets another letter; any army that gets 'd' is taken
        // off. For a spy group 'j' plays that part.
        if (army->GetMission() == guarding && !model->IsArmyOnMap(army) && order->m_strParam1 != guard)
            model->AddMoveObject(army->m_nX, army->m_nY, army);
        else if (order->m_strParam1 == guard)
            model->DeleteMoveObject(army->m_nX, army->m_nY, army);
    }
    army->m_strMission = order->m_strParam1;
    return true;
}

bool CCommandArmyOrder::IsValidLetter(const std::string& letter) const {
    return CGameModel::IsValidArmyOrder(letter);
}
