#pragma once
// "Send Army": the army walks along a path route through its cell as far as
// its time allows, then the player goes on as in an army move. The result is
// an ordinary army move item that carries the route's number.

#include "orders/commands/CCommandArmyMove.h"

class CCommandArmySend : public CCommandArmyMove {
public:
    using CCommandArmyMove::CCommandArmyMove;

    bool IsEnabled() override;
    void StartCommand() override;
    // True when the walk made at least one step and the planning goes on.
    bool WalkRoute();
};
