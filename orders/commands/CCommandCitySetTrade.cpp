/*
 * Records what a city offers for sale and puts the offer into the city when the order is applied.
 * AddOrder looks for an item with the same city and resource and overwrites its numbers, or makes
 * a new one. Apply cuts the quantity down to what can be offered and writes it back into the item,
 * so a line encoded afterwards shows the reduced figure.
 */
#include "orders/commands/CCommandCitySetTrade.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/OrderLine.h"
#include "orders/commands/TradeOrderRules.h"

namespace {

// The resource whose offer is also kept in the city's m_nFoodForSale.
constexpr const char* kFood = "ppppp";

}  // namespace

CCommandCitySetTrade::CCommandCitySetTrade(CGameCity* city) : CCommandAddAtStart("Set Trade", kCode), m_pCity(city) {}

void CCommandCitySetTrade::AddOrder(std::uint32_t) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr || m_pCity == nullptr || m_pResource == nullptr) return;
    const std::string resource = m_pResource->GetId();
    // City and resource together are the key, so changing an offer never adds a second item for
    // the same pair.
    CGameOrder* item = system->FindOrder(m_nCode, m_pCity->m_strId, resource);
    if (item == nullptr) {
        auto made = std::make_unique<CGameOrder>(m_nCode);
        made->m_strParam0 = m_pCity->m_strId;
        made->m_strParam1 = resource;
        made->m_nValue1 = m_nQuantity;
        made->m_nValue2 = orders::PriceToHundredths(m_fPrice);
        RecordOrder(std::move(made));
        return;
    }
    // The item found is changed in place and stays with its owner; only the change is reported.
    item->m_nValue1 = m_nQuantity;
    item->m_nValue2 = orders::PriceToHundredths(m_fPrice);
    RecordUpdatedOrder(item);
}

bool CCommandCitySetTrade::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameCity* city = model->GetCity(order->m_strParam0);
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer()) return false;
    if (model->GetResource(order->m_strParam1) == nullptr) return false;
    // A quantity of 0 passes, which is how an offer is withdrawn. A negative one is refused.
    if (order->m_nValue1 < 0 || !orders::IsTradePrice(order->m_nValue2)) return false;
    const std::int32_t stock = city->GetResourceQuantity(order->m_strParam1);
    // This comes before the quantity is looked at, so with no stock even a quantity of 0 is
    // refused.
    if (stock <= 0) return false;
    // An offer never exceeds the stock nor what the line may carry; the line
    // then carries what is offered.
    if (stock < order->m_nValue1) order->m_nValue1 = stock;
    // The stock is applied first, then the limit: with 40 in stock, an order for 100 has become 40
    // by now.
    order->m_nValue1 = orders::WithinTradeLimit(order->m_nValue1);
    const bool food = order->m_strParam1 == kFood;
    if (food) city->m_nFoodForSale = order->m_nValue1;
    city->SetTrade(order->m_nValue1, orders::HundredthsToPrice(order->m_nValue2), order->m_strParam1);
    // Food needs the city recalculated, and this must follow both assignments so that it sees the
    // new offer. Other resources skip it.
    if (food) model->RecalcCity(city);
    return true;
}

std::string CCommandCitySetTrade::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1,
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1)),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue2))});
}

std::unique_ptr<CGameOrder> CCommandCitySetTrade::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int32_t quantity = 0;
    std::int32_t price = 0;
    // The line is checked for form and range only. The city's owner and its stock are left to
    // Apply, as they depend on the state of the model at that time.
    if (!orders::SplitExactly(rest, 4, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::ParseQuantity(fields[2], quantity) || !orders::IsTradeQuantity(quantity) ||
        !orders::ParseQuantity(fields[3], price) || !orders::IsTradePrice(price))
        return nullptr;
    CGameModel* model = TheModel();
    if (model == nullptr || model->GetResource(std::string(fields[1])) == nullptr) return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nValue1 = quantity;
    item->m_nValue2 = price;
    return item;
}
