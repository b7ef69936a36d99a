/*
 * Sets the food ration of a city. SetRation stores the number unchecked and AddOrder passes it on
 * to the city's order; IsRation then guards both the order text in DecodeOrderString and the model
 * change in Apply.
 */
#include "orders/commands/CCommandCityEatFood.h"

#include <vector>

#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

namespace {

// Both ends count: 0 and 10 are valid, -1 and 11 are not.
bool IsRation(std::int32_t ration) {
    return ration >= 0 && ration <= CCommandCityEatFood::kMaxRation;
}

}  // namespace

CCommandCityEatFood::CCommandCityEatFood(CGameCity* city)
    : CCommandAddAtStart("Eat Food", kCode), m_pCity(city) {}

void CCommandCityEatFood::AddOrder(std::uint32_t) {
    if (m_pCity == nullptr) return;
    const std::int32_t ration = m_nRation;
    // The ration is captured by value, so the callback does not depend on later SetRation calls.
    RecordReusedOrder(m_pCity->m_strId, [ration](CGameOrder& item) { item.m_nValue1 = ration; });
}

bool CCommandCityEatFood::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || !IsRation(order->m_nValue1)) return false;
    CGameCity* city = orders::PlayersCity(order->m_strParam0);
    if (city == nullptr) return false;
    m_pCity = city;
    // The range test above makes the cast to 16 bits lossless.
    city->m_nFoodRation = static_cast<std::int16_t>(order->m_nValue1);
    model->RecalcCity(city);
    return true;
}

std::string CCommandCityEatFood::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandCityEatFood::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0])) return nullptr;
    const std::int32_t ration = orders::ParseNumber(fields[1]);
    if (!IsRation(ration)) return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nValue1 = ration;
    return item;
}
