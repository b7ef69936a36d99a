#include "ui/frame/CMainApp.h"

#include "model/CGameModel.h"
#include "ui/frame/CMainFrame.h"

CMainApp::CMainApp() = default;

CMainApp::~CMainApp() {
    ExitInstance();
}

bool CMainApp::InitInstance(const std::filesystem::path& exeDir, std::unique_ptr<CFrameDialogs> dialogs) {
    m_pMainFrame = std::make_unique<CMainFrame>(exeDir, std::move(dialogs));
    if (!m_pMainFrame->InitFrame()) return false;
    if (!m_pMainFrame->OpenLastGame()) return false;
    if (!m_pMainFrame->CreateViews()) return false;
    m_pMainFrame->ApplyStartupSettings();
    CGameModel::CheckGameCredit();
    return true;
}

int CMainApp::ExitInstance() {
    // The frame writes the settings and deletes the model, the order list and
    // the pictures, in that order.
    m_pMainFrame.reset();
    return 0;
}
