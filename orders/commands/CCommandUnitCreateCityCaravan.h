#pragma once
// "Create City Caravan" (code 34): a caravan loaded from a city's stock in a
// new army on the city's cell. No window gives it; its lines are written,
// read and replayed.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandUnitCreateCityCaravan : public CCommand {
public:
    static constexpr std::uint32_t kCode = 34;

    CCommandUnitCreateCityCaravan();

    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;
};
