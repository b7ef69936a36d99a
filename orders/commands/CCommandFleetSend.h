#pragma once
// "Send Fleet": the fleet walks along a path route through its cell as far as
// its time allows, then the player goes on as in a fleet move.

#include "orders/commands/CCommandFleetMove.h"

class CCommandFleetSend : public CCommandFleetMove {
public:
    using CCommandFleetMove::CCommandFleetMove;

    bool IsEnabled() override;
    void StartCommand() override;
    // True when the walk made at least one step and the planning goes on.
    bool WalkRoute();
};
