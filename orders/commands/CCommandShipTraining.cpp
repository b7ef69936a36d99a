/*
 * Turns one dialog answer into several orders. StartCommand fills a list with the chosen ships,
 * and AddOrder walks it, letting a temporary CCommandShipTrainingExperience record an order for
 * each ship found there. This command records nothing under its own code 0.
 */
#include "orders/commands/CCommandShipTraining.h"

#include "model/CGameModel.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/commands/CCommandShipTrainingExperience.h"
#include "orders/commands/UnitOrderRules.h"

CCommandShipTraining::CCommandShipTraining(CGameFleet* fleet) : CCommand("", 0), m_pFleet(fleet) {}

bool CCommandShipTraining::IsEnabled() {
    const CGameModel* model = TheModel();
    const CGameGovernment* government = orders::PlayersGovernmentWithCapital();
    return model != nullptr && government != nullptr && m_pFleet != nullptr &&
           m_pFleet->GetOwnerId() == government->m_strId && m_pFleet->m_nTimeLeft == 20 &&
           model->IsFleetTrainable(m_pFleet);
}

void CCommandShipTraining::StartCommand() {
    if (m_pFleet == nullptr) return;
    CListMapObject chosen;
    if (!Prompt().AskTrainingExperience(*m_pFleet, chosen)) return;
    // The member points at a local list, so it is valid only during the AddOrder call and must be
    // null again before StartCommand returns.
    m_pChosen = &chosen;
    AddOrder(0);
    m_pChosen = nullptr;
    Views().PostRefresh();
}

void CCommandShipTraining::AddOrder(std::uint32_t) {
    if (m_pChosen == nullptr) return;
    for (CGameObject* object : *m_pChosen) {
        if (object->m_nKind != KIND_SHIP) continue;
        CCommandShipTrainingExperience training(static_cast<CGameShip*>(object));
        training.AddOrder(0);
    }
}
