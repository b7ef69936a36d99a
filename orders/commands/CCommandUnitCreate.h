#pragma once
// "Create Unit" (code 27): a city of the player recruits a unit from the unit
// page's design (people, weapon, armor, equipment, name) into a new army of
// its own on the city's cell.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;
class CGameUnit;

class CCommandUnitCreate : public CCommand {
public:
    static constexpr std::uint32_t kCode = 27;

    // The design stays the caller's; the command only fills in an empty name.
    explicit CCommandUnitCreate(CGameUnit* prototype = nullptr);

    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pPrototype;
    CGameCity* m_pCity = nullptr;
};
