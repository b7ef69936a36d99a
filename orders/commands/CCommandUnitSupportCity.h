#pragma once
// "Unit Support City" (code 29): another established city of the player
// takes over the upkeep of one of his units.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameUnit;

class CCommandUnitSupportCity : public CCommand {
public:
    static constexpr std::uint32_t kCode = 29;

    explicit CCommandUnitSupportCity(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
    std::string m_strCityId;
};
