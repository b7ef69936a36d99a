/*
 * Turns two described sides into live armies and units, has CGroundBattle fight them under one
 * seed after another, and copies the resulting battle image into a BattleFileBuilder. Prepare
 * fills one FoughtSide per side, SimulatedBattle hands the same two to the battle on each pass,
 * and ToBuilder with SideOf translates the image at the end. The armies and units are locals of
 * SimulatedBattle and so outlive the fighting, which works on pointers to them.
 */
#include "SimulatedBattle.h"

#include <filesystem>
#include <memory>
#include <set>

#include "TempDir.h"
#include "model/CRegistry.h"
#include "model/battle/CBattleRandom.h"
#include "model/battle/CGroundBattle.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameUnit.h"

namespace {

// units owns the fighters; pointers lists the same ones in the same order, in the raw form the
// battle takes. Growing units moves the owning pointers but not the fighters, so the raw pointers
// stay valid as long as the side lives.
struct FoughtSide {
    CGameArmy army;
    std::vector<std::unique_ptr<CGameUnit>> units;
    std::vector<CGameUnit*> pointers;
};

// Appends to the side, so it expects an empty one: a second call would add the fighters again. An
// empty fighter list leaves an army without units.
void Prepare(FoughtSide& side, const SimulatedSide& plan, std::int16_t x, std::int16_t y) {
    side.army.m_strId = plan.armyId;
    side.army.m_strName = plan.name;
    // The army keeps its order as text, so the single letter becomes a string of length one: 'c'
    // gives "c".
    side.army.m_strBattleOrder = std::string(1, plan.order);
    side.army.m_nX = x;
    side.army.m_nY = y;
    for (const BattleFileBuilder::Fighter& f : plan.fighters) {
        auto unit = std::make_unique<CGameUnit>();
        unit->m_strId = f.id;
        unit->m_strCarrierId = plan.armyId;
        unit->m_strSupportCityId = f.supportCityId;
        unit->m_strName = f.name;
        // The count is narrowed to 16 bits and has to lie in 0 to 65535; 70000 would arrive as
        // 4464.
        unit->m_nPeople = static_cast<std::uint16_t>(f.people);
        unit->m_nAttack = f.attack;
        unit->m_nDefence = f.defence;
        unit->m_nRange = f.range;
        unit->m_nAmmo = f.ammo;
        unit->m_nSpeed = f.speed;
        unit->m_nExperience = f.experience;
        unit->m_strWeaponCode = f.weapon;
        unit->m_strArmorCode = f.armor;
        unit->m_strEquipmentCode = f.equipment;
        // The raw pointer is taken before the move, because unit is null afterwards.
        side.pointers.push_back(unit.get());
        side.units.push_back(std::move(unit));
    }
}

BattleFileBuilder::Side SideOf(const BattleSide& side) {
    return {.id = side.m_strId,
            .name = side.m_strName,
            .speed = side.m_nSpeed,
            .x = side.m_nX,
            .y = side.m_nY,
            .battleOrder = side.m_strBattleOrder,
            .prisoners = side.m_nPrisoners,
            .sideText = side.m_strSideText};
}

// The cell and the turn time come from the arguments and not from the image; the other header
// fields are copied one to one. Each A value must stay with side A, since results, losses and
// prisoners are told apart only by that letter.
BattleFileBuilder ToBuilder(const CBattleFile& file, std::int16_t x, std::int16_t y, std::uint16_t turnTime) {
    BattleFileBuilder b;
    const BattleHeader& h = file.m_Header;
    b.header.result = h.m_nResult;
    b.header.armyIdA = h.m_strArmyIdA;
    b.header.armyIdB = h.m_strArmyIdB;
    b.header.x = x;
    b.header.y = y;
    b.header.combatPeopleA = h.m_nCombatPeopleA;
    b.header.combatPeopleB = h.m_nCombatPeopleB;
    b.header.otherPeopleA = h.m_nOtherPeopleA;
    b.header.otherPeopleB = h.m_nOtherPeopleB;
    b.header.lossesA = h.m_nLossesA;
    b.header.lossesB = h.m_nLossesB;
    b.header.prisonersA = h.m_nPrisonersA;
    b.header.prisonersB = h.m_nPrisonersB;
    b.header.orderA = h.m_cOrderA;
    b.header.orderB = h.m_cOrderB;
    b.header.turnTime = turnTime;
    b.header.bonusA = h.m_nBonusA;
    b.header.bonusB = h.m_nBonusB;
    b.sideA = SideOf(file.m_SideA);
    b.sideB = SideOf(file.m_SideB);
    for (const BattleFighterRecord& f : file.m_Fighters)
        b.AddFighter({.id = f.m_strId,
                      .ownerId = f.m_strOwnerId,
                      .buildingId = f.m_strBuildingId,
                      .supportCityId = f.m_strSupportCityId,
                      .name = f.m_strName,
                      .people = f.m_nPeople,
                      .attack = f.m_nAttack,
                      .defence = f.m_nDefence,
                      .range = f.m_nRange,
                      .ammo = f.m_nAmmo,
                      .support = f.m_nSupport,
                      .productivity = f.m_nProductivity,
                      .speed = f.m_nSpeed,
                      .experience = f.m_nExperience,
                      .weapon = f.m_strWeapon,
                      .armor = f.m_strArmor,
                      .equipment = f.m_strEquipment});
    // Events are added in the order of the image, which keeps the course of the battle.
    for (const BattleEvent& e : file.m_Events)
        b.AddEvent(e.m_cType, e.m_strActorId, e.m_strTargetId, e.m_nValueA, e.m_nValueB);
    return b;
}

}  // namespace

BattleFileBuilder SimulatedBattle(const SimulatedSide& a, const SimulatedSide& b, std::int16_t x, std::int16_t y,
                                  std::int32_t groundCost, std::uint16_t turnTime) {
    // The simulator writes into a game folder of its own.
    CScopedRegistry registry;
    TempDir dir;
    // TempDir starts out empty, so the subfolder is made here, before the first battle runs.
    std::filesystem::create_directory(dir / "BattleSim");
    registry->m_strGameDir = dir.path();
    FoughtSide sideA, sideB;
    Prepare(sideA, a, x, y);
    Prepare(sideB, b, x, y);
    CGroundBattle battle;
    // The seeds are counted up and not taken from a clock, so the search follows the same path on
    // each run.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        CBattleRandom random(seed);
        // The battle is given the address of a generator that lives for one pass only; it is
        // detached after RunBattle, before the generator goes out of scope.
        battle.SetRandom(&random);
        // One battle object serves all seeds, so each pass clears it and then sets armies and
        // conditions again before fighting.
        battle.ClearBattle();
        battle.SetDefinedArmyA(&sideA.army, sideA.pointers);
        battle.SetDefinedArmyB(&sideB.army, sideB.pointers);
        battle.SetBattleConditions(a.order, a.bonus, groundCost, b.order, b.bonus, groundCost);
        battle.RunBattle();
        battle.SetRandom(nullptr);
        // The set counts distinct event letters: a battle with events a, b, a counts as two. Seven
        // distinct letters end the search.
        std::set<char> types;
        for (const BattleEvent& e : battle.GetBattleImage().m_Events) types.insert(e.m_cType);
        if (types.size() >= 7) break;
    }
    return ToBuilder(battle.GetBattleImage(), x, y, turnTime);
}
