/*
 * Fights a battle as a series of single fighter turns and collects their events in a file image
 * that goes to disk when the fight is over. The setters turn units into fighters with their own
 * people, shots, morale and position, so losses touch the fighters and not the units. RunBattle
 * lets PrepareCycle list who may act, draws one by chance and hands it to FighterAction. The steps
 * share the current fighter, the current target and the enemies table, which point at fighters the
 * lists own. Each record or event added also moves the write offset, from which the header takes
 * its lengths.
 */
#include "model/battle/CGroundBattle.h"

#include <algorithm>
#include <cstdlib>

#include "model/battle/CBattleRandom.h"
#include "model/objects/CGameArmy.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "model/CRegistry.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"

namespace {

// The side speed before a unit has been counted; the minimum in SetDefinedArmy starts from it.
constexpr std::int32_t kNoSpeed = 99999;
constexpr std::int32_t kMoraleFight = 45;      // above: fights
constexpr std::int32_t kMoraleSurrender = 25;  // at or below: surrenders; between: retreats

bool IsBattleOrder(char order) {
    return order == 'a' || order == 'b' || order == 'c';
}

// A distance on impassable ground (a move cost of 0 or less) is 0.
std::int32_t Distance(std::int32_t speed, std::int32_t surface) {
    // Multiplying before dividing keeps the fraction: speed 30 on surface 150 gives 3000 / 150 =
    // 20, where 30 / 150 would give 0.
    return surface > 0 ? speed * 100 / surface : 0;
}

// The owner id and battle order keep their old values here; the army setters and
// SetBattleConditions overwrite them before the next run.
void ResetSide(GroundBattleSide& side) {
    side.m_pArmy = nullptr;
    side.m_nSpeed = kNoSpeed;
    side.m_nSurface = 0;
    side.m_nCombatPeople = 0;
    side.m_nOtherPeople = 0;
    side.m_nLosses = 0;
    side.m_nPrisoners = 0;
    side.m_nBonus = 0;
}

// Adds in 64 bits, so the sum itself can't overflow before it is narrowed to the 32-bit counter.
std::int32_t WideSum(std::int32_t a, std::int64_t b) {
    return SaturatedField<std::int32_t>(a + b);
}

}  // namespace

CGroundBattle::CGroundBattle() : m_pRandom(&CBattleRandom::Runtime()) {}

CGroundBattle::~CGroundBattle() {
    ClearBattle();
}

// The source is held as a plain pointer and is not deleted here, so it must outlive its use by the
// battle.
void CGroundBattle::SetRandom(CBattleRandom* random) {
    m_pRandom = random ? random : &CBattleRandom::Runtime();
}

std::int32_t CGroundBattle::Rand() {
    return m_pRandom->Rand();
}

// The current fighter, the target and the enemies table are plain pointers to fighters, so they
// are dropped along with the lists that own them. The cycle goes back to 1 because PrepareCycle
// compares it with each fighter's own action count.
void CGroundBattle::ClearBattle() {
    m_pCurFighter = nullptr;
    m_pCurTarget = nullptr;
    m_Enemies.clear();
    m_PickTable.clear();
    m_ListCombat.clear();
    m_ListNonCombat.clear();
    m_ListFledA.clear();
    m_ListFledB.clear();
    m_nCycle = 1;
    // The armies go too: the model may free them before the next battle is set.
    ResetSide(m_SideA);
    ResetSide(m_SideB);
    m_ListParticipant.RemoveAll();
}

void CGroundBattle::SetArmyA(CGameArmy* army) {
    SetArmy(m_SideA, army, BattleFighter::kSideA);
}
void CGroundBattle::SetArmyB(CGameArmy* army) {
    SetArmy(m_SideB, army, BattleFighter::kSideB);
}

void CGroundBattle::SetDefinedArmyA(CGameArmy* army, std::span<CGameUnit* const> units) {
    SetDefinedArmy(m_SideA, army, units, BattleFighter::kSideA);
}
void CGroundBattle::SetDefinedArmyB(CGameArmy* army, std::span<CGameUnit* const> units) {
    SetDefinedArmy(m_SideB, army, units, BattleFighter::kSideB);
}

// A null army is ignored, which leaves the side without one unless it was set before, and
// RunBattle then answers -1. The fighters are added to those already listed, so a second call
// without ClearBattle would enter the units twice.
void CGroundBattle::SetArmy(GroundBattleSide& side, CGameArmy* army, std::int32_t sideCode) {
    if (!army) return;
    side.m_pArmy = army;
    side.m_strOwnerId = army->GetOwnerId();
    side.m_nSpeed = army->m_nSpeed;
    AddArmyUnits(side, army, sideCode);
}

