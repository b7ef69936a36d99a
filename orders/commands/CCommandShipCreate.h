#pragma once
// "Create Ship" (code 45): a city of the player builds a ship from the ship
// page's design (hull, weapons, crew, name) into a new fleet of its own on the
// city's cell.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;
class CGameShip;

class CCommandShipCreate : public CCommand {
public:
    static constexpr std::uint32_t kCode = 45;

    // The design stays the caller's; the command only fills in an empty name.
    explicit CCommandShipCreate(CGameShip* prototype = nullptr);

    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameShip* m_pPrototype;
    CGameCity* m_pCity = nullptr;
};
