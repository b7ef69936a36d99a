#pragma once
// The texts of a battle fighter's panel: who it is, its values and items, its
// morale in the title; "  No warriors!" for a side without a fighter.

#include <string>

#include "ui/battle/CBattleReplay.h"

struct BattleWarriorTexts {
    std::string m_strTitle;
    std::string m_strPeopleLabel = "People";
    std::string m_strPeople;
    std::string m_strAttack, m_strDefence, m_strRange, m_strAmmo, m_strSpeed, m_strExperience;
    std::string m_strItemLabel;
    std::string m_strItem1 = "no Weapon";
    std::string m_strItem2 = "no Armor";
    std::string m_strItem3 = "no";

    // The resources are looked up in the open game's model.
    static BattleWarriorTexts Of(const CBattleReplay::BattleFighter* fighter);
};
