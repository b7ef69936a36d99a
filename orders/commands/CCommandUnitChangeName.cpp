/*
 * Renames a unit of the player, with the prompt, the recording and the basic line format taken
 * from CCommandGroupRename. This class adds the unit itself: it must be ready for the command to
 * be offered, but only has to be the player's when an order is read or applied.
 */
#include "orders/commands/CCommandUnitChangeName.h"

#include "model/CGameModel.h"
#include "model/objects/CGameUnit.h"
#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/commands/UnitOrderRules.h"

namespace {

CGameUnit* PlayersUnit(const std::string& id) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr ? model->GetUnit(id) : nullptr;
    return orders::IsPlayersObject(unit) ? unit : nullptr;
}

}  // namespace

CCommandUnitChangeName::CCommandUnitChangeName(CGameUnit* unit)
    : CCommandGroupRename("Unit Change Name", kCode), m_pUnit(unit) {}

bool CCommandUnitChangeName::IsEnabled() {
    return orders::IsPlayersReadyUnit(m_pUnit);
}

void CCommandUnitChangeName::StartCommand() {
    if (m_pUnit == nullptr || !AskName(m_pUnit->m_strName, "Noname Unit")) return;
    // AddOrder takes the name from the unit, so AskName has to succeed first and m_strName must
    // hold the new name by now.
    AddOrder(0);
    Views().ChangeName(m_pUnit);
    Views().PostRefresh();
}

void CCommandUnitChangeName::AddOrder(std::uint32_t) {
    if (m_pUnit != nullptr) RecordName(m_pUnit->m_strId, m_pUnit->m_strName);
}

bool CCommandUnitChangeName::Apply(CGameOrder* order) {
    CGameUnit* unit = order != nullptr ? PlayersUnit(order->m_strParam0) : nullptr;
    if (unit == nullptr) return false;
    m_pUnit = unit;
    unit->m_strName = order->m_strParam1;
    return true;
}

std::unique_ptr<CGameOrder> CCommandUnitChangeName::DecodeOrderString(std::string_view rest) {
    std::unique_ptr<CGameOrder> item = CCommandGroupRename::DecodeOrderString(rest);
    // The base class has checked only the line itself; whether the unit exists and belongs to the
    // player is settled here.
    if (item == nullptr || PlayersUnit(item->m_strParam0) == nullptr) return nullptr;
    return item;
}
