/*
 * Splits one unit off into an army of its own. StartCommand and StartCommandFromTree share
 * AskAndRecord, but only the first posts a refresh, while the second hands the result to its
 * caller. Record builds the order with the new army's id already in it, and Apply makes the army
 * from the order and copies the old army's state.
 */
#include "orders/commands/CCommandUnitBreakArmy.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

namespace {

// Gives null for a missing model, an unknown id or a unit that is not the player's. Apply relies
// on this: a unit in hand proves that there is a model, which it then uses without a test.
CGameUnit* PlayersUnit(const std::string& id) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr ? model->GetUnit(id) : nullptr;
    return orders::IsPlayersObject(unit) ? unit : nullptr;
}

}  // namespace

CCommandUnitBreakArmy::CCommandUnitBreakArmy(CGameUnit* unit) : CCommand("Break Army", kCode), m_pUnit(unit) {}

bool CCommandUnitBreakArmy::IsEnabled() {
    const CGameModel* model = TheModel();
    return model != nullptr && orders::IsPlayersReadyUnit(m_pUnit) && !m_pUnit->IsSpy() &&
           orders::IsInLandArmy(*m_pUnit) && model->IsArmyBreakable(m_pUnit->m_strCarrierId);
}

void CCommandUnitBreakArmy::StartCommand() {
    if (AskAndRecord()) Views().PostRefresh();
}

bool CCommandUnitBreakArmy::StartCommandFromTree() {
    return AskAndRecord();
}

bool CCommandUnitBreakArmy::AskAndRecord() {
    if (m_pUnit == nullptr) return false;
    const std::optional<std::string> name = Prompt().AskNewName("");
    // No value and an empty name are different answers: the first ends the command, the second
    // goes on as "Noname Army".
    if (!name) return false;
    m_strArmyName = name->empty() ? "Noname Army" : *name;
    const bool recorded = Record();
    // Runs whether or not the order was recorded; the result is kept in a variable so that it can
    // still be returned afterwards.
    Views().InvalidateTactic();
    return recorded;
}

void CCommandUnitBreakArmy::AddOrder(std::uint32_t) {
    Record();
}

bool CCommandUnitBreakArmy::Record() {
    CGameModel* model = TheModel();
    const CGameArmy* army = model != nullptr && m_pUnit != nullptr ? model->GetArmy(m_pUnit->m_strCarrierId) : nullptr;
    if (army == nullptr) return false;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam1 = NewArmyId();
    // Without a fresh id there is nothing for Apply to name the new army by, so no order is made.
    if (item->m_strParam1.empty()) return false;
    item->m_strParam0 = m_pUnit->m_strId;
    item->m_strParam2 = m_strArmyName;
    // The time comes from the army itself, which is why AddOrder can ignore its argument.
    item->m_nTime = orders::StampOf(army->m_nTimeLeft);
    return RecordOrder(std::move(item)) != nullptr;
}

bool CCommandUnitBreakArmy::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = order != nullptr ? PlayersUnit(order->m_strParam0) : nullptr;
    if (unit == nullptr || orders::IsAboardShip(*unit) || unit->IsSpy()) return false;
    CGameArmy* army = model->GetArmy(unit->m_strCarrierId);
    // The tests come before the move, so a refused order leaves unit and army as they were. An id
    // already in use is refused here as well as in DecodeOrderString.
    if (army == nullptr || !model->IsArmyBreakable(army->m_strId) || order->m_strParam1.empty() ||
        model->GetArmy(order->m_strParam1) != nullptr)
        return false;
    CGameArmy* made = orders::MoveUnitToNewArmy(*model, *unit, *army, order->m_strParam1);
    if (made == nullptr) return false;
    made->m_strName = order->m_strParam2;
    // The split gains no time: from an army with 6 left, the new one starts with 6. These copies
    // are made before the old army is refreshed for its loss.
    made->m_nTimeLeft = army->m_nTimeLeft;
    made->m_strMission = army->m_strMission;
    made->m_strBattleOrder = army->m_strBattleOrder;
    model->SetArmyPicture(made);
    orders::RefreshArmyAfterLoss(*model, army);
    return true;
}

std::string CCommandUnitBreakArmy::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, order->m_strParam1, orders::NameField(order->m_strParam2),
                  std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandUnitBreakArmy::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 4, fields) || !orders::IsValidId(fields[0]) || !orders::IsNewIdField(fields[1]) ||
        !orders::IsValidName(fields[2]) || !orders::ParseTime(fields[3], time))
        return nullptr;
    CGameModel* model = TheModel();
    // Refuses a unit that is not the player's and an army id already taken. Whether the army may
    // be broken up is tested only in Apply.
    if (PlayersUnit(std::string(fields[0])) == nullptr || model->GetArmy(std::string(fields[1])) != nullptr)
        return nullptr;
    // The count 3 covers unit id, army id and name; the time is the fourth field and is set from
    // its parsed value.
    auto item = MakeOrder(fields, 3);
    item->m_nTime = time;
    return item;
}
