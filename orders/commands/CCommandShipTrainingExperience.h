#pragma once
// "Training Ship Experience" (code 48): an armed ship of the player trains
// this turn in a fleet of its own; the government pays its crew.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameShip;

class CCommandShipTrainingExperience : public CCommand {
public:
    static constexpr std::uint32_t kCode = 48;

    explicit CCommandShipTrainingExperience(CGameShip* ship = nullptr);

    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameShip* m_pShip;
};
