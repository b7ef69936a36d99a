#pragma once
// "Create Caravan" (code 35): a city of the player loads a quantity of one of
// its goods into a new caravan of the treasury, in a new army of its own on
// the city's cell.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;
class CGameUnit;

class CCommandUnitCreateCaravan : public CCommand {
public:
    static constexpr std::uint32_t kCode = 35;

    // The cargo page's caravan: its people hold the quantity, its armor code the cargo.
    explicit CCommandUnitCreateCaravan(CGameUnit* prototype = nullptr);

    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pPrototype;
    CGameCity* m_pCity = nullptr;

protected:
    CCommandUnitCreateCaravan(std::string title, std::uint32_t code, CGameUnit* prototype);
};
