/*
 * Hands the upkeep of a unit to a chosen city. StartCommand stores the choice in m_strCityId,
 * AddOrder records it with the unit's id, and Apply rewrites the unit's support city and
 * recalculates the cities concerned. Spies and caravans are refused both when the command is
 * offered and when it is applied.
 */
#include "orders/commands/CCommandUnitSupportCity.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnit.h"
#include "orders/CListChoice.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

CCommandUnitSupportCity::CCommandUnitSupportCity(CGameUnit* unit)
    : CCommand("Unit Support City", kCode), m_pUnit(unit) {}

bool CCommandUnitSupportCity::IsEnabled() {
    const CGameModel* model = TheModel();
    // With a single city there would be no other one to choose.
    return model != nullptr && orders::IsPlayersReadyUnit(m_pUnit) && !m_pUnit->IsSpy() && !m_pUnit->IsCaravan() &&
           model->HasSeveralCities();
}

void CCommandUnitSupportCity::StartCommand() {
    if (m_pUnit == nullptr) return;
    CListChoice cities;
    cities.AddCities(GetIDPlayer());
    // Upkeep is the support per head times the people, taken in 64 bits: 2 for each of 300 people
    // makes 600.
    const std::int64_t money = std::int64_t{m_pUnit->m_nSupport} * m_pUnit->m_nPeople;
    const std::string label = "Support of unit $:" + std::to_string(static_cast<std::uint32_t>(money)) +
                              ",f:" + std::to_string(m_pUnit->m_nPeople);
    CGameObject* picked = Prompt().SelectObject(cities, "  Select Support City", label, false);
    if (picked == nullptr || picked->m_nKind != KIND_CITY) return;
    const auto* city = static_cast<const CGameCity*>(picked);
    // A lack of money leads to a question, not a refusal; the player may go on, and Apply makes no
    // money test.
    if (city->m_nMoneyWithoutOverhead < money &&
        !Prompt().AskYesNo("Not enough money to support unit. Continue?."))
        return;
    m_strCityId = city->m_strId;
    AddOrder(0);
    Views().PostRefresh();
    Views().InvalidateGroupPage();
}

void CCommandUnitSupportCity::AddOrder(std::uint32_t) {
    // Without a chosen city there is nothing to record.
    if (m_pUnit == nullptr || m_strCityId.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pUnit->m_strId;
    item->m_strParam1 = m_strCityId;
    RecordOrder(std::move(item));
}

bool CCommandUnitSupportCity::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersObject(unit) || unit->IsSpy() || unit->IsCaravan()) return false;
    CGameCity* city = model->GetCity(order->m_strParam1);
    // The city must still exist, be established and belong to the player when the order is
    // applied.
    if (city == nullptr || city->m_bEstablished == 0 || city->GetOwnerId() != GetIDPlayer()) return false;
    // This has to be a copy, because the next line overwrites the field and the former city is
    // still needed below.
    const std::string former = unit->m_strSupportCityId;
    unit->m_strSupportCityId = city->m_strId;
    // The recalculation follows the change of the unit's field, so that it can take the new
    // supporter into account.
    model->RecalcCity(city);
    // The city that gave the unit up no longer pays its upkeep.
    if (former != city->m_strId) model->RecalcCity(model->GetCity(former));
    return true;
}

std::string CCommandUnitSupportCity::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandUnitSupportCity::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]))
        return nullptr;
    const CGameModel* model = TheModel();
    const CGameUnit* unit = model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr;
    // The unit is checked here, while the city id is checked for its form alone; Apply looks the
    // city up.
    if (!orders::IsPlayersObject(unit) || unit->IsCaravan()) return nullptr;
    auto item = MakeOrder(fields, 2);
    return item;
}