// Finds the army's units by comparing each unit's carrier id with the army's id. Without a model
// the army still joins the participants, but brings no fighters.
void CGroundBattle::AddArmyUnits(GroundBattleSide& side, CGameArmy* army, std::int32_t sideCode) {
    if (const CGameModel* model = TheModel()) {
        for (CGameUnit* unit : model->m_MapUnit)
            if (unit->m_strCarrierId == army->m_strId) AddFighter(side, unit, sideCode);
    }
    m_ListParticipant.AddTail(army);
}

void CGroundBattle::SetDefinedArmy(GroundBattleSide& side, CGameArmy* army, std::span<CGameUnit* const> units,
                                   std::int32_t sideCode) {
    if (!army) return;
    side.m_pArmy = army;
    side.m_strOwnerId = army->GetOwnerId();
    side.m_nSpeed = kNoSpeed;
    for (CGameUnit* unit : units) {
        if (!unit) continue;
        // The slowest unit sets the pace of the side: speeds 30, 20 and 50 give 20. Units that end
        // up in the non-combat list count here too, and with no units the speed stays at kNoSpeed.
        side.m_nSpeed = std::min<std::int32_t>(side.m_nSpeed, unit->m_nSpeed);
        AddFighter(side, unit, sideCode);
    }
    m_ListParticipant.AddTail(army);
}

// Copies from the unit what the battle will change, and keeps a pointer to it for the values that
// stay fixed. The unit must therefore live as long as the fighter.
void CGroundBattle::AddFighter(GroundBattleSide& side, CGameUnit* unit, std::int32_t sideCode) {
    auto fighter = std::make_unique<BattleFighter>();
    fighter->m_pUnit = unit;
    fighter->m_nPeople = unit->m_nPeople;
    fighter->m_nPeopleAtUpdate = unit->m_nPeople;
    // Ammunition is per person, so 100 people with 5 each have 500 shots; RangedAction takes one
    // off for each throw.
    fighter->m_nShots = std::int32_t{unit->m_nAmmo} * unit->m_nPeople;
    fighter->m_nPosition = sideCode == BattleFighter::kSideA ? kPositionA : kPositionB;
    fighter->m_nSide = sideCode;
    if (!unit->m_strEquipmentCode.empty()) {
        // A code the model does not know adds nothing.
        if (const CGameResource* equipment = FindItemResource(unit->m_strEquipmentCode))
            fighter->m_nEquipmentAttack = equipment->m_nRange;
    }
    // Attack alone decides the list. Only fighters in the combat list are picked, attacked and
    // recorded in the file; the others wait for the result.
    if (unit->m_nAttack > 0) {
        side.m_nCombatPeople = WideSum(side.m_nCombatPeople, unit->m_nPeople);
        m_ListCombat.push_back(std::move(fighter));
    } else {
        // Caravans and spies are listed as fighters but left out of the side's count of other
        // people.
        if (!unit->IsCaravan() && !unit->IsSpy())
            side.m_nOtherPeople = WideSum(side.m_nOtherPeople, unit->m_nPeople);
        m_ListNonCombat.push_back(std::move(fighter));
    }
}

// Call this after ClearBattle, which puts bonus and surface back to 0; on a surface of 0 the side
// could not move at all. Losses and prisoners start from 0 here as well.
void CGroundBattle::SetBattleConditions(char orderA, std::int32_t bonusA, std::int32_t surfaceA, char orderB,
                                        std::int32_t bonusB, std::int32_t surfaceB) {
    m_SideA.m_cBattleOrder = orderA;
    m_SideA.m_nBonus = bonusA;
    m_SideA.m_nSurface = surfaceA;
    m_SideB.m_cBattleOrder = orderB;
    m_SideB.m_nBonus = bonusB;
    m_SideB.m_nSurface = surfaceB;
    m_SideA.m_nLosses = m_SideB.m_nLosses = 0;
    m_SideA.m_nPrisoners = m_SideB.m_nPrisoners = 0;
    m_nBattleX = m_nBattleY = 0;
}

