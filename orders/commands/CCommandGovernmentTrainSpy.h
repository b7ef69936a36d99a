#pragma once
// "Train Spy" (code 86): a new spy of the player in one of his cities, paid
// from the available money, as a spy group of its own that hides there.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandGovernmentTrainSpy : public CCommand {
public:
    static constexpr std::uint32_t kCode = 86;

    CCommandGovernmentTrainSpy();

    void SetParams(const std::string& cityId, const std::string& name);
    // The player's government exists and has a capital.
    bool IsEnabled() override;
    void StartCommand() override { AddOrder(0); }
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strCityId;
    std::string m_strName;
    // The spy group the last successful Apply made; empty when none.
    std::string m_strSpyArmyId;
};
