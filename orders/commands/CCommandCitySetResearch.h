#pragma once
// "Set Research" (code 54) as the order file holds it: writes, reads and
// replays the items of the six launchers, whatever branch they concern (the
// second letter of the science id).

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;

class CCommandCitySetResearch : public CCommand {
public:
    static constexpr std::uint32_t kCode = 54;

    CCommandCitySetResearch();

    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameCity* m_pCity = nullptr;
};