std::int32_t CGroundBattle::RunBattle() {
    if (!m_SideA.m_pArmy || !m_SideB.m_pArmy) return -1;
    if (!IsBattleOrder(m_SideA.m_cBattleOrder) || !IsBattleOrder(m_SideB.m_cBattleOrder)) return -1;
    // The combat list only shrinks during a run, so neither table has to grow beyond this size.
    m_Enemies.reserve(m_ListCombat.size());
    m_PickTable.reserve(m_ListCombat.size());
    if (!CreateNewBattleFile()) return -1;
    // The head and the fighter records go in before the first action, so they show the strength at
    // the start. Their size also fixes where the events begin.
    WriteBattleHead(0);

    m_bCycleProgress = false;
    while (PrepareCycle()) {
        // PrepareCycle answers true only with fighters on both sides, and it refills an empty
        // table, so the remainder is never taken by 0.
        const std::size_t pick = m_PickTable[static_cast<std::size_t>(Rand()) % m_PickTable.size()];
        FighterAction(m_ListCombat[pick].get());
    }

    // The result comes before the last header update because it may still change the prisoner
    // counts. It stays in m_nResult even if the file then can't be written and the call answers
    // -1.
    m_nResult = GetBattleResult();
    m_BattleFile.m_Header.m_nResult = static_cast<std::uint32_t>(m_nResult);
    m_BattleFile.m_Header.m_nEndOffset = m_nWriteOffset;
    UpdateBattleHead();
    if (!CloseBattleFile()) return -1;
    return m_nResult;
}

void CGroundBattle::FighterAction(BattleFighter* fighter) {
    SetCurrentFighter(fighter);
    // Counted before the action, because the action may free the fighter.
    fighter->m_nActions += 1;
    const GroundBattleSide& side = SideOf(fighter);
    if (fighter->m_nMorale > kMoraleFight) {
        // A unit with a range above 1 that has run out of shots goes on as a melee fighter, with
        // the lower attack that MeleeAttackOf gives it.
        const std::int32_t budget = MoveBudget(*fighter);
        if (fighter->m_pUnit->m_nRange > 1 && fighter->m_nShots > 0)
            RangedAction(budget);
        else
            MeleeAction(budget);
    } else if (fighter->m_nMorale > kMoraleSurrender) {
        RetreatFighter(side.m_nSurface);
    } else {
        SurrenderFighter();
    }
}

void CGroundBattle::SetCurrentFighter(BattleFighter* fighter) {
    m_pCurFighter = fighter;
    m_pCurTarget = nullptr;
    if (fighter) m_nCurSide = fighter->m_nSide;
}

// Order 'b' moves each fighter at the side's common speed and 'c' at its own unit's speed. Order
// 'a' gives 0, so the side holds its ground, though fighters of low morale still retreat.
std::int32_t CGroundBattle::MoveBudget(const BattleFighter& fighter) const {
    const GroundBattleSide& side = SideOf(&fighter);
    switch (side.m_cBattleOrder) {
        case 'b':
            return Distance(side.m_nSpeed, side.m_nSurface);
        case 'c':
            return Distance(fighter.m_pUnit->m_nSpeed, side.m_nSurface);
        default:
            return 0;
    }
}

// Rebuilds the pick table from nothing before each action, since its entries are positions in the
// combat list and shift when a fighter leaves it. A fighter is listed while it has acted fewer
// times than the cycle number, so each gets one turn in a cycle.
bool CGroundBattle::PrepareCycle() {
    m_PickTable.clear();
    std::int32_t countA = 0;
    std::int32_t countB = 0;
    for (std::size_t i = 0; i < m_ListCombat.size(); ++i) {
        const BattleFighter& fighter = *m_ListCombat[i];
        if (fighter.m_nActions < m_nCycle) m_PickTable.push_back(i);
        (fighter.m_nSide == BattleFighter::kSideA ? countA : countB) += 1;
    }
    if (m_PickTable.empty()) {
        // Everyone has had a turn. If nothing changed in that cycle the battle ends; otherwise the
        // next cycle opens with all the remaining fighters in the table.
        if (!m_bCycleProgress && !m_ListCombat.empty()) return false;
        m_bCycleProgress = false;
        m_nCycle += 1;
        for (std::size_t i = 0; i < m_ListCombat.size(); ++i) m_PickTable.push_back(i);
    }
    if (countA == 0 || countB == 0) return false;
    // When both sides hold their ground only shooting can decide anything, so the battle goes on
    // just while somebody has a target in reach. From the starting positions 140 and 20 that takes
    // a range of at least 12.
    if (m_SideA.m_cBattleOrder == 'a' && m_SideB.m_cBattleOrder == 'a') {
        for (const auto& fighter : m_ListCombat)
            if (CanShootAtEnemy(*fighter)) return true;
        return false;
    }
    return true;
}

bool CGroundBattle::CanShootAtEnemy(const BattleFighter& shooter) const {
    if (shooter.m_nShots <= 0) return false;
    const std::int32_t reach = std::int32_t{shooter.m_pUnit->m_nRange} * 10;
    for (const auto& other : m_ListCombat)
        if (other->m_nSide != shooter.m_nSide && std::abs(other->m_nPosition - shooter.m_nPosition) <= reach)
            return true;
    return false;
}

