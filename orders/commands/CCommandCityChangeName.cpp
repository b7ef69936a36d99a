/*
 * Renames a city, with two ways in. StartCommand uses the name that SetName stored earlier, while
 * OnMapPoint asks for one and calls SetName itself; both go through AddOrder, and Apply writes the
 * name to the city. The order's text form is inherited from CCommandGroupRename.
 */
#include "orders/commands/CCommandCityChangeName.h"

#include "orders/CGameOrder.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandCityChangeName::CCommandCityChangeName(CGameCity* city)
    : CCommandGroupRename("City Change Name", kCode), m_pCity(city) {}

bool CCommandCityChangeName::IsEnabled() {
    return orders::IsPlayers(m_pCity);
}

void CCommandCityChangeName::StartCommand() {
    if (m_pCity == nullptr) return;
    AddOrder(0);
    Views().ChangeName(m_pCity);
}

bool CCommandCityChangeName::OnMapPoint() {
    if (m_pCity == nullptr) return true;
    const std::optional<std::string> name = Prompt().AskNewName(m_pCity->m_strName);
    // A cancelled dialog, an empty name and an unchanged one count as handled, with no order
    // recorded.
    if (!name || name->empty() || *name == m_pCity->m_strName) return true;
    SetName(*name);
    AddOrder(0);
    Views().ChangeName(m_pCity);
    Views().PostRefresh();
    return true;
}

void CCommandCityChangeName::AddOrder(std::uint32_t) {
    if (m_pCity == nullptr) return;
    const std::string name = m_strNewName;
    RecordReusedOrder(m_pCity->m_strId, [&name](CGameOrder& item) { item.m_strParam1 = name; });
}

bool CCommandCityChangeName::Apply(CGameOrder* order) {
    // AddOrder takes the name as it is, so this test is what keeps an unfit name out of the city.
    if (order == nullptr || !orders::IsValidName(order->m_strParam1)) return false;
    CGameCity* city = orders::PlayersCity(order->m_strParam0);
    if (city == nullptr) return false;
    m_pCity = city;
    city->m_strName = order->m_strParam1;
    return true;
}
