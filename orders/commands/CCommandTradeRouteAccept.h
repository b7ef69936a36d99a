#pragma once
// "TradeRoute Accept" (code 112): a requested trade route accepted with the
// accepting side's path route. The caller fills the parameters before
// StartCommand.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandTradeRouteAccept : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 112;

    CCommandTradeRouteAccept();

    void SetParams(const std::string& id, std::uint16_t routeNumber);
    // Nothing for an empty id (a request that made no route).
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strTradeRouteId;
    std::uint16_t m_nRouteNumber = 0;
};