std::int32_t CGroundBattle::MeleeAttackOf(const BattleFighter* fighter) const {
    const CGameUnit& unit = *fighter->m_pUnit;
    const std::int32_t level = unit.GetExperienceLevel();
    if (unit.m_nRange > 1) {
        // A unit made for shooting fights hand to hand with half its attack, but at least 1:
        // attack 5 gives 2, and attack 1 gives 1 instead of 0. The experience level is added in
        // full.
        const std::int32_t half = unit.m_nAttack / 2;
        return level + (half == 0 ? 1 : half);
    }
    return level + unit.m_nAttack;
}

// The side's bonus may be negative and pull the sum below 0, which Balance then deals with.
std::int32_t CGroundBattle::DefenceOf(const BattleFighter* fighter) const {
    const CGameUnit& unit = *fighter->m_pUnit;
    return unit.GetExperienceLevel() + unit.m_nDefence + SideOf(fighter).m_nBonus;
}

std::int32_t CGroundBattle::GetRangedAttack() const {
    const CGameUnit& unit = *m_pCurFighter->m_pUnit;
    return unit.GetExperienceLevel() + unit.m_nAttack - m_pCurFighter->m_nEquipmentAttack;
}

// Attack 5 against defence 3 share 2 above 1 and become 3 and 1, which raises the chance from 5 in
// 8 to 3 in 4. Attack 4 against defence -2 becomes 6 and 0, a certain hit.
std::pair<std::int32_t, std::int32_t> CGroundBattle::Balance(std::int32_t attack, std::int32_t defence) {
    if (defence < 0) {
        attack -= defence;
        defence = 0;
    }
    const std::int32_t shared = std::max(std::min(attack, defence) - 1, std::int32_t{0});
    return {attack - shared, defence - shared};
}

bool CGroundBattle::Throw(std::int32_t attack, std::int32_t defence) {
    if (attack <= 0) return false;
    // With 3 and 1 the remainder runs from 0 to 3, and 0, 1 and 2 succeed. The check above keeps
    // the divisor at 1 or more.
    return Rand() % (attack + std::max(defence, std::int32_t{0})) < attack;
}

// The answer and the table say different things: an empty table with true means the enemies are
// elsewhere and the fighter may move toward them, while false means none are left.
bool CGroundBattle::FindEnemiesHere() {
    m_Enemies.clear();
    bool any = false;
    for (const auto& other : m_ListCombat) {
        if (other->m_nSide == m_pCurFighter->m_nSide) continue;
        any = true;
        if (other->m_nPosition == m_pCurFighter->m_nPosition) m_Enemies.push_back(other.get());
    }
    return any;
}

bool CGroundBattle::FindEnemiesInRange() {
    m_Enemies.clear();
    bool any = false;
    // One point of range covers 10 positions, in both directions and with the limit included:
    // range 3 at position 100 reaches from 70 to 130.
    const std::int32_t reach = std::int32_t{m_pCurFighter->m_pUnit->m_nRange} * 10;
    for (const auto& other : m_ListCombat) {
        if (other->m_nSide == m_pCurFighter->m_nSide) continue;
        any = true;
        if (std::abs(other->m_nPosition - m_pCurFighter->m_nPosition) <= reach)
            m_Enemies.push_back(other.get());
    }
    return any;
}

