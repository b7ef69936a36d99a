#pragma once
// The ground-battle simulator: two armies, the battle orders, defence bonuses
// and terrain of both sides, fought out with the battle random source into the
// game's BattleSim/GB.btl, which the replay then shows. It reads the model's
// units and resources and changes nothing in the model.
//
// A run: ClearBattle, SetArmyA or SetDefinedArmyA, SetArmyB or SetDefinedArmyB,
// SetBattleConditions, RunBattle. The fighters stay until the next ClearBattle.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "model/battle/BattleEvent.h"
#include "model/battle/BattleFighter.h"
#include "model/battle/CBattleFile.h"
#include "model/map/CListMapObject.h"
#include "model/battle/GroundBattleSide.h"

class CBattleRandom;
class CGameArmy;
class CGameUnit;

class CGroundBattle {
public:
    using FighterList = std::vector<std::unique_ptr<BattleFighter>>;

    // Before any battle has ended.
    static constexpr std::int32_t kNoResult = 16;
    static constexpr std::int32_t kPositionA = 140;
    static constexpr std::int32_t kPositionB = 20;
    static constexpr std::int32_t kFieldEnd = 160;

    CGroundBattle();
    ~CGroundBattle();
    CGroundBattle(const CGroundBattle&) = delete;
    CGroundBattle& operator=(const CGroundBattle&) = delete;

    // Frees every fighter and forgets both sides' armies and counters.
    void ClearBattle();
    // The army of the turn with the model's units that it carries.
    void SetArmyA(CGameArmy* army);
    void SetArmyB(CGameArmy* army);
    // An army put together from the given units; its speed is theirs, not the army's.
    void SetDefinedArmyA(CGameArmy* army, std::span<CGameUnit* const> units);
    void SetDefinedArmyB(CGameArmy* army, std::span<CGameUnit* const> units);
    // Orders 'a', 'b' or 'c'; surfaces are the ground move costs of the sides' terrain.
    void SetBattleConditions(char orderA, std::int32_t bonusA, std::int32_t surfaceA, char orderB,
                             std::int32_t bonusB, std::int32_t surfaceB);
    // Fights the battle into the battle file and answers its BattleResult, or -1
    // when it can't run: a side without an army, a battle order other than 'a',
    // 'b' or 'c' (refused before any file is touched), or a file that can't be written.
    std::int32_t RunBattle();

    const std::filesystem::path& GetBattleFilePath() const { return m_strBattleFilePath; }
    // The file as the last run wrote it.
    const CBattleFile& GetBattleImage() const { return m_BattleFile; }
    std::int32_t GetResult() const { return m_nResult; }
    // The source of chance; null restores the program's own sequence.
    void SetRandom(CBattleRandom* random);

    // The steps of a battle, for the run and for tests.
    bool PrepareCycle();
    // One turn of the fighter: fight, retreat or surrender by its morale.
    void FighterAction(BattleFighter* fighter);
    void MeleeAction(std::int32_t budget);
    void RangedAction(std::int32_t budget);
    std::int32_t MoveFighter(std::int32_t budget, std::int32_t range);
    void RetreatFighter(std::int32_t surface);
    void SurrenderFighter();
    void KillFighter(BattleFighter* fighter);
    void FleeFighter();
    void UpdateMorale(BattleFighter* fighter);
    std::int32_t GetBattleResult();
    void TakePrisoners(GroundBattleSide& winner);

    // Fighting values of the current fighter and the current target.
    std::int32_t GetMeleeAttack() const { return MeleeAttackOf(m_pCurFighter); }
    std::int32_t GetTargetMeleeAttack() const { return MeleeAttackOf(m_pCurTarget); }
    std::int32_t GetDefence() const { return DefenceOf(m_pCurFighter); }
    std::int32_t GetTargetDefence() const { return DefenceOf(m_pCurTarget); }
    std::int32_t GetRangedAttack() const;
    // Attack and defence brought nearer before a throw: a negative defence counts
    // for the attack, and what both share above 1 is taken from both.
    static std::pair<std::int32_t, std::int32_t> Balance(std::int32_t attack, std::int32_t defence);
    // Succeeds with attack chances in attack + defence; draws nothing when attack <= 0.
    bool Throw(std::int32_t attack, std::int32_t defence);

