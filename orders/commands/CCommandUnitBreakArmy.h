#pragma once
// "Break Army" (code 22): one unit of the player leaves its army for a new
// army of its own on the same cell, which keeps the old army's time left,
// mission and battle order.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameUnit;

class CCommandUnitBreakArmy : public CCommand {
public:
    static constexpr std::uint32_t kCode = 22;

    explicit CCommandUnitBreakArmy(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // The object tree's start: as StartCommand without the refresh; true when an order was recorded.
    bool StartCommandFromTree();
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
    std::string m_strArmyName;

private:
    bool AskAndRecord();
    bool Record();
};
