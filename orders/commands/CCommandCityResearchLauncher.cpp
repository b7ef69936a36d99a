/*
 * Turns a pick from one branch's sciences into a recorded order, and sets a city's research when
 * such an order is applied. StartCommand leaves the picked id in m_strScienceId, and AddOrder
 * copies it into the item beside the city id. Apply finds the city afresh from the item and makes
 * it the command's city.
 */
#include "orders/commands/CCommandCityResearchLauncher.h"

#include "orders/CListChoice.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/commands/CityOrderRules.h"

CCommandCityResearchLauncher::CCommandCityResearchLauncher(CGameCity* city, char branch,
                                                           const char* dialogTitle)
    : CCommand("Set Research", kCode), m_pCity(city), m_cBranch(branch), m_pDialogTitle(dialogTitle) {}

bool CCommandCityResearchLauncher::IsEnabled() {
    const CGameModel* model = TheModel();
    return model != nullptr && model->HasScienceToResearch(m_cBranch);
}

void CCommandCityResearchLauncher::StartCommand() {
    if (m_pCity == nullptr) return;
    CListChoice list;
    list.AddSciences(m_cBranch);
    const CGameObject* picked = Prompt().SelectObject(list, m_pDialogTitle, "", true);
    // No pick ends the command before anything is recorded or the views are told.
    if (picked == nullptr) return;
    m_strScienceId = picked->GetId();
    AddOrder(0);
    Views().PostScienceChanged();
}

void CCommandCityResearchLauncher::AddOrder(std::uint32_t) {
    if (m_pCity == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pCity->m_strId;
    item->m_strParam1 = m_strScienceId;
    RecordOrder(std::move(item));
}

bool CCommandCityResearchLauncher::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameCity* city = orders::PlayersCity(order->m_strParam0);
    if (city == nullptr) return false;
    m_pCity = city;
    // The branch comes from the launcher, not from the science id, so the item must belong to this
    // launcher's branch.
    city->SetResearch(m_cBranch, order->m_strParam1);
    model->RecalcResearch();
    return true;
}
