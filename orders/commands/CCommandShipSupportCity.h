#pragma once
// "Ship Support City" (code 47): another established city of the player
// takes over the upkeep of a ship.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameShip;

class CCommandShipSupportCity : public CCommand {
public:
    static constexpr std::uint32_t kCode = 47;

    explicit CCommandShipSupportCity(CGameShip* ship = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameShip* m_pShip;
    std::string m_strCityId;
};
