#pragma once
// A host whose order calls go to the registry's order system and the real move
// commands, as the main window's do; everything else is recorded as by FakeHost.

#include "FakeHost.h"

class OrderHost : public FakeHost {
public:
    using FakeHost::FakeHost;

    void AddArmyRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps) override;
    void AddFleetRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps) override;
    void ApplyMoveOrders() override;
    bool CheckOrderFile(const std::filesystem::path& orderFile) override;
    bool ReadOrder(const std::filesystem::path& orderFile) override;
    void ClearOrders() override;
};
