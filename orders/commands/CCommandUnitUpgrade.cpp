/*
 * Re-equips a unit from the stock of the player's city on its cell and sets its number of people.
 * StartCommand lets the dialog edit a copy, and AddOrder turns that copy into an order of unit id,
 * city id, three item codes and the new people count, so the city has to be set by StartCommand
 * first. Apply looks up unit and city again, tests recruits and stock against the present state,
 * and then changes population, unit and army.
 */
#include "orders/commands/CCommandUnitUpgrade.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

namespace {

std::string SlotCode(const std::string& code) {
    // An empty slot is written as kResourceNone because the decoder refuses empty item fields.
    return code.empty() ? std::string(kResourceNone) : code;
}

// The stock of a slot's new item covers the new people; the unit's own item
// of that slot counts its current people as stock.
bool StockCovers(const CGameCity& city, const std::string& code, const std::string& current,
                 std::int64_t currentPeople, std::int64_t people) {
    if (code == kResourceNone) return true;
    const std::int64_t own = code == current ? currentPeople : 0;
    // With 30 in stock, 100 people now and 120 wanted, keeping the item gives 30 + 100 - 120 = 10
    // and passes; a new item gives 30 - 120 = -90 and fails.
    return std::int64_t{city.GetResourceQuantity(code)} + own - people >= 0;
}

}  // namespace

CCommandUnitUpgrade::CCommandUnitUpgrade(CGameUnit* unit) : CCommand("Upgrade Unit", kCode), m_pUnit(unit) {}

bool CCommandUnitUpgrade::FindCity(const CGameUnit& unit, CGameArmy*& army, CGameCity*& city) {
    CGameModel* model = TheModel();
    if (model == nullptr || !orders::IsInLandArmy(unit)) return false;
    army = model->GetArmy(unit.m_strCarrierId);
    city = army != nullptr ? model->GetMapCity(army->m_nX, army->m_nY) : nullptr;
    return city != nullptr && city->GetOwnerId() == GetIDPlayer();
}

bool CCommandUnitUpgrade::IsEnabled() {
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    // The ready test comes first because it also rejects a null unit before the dereferences.
    return orders::IsPlayersReadyUnit(m_pUnit) && !m_pUnit->IsCaravan() && !m_pUnit->IsSpy() &&
           FindCity(*m_pUnit, army, city);
}

void CCommandUnitUpgrade::StartCommand() {
    CGameArmy* army = nullptr;
    CGameCity* city = nullptr;
    if (m_pUnit == nullptr || !FindCity(*m_pUnit, army, city)) return;
    m_pCity = city;
    CGameUnit upgraded(*m_pUnit);
    // A false answer ends here with nothing recorded and m_Upgraded unchanged; the dialog's edits
    // sit in the local copy.
    if (!Prompt().AskUnitUpgrade(*m_pUnit, *city, upgraded)) return;
    m_Upgraded = upgraded;
    AddOrder(0);
    Views().InvalidateGroupPage();
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitUpgrade::AddOrder(std::uint32_t) {
    if (m_pUnit == nullptr || m_pCity == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pUnit->m_strId;
    item->m_strParam1 = m_pCity->m_strId;
    item->m_strParam2 = SlotCode(m_Upgraded.m_strWeaponCode);
    item->m_strParam3 = SlotCode(m_Upgraded.m_strArmorCode);
    item->m_strParam4 = SlotCode(m_Upgraded.m_strEquipmentCode);
    item->m_nValue1 = m_Upgraded.m_nPeople;
    RecordOrder(std::move(item));
}

bool CCommandUnitUpgrade::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersObject(unit) || unit->IsCaravan() || unit->IsSpy()) return false;
    CGameCity* city = model->GetCity(order->m_strParam1);
    CGameArmy* army = model->GetArmy(unit->m_strCarrierId);
    // The army must still stand on the city's cell, and the people must fit the 16-bit count
    // passed to UpgradeUnit below.
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || army == nullptr || army->m_nX != city->m_nX ||
        army->m_nY != city->m_nY || order->m_nValue1 < 1 || order->m_nValue1 > 65535)
        return false;
    const std::int64_t people = order->m_nValue1;
    const std::int64_t current = unit->m_nPeople;
    // Only the increase needs recruits: a limit of 50 lets 100 people grow to 150, while 151 gives
    // -1 and is refused.
    if (std::int64_t{city->GetRecruitLimit()} + current - people < 0) return false;
    if (!StockCovers(*city, order->m_strParam2, SlotCode(unit->m_strWeaponCode), current, people) ||
        !StockCovers(*city, order->m_strParam3, SlotCode(unit->m_strArmorCode), current, people) ||
        !StockCovers(*city, order->m_strParam4, SlotCode(unit->m_strEquipmentCode), current, people))
        return false;
    // The change is taken from the strength read before UpgradeUnit runs: 100 to 140 adds 40, and
    // 140 to 100 passes -40.
    model->AddGovernmentPopulation(city->GetOwnerId(), 0, static_cast<std::int32_t>(people - current));
    model->UpgradeUnit(unit, static_cast<std::uint16_t>(people), city, FindItemResource(order->m_strParam2),
                       FindItemResource(order->m_strParam3), FindItemResource(order->m_strParam4));
    army->m_bReady = 0;
    army->m_nTimeLeft = 0;
    // The army's speed can only fall here, as another unit may be the slower one: speed 5 stays 5
    // with a unit of 7 and drops to 3 with a unit of 3.
    if (unit->m_nSpeed < army->m_nSpeed) army->m_nSpeed = unit->m_nSpeed;
    model->SetArmyPicture(army);
    return true;
}

std::string CCommandUnitUpgrade::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2, order->m_strParam3,
                  order->m_strParam4, std::to_string(static_cast<std::uint32_t>(order->m_nValue1)),
                  std::to_string(std::int32_t{order->m_nTime})});
}

std::unique_ptr<CGameOrder> CCommandUnitUpgrade::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t people = 0;
    // The last field, the unset time stamp, is not read.
    if (!orders::SplitOrderLine(rest, 7, fields) || !orders::ParseCount(fields[5], people) ||
        !orders::IsValidId(fields[1]) || !orders::IsValidId(fields[0]))
        return nullptr;
    for (std::size_t i = 2; i < 5; ++i)
        if (fields[i].empty()) return nullptr;
    const CGameModel* model = TheModel();
    const CGameCity* city = model != nullptr ? model->GetCity(std::string(fields[1])) : nullptr;
    const CGameUnit* unit = model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr;
    // A city found implies a model, and the unit is tested for null before its people are read;
    // the limit is checked on the change in people.
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || !orders::IsPlayersObject(unit) ||
        !model->CheckPopulationLimit(city->GetOwnerId(), std::int32_t{people} - unit->m_nPeople))
        return nullptr;
    auto item = MakeOrder(fields, 5);
    item->m_nValue1 = people;
    return item;
}
