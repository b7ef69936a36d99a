#pragma once
// "Set Trade" (code 56): a city of the player offers a quantity of a resource
// at a price per unit, or changes or withdraws that offer; one item per city
// and resource holds the latest offer.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;
class CGameResource;

class CCommandCitySetTrade : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 56;

    explicit CCommandCitySetTrade(CGameCity* city = nullptr);

    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameCity* m_pCity;
    CGameResource* m_pResource = nullptr;
    std::int32_t m_nQuantity = 0;
    float m_fPrice = 0.0f;
};