// Alternates between fighting at the present position and moving on with what is left of the
// budget. The blows are counted over the whole turn, so a fighter that wins and advances has only
// the rest of them for the next enemy.
void CGroundBattle::MeleeAction(std::int32_t budget) {
    BattleFighter* const fighter = m_pCurFighter;
    std::int32_t blows = 0;
    if (!FindEnemiesHere()) return;
    for (;;) {
        const bool fought = !m_Enemies.empty();
        if (fought) {
            const std::int32_t attack = GetMeleeAttack();
            const std::int32_t defence = GetDefence();
            // The limit is the fighter's present strength, so its own losses also cost it blows:
            // 10 people who lose 2 have 8 blows in the turn, not 10.
            while (blows < fighter->m_nPeople && !m_Enemies.empty()) {
                BattleFighter* const target = m_Enemies[static_cast<std::size_t>(Rand()) % m_Enemies.size()];
                m_pCurTarget = target;
                const auto [a, d] = Balance(attack, GetTargetDefence());
                // The target's chance to strike back is worked out the same way with the roles
                // exchanged. It is used only when the fighter's own blow misses, so one blow costs
                // at most one person.
                const auto [ta, od] = Balance(GetTargetMeleeAttack(), defence);
                std::int32_t hitsOnFighter = 0;
                std::int32_t hitsOnTarget = 0;
                // A target without people (a unit of 0) falls without a blow.
                while (blows < fighter->m_nPeople && target->m_nPeople > 0) {
                    blows += 1;
                    if (Throw(a, d)) {
                        target->m_nPeople -= 1;
                        SideOf(target).m_nLosses += 1;
                        hitsOnTarget += 1;
                        if (target->m_nPeople <= 0) break;
                    } else if (Throw(ta, od)) {
                        fighter->m_nPeople -= 1;
                        SideOf(fighter).m_nLosses += 1;
                        hitsOnFighter += 1;
                        if (fighter->m_nPeople <= 0) break;
                    }
                }
                WriteBattleEvent(BATTLE_EVENT_MELEE, fighter, target, hitsOnFighter, hitsOnTarget);
                if (target->m_nPeople <= 0) {
                    // KillFighter frees the target, so it must not be touched after this; the
                    // table is then filled again from the fighters that remain.
                    KillFighter(target);
                    FindEnemiesHere();
                } else {
                    UpdateMorale(target);
                }
            }
            // The fighter is freed here, so the turn has to end before its morale or position is
            // used again.
            if (fighter->m_nPeople <= 0) {
                KillFighter(fighter);
                return;
            }
            UpdateMorale(fighter);
        }
        const std::int32_t before = budget;
        budget = MoveFighter(budget, 0);
        // The budget is tested first because MoveFighter answers 0 when the fighter has fled.
        if (budget <= 0 || blows >= fighter->m_nPeople || fighter->m_nMorale < kMoraleFight) return;
        // Nothing fought and nothing moved: another pass would do the same.
        if (!fought && budget == before) return;
        if (!FindEnemiesHere()) return;
    }
}

// Works like MeleeAction, but the enemies don't strike back, and each throw uses up one of the
// fighter's shots as well as one of its people's turns to fire.
void CGroundBattle::RangedAction(std::int32_t budget) {
    BattleFighter* const fighter = m_pCurFighter;
    std::int32_t fired = 0;
    if (!FindEnemiesInRange()) return;
    for (;;) {
        const bool shot = !m_Enemies.empty();
        if (shot) {
            const std::int32_t attack = GetRangedAttack();
            while (fired < fighter->m_nPeople && fighter->m_nShots > 0 && !m_Enemies.empty()) {
                BattleFighter* const target = m_Enemies[static_cast<std::size_t>(Rand()) % m_Enemies.size()];
                m_pCurTarget = target;
                const auto [a, d] = Balance(attack, GetTargetDefence());
                std::int32_t hits = 0;
                while (fired < fighter->m_nPeople && fighter->m_nShots > 0 && target->m_nPeople > 0) {
                    fired += 1;
                    fighter->m_nShots -= 1;
                    if (Throw(a, d)) {
                        target->m_nPeople -= 1;
                        SideOf(target).m_nLosses += 1;
                        hits += 1;
                        if (target->m_nPeople <= 0) break;
                    }
                }
                // The event carries the shots left after the volley, not the number fired, along
                // with the hits.
                WriteBattleEvent(BATTLE_EVENT_VOLLEY, fighter, target, fighter->m_nShots, hits);
                if (target->m_nPeople <= 0) {
                    KillFighter(target);
                    FindEnemiesInRange();
                } else {
                    UpdateMorale(target);
                }
            }
            UpdateMorale(fighter);
        }
        const std::int32_t before = budget;
        // Passing the unit's range makes the move stop at shooting distance instead of at the
        // enemy's position.
        budget = MoveFighter(budget, fighter->m_pUnit->m_nRange);
        if (budget <= 0 || fired >= fighter->m_nPeople || fighter->m_nShots <= 0) return;
        if (!shot && budget == before) return;
        if (!FindEnemiesInRange()) return;
    }
}

