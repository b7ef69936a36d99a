#pragma once
// "Set Building Science" (code 75): the branch that one of the player's
// universal science buildings researches; one item per building holds the
// latest choice, recorded even when it repeats the current one.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameBuilding;

class CCommandBuildingSetScience : public CCommand {
public:
    static constexpr std::uint32_t kCode = 75;

    explicit CCommandBuildingSetScience(CGameBuilding* building = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strScienceType;  // "sn000" ... "sv000"
    CGameBuilding* m_pBuilding;
};
