#pragma once
// "TradeRoute Delete" (code 113): a trade route stops. The caller names the
// route before StartCommand.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandTradeRouteDelete : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 113;

    CCommandTradeRouteDelete();

    void SetTradeRouteId(const std::string& id) { m_strTradeRouteId = id; }
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    // The whole text is the id of a trade route of the model.
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strTradeRouteId;
};
