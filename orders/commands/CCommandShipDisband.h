#pragma once
// "Disband Ship" (code 43): a ship of the player is dissolved; its crew leaves
// the government's people, and a fleet left without ships goes with it.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameShip;

class CCommandShipDisband : public CCommand {
public:
    static constexpr std::uint32_t kCode = 43;

    explicit CCommandShipDisband(CGameShip* ship = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameShip* m_pShip;
};
