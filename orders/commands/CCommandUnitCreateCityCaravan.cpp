/*
 * Replays the loading of a caravan from a city's stock. The class has no start or recording step
 * of its own: an order comes in through DecodeOrderString, is carried out by Apply and goes out
 * through EncodeOrderString. Its six fields stand in the same order as those of "Create Caravan",
 * but the cargo code is checked more closely.
 */
#include "orders/commands/CCommandUnitCreateCityCaravan.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

namespace {

// Gives null both for an unknown city and for one of another owner, so callers need only one test.
CGameCity* PlayersCity(const CGameModel& model, const std::string& id) {
    CGameCity* city = model.GetCity(id);
    return city != nullptr && city->GetOwnerId() == GetIDPlayer() ? city : nullptr;
}

}  // namespace

CCommandUnitCreateCityCaravan::CCommandUnitCreateCityCaravan() : CCommand("Create City Caravan", kCode) {}

bool CCommandUnitCreateCityCaravan::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    // The quantity is narrowed to 16 bits further down, where 65536 would turn into 0; hence the
    // upper bound of 65535.
    if (model == nullptr || order == nullptr || order->m_nValue1 < 1 || order->m_nValue1 > 65535 ||
        order->m_strParam0.empty() || order->m_strParam1.empty() || model->GetUnit(order->m_strParam0) != nullptr ||
        model->GetArmy(order->m_strParam1) != nullptr)
        return false;
    CGameCity* city = PlayersCity(*model, order->m_strParam2);
    const CGameResource* cargo = model->GetResource(order->m_strParam3);
    // A code the model does not know, and the empty slot, load nothing.
    if (city == nullptr || IsNoItem(cargo) || IsFallbackFor(cargo, order->m_strParam3) ||
        city->GetResourceQuantity(order->m_strParam3) < order->m_nValue1)
        return false;
    CGameUnit* caravan = model->CreateCaravan(false, order->m_strParam0, order->m_strParam1, city, cargo,
                                              order->m_strParam4, static_cast<std::uint16_t>(order->m_nValue1));
    if (caravan == nullptr) return false;
    CGameArmy* army = model->CreateArmy(caravan, city->m_nX, city->m_nY);
    // The order still succeeds when no army comes back: only naming and showing the army are
    // skipped, while the city is recalculated and the caravan shown.
    if (army != nullptr) army->m_strName = order->m_strParam4;
    model->RecalcCity(city);
    if (army != nullptr) Views().AddObject(army);
    Views().AddObject(caravan);
    return true;
}

std::string CCommandUnitCreateCityCaravan::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           order->m_strParam3, orders::NameField(order->m_strParam4),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandUnitCreateCityCaravan::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t quantity = 0;
    // The cargo code only has to be present at this point; whether the model knows it is decided
    // in Apply.
    if (!orders::SplitExactly(rest, 6, fields) || !orders::ParseCount(fields[5], quantity) ||
        !orders::IsValidId(fields[2]) || !orders::IsNewIdField(fields[1]) || !orders::IsNewIdField(fields[0]) ||
        !orders::IsValidName(fields[4]) || fields[3].empty())
        return nullptr;
    const CGameModel* model = TheModel();
    const CGameCity* city = model != nullptr ? PlayersCity(*model, std::string(fields[2])) : nullptr;
    if (city == nullptr || model->GetArmy(std::string(fields[1])) != nullptr ||
        model->GetUnit(std::string(fields[0])) != nullptr)
        return nullptr;
    // A code beginning with '0' skips the stock test here and is left to Apply, which refuses the
    // empty slot and tests the stock for every other code. For the rest, a load larger than the
    // stock is dropped at once: 50 asked from 40 gives no order.
    if (fields[3][0] != '0' && city->GetResourceQuantity(std::string(fields[3])) < quantity) return nullptr;
    auto item = MakeOrder(fields, 5);
    item->m_nValue1 = quantity;
    return item;
}
