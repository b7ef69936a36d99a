#pragma once
// The fleet popup's "Training Experience": the player ticks armed ships of
// the fleet in the training dialog, and each ticked ship gets its own
// training order (code 48), in tick order. The launcher writes no line.

#include <cstdint>

#include "orders/CCommand.h"

class CGameFleet;
class CListMapObject;

class CCommandShipTraining : public CCommand {
public:
    explicit CCommandShipTraining(CGameFleet* fleet = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;

    // The ticked ships while StartCommand runs; null otherwise.
    const CListMapObject* m_pChosen = nullptr;
    CGameFleet* m_pFleet;
};
