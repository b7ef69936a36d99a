#pragma once
// "Set Production" (code 74): the item that one of the player's finished
// production buildings makes; one item per building holds the latest choice.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameBuilding;
class CGameResource;

class CCommandBuildingSetProduction : public CCommand {
public:
    static constexpr std::uint32_t kCode = 74;

    explicit CCommandBuildingSetProduction(CGameBuilding* building = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameResource* m_pItem = nullptr;
    CGameBuilding* m_pBuilding;
};
