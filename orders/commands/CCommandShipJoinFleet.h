#pragma once
// "Join Fleet" (code 44): a ship of the player moves into another fleet of
// his on the same cell; both fleets go on with the smaller time left.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameFleet;
class CGameShip;

class CCommandShipJoinFleet : public CCommand {
public:
    static constexpr std::uint32_t kCode = 44;

    explicit CCommandShipJoinFleet(CGameShip* ship = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // Records the order into m_pTarget; AddOrderTo sets it first, as the
    // object tree does when a ship is dropped on a fleet.
    void AddOrder(std::uint32_t argument) override;
    void AddOrderTo(CGameFleet* target);
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameShip* m_pShip;
    CGameFleet* m_pTarget = nullptr;
};
