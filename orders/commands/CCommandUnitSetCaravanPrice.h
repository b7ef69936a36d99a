#pragma once
// "Set Caravan Price" (code 38): the player puts the goods of one of his
// caravans up for sale at a price per unit, or (price 0) keeps them; one item
// per caravan and turn holds the latest price.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameUnit;

class CCommandUnitSetCaravanPrice : public CCommand {
public:
    static constexpr std::uint32_t kCode = 38;

    explicit CCommandUnitSetCaravanPrice(CGameUnit* caravan = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pCaravan;
};
