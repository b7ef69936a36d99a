/*
 * Moves one unit into another army that stands on the same cell. The interactive path runs from
 * StartCommand through AddOrderTo to AddOrder, which records an order holding the unit's id and
 * the target army's id. The transfer itself happens in Apply, which looks both up again by id and
 * repeats the tests, so it does not depend on the members set while picking. The text form carries
 * the two ids and the time.
 */
#include "orders/commands/CCommandUnitJoinArmy.h"

#include <algorithm>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"
#include "orders/commands/JoinOrder.h"
#include "orders/commands/UnitShipRules.h"

namespace {

// The army of a unit that marches with one: no spy, carried by a land army.
CGameArmy* LandArmyOf(const CGameUnit* unit) {
    const CGameModel* model = TheModel();
    // A result other than null also proves that the model and the unit exist, so callers use both
    // without testing them again.
    if (model == nullptr || unit == nullptr || unit->IsSpy() || orders::KindLetter(unit->m_strCarrierId) != 'g')
        return nullptr;
    return model->GetArmy(unit->m_strCarrierId);
}

}  // namespace

CCommandUnitJoinArmy::CCommandUnitJoinArmy(CGameUnit* unit) : CCommand("Join Army", kCode), m_pUnit(unit) {}

bool CCommandUnitJoinArmy::IsEnabled() {
    const CGameArmy* army = orders::IsPlayersReadyGroup(m_pUnit) ? LandArmyOf(m_pUnit) : nullptr;
    return army != nullptr && TheModel()->HasOtherGroupOnPoint(army);
}

void CCommandUnitJoinArmy::StartCommand() {
    const CGameArmy* army = LandArmyOf(m_pUnit);
    if (army == nullptr) return;
    const std::unique_ptr<CListMapObject> others = TheModel()->CreateListOtherGroups(army);
    if (others == nullptr) return;
    CGameObject* picked = Prompt().SelectGroup(*others, "Select Army");
    if (picked == nullptr || picked->m_nKind != KIND_ARMY) return;
    AddOrderTo(static_cast<CGameArmy*>(picked));
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitJoinArmy::AddOrderTo(CGameArmy* target) {
    m_pTarget = target;
    AddOrder(0);
}

void CCommandUnitJoinArmy::AddOrder(std::uint32_t) {
    const CGameArmy* own = LandArmyOf(m_pUnit);
    // The unit's present army is refused as a target.
    if (m_pTarget == nullptr || own == nullptr || own == m_pTarget) return;
    RecordOrder(orders::MakeJoinOrder(m_nCode, m_pUnit->m_strId, m_pTarget->m_strId, *own, *m_pTarget));
}

bool CCommandUnitJoinArmy::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameUnit* unit = model->GetUnit(order->m_strParam0);
    CGameArmy* army = orders::IsPlayersGroup(unit) ? LandArmyOf(unit) : nullptr;
    CGameArmy* target = model->GetArmy(order->m_strParam1);
    // The cells are compared here, so an order whose armies stand apart fails before anything is
    // changed.
    if (army == nullptr || !orders::IsPlayersGroup(target) || army == target || army->IsSpyGroup() ||
        target->IsSpyGroup() || army->m_nX != target->m_nX || army->m_nY != target->m_nY)
        return false;

    // The view drops the unit while it still names its old carrier and gets it back once it names
    // the new one.
    Views().DeleteObject(unit);
    orders::ShareTimeLeft(*army, *target, *order);
    unit->m_strCarrierId = target->m_strId;
    Views().AddObject(unit);
    orders::UpdateArmyAfterLoss(army);
    // The target army is slowed to its slowest member: at speed 4 it drops to 2 when a unit of
    // speed 2 joins, and stays at 4 for a unit of speed 6.
    if (unit->m_nSpeed < target->m_nSpeed) target->m_nSpeed = unit->m_nSpeed;
    model->SetArmyPicture(target);
    return true;
}

std::string CCommandUnitJoinArmy::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeJoinOrderLine(m_nCode, *order);
}

std::unique_ptr<CGameOrder> CCommandUnitJoinArmy::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitJoinOrderLine(rest, fields, time)) return nullptr;
    const CGameModel* model = TheModel();
    // Ownership of the unit is tested here; the target army is tested in Apply.
    if (model == nullptr || !orders::IsPlayersGroup(model->GetUnit(std::string(fields[0])))) return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nTime = time;
    return item;
}
