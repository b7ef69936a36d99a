#pragma once
// "Fleet Battle Order" (code 13): how one of the player's fleets fights,
// 'a' Defence, 'b' Advance, 'c' Attack, 'd' Boarding or 'e' Run.

#include <cstdint>

#include "orders/commands/CCommandGroupLetter.h"

class CGameFleet;

class CCommandFleetBattleOrder : public CCommandGroupLetter {
public:
    static constexpr std::uint32_t kCode = 13;

    explicit CCommandFleetBattleOrder(CGameFleet* fleet = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameFleet* m_pFleet;

protected:
    bool IsValidLetter(const std::string& letter) const override;
};
