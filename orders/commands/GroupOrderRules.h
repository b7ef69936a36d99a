#pragma once
// What the orders on one army or fleet share: only the player's ready groups
// take them, and a timed order carries the time its group has used so far.

#include <cstdint>

#include "model/CRegistry.h"

namespace orders {

inline constexpr std::int16_t kTurnTime = 20;

inline std::int16_t TimeUsed(std::int16_t timeLeft) {
    return static_cast<std::int16_t>(kTurnTime - timeLeft);
}

template <class TGroup>
bool IsPlayersGroup(const TGroup* group) {
    return group != nullptr && group->GetOwnerId() == GetIDPlayer();
}

template <class TGroup>
bool IsPlayersReadyGroup(const TGroup* group) {
    return IsPlayersGroup(group) && group->m_bReady != 0;
}

}  // namespace orders
