/*
 * Keeps both sides' choices and turns them into a battle in the model. A side uses either its
 * defined army, whose units the user picks one by one, or a real army with the units it carries;
 * IsDefined decides between the two. The picked ids live in the registry, so they outlast the
 * form. Init must run first, because AddSimUnit and others use m_pChosenArmy without a null test.
 * After a new army is chosen, units, order and surfaces are refreshed before the total, which
 * depends on the surface.
 */
#include "ui/battle/CGroundBattleSimForm.h"

#include <algorithm>
#include <memory>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/objects/CGameUnit.h"
#include "model/objects/CGameUnitType.h"
#include "platform/MessageBox.h"
#include "ui/battle/ComboOrder.h"

const char* const CGroundBattleSimForm::kOrderNames[3] = {"Defence", "Advance", "Attack"};

namespace {

const char* const kCaption = "GroundBattle Simulation";
// The picture row of an army that can fight.
constexpr std::int32_t kFightingArmyRow = 0;
constexpr std::size_t kNameLimit = 25;

void Complain(const char* text) {
    platform::ShowMessage(text, kCaption, platform::MbButtons::Ok, platform::MbIcon::Warning);
}

// A letter that matches no order counts as the first one, "Defence".
int OrderIndex(char letter) {
    for (int i = 0; i < 3; ++i)
        if (CGroundBattleSimForm::kOrderLetters[i] == letter) return i;
    return 0;
}

}  // namespace

CGroundBattleSimForm::CGroundBattleSimForm(CGameModel& model) : m_Model(model) {
    SideState& your = m_Sides[kYour];
    your.m_DefinedArmy.m_strId = GetIDPlayer();
    your.m_DefinedArmy.m_strName = "Your Army";
    SideState& enemy = m_Sides[kEnemy];
    enemy.m_DefinedArmy.m_strId = "***";
    enemy.m_DefinedArmy.m_strName = "Enemy Army";
}

std::vector<std::string>& CGroundBattleSimForm::ChosenIds(Side side) const {
    return Reg().m_SimChosenUnits[side];
}

