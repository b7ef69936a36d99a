/*
 * Sets the sale price of a goods caravan. The price is a float on the caravan but a whole number
 * of hundredths in the order and its text line, so the two sides convert at AddOrder and Apply.
 * AddOrder looks for an earlier order of the same caravan and changes it instead of adding a
 * second one.
 */
#include "orders/commands/CCommandUnitSetCaravanPrice.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "orders/COrderSystem.h"
#include "orders/ICommandPrompt.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"

namespace {

// The highest price is therefore 9999.99.
constexpr std::int32_t kMaxPrice = 999999;  // hundredths

bool IsPlayersGoodsCaravan(const CGameUnit* unit) {
    // For a caravan m_strArmorCode holds the code of its load; one that carries money has nothing
    // to price.
    return orders::IsPlayersGroup(unit) && unit->IsCaravan() && unit->m_strArmorCode != kResourceMoney;
}

}  // namespace

CCommandUnitSetCaravanPrice::CCommandUnitSetCaravanPrice(CGameUnit* caravan)
    : CCommand("Set Caravan Price", kCode), m_pCaravan(caravan) {}

bool CCommandUnitSetCaravanPrice::IsEnabled() {
    return IsPlayersGoodsCaravan(m_pCaravan) && m_pCaravan->m_bReady != 0;
}

void CCommandUnitSetCaravanPrice::StartCommand() {
    // AddOrder reads the price from the caravan's m_fPrice, so it must be in place when the prompt
    // returns true.
    if (m_pCaravan != nullptr && Prompt().AskCaravanPrice(*m_pCaravan)) AddOrder(0);
}

void CCommandUnitSetCaravanPrice::AddOrder(std::uint32_t) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr || m_pCaravan == nullptr) return;
    // A price of 12.5 is recorded as 1250, which Apply turns back into 12.5.
    const std::int32_t price = FloatToInt(static_cast<float>(m_pCaravan->m_fPrice * 100.0));
    if (CGameOrder* earlier = system->FindOrder(m_nCode, m_pCaravan->m_strId)) {
        earlier->m_nValue1 = price;
        RecordUpdatedOrder(earlier);
        return;
    }
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pCaravan->m_strId;
    item->m_nValue1 = price;
    RecordOrder(std::move(item));
}

bool CCommandUnitSetCaravanPrice::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* caravan = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    // The caravan test comes first because a null order gives a null caravan, so the order is not
    // read in that case.
    if (!IsPlayersGoodsCaravan(caravan) || order->m_nValue1 < 0 || order->m_nValue1 > kMaxPrice) return false;
    caravan->m_fPrice = static_cast<float>(order->m_nValue1) * 0.01f;
    return true;
}

std::string CCommandUnitSetCaravanPrice::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode,
                                 {order->m_strParam0, std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandUnitSetCaravanPrice::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0])) return nullptr;
    const std::int32_t price = orders::ParseNumber(fields[1]);
    const CGameModel* model = TheModel();
    // The same range as in Apply; whether the unit is a goods caravan is tested there.
    if (price < 0 || price > kMaxPrice || model == nullptr ||
        !orders::IsPlayersGroup(model->GetUnit(std::string(fields[0]))))
        return nullptr;
    // The id becomes the string parameter, while the price goes into the numeric field.
    auto item = MakeOrder(fields, 1);
    item->m_nValue1 = price;
    return item;
}