// Side A moves toward 0 and side B toward kFieldEnd, each stopping short of its nearest enemy by
// the range. What the move did not use is returned, so the caller can fight again and go on.
std::int32_t CGroundBattle::MoveFighter(std::int32_t budget, std::int32_t range) {
    BattleFighter* const fighter = m_pCurFighter;
    const std::int32_t position = fighter->m_nPosition;
    if (position < 0 || position > kFieldEnd) {
        FleeFighter();
        return 0;
    }
    const std::int32_t stop = range * 10;
    std::int32_t target;
    if (fighter->m_nSide == BattleFighter::kSideA) {
        // Toward 0: the nearest enemy is the one furthest up the field.
        target = std::max(position - budget, std::int32_t{0});
        std::int32_t nearest = 0;
        for (const auto& other : m_ListCombat)
            if (other->m_nSide != fighter->m_nSide) nearest = std::max(nearest, other->m_nPosition);
        // From 140 with budget 50 and range 3, an enemy at 100 changes the goal from 90 to 130,
        // which costs 10 and leaves 40. An enemy at 120 gives 150, so the shooter steps back to
        // keep its distance.
        if (nearest > target - stop) target = nearest + stop;
        // The goal may lie behind the fighter when an enemy has passed it: at 50 with budget 10
        // and an enemy at 80, it goes back only as far as 60.
        if (target - position > budget) target = position + budget;
        target = std::min(target, kFieldEnd);
    } else {
        // The mirror image for side B, whose nearest enemy is the one with the lowest position.
        target = std::min(position + budget, kFieldEnd);
        std::int32_t nearest = kFieldEnd;
        for (const auto& other : m_ListCombat)
            if (other->m_nSide != fighter->m_nSide) nearest = std::min(nearest, other->m_nPosition);
        if (nearest < target + stop) target = nearest - stop;
        if (position - target > budget) target = position - budget;
        target = std::max(target, std::int32_t{0});
    }
    if (target == position) return budget;
    budget -= std::abs(target - position);
    fighter->m_nPosition = target;
    WriteBattleEvent(BATTLE_EVENT_MOVE, fighter, nullptr, target, 0);
    return budget;
}

// Moves the fighter toward its own end, at its own unit's speed whatever the order. Side A at 140
// with a distance of 30 reaches 170, is past 160 and flees; at exactly 160 it would still be on
// the field.
void CGroundBattle::RetreatFighter(std::int32_t surface) {
    BattleFighter* const fighter = m_pCurFighter;
    const std::int32_t distance = Distance(fighter->m_pUnit->m_nSpeed, surface);
    fighter->m_nPosition += fighter->m_nSide == BattleFighter::kSideA ? distance : -distance;
    if (fighter->m_nPosition > kFieldEnd || fighter->m_nPosition < 0) {
        FleeFighter();
        return;
    }
    // WriteBattleEvent does not count a retreat as progress, so a real move is noted here.
    // Otherwise a cycle of nothing but retreats could end the battle early.
    if (distance != 0) NoteProgress();
    WriteBattleEvent(BATTLE_EVENT_RETREAT, fighter, nullptr, fighter->m_nPosition, 0);
    UpdateMorale(fighter);
}

// Clears the references in the enemies table and the current target, but leaves m_pCurFighter to
// the caller. Null means the fighter was not in the combat list, and the callers then do nothing.
std::unique_ptr<BattleFighter> CGroundBattle::DetachCombat(const BattleFighter* fighter) {
    auto found = std::find_if(m_ListCombat.begin(), m_ListCombat.end(),
                              [fighter](const auto& entry) { return entry.get() == fighter; });
    if (found == m_ListCombat.end()) return nullptr;
    std::unique_ptr<BattleFighter> detached = std::move(*found);
    m_ListCombat.erase(found);
    std::erase(m_Enemies, fighter);
    if (m_pCurTarget == fighter) m_pCurTarget = nullptr;
    return detached;
}

// The fighter goes to neither fled list, so a side whose last fighters surrender counts as
// destroyed. It is freed on return, which is why its people and id are used first.
void CGroundBattle::SurrenderFighter() {
    BattleFighter* const fighter = m_pCurFighter;
    std::unique_ptr<BattleFighter> detached = DetachCombat(fighter);
    if (!detached) return;
    GroundBattleSide& enemy = fighter->m_nSide == BattleFighter::kSideA ? m_SideB : m_SideA;
    enemy.m_nPrisoners = WideSum(enemy.m_nPrisoners, fighter->m_nPeople);
    WriteBattleEvent(BATTLE_EVENT_SURRENDER, fighter, nullptr, 0, 0);
    m_pCurFighter = nullptr;
}

void CGroundBattle::KillFighter(BattleFighter* fighter) {
    std::unique_ptr<BattleFighter> detached = DetachCombat(fighter);
    if (!detached) return;
    // Written while the detached fighter still exists, because the event takes the id from its
    // unit.
    WriteBattleEvent(BATTLE_EVENT_DESTROYED, nullptr, fighter, 0, 0);
    if (m_pCurFighter == fighter) m_pCurFighter = nullptr;
}

// The fled list takes over the fighter, so pointers held by the caller stay valid, and
// GetBattleResult can later tell a flight from a destruction.
void CGroundBattle::FleeFighter() {
    BattleFighter* const fighter = m_pCurFighter;
    std::unique_ptr<BattleFighter> detached = DetachCombat(fighter);
    if (!detached) return;
    WriteBattleEvent(BATTLE_EVENT_FLIGHT, fighter, nullptr, 0, 0);
    (fighter->m_nSide == BattleFighter::kSideA ? m_ListFledA : m_ListFledB).push_back(std::move(detached));
}

