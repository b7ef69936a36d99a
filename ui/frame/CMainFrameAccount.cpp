// The account requests of Game > Report Settings: each is recorded by a
// command of its own that never becomes the current command.

#include "model/CGameModel.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandGetOldReport.h"
#include "orders/commands/CCommandSetNewEMail.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"

void CMainFrame::OnGameChangeemail() {
    if (!m_pGameModel) return;
    const std::string present = m_pGameModel->GetMyEMail();
    std::string address = present;
    if (!m_pDialogs->AskAddress(*this, address) || address == present) return;
    CCommandSetNewEMail command;
    command.m_strEMail = address;
    command.AddOrder(0);
}

void CMainFrame::OnGameReceiveoldturn() {
    std::uint32_t turn = 0;
    if (!m_pDialogs->AskTurn(*this, turn)) return;
    CCommandGetOldReport command;
    command.m_nTurn = turn;
    command.AddOrder(0);
}
