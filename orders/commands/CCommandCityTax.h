#pragma once
// "City Tax" (code 51): the tax rate of one of the player's cities and the
// kingdom's share of its tax, both percent, set by the city window's money
// page; one item per city. A lower tax raises the city's morale adjustment.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;

class CCommandCityTax : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 51;

    explicit CCommandCityTax(CGameCity* city = nullptr);

    void SetRates(std::int32_t taxRate, std::int32_t kingdomShare) {
        m_nTaxRate = taxRate;
        m_nKingdomShare = kingdomShare;
    }

    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameCity* m_pCity;
    std::int32_t m_nTaxRate = 0;
    std::int32_t m_nKingdomShare = 0;
};
