// The main frame's information dialogs: groups and the encyclopedia.
#include "dialogs/CDlgInfoArmy.h"
#include "dialogs/CDlgInfoFleet.h"
#include "dialogs/CDlgLexarium.h"
#include "dialogs/CDlgLexariumPlanet.h"
#include "ui/frame/CMainFrame.h"

void CMainFrame::ShowArmyInfo(CGameArmy* army) {
    CDlgInfoArmy dialog(this);
    dialog.m_pArmy = army;
    dialog.DoModal();
}

void CMainFrame::ShowFleetInfo(CGameFleet* fleet) {
    CDlgInfoFleet dialog(this);
    dialog.m_pFleet = fleet;
    dialog.DoModal();
}

void CMainFrame::OnLexariumPlanet() {
    CDlgLexariumPlanet dialog(this);
    dialog.DoModal();
}

void CMainFrame::OnLexariumCivilization() {
    CDlgLexarium dialog(this);
    dialog.DoModal();
}
