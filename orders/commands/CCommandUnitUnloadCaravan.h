#pragma once
// "Unload Caravan" (code 32): a caravan of the player empties its cargo into
// the city, own or allied, on whose cell its army stands; the caravan goes,
// and the army with it when nothing else is left of it.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameCity;
class CGameUnit;

class CCommandUnitUnloadCaravan : public CCommand {
public:
    static constexpr std::uint32_t kCode = 32;

    explicit CCommandUnitUnloadCaravan(CGameUnit* caravan = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // The argument is the time left of the caravan's group.
    void AddOrder(std::uint32_t timeLeft) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;

private:
    // The caravan's army and the city it may unload into; false when the caravan may not unload.
    static bool FindTarget(const CGameUnit* unit, CGameArmy*& army, CGameCity*& city);
    static bool IsOwnCaravan(const CGameUnit* unit);
};
