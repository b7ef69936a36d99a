/*
 * Dissolves a unit into the city under its army. IsEnabled, StartCommand and Apply find army and
 * city through FindTarget and so share one rule of place. The order holds just the unit's id and a
 * time; the city is not stored, so Apply uses the one on the army's cell when it runs.
 */
#include "orders/commands/CCommandUnitAddToCity.h"

#include <algorithm>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

CCommandUnitAddToCity::CCommandUnitAddToCity(CGameUnit* unit) : CCommand("Add to City", kCode), m_pUnit(unit) {}

// Both outputs may be set even when the result is false, for example with a city of another owner,
// so callers must use them only after true.
bool CCommandUnitAddToCity::FindTarget(const CGameUnit& unit, CGameArmy*& army, CGameCity*& city) {
    CGameModel* model = TheModel();
    if (model == nullptr || !orders::IsInLandArmy(unit)) return false;
    army = model->GetArmy(unit.m_strCarrierId);
    city = army != nullptr ? model->GetMapCity(army->m_nX, army->m_nY) : nullptr;
    return city != nullptr && city->GetOwnerId() == GetIDPlayer();
}

bool CCommandUnitAddToCity::IsEnabled() {
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    return orders::IsPlayersReadyUnit(m_pUnit) && !m_pUnit->IsCaravan() && FindTarget(*m_pUnit, army, city);
}

void CCommandUnitAddToCity::StartCommand() {
    if (m_pUnit == nullptr || !Prompt().AskYesNo("Add unit to city?")) return;
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    // The target is sought after the player has agreed, and without one nothing is recorded.
    if (!FindTarget(*m_pUnit, army, city)) return;
    // The later of the two moments: the army's arrival and the city's founding.
    AddOrder(static_cast<std::uint32_t>(std::max<int>(0, std::min(army->m_nTimeLeft, city->m_nTimeLeft))));
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitAddToCity::AddOrder(std::uint32_t timeLeft) {
    if (m_pUnit == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pUnit->m_strId;
    // The cap is applied while the value is still unsigned, so 4294967295 becomes 20 and not -1.
    // With 12 left for the army and 7 for the city, StartCommand passes 7, which goes through
    // unchanged.
    item->m_nTime = orders::StampOf(static_cast<std::int32_t>(std::min<std::uint32_t>(timeLeft, 20)));
    RecordOrder(std::move(item));
}

bool CCommandUnitAddToCity::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    if (!orders::IsPlayersObject(unit) || unit->IsSpy() || unit->IsCaravan() || !FindTarget(*unit, army, city))
        return false;
    // The views drop the unit before the model disbands it. The city is recalculated after it has
    // taken the unit in, and the army is refreshed last, when the unit is gone.
    Views().DeleteObject(unit);
    model->DisbandUnitInCity(unit, city);
    model->RecalcCity(city);
    orders::RefreshArmyAfterLoss(*model, army);
    return true;
}

std::string CCommandUnitAddToCity::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode,
                                 {order->m_strParam0, std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandUnitAddToCity::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::ParseTime(fields[1], time))
        return nullptr;
    CGameModel* model = TheModel();
    const CGameUnit* unit = model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr;
    // The unit may be null here, so the ownership test must come before the call on it. Whether
    // its army stands in a city of the player is left to Apply.
    if (!orders::IsPlayersObject(unit) || unit->IsCaravan()) return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nTime = time;
    return item;
}
