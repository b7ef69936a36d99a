#pragma once
// What the ground-battle simulator keeps of one side: its army, how it moves and
// fights, and the people counters that go into the battle file's header.

#include <cstdint>
#include <string>

class CGameArmy;

struct GroundBattleSide {
    CGameArmy* m_pArmy = nullptr;  // not owned
    std::int32_t m_nSpeed = 999999;
    std::int32_t m_nSurface = 0;  // the ground move cost of the side's terrain
    std::string m_strOwnerId;
    char m_cBattleOrder = 'a';  // 'a' Defence, 'b' Advance, 'c' Attack
    std::int32_t m_nCombatPeople = 0;
    std::int32_t m_nOtherPeople = 0;  // caravans and spies not counted
    std::int32_t m_nLosses = 0;
    std::int32_t m_nPrisoners = 0;
    std::int32_t m_nBonus = 0;  // defence bonus
};
