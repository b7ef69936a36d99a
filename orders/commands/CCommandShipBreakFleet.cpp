/*
 * Splits one ship off its fleet into a fleet of its own, from the name dialog through the recorded
 * item to the change in the model. Both ways to start the command run through
 * StartCommandFromTree, which asks for the name and lets AddOrder record it. Apply works from the
 * ids in the item and not from m_pShip, so it also serves an order decoded from a line.
 */
#include "orders/commands/CCommandShipBreakFleet.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"
#include "orders/commands/UnitShipRules.h"

CCommandShipBreakFleet::CCommandShipBreakFleet(CGameShip* ship) : CCommand("Break Fleet", kCode), m_pShip(ship) {}

bool CCommandShipBreakFleet::IsEnabled() {
    const CGameModel* model = TheModel();
    return model != nullptr && orders::IsPlayersReadyGroup(m_pShip) && model->IsFleetBreakable(m_pShip->m_strFleetId);
}

void CCommandShipBreakFleet::StartCommand() {
    if (StartCommandFromTree()) Views().InvalidateTactic();
}

bool CCommandShipBreakFleet::StartCommandFromTree() {
    if (m_pShip == nullptr) return false;
    const std::optional<std::string> name = Prompt().AskNewName("");
    if (!name) return false;
    m_strFleetName = name->empty() ? "Noname Fleet" : *name;
    // AddOrder returns nothing and may leave early, so the pointer is cleared first; otherwise an
    // earlier order would pass for a success of this one.
    m_pRecorded = nullptr;
    AddOrder(0);
    return m_pRecorded != nullptr;
}

void CCommandShipBreakFleet::AddOrder(std::uint32_t) {
    CGameModel* model = TheModel();
    const CGameFleet* fleet = model != nullptr && m_pShip != nullptr ? model->GetFleet(m_pShip->m_strFleetId) : nullptr;
    if (fleet == nullptr) return;
    // The new fleet's id is fixed when recording and travels in the item, so a replay creates the
    // fleet under the same id.
    const std::string fleetId = NewFleetId();
    if (fleetId.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pShip->m_strId;
    item->m_strParam1 = fleetId;
    item->m_strParam2 = m_strFleetName;
    item->m_nTime = orders::TimeUsed(fleet->m_nTimeLeft);
    m_pRecorded = RecordOrder(std::move(item));
}

bool CCommandShipBreakFleet::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameShip* ship = model->GetShip(order->m_strParam0);
    CGameFleet* fleet = ship != nullptr ? model->GetFleet(ship->m_strFleetId) : nullptr;
    if (!orders::IsPlayersGroup(ship) || fleet == nullptr || !model->IsFleetBreakable(fleet->m_strId) ||
        order->m_strParam1.empty() || model->GetFleet(order->m_strParam1) != nullptr)
        return false;

    Views().DeleteObject(ship);
    // CreateFleet is given the ship but no id, so the ship must carry the new one before the call.
    // The views drop the ship earlier still, while it names its old fleet.
    ship->m_strFleetId = order->m_strParam1;
    CGameFleet* made = model->CreateFleet(ship, fleet->m_nX, fleet->m_nY);
    if (made == nullptr) return false;
    made->m_strName = order->m_strParam2;
    made->m_nTimeLeft = fleet->m_nTimeLeft;
    made->m_strBattleOrder = fleet->m_strBattleOrder;
    made->SetLabel();
    Views().AddObject(made);
    Views().AddObject(ship);
    // The old fleet is updated last, after its cell, time left and battle order have been copied.
    orders::UpdateFleetAfterLoss(fleet);
    return true;
}

std::string CCommandShipBreakFleet::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, orders::NameField(order->m_strParam2),
                                           std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandShipBreakFleet::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 4, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        fields[1].empty() || !orders::IsValidName(fields[2]) || !orders::ParseTime(fields[3], time))
        return nullptr;
    const CGameModel* model = TheModel();
    // The ship must be the player's and the new id unused already when the line is read; whether
    // the fleet can be split is tested only in Apply.
    if (model == nullptr || !orders::IsPlayersGroup(model->GetShip(std::string(fields[0]))) ||
        model->GetFleet(std::string(fields[1])) != nullptr)
        return nullptr;
    auto item = MakeOrder(fields, 3);
    item->m_nTime = time;
    return item;
}