// Losses count as a percentage of the unit's full strength: 30 lost out of 200 take 15 off, level
// 4 gives 2 back, and a morale of 80 becomes 67. The division drops fractions, so 1 lost out of
// 200 costs nothing.
void CGroundBattle::UpdateMorale(BattleFighter* fighter) {
    const std::int32_t before = fighter->m_nMorale;
    // A unit of no people has no share of people to lose.
    if (const std::int32_t unitPeople = fighter->m_pUnit->m_nPeople; unitPeople > 0)
        fighter->m_nMorale += (fighter->m_nPeople - fighter->m_nPeopleAtUpdate) * 100 / unitPeople;
    // Moving the mark keeps the same losses from being charged again at the next update.
    fighter->m_nPeopleAtUpdate = fighter->m_nPeople;
    fighter->m_nMorale += fighter->m_pUnit->GetExperienceLevel() / 2;
    fighter->m_nMorale = std::min(fighter->m_nMorale, std::int32_t{100});
    if (fighter->m_nMorale != before) NoteProgress();
}

std::int32_t CGroundBattle::GetBattleResult() {
    bool hasA = false;
    bool hasB = false;
    for (const auto& fighter : m_ListCombat) (fighter->m_nSide == BattleFighter::kSideA ? hasA : hasB) = true;
    if (hasA && !hasB) {
        // Fighters that got away mean the side was beaten but not destroyed, and then no one from
        // the non-combat list is added to the prisoners.
        if (!m_ListFledB.empty()) return BATTLE_A_WON;
        TakePrisoners(m_SideA);
        return BATTLE_A_DESTROYED_B;
    }
    if (hasB && !hasA) {
        if (!m_ListFledA.empty()) return BATTLE_B_WON;
        TakePrisoners(m_SideB);
        return BATTLE_B_DESTROYED_A;
    }
    return BATTLE_NO_WINNER;
}

void CGroundBattle::TakePrisoners(GroundBattleSide& winner) {
    for (const auto& fighter : m_ListNonCombat)
        if (!fighter->m_pUnit->IsCaravan())
            winner.m_nPrisoners = WideSum(winner.m_nPrisoners, fighter->m_nPeople);
    (&winner == &m_SideA ? m_SideB : m_SideA).m_nPrisoners = 0;
}

// Writing an empty file first shows that the path can be written before a battle is fought for it.
bool CGroundBattle::CreateNewBattleFile() {
    const std::filesystem::path& gameDir = Reg().m_strGameDir;
    m_strBattleFilePath = gameDir.empty() ? std::filesystem::path() : gameDir / "BattleSim" / "GB.btl";
    // The older file goes at once; the battle is written whole when it is over.
    if (m_strBattleFilePath.empty() || !platform::WriteFileAtomic(m_strBattleFilePath, platform::Bytes{})) {
        platform::ShowMessage("CGroundBattle::CreateNewBattleFile() - Error. Can't create BattleFile");
        return false;
    }
    m_BattleFile = CBattleFile();
    m_nWriteOffset = 0;
    return true;
}

void CGroundBattle::WriteBattleHead(std::uint16_t turnTime) {
    BattleHeader& header = m_BattleFile.m_Header;
    header = BattleHeader();
    header.m_strArmyIdA = m_SideA.m_pArmy->m_strId;
    header.m_strArmyIdB = m_SideB.m_pArmy->m_strId;
    header.m_nX = static_cast<std::int16_t>(m_nBattleX);
    header.m_nY = static_cast<std::int16_t>(m_nBattleY);
    header.m_cOrderA = m_SideA.m_cBattleOrder;
    header.m_cOrderB = m_SideB.m_cBattleOrder;
    header.m_nTurnTime = turnTime;
    // The replay reads the bonuses as signed 16-bit values.
    header.m_nBonusA = static_cast<std::uint16_t>(SaturatedField<std::int16_t>(m_SideA.m_nBonus));
    header.m_nBonusB = static_cast<std::uint16_t>(SaturatedField<std::int16_t>(m_SideB.m_nBonus));
    // The offset grows with each record: 100 for the header, 256 after both sides, and 616 after 3
    // fighters, which becomes the first event's offset.
    m_nWriteOffset = BattleHeader::kSize;
    UpdateBattleHead();
    WriteSideRecord(m_SideA);
    WriteSideRecord(m_SideB);
    WriteFighterRecords();
    header.m_nFirstEventOffset = m_nWriteOffset;
}

