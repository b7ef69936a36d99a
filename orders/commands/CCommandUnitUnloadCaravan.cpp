/*
 * Lets a caravan unload into the city on its army's cell and clears up what remains of the army.
 * FindTarget holds the conditions and serves the menu state, the launch and Apply alike, so an
 * order recorded earlier is judged again by the state it meets. The order line carries just the
 * caravan's id and a time stamp; army and city are worked out anew from the caravan's carrier id.
 */
#include "orders/commands/CCommandUnitUnloadCaravan.h"

#include <algorithm>
#include <vector>

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "model/objects/CGameUnit.h"
#include "model/CRegistry.h"
#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"

namespace {

constexpr std::int32_t kTurnTime = 20;

bool IsAboardShip(const CGameUnit* unit) {
    return unit->m_strCarrierId.size() > 3 && unit->m_strCarrierId[3] == 's';
}

}  // namespace

CCommandUnitUnloadCaravan::CCommandUnitUnloadCaravan(CGameUnit* caravan)
    : CCommand("Unload Caravan", kCode), m_pUnit(caravan) {}

bool CCommandUnitUnloadCaravan::IsOwnCaravan(const CGameUnit* unit) {
    return unit != nullptr && unit->GetOwnerId() == GetIDPlayer() && unit->IsCaravan() && !IsAboardShip(unit);
}

// The out parameters count only when this returns true; on false they may be untouched or partly
// set.
bool CCommandUnitUnloadCaravan::FindTarget(const CGameUnit* unit, CGameArmy*& army, CGameCity*& city) {
    CGameModel* model = TheModel();
    if (model == nullptr || !IsOwnCaravan(unit) || unit->m_bReady == 0) return false;
    army = model->GetArmy(unit->m_strCarrierId);
    city = army != nullptr ? model->GetMapCity(army->m_nX, army->m_nY) : nullptr;
    const CGameGovernment* owner = city != nullptr ? model->GetGovernment(city->GetOwnerId()) : nullptr;
    // The relation is compared as text: "1" and "2" pass, "3" does not.
    return owner != nullptr && owner->m_strRelation <= std::string("2");
}

bool CCommandUnitUnloadCaravan::IsEnabled() {
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    return FindTarget(m_pUnit, army, city);
}

void CCommandUnitUnloadCaravan::StartCommand() {
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    if (!FindTarget(m_pUnit, army, city)) return;
    // The smaller time left counts: an army with 14 and a city with 9 give 9, which AddOrder
    // stamps as 20 - 9 = 11 used.
    AddOrder(static_cast<std::uint32_t>(std::max<int>(0, std::min(army->m_nTimeLeft, city->m_nTimeLeft))));
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitUnloadCaravan::AddOrder(std::uint32_t timeLeft) {
    if (m_pUnit == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pUnit->m_strId;
    // Capping at 20 keeps the unsigned argument from giving a negative stamp; 25 becomes 0 used.
    item->m_nTime = static_cast<std::int16_t>(kTurnTime - std::min<std::uint32_t>(timeLeft, kTurnTime));
    RecordOrder(std::move(item));
}

bool CCommandUnitUnloadCaravan::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    if (model == nullptr || order == nullptr) return false;
    CGameUnit* unit = model->GetUnit(order->m_strParam0);
    if (!FindTarget(unit, army, city)) return false;

    Views().DeleteObject(unit);
    model->UnloadCaravan(unit, city);
    // The army cannot have unloaded before the city existed.
    army->m_nTimeLeft = std::min(army->m_nTimeLeft, city->m_nTimeLeft);
    army->m_nSpeed = model->GetArmySpeed(army);
    // A speed of -1 marks an army with nothing left in it, so it leaves the view before the model
    // deletes it.
    if (army->m_nSpeed == -1) {
        Views().DeleteObject(army);
        model->DeleteArmy(army);
    } else {
        model->SetArmyPicture(army);
    }
    return true;
}

std::string CCommandUnitUnloadCaravan::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode,
                                 {order->m_strParam0, std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandUnitUnloadCaravan::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitOrderLine(rest, 2, fields) || !orders::IsValidId(fields[0]) ||
        !orders::ParseTime(fields[1], time))
        return nullptr;
    CGameModel* model = TheModel();
    const CGameUnit* unit = model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr;
    // A null unit, which a null model also yields, fails IsOwnCaravan, so the model is
    // dereferenced only when present.
    if (!IsOwnCaravan(unit) || model->GetArmy(unit->m_strCarrierId) == nullptr) return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nTime = time;
    return item;
}