bool CGroundBattleSimForm::IsChosen(Side side, const std::string& id) const {
    const auto& ids = ChosenIds(side);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void CGroundBattleSimForm::Init() {
    FillArmies();
    for (Side side : {kEnemy, kYour}) {
        SideState& s = m_Sides[side];
        // FillArmies has put at least the defined army in the list, so row 0 exists. The army is
        // set before FillUnitList, which reads it.
        s.m_nArmyIndex = 0;
        s.m_pChosenArmy = s.m_Armies[0].m_pArmy;
        s.m_bArmyChosen = true;
        FillUnitList(side);
    }
    for (Side side : {kYour, kEnemy}) {
        m_Sides[side].m_cBattleOrder = m_Sides[side].m_pChosenArmy->GetBattleOrder();
        SelectOrder(side);
        m_Sides[side].m_pSurface = m_Model.GetSurfaceType("+2");
    }
    FillSurfaces();
    RecomputeTotal(kYour);
    RecomputeTotal(kEnemy);
}

void CGroundBattleSimForm::FillArmies() {
    for (Side side : {kYour, kEnemy}) {
        m_Sides[side].m_Armies.clear();
        // The entry points into this object, so the form must stay at its address while the list
        // is in use.
        m_Sides[side].m_Armies.push_back({" Defined Army", &m_Sides[side].m_DefinedArmy});
    }
    const std::string player = GetIDPlayer();
    for (CGameArmy* army : m_Model.m_MapArmy) {
        if (army->m_nPictureY != kFightingArmyRow || army->IsSpyGroup()) continue;
        if (army->GetOwnerId() == player) {
            m_Sides[kYour].m_Armies.push_back({army->m_strName, army});
            continue;
        }
        const CGameGovernment* government = m_Model.GetGovernment(army->GetOwnerId());
        const std::string owner = government ? government->GetName() : "Unknown";
        m_Sides[kEnemy].m_Armies.push_back({owner + " - " + army->m_strName, army});
    }
    SortLikeCombo(m_Sides[kYour].m_Armies);
    SortLikeCombo(m_Sides[kEnemy].m_Armies);
}

std::vector<CGameUnit*> CGroundBattleSimForm::Candidates(Side side) const {
    const std::string player = GetIDPlayer();
    std::vector<CGameUnit*> units;
    auto take = [&](CGameUnit* unit) {
        // The two comparisons must agree: the player's units pass for kYour, everyone else's for
        // kEnemy. A unit with attack 0 is on neither list.
        if ((unit->GetOwnerId() == player) == (side == kYour) && unit->m_nAttack >= 1) units.push_back(unit);
    };
    for (CGameUnit* unit : m_Model.m_MapUnit) take(unit);
    for (CGameUnit* unit : m_Model.m_MapSimUnit) take(unit);
    return units;
}

std::vector<CGameUnit*> CGroundBattleSimForm::ChosenUnits(Side side) const {
    std::vector<CGameUnit*> chosen;
    for (CGameUnit* unit : Candidates(side))
        if (IsChosen(side, unit->m_strId)) chosen.push_back(unit);
    return chosen;
}

CGameUnit* CGroundBattleSimForm::UnitOfRow(Side side, int row) const {
    const auto& rows = m_Sides[side].m_Units;
    if (row < 0 || row >= int(rows.size())) return nullptr;
    // Looked up by id through Candidates, so a row whose unit has gone gives null instead of an
    // old pointer.
    for (CGameUnit* unit : Candidates(side))
        if (unit->m_strId == rows[row].m_strUnitId) return unit;
    return nullptr;
}

void CGroundBattleSimForm::FillUnitList(Side side) {
    SideState& s = m_Sides[side];
    const std::vector<CGameUnit*> candidates = Candidates(side);
    // Units gone with a reload leave the chosen set.
    auto& ids = ChosenIds(side);
    // Tested against all candidates of the side, not the rows listed, so the picks survive a
    // switch to a real army and back.
    std::erase_if(ids, [&](const std::string& id) {
        return std::none_of(candidates.begin(), candidates.end(),
                            [&](const CGameUnit* unit) { return unit->m_strId == id; });
    });
    s.m_Units.clear();
    s.m_nWarriors = 0;
    // 99999 marks that no unit has counted yet and becomes speed 0. Otherwise the slowest counted
    // unit sets it: 4, 2 and 6 give 2.
    std::int32_t speed = 99999;
    const bool defined = s.IsDefined();
    for (CGameUnit* unit : candidates) {
        if (!defined && unit->m_strCarrierId != s.m_pChosenArmy->m_strId) continue;
        const int level = unit->GetExperienceLevel();
        UnitRow row;
        row.m_strUnitId = unit->m_strId;
        row.m_strName = unit->m_strName;
        row.m_strAttackDefence = std::to_string(unit->m_nAttack + level) + "/" + std::to_string(unit->m_nDefence + level);
        row.m_strType = unit->m_nRange < 2 ? "hand" : "fire";
        row.m_strPeople = std::to_string(unit->m_nPeople);
        row.m_nImage = level;
        // In a real army each listed unit counts and shows its level icon. In a defined army the
        // picked ones count, and kChosenImage replaces their level.
        const bool counted = !defined || IsChosen(side, unit->m_strId);
        if (counted) {
            s.m_nWarriors += unit->m_nPeople;
            speed = std::min<std::int32_t>(speed, unit->m_nSpeed);
            if (defined) row.m_nImage = kChosenImage;
        }
        s.m_Units.push_back(std::move(row));
    }
    s.m_nSpeed = speed == 99999 ? 0 : speed;
    s.m_bArmyChosen = true;
}

void CGroundBattleSimForm::ToggleUnit(Side side, int row) {
    SideState& s = m_Sides[side];
    if (!s.IsDefined() || row < 0 || row >= int(s.m_Units.size())) return;
    UnitRow& entry = s.m_Units[row];
    CGameUnit* unit = m_Model.GetUnit(entry.m_strUnitId);
    if (!unit) unit = m_Model.m_MapSimUnit.Lookup(entry.m_strUnitId);
    if (!unit) {
        // entry refers into m_Units, which this call rebuilds, so the method must leave at once.
        FillUnitList(side);
        return;
    }
    auto& ids = ChosenIds(side);
    if (IsChosen(side, unit->m_strId)) {
        std::erase(ids, unit->m_strId);
        entry.m_nImage = unit->GetExperienceLevel();
        s.m_nWarriors -= unit->m_nPeople;
    } else {
        ids.push_back(unit->m_strId);
        entry.m_nImage = kChosenImage;
        s.m_nWarriors += unit->m_nPeople;
    }
    // Warriors can be adjusted by one unit's people, but the speed needs a new pass: taking out
    // the slowest unit does not tell which is the next slowest.
    RecomputeChosenSpeed(side);
}

void CGroundBattleSimForm::RecomputeChosenSpeed(Side side) {
    std::int32_t speed = 99999;
    for (const CGameUnit* unit : ChosenUnits(side)) speed = std::min<std::int32_t>(speed, unit->m_nSpeed);
    m_Sides[side].m_nSpeed = speed == 99999 ? 0 : speed;
}

void CGroundBattleSimForm::ChooseArmy(Side side, int index) {
    SideState& s = m_Sides[side];
    if (index < 0 || index >= int(s.m_Armies.size())) {
        Complain(side == kYour ? "Select your Army!" : "Select enemy Army!");
        return;
    }
    s.m_nArmyIndex = index;
    s.m_pChosenArmy = s.m_Armies[index].m_pArmy;
    if (s.IsDefined()) {
        s.m_cBattleOrder = s.m_DefinedArmy.GetBattleOrder();
        s.m_pSurface = m_Model.GetSurfaceType("]");
    } else {
        const char order = s.m_pChosenArmy->GetBattleOrder();
        // An army with no order set gets 'b'; SelectOrder below turns the letter into a combo row.
        s.m_cBattleOrder = order ? order : 'b';
        s.m_pSurface = m_Model.GetMapSurfaceType(s.m_pChosenArmy->m_nX, s.m_pChosenArmy->m_nY);
    }
    FillUnitList(side);
    SelectOrder(side);
    FillSurfaces();
    // Both totals are redone because FillSurfaces goes over both sides.
    RecomputeTotal(kYour);
    RecomputeTotal(kEnemy);
}

void CGroundBattleSimForm::SelectOrder(Side side) {
    SideState& s = m_Sides[side];
    s.m_nOrderIndex = OrderIndex(s.m_cBattleOrder);
    // The order fought is the one the combo shows.
    s.m_cBattleOrder = kOrderLetters[s.m_nOrderIndex];
    s.m_bOrderChosen = true;
}

void CGroundBattleSimForm::ChooseOrder(Side side, int index) {
    if (index < 0 || index >= 3) {
        Complain(side == kYour ? "Select your Army Order!" : "Select enemy Army Order!");
        return;
    }
    SideState& s = m_Sides[side];
    s.m_nOrderIndex = index;
    s.m_cBattleOrder = kOrderLetters[index];
    s.m_bOrderChosen = true;
}

void CGroundBattleSimForm::FillSurfaces() {
    for (Side side : {kYour, kEnemy}) {
        SideState& s = m_Sides[side];
        s.m_Surfaces.clear();
        // A real army gets the ground under it as an extra first row.
        if (s.m_pChosenArmy && !s.IsDefined())
            s.m_Surfaces.push_back({side == kYour ? "in point of your army" : "in point of enemy army",
                                    m_Model.GetMapSurfaceType(s.m_pChosenArmy->m_nX, s.m_pChosenArmy->m_nY)});
        for (const CGameSurfaceType* surface : m_Model.m_MapSurfaceType)
            if (surface->m_strCode != "+r" && surface->m_nGroundMoveCost != -1)
                s.m_Surfaces.push_back({surface->m_strName, surface});
        s.m_nSurfaceIndex = s.m_Surfaces.empty() ? -1 : 0;
        // The last match wins: if rows 0 and 7 hold the same surface, row 7, under the surface's
        // own name, is shown. With no match the side moves to row 0.
        for (int i = 0; i < int(s.m_Surfaces.size()); ++i)
            if (s.m_pSurface && s.m_Surfaces[i].m_pSurface == s.m_pSurface) s.m_nSurfaceIndex = i;
        if (s.m_nSurfaceIndex >= 0) {
            s.m_pSurface = s.m_Surfaces[s.m_nSurfaceIndex].m_pSurface;
            s.m_bSurfaceChosen = true;
        }
    }
}

void CGroundBattleSimForm::ChooseSurface(Side side, int index) {
    SideState& s = m_Sides[side];
    if (index < 0 || index >= int(s.m_Surfaces.size())) {
        Complain("Select SurfaceType for BattleField!");
        return;
    }
    s.m_nSurfaceIndex = index;
    s.m_pSurface = s.m_Surfaces[index].m_pSurface;
    s.m_bSurfaceChosen = true;
    RecomputeTotal(side);
}

void CGroundBattleSimForm::SetBuildingBonus(Side side, std::int64_t value) {
    // Clamped while still 64 bits wide and signed, so -5 becomes 0 and not a huge unsigned number.
    m_Sides[side].m_nBuildingBonus = std::uint32_t(std::clamp<std::int64_t>(value, 0, kMaxBonus));
    RecomputeTotal(side);
}

void CGroundBattleSimForm::RecomputeTotal(Side side) {
    SideState& s = m_Sides[side];
    // A building bonus of 10 on a surface with defence 3 gives 13; without a surface it stays 10.
    s.m_nTotalBonus = std::int32_t(s.m_nBuildingBonus) + (s.m_pSurface ? s.m_pSurface->m_nDefence : 0);
}

bool CGroundBattleSimForm::CanSimulate() const {
    for (const SideState& s : m_Sides)
        if (!s.m_bArmyChosen || !s.m_bOrderChosen || !s.m_bSurfaceChosen) return false;
    return true;
}

std::int32_t CGroundBattleSimForm::Run() {
    SideState& your = m_Sides[kYour];
    SideState& enemy = m_Sides[kEnemy];
    // The last battle is cleared before armies and conditions are set, and RunBattle comes last,
    // since it fights with what these calls have put into the model. A defined army is passed with
    // its picked units; a real one is passed alone.
    m_Model.ClearBattle();
    if (your.IsDefined()) {
        const std::vector<CGameUnit*> units = ChosenUnits(kYour);
        m_Model.SetDefinedArmyA(&your.m_DefinedArmy, units);
    } else {
        m_Model.SetArmyA(your.m_pChosenArmy);
    }
    if (enemy.IsDefined()) {
        const std::vector<CGameUnit*> units = ChosenUnits(kEnemy);
        m_Model.SetDefinedArmyB(&enemy.m_DefinedArmy, units);
    } else {
        m_Model.SetArmyB(enemy.m_pChosenArmy);
    }
    auto ground = [](const SideState& s) { return s.m_pSurface ? std::int32_t(s.m_pSurface->m_nGroundMoveCost) : 0; };
    m_Model.SetBattleConditions(your.m_cBattleOrder, your.m_nTotalBonus, ground(your), enemy.m_cBattleOrder,
                                enemy.m_nTotalBonus, ground(enemy));
    return m_Model.RunBattle();
}

std::string CGroundBattleSimForm::AddSimUnit(Side side, const CGameUnitType& type, std::int16_t experience) {
    const SideState& s = m_Sides[side];
    const std::string owner = OwnerOfId(s.m_pChosenArmy->m_strId);
    // A turn load empties the id table while the simulation keeps its units.
    for (const CGameUnit* unit : m_Model.m_MapSimUnit) RegisterSimUnitId(unit->m_strId);
    // The ids in use are registered first, as the new one must differ from them. An empty id adds
    // nothing and goes back to the caller.
    const std::string id = NewSimUnitId(owner);
    if (id.empty()) return id;
    auto unit = std::make_unique<CGameUnit>();
    unit->m_strId = id;
    // The carrier is the owner, not the chosen army. With a real army chosen, FillUnitList
    // therefore lists the new unit only if the two ids are equal; under the defined army it is
    // listed once it passes Candidates.
    unit->m_strCarrierId = owner;
    unit->m_strSupportCityId = owner;
    // The limit counts the underscore, so a name of 30 letters keeps its first 24.
    unit->m_strName = ("_" + type.m_strName).substr(0, kNameLimit);
    unit->SetPeople(type.m_nPeople);
    auto item = [this](const std::string& code) {
        return code.empty() ? nullptr : m_Model.m_MapResource.Lookup(code);
    };
    if (const CGameResource* weapon = item(type.m_strWeaponCode)) unit->SetWeapon(weapon);
    if (const CGameResource* armor = item(type.m_strArmorCode)) unit->SetArmor(armor);
    if (const CGameResource* equipment = item(type.m_strEquipmentCode)) unit->SetEquipment(equipment);
    unit->m_nExperience = experience;
    // The unit is handed over here, so the local pointer must not be used afterwards. Its id is
    // not added to the picked ones, so a defined army does not count it until it is toggled.
    m_Model.m_MapSimUnit.Put(id, std::move(unit));
    RegisterSimUnitId(id);
    FillUnitList(side);
    return id;
}
