#pragma once
// "Upgrade Unit" (code 28): a land unit of the player standing in one of his
// cities is re-equipped from the city's stock and brought to a new strength;
// the city supports it from then on.

#include <cstdint>
#include <string>

#include "model/objects/CGameUnit.h"
#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameCity;

class CCommandUnitUpgrade : public CCommand {
public:
    static constexpr std::uint32_t kCode = 28;

    explicit CCommandUnitUpgrade(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // Records the values of m_Upgraded, the unit as the dialog left it.
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
    CGameCity* m_pCity = nullptr;
    // A copy of the edited unit: nothing of the dialog is kept.
    CGameUnit m_Upgraded;

private:
    // The unit's army and the player's city on its cell; false when either is missing.
    static bool FindCity(const CGameUnit& unit, CGameArmy*& army, CGameCity*& city);
};