    // Fill the enemies table with the current fighter's enemies at its position,
    // or within its range; both answer whether it has any enemy at all.
    bool FindEnemiesHere();
    bool FindEnemiesInRange();

    void SetCurrentFighter(BattleFighter* fighter);
    BattleFighter* GetCurrentFighter() const { return m_pCurFighter; }
    const FighterList& GetCombatFighters() const { return m_ListCombat; }
    const FighterList& GetNonCombatFighters() const { return m_ListNonCombat; }
    const FighterList& GetFledFighters(std::int32_t side) const {
        return side == BattleFighter::kSideA ? m_ListFledA : m_ListFledB;
    }
    const GroundBattleSide& GetSide(std::int32_t side) const {
        return side == BattleFighter::kSideA ? m_SideA : m_SideB;
    }
    const CListMapObject& GetParticipants() const { return m_ListParticipant; }
    std::int32_t GetCycle() const { return m_nCycle; }

private:
    void SetArmy(GroundBattleSide& side, CGameArmy* army, std::int32_t sideCode);
    void SetDefinedArmy(GroundBattleSide& side, CGameArmy* army, std::span<CGameUnit* const> units,
                        std::int32_t sideCode);
    void AddArmyUnits(GroundBattleSide& side, CGameArmy* army, std::int32_t sideCode);
    void AddFighter(GroundBattleSide& side, CGameUnit* unit, std::int32_t sideCode);

    bool CreateNewBattleFile();
    void WriteBattleHead(std::uint16_t turnTime);
    void UpdateBattleHead();
    bool CloseBattleFile();
    void WriteSideRecord(const GroundBattleSide& side);
    void WriteFighterRecords();
    BattleFighterRecord FillFighterRecord(const BattleFighter& fighter) const;
    void WriteBattleEvent(BattleEventType type, const BattleFighter* actor, const BattleFighter* target,
                          std::int32_t valueA, std::int32_t valueB);

    std::int32_t MoveBudget(const BattleFighter& fighter) const;
    std::int32_t MeleeAttackOf(const BattleFighter* fighter) const;
    std::int32_t DefenceOf(const BattleFighter* fighter) const;
    GroundBattleSide& SideOf(const BattleFighter* fighter) {
        return fighter->m_nSide == BattleFighter::kSideA ? m_SideA : m_SideB;
    }
    const GroundBattleSide& SideOf(const BattleFighter* fighter) const {
        return fighter->m_nSide == BattleFighter::kSideA ? m_SideA : m_SideB;
    }
    bool CanShootAtEnemy(const BattleFighter& shooter) const;
    // Takes the fighter out of the combat list and hands it over.
    std::unique_ptr<BattleFighter> DetachCombat(const BattleFighter* fighter);
    void NoteProgress() { m_bCycleProgress = true; }
    std::int32_t Rand();

    std::filesystem::path m_strBattleFilePath;
    // The battle file as it is built; its header is the header image.
    CBattleFile m_BattleFile;
    std::uint32_t m_nWriteOffset = 0;
    std::int32_t m_nResult = kNoResult;
    GroundBattleSide m_SideA;
    GroundBattleSide m_SideB;
    CListMapObject m_ListParticipant;
    FighterList m_ListCombat;
    FighterList m_ListNonCombat;
    FighterList m_ListFledA;
    FighterList m_ListFledB;
    std::int32_t m_nBattleX = 0;
    std::int32_t m_nBattleY = 0;
    std::int32_t m_nCycle = 1;
    std::int32_t m_nCurSide = BattleFighter::kSideA;
    BattleFighter* m_pCurFighter = nullptr;
    BattleFighter* m_pCurTarget = nullptr;
    std::vector<BattleFighter*> m_Enemies;
    std::vector<std::size_t> m_PickTable;  // positions in the combat list
    CBattleRandom* m_pRandom;
    // Whether anything changed on the field since the cycle began: a cycle that
    // changes nothing would repeat for ever.
    bool m_bCycleProgress = false;
};
