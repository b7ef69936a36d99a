#pragma once
// One action of a battle file (24 bytes): its type, the acting unit, the unit
// acted upon and two values whose meaning depends on the type.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ByteCodec.h"

enum BattleEventType : char {
    BATTLE_EVENT_VOLLEY = '1',     // value A: shots the shooter has left; B: people of the target killed
    BATTLE_EVENT_MELEE = '2',      // A: people the attacker lost; B: people the opponent lost
    BATTLE_EVENT_RETREAT = '3',    // A: new position
    BATTLE_EVENT_MOVE = '4',       // A: new position
    BATTLE_EVENT_DESTROYED = '5',  // no acting unit; the destroyed unit is the one acted upon
    BATTLE_EVENT_SURRENDER = '6',  // its people become the enemy's prisoners
    BATTLE_EVENT_FLIGHT = '7',     // off the field
};

struct BattleEvent {
    static constexpr std::size_t kSize = 24;

    char m_cType = 0;           // a BattleEventType; readers keep any other value
    std::string m_strActorId;   // empty when none
    std::string m_strTargetId;  // empty when none
    std::uint16_t m_nValueA = 0;
    std::uint16_t m_nValueB = 0;

    static BattleEvent Read(const platform::ByteReader& record);
    void Write(platform::Bytes& out, std::size_t offset) const;

    bool operator==(const BattleEvent&) const = default;
};
