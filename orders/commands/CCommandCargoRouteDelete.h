#pragma once
// "CargoRoute Delete" (code 122): one of the player's cargo routes stops. The
// caller names the route before StartCommand.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandCargoRouteDelete : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 122;

    CCommandCargoRouteDelete();

    void SetCargoRouteId(const std::string& id) { m_strCargoRouteId = id; }
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    // The whole text is the id; an id the model lacks is refused by Apply.
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strCargoRouteId;
};
