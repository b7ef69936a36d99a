#pragma once
// What the ground battle simulation shows and decides, without widgets: for
// your side and the enemy's the army (a defined army put together from chosen
// units, or an army of the turn), the battle order, the battlefield surface
// and the building defence bonus; the candidate units with their marks; the
// run of the simulator. The chosen units of the defined armies are kept in the
// registry by id and resolved against the model at every use.

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/CGameArmy.h"

class CGameModel;
class CGameSurfaceType;
class CGameUnit;

class CGroundBattleSimForm {
public:
    enum Side { kYour = 0, kEnemy = 1 };
    static constexpr int kChosenImage = 6;
    static constexpr std::uint32_t kMaxBonus = 100;

    struct ArmyEntry {
        std::string m_strLabel;
        CGameArmy* m_pArmy = nullptr;
    };
    struct SurfaceEntry {
        std::string m_strLabel;
        const CGameSurfaceType* m_pSurface = nullptr;
    };
    struct UnitRow {
        std::string m_strUnitId;
        std::string m_strName, m_strAttackDefence, m_strType, m_strPeople;
        int m_nImage = 0;
    };
    struct SideState {
        CGameArmy m_DefinedArmy;
        CGameArmy* m_pChosenArmy = nullptr;
        std::vector<ArmyEntry> m_Armies;  // sorted as the combo sorts
        int m_nArmyIndex = -1;
        char m_cBattleOrder = 'a';
        int m_nOrderIndex = -1;  // into kOrders
        std::vector<SurfaceEntry> m_Surfaces;
        int m_nSurfaceIndex = -1;
        const CGameSurfaceType* m_pSurface = nullptr;
        std::uint32_t m_nBuildingBonus = 0;
        std::int32_t m_nTotalBonus = 0;
        std::int32_t m_nWarriors = 0;
        std::int32_t m_nSpeed = 0;
        std::vector<UnitRow> m_Units;
        bool m_bArmyChosen = false, m_bOrderChosen = false, m_bSurfaceChosen = false;
        bool IsDefined() const { return m_pChosenArmy == &m_DefinedArmy; }
    };

    // The order combo's entries, in their order.
    static const char* const kOrderNames[3];
    static constexpr char kOrderLetters[3] = {'a', 'b', 'c'};

    explicit CGroundBattleSimForm(CGameModel& model);
    CGroundBattleSimForm(const CGroundBattleSimForm&) = delete;
    CGroundBattleSimForm& operator=(const CGroundBattleSimForm&) = delete;

    // Opening: armies, unit lists, orders, surfaces, totals.
    void Init();
    void ChooseArmy(Side side, int index);
    void ChooseOrder(Side side, int index);
    void ChooseSurface(Side side, int index);
    void SetBuildingBonus(Side side, std::int64_t value);
    // Double click or Enter on a row: a defined army takes or gives back the unit.
    void ToggleUnit(Side side, int row);
    // Refills a side's candidates, e.g. after a unit was added to the simulation.
    void FillUnitList(Side side);
    // Puts a new simulation unit of the type into the model for the side; empty
    // when the id table is full.
    std::string AddSimUnit(Side side, const class CGameUnitType& type, std::int16_t experience);

    // All six choices made.
    bool CanSimulate() const;
    // Fights the battle into the simulation's battle file; its BattleResult or -1.
    std::int32_t Run();

    const SideState& State(Side side) const { return m_Sides[side]; }
    // The units of a defined army, in candidate-list order.
    std::vector<CGameUnit*> ChosenUnits(Side side) const;
    // The unit shown in a row of the side's list; null for no such row.
    CGameUnit* UnitOfRow(Side side, int row) const;

private:
    std::vector<CGameUnit*> Candidates(Side side) const;
    std::vector<std::string>& ChosenIds(Side side) const;
    bool IsChosen(Side side, const std::string& id) const;
    void FillArmies();
    void FillSurfaces();
    void SelectOrder(Side side);
    void RecomputeTotal(Side side);
    void RecomputeChosenSpeed(Side side);

    CGameModel& m_Model;
    SideState m_Sides[2];
};
