#pragma once
// The 100-byte head of a battle file: the two armies, the battle's cell, the
// people counters of both sides, the layout offsets, the orders and bonuses.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ByteCodec.h"

struct BattleHeader {
    static constexpr std::size_t kSize = 100;

    std::uint32_t m_nFileLength = 0;
    std::uint32_t m_nResult = 0;  // a BattleResult
    std::string m_strArmyIdA;
    std::string m_strArmyIdB;
    std::int16_t m_nX = 0;
    std::int16_t m_nY = 0;
    std::int32_t m_nCombatPeopleA = 0;  // people of the combat units at the start
    std::int32_t m_nCombatPeopleB = 0;
    std::int32_t m_nOtherPeopleA = 0;  // other units at the start, caravans and spies not counted
    std::int32_t m_nOtherPeopleB = 0;
    std::int32_t m_nLossesA = 0;
    std::int32_t m_nLossesB = 0;
    std::int32_t m_nPrisonersA = 0;  // prisoners taken by the side
    std::int32_t m_nPrisonersB = 0;
    std::uint32_t m_nFirstEventOffset = 0;
    std::uint32_t m_nEndOffset = 0;
    char m_cOrderA = 0;  // 'a' Defence, 'b' Advance, 'c' Attack
    char m_cOrderB = 0;
    std::uint16_t m_nTurnTime = 0;
    std::uint16_t m_nBonusA = 0;  // defence bonus
    std::uint16_t m_nBonusB = 0;

    // Reads the fields of a record that starts at the reader's first byte.
    static BattleHeader Read(const platform::ByteReader& record);
    // Writes the whole record at offset, every byte that no field fills zero.
    void Write(platform::Bytes& out, std::size_t offset) const;

    bool operator==(const BattleHeader&) const = default;
};
