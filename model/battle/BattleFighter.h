#pragma once
// One unit in a ground battle: its people, morale, shots and place on the field.
// The unit stays as the model has it; the battle changes only the fighter.

#include <cstdint>

class CGameUnit;

struct BattleFighter {
    static constexpr std::int32_t kSideA = 1;
    static constexpr std::int32_t kSideB = 0;

    CGameUnit* m_pUnit = nullptr;  // not owned
    std::int32_t m_nMorale = 100;
    std::int32_t m_nPeople = 0;
    std::int32_t m_nPeopleAtUpdate = 0;  // people at the last morale update
    std::int32_t m_nShots = 0;
    std::int32_t m_nPosition = 0;  // 0 to 160 between the sides
    std::int32_t m_nActions = 0;
    std::int32_t m_nSide = kSideB;
    // The attack the unit's equipment adds, which does not help a shot; looked up
    // once, so an unknown equipment code is reported once and not at every volley.
    std::int32_t m_nEquipmentAttack = 0;
};
