#pragma once
// A battle file fought by the game's own simulator from two armies put
// together from fighter descriptions: the demo world's battles look like the
// battles a game master's turn brings.

#include <cstdint>
#include <string>
#include <vector>

#include "BattleFileBuilder.h"

struct SimulatedSide {
    std::string armyId, name;
    char order = 'c';
    std::int32_t bonus = 0;
    std::vector<BattleFileBuilder::Fighter> fighters;
};

// Fights a against b on ground of the move cost, trying the simulator's seeds
// from 1 until the battle shows every kind of event (the last battle fought
// when none of 200 does). The header carries the cell and the turn time given.
BattleFileBuilder SimulatedBattle(const SimulatedSide& a, const SimulatedSide& b, std::int16_t x, std::int16_t y,
                                  std::int32_t groundCost, std::uint16_t turnTime);
