#pragma once
// "Fleet Move" (code 12): the army move's twin for fleets, on sea costs and
// without caravans.

#include <cstdint>
#include <string>

#include "orders/commands/CCommandGroupMove.h"
#include "orders/CGameOrder.h"

class CGameFleet;

class CCommandFleetMove : public CCommandGroupMove {
public:
    static constexpr std::uint32_t kCode = 12;

    explicit CCommandFleetMove(CGameFleet* fleet = nullptr);

    // The automatic move of the fleet along a path route from its cell: an item
    // of the remaining steps in the loaded list, not applied yet.
    static void AddRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps);

    CGameFleet* m_pFleet;

protected:
    Group Subject() override;
    Group Find(const std::string& id) override;
    int MoveCost(int x, int y) const override;
    void RefreshPicture(const Group& group) override;
    bool AfterForwardStep(const Group& group) override;
    bool StepLimitFirst() const override { return true; }

    static Group View(CGameFleet* fleet);
};
