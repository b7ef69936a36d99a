/*
 * Passes each order call first to FakeHost, which records it, and then to the real order code, so
 * a test can check both the calls and their effect.
 */
#include "OrderHost.h"

#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandFleetMove.h"
#include "orders/COrderSystem.h"

void OrderHost::AddArmyRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps) {
    FakeHost::AddArmyRouteMove(army, routeNumber, steps);
    CCommandArmyMove::AddRouteMove(army, routeNumber, steps);
}

void OrderHost::AddFleetRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps) {
    FakeHost::AddFleetRouteMove(fleet, routeNumber, steps);
    CCommandFleetMove::AddRouteMove(fleet, routeNumber, steps);
}

void OrderHost::ApplyMoveOrders() {
    // Recording comes first, so calls made while the orders are applied are listed after this one.
    FakeHost::ApplyMoveOrders();
    if (COrderSystem* system = TheOrderSystem()) system->ApplyMoveOrders();
}

bool OrderHost::CheckOrderFile(const std::filesystem::path& orderFile) {
    // The fake's answer is dropped, so SetCheckOrderResult has no influence here.
    FakeHost::CheckOrderFile(orderFile);
    return COrderSystem::CheckOrderFile(orderFile);
}

bool OrderHost::ReadOrder(const std::filesystem::path& orderFile) {
    FakeHost::ReadOrder(orderFile);
    COrderSystem* system = TheOrderSystem();
    // Without an order system the read counts as failed.
    return system != nullptr && system->ReadOrder(orderFile);
}

void OrderHost::ClearOrders() {
    FakeHost::ClearOrders();
    if (COrderSystem* system = TheOrderSystem()) system->Clear();
}
