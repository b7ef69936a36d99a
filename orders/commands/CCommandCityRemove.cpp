/*
 * Dissolves a small city and leaves an army in its place. The order holds just the city's id;
 * Apply checks the owner and the population again, refuses a capital, lets the model turn the city
 * into an army, and then brings the views and the figures of the capital and the government up to
 * date. AddArmyToInfoView shows the new army with its units.
 */
#include "orders/commands/CCommandCityRemove.h"

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameUnit.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandCityRemove::CCommandCityRemove(CGameCity* city) : CCommand("City Remove", kCode), m_pCity(city) {}

bool CCommandCityRemove::IsEnabled() {
    // The limit is inclusive: a city with exactly kMaxPeople can still be removed.
    return orders::IsPlayers(m_pCity) && m_pCity->m_nPopulation <= kMaxPeople;
}

void CCommandCityRemove::StartCommand() {
    if (m_pCity == nullptr) return;
    AddOrder(0);
    Views().PostRefresh();
}

void CCommandCityRemove::AddOrder(std::uint32_t) {
    if (m_pCity == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pCity->m_strId;
    RecordOrder(std::move(item));
}

void CCommandCityRemove::AddArmyToInfoView(CGameArmy* army) {
    CGameModel* model = TheModel();
    if (model == nullptr || army == nullptr) return;
    Views().AddObject(army);
    // Units name their army in m_strCarrierId, so the whole unit map is searched; the army itself
    // is added first, ahead of its units.
    for (CGameUnit* unit : model->m_MapUnit)
        if (unit->m_strCarrierId == army->m_strId) Views().AddObject(unit);
}

bool CCommandCityRemove::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameCity* city = model->GetCity(order->m_strParam0);
    CGameGovernment* government = model->GetGovernment(GetIDPlayer());
    if (city == nullptr || government == nullptr || government->m_strId != city->GetOwnerId() ||
        city->m_nPopulation > kMaxPeople || city->IsCapital())
        return false;
    // Take the city out of the views before the model removes it, while the object is still in
    // place; the failure branch below puts it back.
    Views().DeleteObject(city);
    CGameArmy* army = model->RemoveCity(city);
    if (army == nullptr) {
        // Nothing left the city: it stays where the views had it.
        Views().AddObject(city);
        return false;
    }
    m_pCity = city;
    AddArmyToInfoView(army);
    // The colonists live on the capital's food and money from now on.
    model->RecalcCity(model->GetCity(government->m_strCapitalId));
    model->RecalcGovernment(government);
    return true;
}

std::string CCommandCityRemove::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0});
}

std::unique_ptr<CGameOrder> CCommandCityRemove::DecodeOrderString(std::string_view rest) {
    CGameModel* model = TheModel();
    // The owner and the population limit are not tested here; Apply refuses an order that breaks
    // them.
    if (model == nullptr || !orders::IsValidId(rest) || model->GetCity(std::string(rest)) == nullptr)
        return nullptr;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = std::string(rest);
    return item;
}
