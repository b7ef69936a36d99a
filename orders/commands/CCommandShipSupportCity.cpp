/*
 * Changes the city that a ship names as its supporter. StartCommand leaves the picked city's id in
 * m_strCityId, and AddOrder pairs it with the ship's id in an order. Apply resolves both ids
 * again, rewrites the ship's support id and has the cities concerned recalculated.
 */
#include "orders/commands/CCommandShipSupportCity.h"

#include <cstdio>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameShip.h"
#include "orders/CListChoice.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"

CCommandShipSupportCity::CCommandShipSupportCity(CGameShip* ship)
    : CCommand("Ship Support City", kCode), m_pShip(ship) {}

bool CCommandShipSupportCity::IsEnabled() {
    const CGameModel* model = TheModel();
    return model != nullptr && orders::IsPlayersReadyGroup(m_pShip) && model->HasSeveralCities();
}

void CCommandShipSupportCity::StartCommand() {
    if (m_pShip == nullptr) return;
    CListChoice choice;
    choice.AddCities(GetIDPlayer());
    char label[64];
    // The braces refuse a narrowing conversion at compile time, so %u is sure to get an unsigned
    // value. With two numbers of ten digits the text takes 41 characters, well within the buffer.
    std::snprintf(label, sizeof label, "Support of ship $:%u,f:%u", unsigned{m_pShip->m_nSupport},
                  unsigned{m_pShip->m_nCrew});
    CGameObject* picked = Prompt().SelectObject(choice, "  Select Support City", label, false);
    if (picked == nullptr || picked->m_nKind != KIND_CITY) return;
    const auto* city = static_cast<const CGameCity*>(picked);
    // The question comes up only when the money is below the support cost: 5 against 8 asks, 8
    // against 8 does not. Lack of money does not bar the order, since a yes records it and Apply
    // makes no money test.
    if (city->m_nMoneyWithoutOverhead < m_pShip->m_nSupport &&
        !Prompt().AskYesNo("Not enough money to support ship. Continue?."))
        return;
    m_strCityId = city->m_strId;
    AddOrder(0);
    Views().PostRefresh();
    Views().InvalidateGroupPage();
}

void CCommandShipSupportCity::AddOrder(std::uint32_t) {
    if (m_pShip == nullptr || m_strCityId.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pShip->m_strId;
    item->m_strParam1 = m_strCityId;
    RecordOrder(std::move(item));
}

bool CCommandShipSupportCity::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameShip* ship = model->GetShip(order->m_strParam0);
    CGameCity* city = model->GetCity(order->m_strParam1);
    // Only a city of the ship's owner may take it over.
    if (!orders::IsPlayersGroup(ship) || city == nullptr || city->GetOwnerId() != GetIDPlayer() ||
        city->m_bEstablished == 0)
        return false;
    // This has to be a copy, taken before the next line overwrites the id; a reference would show
    // the new city and the old one would not be recalculated.
    const std::string former = ship->m_strSupportCityId;
    ship->m_strSupportCityId = city->m_strId;
    model->RecalcCity(city);
    // The city that gave the ship up no longer pays its upkeep.
    if (former != city->m_strId) model->RecalcCity(model->GetCity(former));
    return true;
}

std::string CCommandShipSupportCity::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandShipSupportCity::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]))
        return nullptr;
    const CGameModel* model = TheModel();
    // Only the ship is looked up here. A city that is unknown, foreign or not established passes
    // decoding and makes Apply return false.
    if (model == nullptr || !orders::IsPlayersGroup(model->GetShip(std::string(fields[0])))) return nullptr;
    auto item = MakeOrder(fields, 2);
    return item;
}
