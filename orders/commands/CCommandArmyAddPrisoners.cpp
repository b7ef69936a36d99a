/*
 * Moves an army's prisoners into the population of the player's own established city on the army's
 * cell. IsEnabled and Apply share the TargetCity test, so a recorded order that no longer fits the
 * map is refused without changing anything. The order carries just the army's id and the time
 * used; the city and the head count are read from the model when Apply runs.
 */
#include "orders/commands/CCommandArmyAddPrisoners.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "orders/CGameOrder.h"
#include "orders/ICommandPrompt.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"

CCommandArmyAddPrisoners::CCommandArmyAddPrisoners(CGameArmy* army)
    : CCommand("Add Prisoners to City", kCode), m_pArmy(army) {}

CGameCity* CCommandArmyAddPrisoners::TargetCity(const CGameArmy* army) {
    // A spy group's count is its spy's experience, not prisoners.
    CGameModel* model = TheModel();
    // Apply passes a null army on when the id is unknown, so IsPlayersGroup has to stand before
    // the first read through army.
    if (model == nullptr || !orders::IsPlayersGroup(army) || army->m_nPrisoners == 0 || army->IsSpyGroup())
        return nullptr;
    CGameCity* city = model->GetMapCity(army->m_nX, army->m_nY);
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || city->m_bEstablished == 0) return nullptr;
    return city;
}

bool CCommandArmyAddPrisoners::IsEnabled() {
    return m_pArmy != nullptr && m_pArmy->m_bReady != 0 && TargetCity(m_pArmy) != nullptr;
}

void CCommandArmyAddPrisoners::StartCommand() {
    if (Prompt().AskYesNo("Add Prisoners to City?")) AddOrder(0);
}

void CCommandArmyAddPrisoners::AddOrder(std::uint32_t) {
    if (m_pArmy == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pArmy->m_strId;
    item->m_nTime = orders::TimeUsed(m_pArmy->m_nTimeLeft);
    RecordOrder(std::move(item));
}

bool CCommandArmyAddPrisoners::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameArmy* army = model != nullptr && order != nullptr ? model->GetArmy(order->m_strParam0) : nullptr;
    CGameCity* city = TargetCity(army);
    if (city == nullptr) return false;
    m_pArmy = army;
    // Summed in 64 bits and capped: a city of 2147483000 that takes 1000 prisoners ends at
    // 2147483647 instead of overflowing.
    const std::int64_t population = std::int64_t{city->m_nPopulation} + army->m_nPrisoners;
    city->m_nPopulation =
        static_cast<std::int32_t>(std::min<std::int64_t>(population, std::numeric_limits<std::int32_t>::max()));
    // With the count at zero TargetCity refuses the army, so applying the same order again cannot
    // add the prisoners twice.
    army->m_nPrisoners = 0;
    return true;
}

std::string CCommandArmyAddPrisoners::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandArmyAddPrisoners::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) ||
        !orders::ParseTime(fields[1], time))
        return nullptr;
    CGameModel* model = TheModel();
    // A line for an army the model does not hold is rejected while reading; owner, prisoners and
    // city are left to Apply.
    if (model == nullptr || model->GetArmy(std::string(fields[0])) == nullptr) return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nTime = time;
    return item;
}
