/*
 * Records a city's tax rate and kingdom share and applies them to the city, moving its morale
 * adjustment by the change in tax. Both numbers must be from 0 to 100, which is checked when a
 * line is read and again in Apply.
 */
#include "orders/commands/CCommandCityTax.h"

#include <vector>

#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

namespace {

bool IsPercent(std::int32_t value) {
    return value >= 0 && value <= 100;
}

}  // namespace

CCommandCityTax::CCommandCityTax(CGameCity* city) : CCommandAddAtStart("City Tax", kCode), m_pCity(city) {}

void CCommandCityTax::AddOrder(std::uint32_t) {
    if (m_pCity == nullptr) return;
    const std::int32_t tax = m_nTaxRate;
    const std::int32_t share = m_nKingdomShare;
    // The rates are captured by value, so the item is filled with the numbers as they stand now.
    RecordReusedOrder(m_pCity->m_strId, [tax, share](CGameOrder& item) {
        item.m_nValue1 = tax;
        item.m_nValue2 = share;
    });
}

bool CCommandCityTax::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || !IsPercent(order->m_nValue1) || !IsPercent(order->m_nValue2))
        return false;
    CGameCity* city = orders::PlayersCity(order->m_strParam0);
    if (city == nullptr) return false;
    m_pCity = city;
    model->PreCityUpdate(city);
    // This must run before the old rate is overwritten. Going from 30 to 20 adds 10, going from 20
    // to 35 takes 15 away, and applying the same rate again adds nothing.
    city->m_nMoraleAdjustment += city->m_nTaxRate - order->m_nValue1;
    city->m_nTaxRate = static_cast<std::int16_t>(order->m_nValue1);
    city->m_nKingdomShare = static_cast<std::int16_t>(order->m_nValue2);
    // The changes sit between PreCityUpdate and PostCityUpdate, and the recalculation comes last
    // so that it uses the new rates.
    model->PostCityUpdate(city);
    model->RecalcCity(city);
    return true;
}

std::string CCommandCityTax::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, std::to_string(static_cast<std::uint32_t>(order->m_nValue1)),
                  std::to_string(static_cast<std::uint32_t>(order->m_nValue2))});
}

std::unique_ptr<CGameOrder> CCommandCityTax::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 3, fields) || !orders::IsValidId(fields[0])) return nullptr;
    const std::int32_t tax = orders::ParseNumber(fields[1]);
    const std::int32_t share = orders::ParseNumber(fields[2]);
    if (!IsPercent(tax) || !IsPercent(share)) return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nValue1 = tax;
    item->m_nValue2 = share;
    return item;
}
