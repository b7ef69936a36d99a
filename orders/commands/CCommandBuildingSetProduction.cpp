/*
 * Chooses what a finished building makes. StartCommand lists the resources for the first two
 * characters of the building's type, checks the pick against the city's means and passes it to
 * AddOrder through m_pItem. Apply repeats the checks from the ids in the order, so money or stock
 * spent since the choice can still refuse it, and then sets the item and its build cost on the
 * building. CannotStart serves both, so the dialog and Apply use the same limits.
 */
#include "orders/commands/CCommandBuildingSetProduction.h"

#include <vector>

#include "model/objects/CGameResource.h"
#include "orders/CListChoice.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"
#include "platform/MessageBox.h"

namespace {

// The first two characters of the type, so "ab123" gives "ab"; a shorter type is returned whole.
std::string Prefix(const CGameBuilding& building) {
    return building.m_strType.substr(0, 2);
}

// The refusal of a city that cannot start the item, or null when it can.
const char* CannotStart(const CGameCity& city, const CGameResource& item) {
    // Having exactly the cost is enough: with a cost of 50, a city with 50 passes and one with 49
    // is refused. An empty component code means that money alone decides.
    if (city.m_nMoney < item.m_nMoneyCost) return "Not enough money to start production.";
    if (!item.m_strComponent.empty() &&
        city.GetResourceQuantity(item.m_strComponent) < item.m_nComponentQuantity)
        return "Not enough resources to start production.";
    return nullptr;
}

}  // namespace

CCommandBuildingSetProduction::CCommandBuildingSetProduction(CGameBuilding* building)
    : CCommand("Set Production", kCode), m_pBuilding(building) {}

bool CCommandBuildingSetProduction::IsEnabled() {
    const CGameModel* model = TheModel();
    return model != nullptr && orders::IsPlayers(m_pBuilding) && m_pBuilding->m_bFinished &&
           model->HasProduction(Prefix(*m_pBuilding));
}

void CCommandBuildingSetProduction::StartCommand() {
    if (m_pBuilding == nullptr) return;
    CListChoice list;
    list.AddResources(Prefix(*m_pBuilding));
    CGameObject* picked = Prompt().SelectObject(list, "  Set Production", "", true);
    // The kind must be tested before the cast, since the dialog hands back a plain CGameObject.
    if (picked == nullptr || picked->m_nKind != KIND_RESOURCE) return;
    m_pItem = static_cast<CGameResource*>(picked);
    const CGameCity* city = orders::CityOf(m_pBuilding);
    if (city == nullptr) return;
    if (const char* refusal = CannotStart(*city, *m_pItem)) {
        platform::ShowMessage(refusal);
        return;
    }
    if (m_pItem->m_strCode == m_pBuilding->m_strProductionItem) return;
    AddOrder(0);
    Views().PostRefresh();
}

void CCommandBuildingSetProduction::AddOrder(std::uint32_t) {
    if (m_pBuilding == nullptr || m_pItem == nullptr) return;
    const std::string code = m_pItem->m_strCode;
    // The callback refers to the local code, so it has to run before this method returns.
    RecordReusedOrder(m_pBuilding->m_strId, [&code](CGameOrder& item) { item.m_strParam1 = code; });
}

bool CCommandBuildingSetProduction::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameBuilding* building = orders::PlayersBuilding(order->m_strParam0);
    CGameCity* city = orders::CityOf(building);
    if (city == nullptr || !building->m_bFinished ||
        !CGameModel::IsSameType(order->m_strParam1, building->m_strType) ||
        !model->IsResourceKnown(order->m_strParam1))
        return false;
    const CGameResource* item = model->GetResource(order->m_strParam1);
    if (item == nullptr || item->m_strCode != order->m_strParam1 || CannotStart(*city, *item) != nullptr)
        return false;
    m_pBuilding = building;
    // Only a change of item resets the cost: with m_nBuildCost at 15, ordering the same item again
    // leaves 15, while a switch to an item costing 60 sets 60.
    if (building->m_strProductionItem != order->m_strParam1) {
        building->m_strProductionItem = order->m_strParam1;
        building->m_nBuildCost = item->m_nCostOfProduction;
    }
    model->RecalcCity(city);
    return true;
}

std::string CCommandBuildingSetProduction::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandBuildingSetProduction::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    CGameModel* model = TheModel();
    if (model == nullptr || !orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) ||
        !orders::IsValidId(fields[1]))
        return nullptr;
    const std::string id(fields[0]);
    const std::string code(fields[1]);
    const CGameBuilding* building = model->GetBuilding(id);
    // Money, stock and IsResourceKnown are left to Apply, so an order that decodes here can still
    // be refused there.
    if (building == nullptr || !building->m_bFinished || !CGameModel::IsSameType(code, building->m_strType) ||
        model->m_MapResource.Lookup(code) == nullptr || model->GetCity(building->m_strCityId) == nullptr)
        return nullptr;
    return MakeOrder(fields, 2);
}
