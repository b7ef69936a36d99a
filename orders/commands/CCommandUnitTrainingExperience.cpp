/*
 * Splits one unit off its army into a new army of its own and marks it as training. AddOrder draws
 * the new army's id when the order is recorded, and the id travels in the order line, so Apply
 * builds the army under that id instead of drawing another. Apply makes its checks first and
 * changes the model only once they have passed.
 */
#include "orders/commands/CCommandUnitTrainingExperience.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

namespace {

constexpr std::int32_t kSpyTrainingCost = 200;

}  // namespace

CCommandUnitTrainingExperience::CCommandUnitTrainingExperience(CGameUnit* unit)
    : CCommand("Training Unit Experience", kCode), m_pUnit(unit) {}

void CCommandUnitTrainingExperience::AddOrder(std::uint32_t) {
    if (m_pUnit == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam1 = m_pUnit->IsSpy() ? NewSpyArmyId() : NewArmyId();
    if (item->m_strParam1.empty()) return;
    item->m_strParam0 = m_pUnit->m_strId;
    RecordOrder(std::move(item));
}

bool CCommandUnitTrainingExperience::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersObject(unit) || order->m_strParam1.empty() || model->GetArmy(order->m_strParam1) != nullptr ||
        unit->IsCaravan() || orders::IsAboardShip(*unit))
        return false;
    CGameArmy* army = model->GetArmy(unit->m_strCarrierId);
    // Only a ready army with its whole turn of 20 left can give up a trainee; at 19 the order is
    // refused.
    if (army == nullptr || army->m_nTimeLeft != 20 || army->m_bReady == 0) return false;
    CGameGovernment* government = model->GetGovernment(unit->GetOwnerId());
    if (government == nullptr || !government->HasCapital()) return false;
    // A spy costs the flat price, other units one per head: 350 people need 350 available, and 349
    // is too little.
    const std::int32_t cost = unit->IsSpy() ? kSpyTrainingCost : unit->m_nPeople;
    if (government->m_nAvailableMoney < cost) return false;

    CGameArmy* group = orders::MoveUnitToNewArmy(*model, *unit, *army, order->m_strParam1);
    if (group == nullptr) return false;
    unit->m_bTraining = 1;
    group->m_strName = unit->m_strName;
    group->m_nTimeLeft = 0;
    group->m_bReady = 0;
    group->m_strMission = army->m_strMission;
    group->m_strBattleOrder = army->m_strBattleOrder;
    model->SetArmyPicture(group);
    // Must come after the copies above: if the unit was the old army's last, the army is deleted
    // here, and its mission and battle order go with it.
    orders::RefreshArmyAfterLoss(*model, army);
    model->RecalcGovernment(government);
    return true;
}

std::string CCommandUnitTrainingExperience::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandUnitTrainingExperience::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::IsNewIdField(fields[1]))
        return nullptr;
    const CGameModel* model = TheModel();
    if (!orders::IsPlayersObject(model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr)) return nullptr;
    auto item = MakeOrder(fields, 2);
    return item;
}
