#pragma once
// "Load Ship" (code 30): a unit of the player boards a ship of his fleet on
// its army's cell or next to it; it cannot act again this turn.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameFleet;
class CGameShip;
class CGameUnit;

class CCommandUnitLoadShip : public CCommand {
public:
    static constexpr std::uint32_t kCode = 30;

    explicit CCommandUnitLoadShip(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // Records the order into m_pShip; AddOrderTo sets it first.
    void AddOrder(std::uint32_t argument) override;
    void AddOrderTo(CGameShip* ship);
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    // Whether the fleet stands on the army's cell or next to it.
    static bool IsWithinReach(const CGameFleet& fleet, const CGameArmy& army);

    CGameUnit* m_pUnit;
    CGameShip* m_pShip = nullptr;
};
