#pragma once
// The Mineral Advisor without its window: the choices of its mineral list and
// which label switch of the tactical map each check box sets.

#include <string>
#include <vector>

class CMapResource;
struct CViewTacticState;

class CDlgMineralAdvisorLogic {
public:
    struct Choice {
        std::string name;
        char value;
        bool operator==(const Choice&) const = default;
    };
    enum Switch { kFood, kMoney, kScience, kStone, kWood, kSwitchCount };

    // "All minerals" ('*') and the natural resources but food, money, science,
    // stone and wood, by their second letter, sorted by name without regard
    // to case as the sorted list shows them; equal names stay in order.
    static std::vector<Choice> Choices(const CMapResource& resources);
    static const char* SwitchText(int which);
    // Copies the box's state into the map's switch of it.
    static void ApplySwitch(CViewTacticState& state, int which, bool on);
};
