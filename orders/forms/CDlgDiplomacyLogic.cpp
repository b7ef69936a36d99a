/*
 * Builds a table with the player in row 0 and the other governments below, and turns a stance
 * button into a government command. OnInitDialog has to run first, because it fills the rows and
 * decides whether stances are enabled. Selecting a row sets the target that OnStance and OnInfo
 * then act on, and OnStance rewrites the affected cells itself instead of rebuilding the table.
 */
#include "orders/forms/CDlgDiplomacyLogic.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/objects/CGameGovernment.h"
#include "orders/commands/CCommandGovernmentSetDiplomacy.h"

std::string CDlgDiplomacyLogic::StatusWord(const std::string& code) {
    if (code == "2") return "Alliance";
    if (code == "3") return "Peace";
    if (code == "4") return "War";
    return "Default";
}

void CDlgDiplomacyLogic::OnInitDialog() {
    m_Rows.clear();
    m_nSelected = -1;
    CGameModel* model = TheModel();
    m_pOwn = m_pTarget = model != nullptr ? model->GetGovernment(GetIDPlayer()) : nullptr;
    m_Rows.push_back({m_pOwn, {"You", "", ""}});
    if (model != nullptr) {
        for (CGameGovernment* government : model->m_MapGovernment) {
            if (government == m_pOwn || government->m_strId == GetIDPlayer()) continue;
            m_Rows.push_back({government,
                              {government->m_strName, StatusWord(government->m_strRelation),
                               StatusWord(government->m_strDiplomacyStatus)}});
        }
    }
    // Row 0 is added even without a model, so a second row means there is at least one other
    // nation.
    m_bStancesEnabled = m_Rows.size() > 1;
}

void CDlgDiplomacyLogic::OnItemChanged(int row) {
    m_nSelected = row;
    if (row >= 0 && row < static_cast<int>(m_Rows.size())) m_pTarget = m_Rows[static_cast<std::size_t>(row)].government;
}

void CDlgDiplomacyLogic::OnStance(char code) {
    if (!m_bStancesEnabled || m_pTarget == nullptr) return;
    const std::string stance(1, code);
    if (!CCommandGovernmentSetDiplomacy::IsStance(stance) || m_pTarget->m_strDiplomacyStatus == stance) return;
    // The command is given the government but no stance, so the stance is stored there before the
    // command starts.
    m_pTarget->m_strDiplomacyStatus = stance;
    CCommandGovernmentSetDiplomacy command;
    command.m_pGovernment = m_pTarget;
    command.StartCommand();
    const std::string word = StatusWord(stance);
    // A stance set on the player's own government goes into the third cell of each row after row
    // 0.
    if (m_pTarget == m_pOwn) {
        for (std::size_t i = 1; i < m_Rows.size(); ++i) m_Rows[i].cells[2] = word;
    } else if (m_nSelected >= 0 && m_nSelected < static_cast<int>(m_Rows.size())) {
        m_Rows[static_cast<std::size_t>(m_nSelected)].cells[2] = word;
    }
}

void CDlgDiplomacyLogic::OnInfo() {
    if (m_pTarget == nullptr) return;
    if (m_pTarget->m_strId != GetIDPlayer())
        Host().ShowDetails(IGameHost::DetailsDialog::ForeignGovernmentReport, m_pTarget, "");
    else
        Host().ShowDetails(IGameHost::DetailsDialog::OwnGovernmentReport, m_pTarget, "");
}
