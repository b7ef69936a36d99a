/*
 * Throws away part of a city's stock of one resource. The number that goes from the dialog through
 * m_nQuantity, the order and its text is the amount to keep, not the amount to remove; Apply works
 * out the loss from the stock it finds. SetResource has to be called before StartCommand, which
 * otherwise returns at once.
 */
#include "orders/commands/CCommandCityDestroyResource.h"

#include <algorithm>
#include <vector>

#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandCityDestroyResource::CCommandCityDestroyResource(CGameCity* city)
    : CCommand("Destroy Resource", kCode), m_pCity(city) {}

void CCommandCityDestroyResource::StartCommand() {
    if (m_pCity == nullptr || m_pResource == nullptr) return;
    const std::int32_t stock = m_pCity->GetResourceQuantity(m_pResource->m_strCode);
    m_nQuantity = stock;
    if (stock <= 0) return;
    const std::optional<std::int32_t> keep = Prompt().AskQuantity("Quantity Resource", stock, stock);
    if (!keep || *keep == stock) return;
    // The early return for an empty stock matters here, since std::clamp needs a lower bound no
    // greater than the upper one. With a stock of 80, an answer of -3 becomes 0 and 95 becomes 80.
    m_nQuantity = std::clamp(*keep, 0, stock);
    AddOrder(0);
    Views().PostRefresh();
}

void CCommandCityDestroyResource::AddOrder(std::uint32_t) {
    if (m_pCity == nullptr || m_pResource == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pCity->m_strId;
    item->m_strParam1 = m_pResource->m_strCode;
    item->m_nValue1 = m_nQuantity;
    RecordOrder(std::move(item));
}

bool CCommandCityDestroyResource::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || order->m_nValue1 < 0 ||
        !orders::IsValidField(order->m_strParam1, kMaxResourceCode) || order->m_strParam1.empty())
        return false;
    CGameCity* city = orders::PlayersCity(order->m_strParam0);
    if (city == nullptr || model->GetResource(order->m_strParam1) == nullptr) return false;
    const std::int32_t stock = city->GetResourceQuantity(order->m_strParam1);
    // A stock that has fallen below the amount to keep refuses the order; with equal amounts
    // nothing is removed and the order still succeeds.
    if (stock < order->m_nValue1) return false;
    m_pCity = city;
    // Keeping 30 of 80 removes 50; if the stock has grown to 100 by now, 70 go.
    city->DecreaseResource(stock - order->m_nValue1, order->m_strParam1);
    model->RecalcCity(city);
    return true;
}

std::string CCommandCityDestroyResource::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1,
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandCityDestroyResource::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int32_t keep = 0;
    if (!orders::SplitExactly(rest, 3, fields) || !orders::IsValidId(fields[0]) ||
        !orders::IsValidField(fields[1], kMaxResourceCode) || !orders::ParseQuantity(fields[2], keep))
        return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nValue1 = keep;
    return item;
}
