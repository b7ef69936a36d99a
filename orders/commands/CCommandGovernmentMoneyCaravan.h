#pragma once
// "Money Caravan" (code 85): money of the treasury leaves the capital as a
// caravan of its own army, named after the caravan.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandGovernmentMoneyCaravan : public CCommand {
public:
    static constexpr std::uint32_t kCode = 85;
    // A caravan carries its load in a 16-bit field.
    static constexpr std::int32_t kMaxAmount = 0xFFFF;

    CCommandGovernmentMoneyCaravan() : CCommand("Money Caravan", kCode) {}

    void SetParams(const std::string& name, std::int32_t amount);
    // The player's government has money available and its capital exists.
    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strName;
    std::int32_t m_nAmount = 0;
    // The caravan's army the last successful Apply made; empty when none.
    std::string m_strArmyId;
};
