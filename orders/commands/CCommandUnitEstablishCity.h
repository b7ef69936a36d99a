#pragma once
// "Establish City" (code 25): a settler of the player founds a city on the
// cell of its army; the army keeps its other units under a new id.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameUnit;

class CCommandUnitEstablishCity : public CCommand {
public:
    static constexpr std::uint32_t kCode = 25;

    explicit CCommandUnitEstablishCity(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
    std::string m_strCityName;
};
