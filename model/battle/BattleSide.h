#pragma once
// One side of a battle file: the side's army in the 78-byte army-record layout,
// with only the fields a battle file carries; its other bytes are zero.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ByteCodec.h"

struct BattleSide {
    static constexpr std::size_t kSize = 78;

    std::string m_strId;
    std::string m_strName;
    std::int16_t m_nSpeed = 0;
    std::int16_t m_nX = 0;
    std::int16_t m_nY = 0;
    std::string m_strBattleOrder;  // the letter as a text
    std::uint16_t m_nPrisoners = 0;
    std::string m_strSideText;

    static BattleSide Read(const platform::ByteReader& record);
    void Write(platform::Bytes& out, std::size_t offset) const;

    bool operator==(const BattleSide&) const = default;
};
