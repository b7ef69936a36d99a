#pragma once
// "Join Army" (code 26): a unit of the player moves into another army of his
// on the same cell; both armies go on with the smaller time left.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameUnit;

class CCommandUnitJoinArmy : public CCommand {
public:
    static constexpr std::uint32_t kCode = 26;

    explicit CCommandUnitJoinArmy(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    // Records the order into m_pTarget; AddOrderTo sets it first, as the
    // event tree does when a unit is dropped on an army.
    void AddOrder(std::uint32_t argument) override;
    void AddOrderTo(CGameArmy* target);
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
    CGameArmy* m_pTarget = nullptr;
};
