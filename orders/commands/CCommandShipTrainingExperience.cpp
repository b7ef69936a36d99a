/*
 * Moves a ship out of its fleet into a new one and marks it as training. AddOrder draws the new
 * fleet's id and stores it in the order, so Apply and the text line name the same fleet. Apply
 * makes its checks before it moves the ship.
 */
#include "orders/commands/CCommandShipTrainingExperience.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

CCommandShipTrainingExperience::CCommandShipTrainingExperience(CGameShip* ship)
    : CCommand("Training Ship Experience", kCode), m_pShip(ship) {}

void CCommandShipTrainingExperience::AddOrder(std::uint32_t) {
    if (m_pShip == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam1 = NewFleetId();
    if (item->m_strParam1.empty()) return;
    item->m_strParam0 = m_pShip->m_strId;
    RecordOrder(std::move(item));
}

bool CCommandShipTrainingExperience::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameShip* ship = model != nullptr && order != nullptr ? model->GetShip(order->m_strParam0) : nullptr;
    // A ship was found only if model and order are both set, so the later tests may use them. The
    // new id must still be free, or the order would collide with an existing fleet.
    if (!orders::IsPlayersObject(ship) || order->m_strParam1.empty() || model->GetFleet(order->m_strParam1) != nullptr ||
        ship->m_nAttack <= 0)
        return false;
    CGameFleet* fleet = model->GetFleet(ship->m_strFleetId);
    if (fleet == nullptr || fleet->m_nTimeLeft != 20 || fleet->m_bReady == 0) return false;
    CGameGovernment* government = model->GetGovernment(ship->GetOwnerId());
    // Widening to 64 bits keeps the subtraction from overflowing. A crew of 30 with 30 available
    // leaves 0 and passes; with 29 the result is -1 and the order fails.
    if (government == nullptr || !government->HasCapital() ||
        std::int64_t{government->m_nAvailableMoney} - ship->m_nCrew < 0)
        return false;

    CGameFleet* own = orders::MoveShipToNewFleet(*model, *ship, *fleet, order->m_strParam1);
    if (own == nullptr) return false;
    ship->m_bTraining = 1;
    own->m_strName = ship->m_strName;
    // With no time left and the ready flag cleared, the new fleet fails the tests above, so the
    // ship cannot be given a second training as it stands.
    own->m_nTimeLeft = 0;
    own->m_bReady = 0;
    own->m_strBattleOrder = fleet->m_strBattleOrder;
    model->SetFleetPicture(own);
    // The old fleet is refreshed only after its battle order has been copied and the ship has left
    // it.
    orders::RefreshFleetAfterLoss(*model, fleet);
    model->RecalcGovernment(government);
    return true;
}

std::string CCommandShipTrainingExperience::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandShipTrainingExperience::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::IsNewIdField(fields[1]))
        return nullptr;
    const CGameModel* model = TheModel();
    if (!orders::IsPlayersObject(model != nullptr ? model->GetShip(std::string(fields[0])) : nullptr)) return nullptr;
    auto item = MakeOrder(fields, 2);
    return item;
}
