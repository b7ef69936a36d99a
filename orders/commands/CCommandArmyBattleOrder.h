#pragma once
// "Army Battle Order" (code 3): how one of the player's armies fights,
// 'a' Defence, 'b' Advance or 'c' Attack. Spy groups have none.

#include <cstdint>

#include "orders/commands/CCommandGroupLetter.h"

class CGameArmy;

class CCommandArmyBattleOrder : public CCommandGroupLetter {
public:
    static constexpr std::uint32_t kCode = 3;

    explicit CCommandArmyBattleOrder(CGameArmy* army = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameArmy* m_pArmy;

protected:
    bool IsValidLetter(const std::string& letter) const override;
};
