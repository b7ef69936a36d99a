#pragma once
// The army popup's "Training Experience": the player ticks units of the army
// in the training dialog, and each ticked unit gets its own training order
// (code 37), in tick order. The launcher writes no line of its own.

#include <cstdint>

#include "orders/CCommand.h"

class CGameArmy;
class CListMapObject;

class CCommandUnitTraining : public CCommand {
public:
    explicit CCommandUnitTraining(CGameArmy* army = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;

    CGameArmy* m_pArmy;
    // The ticked units while StartCommand runs; null otherwise.
    const CListMapObject* m_pChosen = nullptr;
};