// Called once at the start and again after the battle, since losses, prisoners and length are
// final only then.
void CGroundBattle::UpdateBattleHead() {
    BattleHeader& header = m_BattleFile.m_Header;
    header.m_nFileLength = m_nWriteOffset;
    header.m_nCombatPeopleA = m_SideA.m_nCombatPeople;
    header.m_nCombatPeopleB = m_SideB.m_nCombatPeople;
    header.m_nOtherPeopleA = m_SideA.m_nOtherPeople;
    header.m_nOtherPeopleB = m_SideB.m_nOtherPeople;
    header.m_nLossesA = m_SideA.m_nLosses;
    header.m_nLossesB = m_SideB.m_nLosses;
    header.m_nPrisonersA = m_SideA.m_nPrisoners;
    header.m_nPrisonersB = m_SideB.m_nPrisoners;
}

bool CGroundBattle::CloseBattleFile() {
    if (!m_BattleFile.WriteFile(m_strBattleFilePath)) {
        platform::ShowMessage("CGroundBattle::CreateNewBattleFile() - Error. Can't create BattleFile");
        return false;
    }
    return true;
}

void CGroundBattle::WriteSideRecord(const GroundBattleSide& side) {
    const CGameArmy& army = *side.m_pArmy;
    // The record is chosen by the address of the side, so the caller must pass the member itself
    // and not a copy.
    BattleSide& record = &side == &m_SideA ? m_BattleFile.m_SideA : m_BattleFile.m_SideB;
    record = BattleSide();
    record.m_strId = army.m_strId;
    record.m_strName = army.m_strName;
    // This is the army's own speed, which for a side set from given units may differ from the
    // speed it fights with.
    record.m_nSpeed = army.m_nSpeed;
    record.m_nX = army.m_nX;
    record.m_nY = army.m_nY;
    record.m_strBattleOrder = army.m_strBattleOrder;
    record.m_nPrisoners = army.m_nPrisoners;
    record.m_strSideText = army.m_strSide;
    m_nWriteOffset += BattleSide::kSize;
}

void CGroundBattle::WriteFighterRecords() {
    m_BattleFile.m_Fighters.clear();
    for (const auto& fighter : m_ListCombat) {
        m_BattleFile.m_Fighters.push_back(FillFighterRecord(*fighter));
        m_nWriteOffset += BattleFighterRecord::kSize;
    }
}

// Takes the values from the unit and not from the fighter, except the owner, which is that of the
// side's army.
BattleFighterRecord CGroundBattle::FillFighterRecord(const BattleFighter& fighter) const {
    const CGameUnit& unit = *fighter.m_pUnit;
    BattleFighterRecord record;
    record.m_strId = unit.m_strId;
    record.m_strOwnerId = SideOf(&fighter).m_strOwnerId;
    record.m_strBuildingId = unit.m_strBuildingId;
    record.m_strSupportCityId = unit.m_strSupportCityId;
    record.m_strName = unit.m_strName;
    record.m_nPeople = SaturatedField<std::int16_t>(unit.m_nPeople);
    record.m_nAttack = unit.m_nAttack;
    record.m_nDefence = unit.m_nDefence;
    record.m_nRange = unit.m_nRange;
    record.m_nAmmo = unit.m_nAmmo;
    record.m_nSupport = SaturatedField<std::int16_t>(unit.m_nSupport);
    record.m_nProductivity = unit.m_nProductivity;
    record.m_nSpeed = unit.m_nSpeed;
    record.m_nExperience = unit.m_nExperience;
    record.m_strWeapon = unit.m_strWeaponCode;
    record.m_strArmor = unit.m_strArmorCode;
    record.m_strEquipment = unit.m_strEquipmentCode;
    return record;
}

// Either fighter may be null, and its id then stays as a new event has it. What the two values
// mean depends on the type: hits on the actor and on the target in a melee, the new position in a
// move or retreat.
void CGroundBattle::WriteBattleEvent(BattleEventType type, const BattleFighter* actor,
                                     const BattleFighter* target, std::int32_t valueA, std::int32_t valueB) {
    // Every action but a retreat on the spot changes the field.
    if (type != BATTLE_EVENT_RETREAT) NoteProgress();
    BattleEvent event;
    event.m_cType = type;
    if (actor) event.m_strActorId = actor->m_pUnit->m_strId;
    if (target) event.m_strTargetId = target->m_pUnit->m_strId;
    event.m_nValueA = SaturatedField<std::uint16_t>(valueA);
    event.m_nValueB = SaturatedField<std::uint16_t>(valueB);
    m_BattleFile.m_Events.push_back(std::move(event));
    m_nWriteOffset += BattleEvent::kSize;
}
