/*
 * Lets the player pick units of an army for training and passes each one to
 * CCommandUnitTrainingExperience, which makes the actual order. This command records no order
 * itself and is set up with an empty name and code 0.
 */
#include "orders/commands/CCommandUnitTraining.h"

#include "model/CGameModel.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/commands/CCommandUnitTrainingExperience.h"
#include "orders/commands/UnitOrderRules.h"

CCommandUnitTraining::CCommandUnitTraining(CGameArmy* army) : CCommand("", 0), m_pArmy(army) {}

bool CCommandUnitTraining::IsEnabled() {
    const CGameModel* model = TheModel();
    const CGameGovernment* government = orders::PlayersGovernmentWithCapital();
    // The time left must be exactly 20; an army with 19 is refused.
    return model != nullptr && government != nullptr && m_pArmy != nullptr &&
           m_pArmy->GetOwnerId() == government->m_strId && m_pArmy->m_nTimeLeft == 20 &&
           model->IsArmyTrainable(m_pArmy);
}

void CCommandUnitTraining::StartCommand() {
    if (m_pArmy == nullptr) return;
    CListMapObject chosen;
    if (!Prompt().AskTrainingExperience(*m_pArmy, chosen)) return;
    // The list lives on this call's stack, so the pointer is set just for AddOrder and cleared
    // before the list goes away.
    m_pChosen = &chosen;
    AddOrder(0);
    m_pChosen = nullptr;
    Views().PostRefresh();
}

void CCommandUnitTraining::AddOrder(std::uint32_t) {
    // Outside StartCommand there is no list, and the call does nothing.
    if (m_pChosen == nullptr) return;
    for (CGameObject* object : *m_pChosen) {
        if (object->m_nKind != KIND_UNIT) continue;
        CCommandUnitTrainingExperience training(static_cast<CGameUnit*>(object));
        training.AddOrder(0);
    }
}
