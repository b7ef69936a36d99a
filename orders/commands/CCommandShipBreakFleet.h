#pragma once
// "Break Fleet" (code 42): a ship of the player leaves its fleet and forms a
// new fleet of its own on the same cell, with the old fleet's time left and
// battle order.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameShip;

class CCommandShipBreakFleet : public CCommand {
public:
    static constexpr std::uint32_t kCode = 42;

    explicit CCommandShipBreakFleet(CGameShip* ship = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // The object tree's start: true when an order was recorded.
    bool StartCommandFromTree();
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameShip* m_pShip;
    std::string m_strFleetName;

private:
    CGameOrder* m_pRecorded = nullptr;
};
