/*
 * Turns the game's resources into the entries of a filter list, each a name with its letter, and
 * writes an on/off choice into the map view's state, keeping nothing between calls.
 */
#include "ui/tools/CDlgMineralAdvisorLogic.h"

#include <algorithm>

#include "model/collections/CMapResource.h"
#include "platform/AsciiCase.h"
#include "ui/views/CViewTacticState.h"

std::vector<CDlgMineralAdvisorLogic::Choice> CDlgMineralAdvisorLogic::Choices(const CMapResource& resources) {
    std::vector<Choice> choices{{"All minerals", '*'}};
    for (const CGameResource* resource : resources) {
        const std::string& code = resource->m_strCode;
        if (code.size() < 2 || code[0] != 'x') continue;
        const char letter = code[1];
        // These five have check boxes of their own, set through ApplySwitch, so the list leaves
        // them out.
        if (letter == 'd' || letter == 'p' || letter == 's' || letter == 'w' || letter == 'y') continue;
        choices.push_back({resource->m_strName, letter});
    }
    // The "All minerals" entry is sorted with the rest, so a name such as "Agate" would come
    // before it.
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                            [](char x, char y) {
                                                return static_cast<unsigned char>(platform::AsciiLower(x)) <
                                                       static_cast<unsigned char>(platform::AsciiLower(y));
                                            });
    });
    return choices;
}

const char* CDlgMineralAdvisorLogic::SwitchText(int which) {
    static const char* const kTexts[kSwitchCount] = {"Food", "Money", "Science", "Stone", "Wood"};
    return which >= 0 && which < kSwitchCount ? kTexts[which] : "";
}

void CDlgMineralAdvisorLogic::ApplySwitch(CViewTacticState& state, int which, bool on) {
    // The order has to match the Switch enum: which is the index, so kScience (2) reaches
    // m_bMineralY.
    int* const targets[kSwitchCount] = {&state.m_bMineralP, &state.m_bMineralD, &state.m_bMineralY,
                                        &state.m_bMineralS, &state.m_bMineralW};
    if (which >= 0 && which < kSwitchCount) *targets[which] = on ? 1 : 0;
}
