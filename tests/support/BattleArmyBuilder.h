#pragma once
// A large army for battle benchmarks: fighters units in one army of the owner,
// four in five fighting hand to hand, one in five shooting; strength raises
// the attack so that two sides can differ a little.

#include <string>

class CGameModel;

// The army's id is owner + "a0001".
void AddBattleArmy(CGameModel& model, const std::string& owner, int strength, int fighters = 500);
