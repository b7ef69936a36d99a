#pragma once
// How a ground battle ended, as the battle file's header stores it.

#include <cstdint>

enum BattleResult : std::uint32_t {
    BATTLE_NO_WINNER = 0,      // both sides still have combat units, or neither has
    BATTLE_A_WON = 1,          // some of side B's units fled
    BATTLE_A_DESTROYED_B = 2,  // none of side B's units fled
    BATTLE_B_WON = 3,          // some of side A's units fled
    BATTLE_B_DESTROYED_A = 4,
};

// Readers keep any stored value; only these five have a meaning.
inline bool IsKnownBattleResult(std::uint32_t result) {
    return result <= BATTLE_B_DESTROYED_A;
}
