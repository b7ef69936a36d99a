/*
 * Fills a model with one army and units whose values cycle with the unit index, so equal arguments
 * give equal armies, and ties each unit to the army by its carrier id.
 */
#include "BattleArmyBuilder.h"

#include <memory>

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameUnit.h"

void AddBattleArmy(CGameModel& model, const std::string& owner, int strength, int fighters) {
    auto army = std::make_unique<CGameArmy>();
    army->m_strId = owner + "a0001";
    army->m_strName = owner + " army";
    army->m_nSpeed = 2;
    for (int i = 0; i < fighters; ++i) {
        auto unit = std::make_unique<CGameUnit>();
        unit->m_strId = owner + "u" + std::to_string(1000 + i);
        unit->m_strCarrierId = army->m_strId;
        unit->m_nPeople = static_cast<std::uint16_t>(20 + i % 30);
        unit->m_nAttack = static_cast<std::int16_t>(strength + i % 4);
        unit->m_nDefence = static_cast<std::int16_t>(2 + i % 3);
        unit->m_nSpeed = static_cast<std::int16_t>(2 + i % 2);
        unit->m_nExperience = static_cast<std::int16_t>(i % 40);
        if (i % 5 == 0) {
            unit->m_nRange = 4;
            unit->m_nAmmo = 3;
        }
        // The id is copied first because the arguments below may be evaluated in either order, and
        // a moved unit has no id to read.
        const std::string id = unit->m_strId;
        model.m_MapUnit.Put(id, std::move(unit));
    }
    const std::string id = army->m_strId;
    model.m_MapArmy.Put(id, std::move(army));
}
