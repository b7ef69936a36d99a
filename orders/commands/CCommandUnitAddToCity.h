#pragma once
// "Add to City" (code 33): a unit of the player dissolves into the player's
// city on whose cell its army stands: its people join the population and its
// items the stock.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameCity;
class CGameUnit;

class CCommandUnitAddToCity : public CCommand {
public:
    static constexpr std::uint32_t kCode = 33;

    explicit CCommandUnitAddToCity(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // The argument is the time left at the moment of the order.
    void AddOrder(std::uint32_t timeLeft) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;

private:
    // The unit's army and the player's city on its cell; false when either is missing.
    static bool FindTarget(const CGameUnit& unit, CGameArmy*& army, CGameCity*& city);
};
