#pragma once
// "Disband Unit" (code 23): a unit of the player is dismissed; its people
// leave the nation, a ship it was aboard gets its load back, and an army left
// without units goes.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameUnit;

class CCommandUnitDisband : public CCommand {
public:
    static constexpr std::uint32_t kCode = 23;

    explicit CCommandUnitDisband(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
};
