/*
 * Builds the list of trainable units or ships of one group and keeps the player's choice among
 * them. OnInitDialog fills the rows according to the group's kind and focuses the first; Toggle
 * then acts on the focused row and recomputes the total cost. Ticks are held as object pointers in
 * a list of their own, and the rows are matched against it by identity. OK requires at least one
 * tick.
 */
#include "orders/forms/CDlgTrainingExperienceLogic.h"

#include "model/CGameModel.h"
#include "model/collections/CListCityResource.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"

namespace {

constexpr std::int32_t kSpyTrainingCost = 200;

}  // namespace

void CDlgTrainingExperienceLogic::OnInitDialog() {
    m_Rows.clear();
    // Old ticks are dropped with the old rows, so a reopened dialog starts with no choice and no
    // cost.
    m_Ticked.RemoveAll();
    m_nFocused = -1;
    m_nGovernmentMoney = 0;
    m_nTrainingCost = 0;
    const CGameModel* model = TheModel();
    if (model == nullptr || m_pGroup == nullptr) return;
    const std::string groupId = m_pGroup->GetId();
    if (m_pGroup->m_nKind == KIND_ARMY) {
        for (CGameUnit* unit : model->m_MapUnit) {
            // Units of other carriers are skipped, and so are unarmed ones, except spies, which
            // qualify without an attack value.
            if (unit->m_strCarrierId != groupId || (unit->m_nAttack < 1 && !unit->IsSpy())) continue;
            // A spy costs a flat 200, another unit one per person: 50 people cost 50.
            const std::int32_t cost = unit->IsSpy() ? kSpyTrainingCost : unit->m_nPeople;
            // A spy shows two figures, as in 3/10 for experience 3 and productivity 10.
            const std::string experience =
                unit->IsSpy() ? std::to_string(unit->m_nExperience) + "/" + std::to_string(unit->m_nProductivity)
                              : std::to_string(unit->m_nExperience);
            m_Rows.push_back({unit, unit->m_strName, experience, std::to_string(unit->m_nPeople),
                              std::to_string(cost), unit->GetExperienceLevel(), cost});
        }
    } else if (m_pGroup->m_nKind == KIND_FLEET) {
        for (CGameShip* ship : model->m_MapShip) {
            if (ship->m_strFleetId != groupId || ship->m_nAttack <= 0) continue;
            const std::string crew = std::to_string(ship->m_nCrew);
            // The crew fills both the people and the cost column, since a ship costs one per crew
            // member.
            m_Rows.push_back({ship, ship->m_strName, std::to_string(ship->m_nExperience), crew, crew,
                              ship->GetExperienceLevel(), ship->m_nCrew});
        }
    }
    if (!m_Rows.empty()) m_nFocused = 0;
    if (const CGameGovernment* government = model->GetGovernment(m_pGroup->GetOwnerId()))
        m_nGovernmentMoney = government->m_nAvailableMoney;
}

bool CDlgTrainingExperienceLogic::IsTicked(int row) const {
    if (row < 0 || row >= static_cast<int>(m_Rows.size())) return false;
    for (const CGameObject* object : m_Ticked)
        if (object == m_Rows[row].m_pObject) return true;
    return false;
}

int CDlgTrainingExperienceLogic::Image(int row) const {
    // The row must exist, since the medal of an unticked row is read directly.
    return IsTicked(row) ? kTickedImage : m_Rows[row].m_nMedal;
}

void CDlgTrainingExperienceLogic::Toggle() {
    if (m_nFocused < 0 || m_nFocused >= static_cast<int>(m_Rows.size())) return;
    CGameObject* object = m_Rows[m_nFocused].m_pObject;
    if (IsTicked(m_nFocused))
        m_Ticked.RemoveObject(object);
    else
        m_Ticked.AddTail(object);
    // Summed afresh from all ticks rather than adjusted: a unit of 50 people and a spy give 250.
    // The sum runs in 64 bits and is clamped only at the end.
    std::int64_t cost = 0;
    for (const CGameObject* ticked : m_Ticked)
        for (const Row& row : m_Rows)
            if (row.m_pObject == ticked) cost += row.m_nCost;
    m_nTrainingCost = ClampToInt32(cost);
}

bool CDlgTrainingExperienceLogic::OnOK() {
    if (!m_Ticked.IsEmpty()) return true;
    platform::ShowMessage("Select training unit(s).");
    return false;
}
