#pragma once
// "CargoRoute Set" (code 121): a quantity of one resource sent every turn from
// one of the player's cities to another along a path route. The caller fills
// the parameters before StartCommand.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandCargoRouteSet : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 121;

    CCommandCargoRouteSet();

    void SetParams(const std::string& fromCity, const std::string& toCity, const std::string& resource,
                   std::uint16_t quantity, std::uint16_t routeNumber);
    // A new route id for each use; none when the id table is full.
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strFromCity;
    std::string m_strToCity;
    std::string m_strResource;
    std::uint16_t m_nQuantity = 0;
    std::uint16_t m_nRouteNumber = 0;
};
