/*
 * Turns one fighter of the replay into ready-made strings for display. Of starts from the default
 * texts of the struct and replaces those the fighter has a value for, so a missing item keeps its
 * "no ..." wording. Item codes are resolved to names through the model, and an unknown code counts
 * as no item.
 */
#include "ui/battle/BattleWarriorTexts.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"

namespace {

// The level is shown beside the value, not added to it: 12 at level 2 gives "12+2", at level 0
// just "12".
std::string WithLevel(int value, int level) {
    return level == 0 ? std::to_string(value) : std::to_string(value) + "+" + std::to_string(level);
}

CGameResource* Find(const std::string& code) {
    CGameModel* model = TheModel();
    return model && !code.empty() ? model->GetResource(code) : nullptr;
}

}  // namespace

BattleWarriorTexts BattleWarriorTexts::Of(const CBattleReplay::BattleFighter* fighter) {
    BattleWarriorTexts texts;
    if (!fighter) {
        texts.m_strTitle = "  No warriors!";
        return texts;
    }
    const BattleFighterRecord& unit = fighter->m_Unit;
    const int level = fighter->ExperienceLevel();
    texts.m_strExperience = std::to_string(unit.m_nExperience) + " - " + ExperienceName(level);
    if (const CGameResource* armor = Find(unit.m_strArmor)) {
        // The armour slot decides the kind of fighter shown: a caravan's good, colonists, or real
        // armour.
        if (fighter->IsCaravan()) {
            texts.m_strItemLabel = "Good";
            texts.m_strPeopleLabel = "Cargo";
            texts.m_strItem1 = armor->m_strName;
        } else if (armor->m_strCode == "ppppp") {
            texts.m_strItemLabel = "Colonists";
            texts.m_strItem1 = "(6 Food + 2 Money)";
        } else {
            texts.m_strItem2 = armor->m_strName;
        }
    }
    const CGameResource* equipment = Find(unit.m_strEquipment);
    texts.m_strItem3 = equipment ? equipment->m_strName : "no Equipment";
    // Must come after the armour block: both may write m_strItem1, and a weapon's name wins over
    // the good or the colonists' text.
    if (const CGameResource* weapon = Find(unit.m_strWeapon)) texts.m_strItem1 = weapon->m_strName;
    texts.m_strAttack = WithLevel(unit.m_nAttack, level);
    texts.m_strDefence = WithLevel(unit.m_nDefence, level);
    texts.m_strAmmo = fighter->m_nAmmo == 0 ? "-" : std::to_string(static_cast<unsigned>(fighter->m_nAmmo));
    texts.m_strRange = unit.m_nRange == 0 ? "-" : std::to_string(static_cast<unsigned>(unit.m_nRange));
    texts.m_strSpeed = std::to_string(unit.m_nSpeed);
    texts.m_strPeople = std::to_string(fighter->m_nPeople);
    char title[96];
    // A fighter with morale 87 ends in "(Morale:87%)"; snprintf cuts the title at 95 characters.
    std::snprintf(title, sizeof title, "  %s (Morale:%d%%)", unit.m_strName.c_str(), int(fighter->m_nMorale));
    texts.m_strTitle = title;
    return texts;
}
