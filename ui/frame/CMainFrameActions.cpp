// The full menu's actions beside the Game menu's: the settings, the map
// pictures, the map tools, the help page and the web site.

#include <QDesktopServices>
#include <QUrl>
#include <cstdio>
#include <system_error>

#include "model/CRegistry.h"
#include "platform/IniProfile.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"
#include "ui/gamedialogs/CDlgSettings.h"
#include "ui/views/CViewMap.h"
#include "ui/views/TacticTools.h"

namespace fs = std::filesystem;

// Passes data between the frame's fields, its dialogs, the tactical view and the desktop. The
// settings action copies the startup options into a dialog and back, the map actions ask for a
// path through m_pDialogs and leave the picture work to the tactical view or a map window, and the
// help and web actions share OpenDocument. The counter below is static, so it starts at 1 with the
// program and runs on across games and turns.
std::uint32_t CMainFrame::s_nMapCounter = 1;

namespace {

const std::vector<std::string> kMapFilters = {"Map Files (*.jpg)", "All Files (*.*)"};

}  // namespace

void CMainFrame::OnGameSettings() {
    CDlgSettings dialog(this);
    dialog.m_bShowTip = m_bStartupTip != 0;
    dialog.m_bShowGrid = m_bStartupGrid != 0;
    dialog.m_bShowEvents = m_bStartupEvents != 0;
    if (dialog.DoModal() == QDialog::Accepted) {
        m_bStartupTip = dialog.m_bShowTip;
        m_bStartupGrid = dialog.m_bShowGrid;
        m_bStartupEvents = dialog.m_bShowEvents;
    }
    // Either button: the options as they now stand take effect.
    ApplyStartupSettings();
}

fs::path CMainFrame::MapFolder() const {
    return GetExeDir() / GetGameName() / "Map";
}

void CMainFrame::OnAdvisorsCreateMap() {
    char name[96];
    // Player id "ab", turn 12 and counter 1 suggest "ab12-1.jpg"; snprintf cuts a longer name to
    // fit the buffer.
    std::snprintf(name, sizeof name, "%s%u-%u.jpg", GetIDPlayer().c_str(), GetTurnNumber(), s_nMapCounter);
    std::error_code error;
    // With an error_code a folder that cannot be made throws nothing, and the dialog still opens.
    fs::create_directories(MapFolder(), error);
    const CFrameDialogs::FileRequest request{kMapFilters, "jpg", MapFolder(), name};
    fs::path chosen;
    if (!m_pDialogs->AskSaveFile(*this, request, chosen)) return;
    // The number moves on only after a picture was written, so a cancelled or failed save leaves
    // it for the next try.
    if (m_pViewTactic && m_pViewTactic->SaveAsJpeg(chosen))
        ++s_nMapCounter;
    else
        platform::ShowMessage("Sorry, can't create map.");
}

void CMainFrame::OnAdvisorsOpenMap() {
    const CFrameDialogs::FileRequest request{kMapFilters, "jpg", MapFolder(), "*.jpg"};
    fs::path chosen;
    if (!m_pDialogs->AskOpenFile(*this, request, chosen)) return;
    // A map window lives on its own until the player closes it; it deletes
    // itself when the picture cannot be read.
    auto* map = new CViewMap();
    map->OpenMap(ToQString(chosen.string()), ToQString(chosen.filename().string()), m_pViewTactic);
}

void CMainFrame::OnCartographer(int tool) {
    const auto which = static_cast<TacticTool>(tool);
    // A tool can open only when its window maker has been registered, so this is asked before
    // anything is sent to the view.
    if (!m_pViewTactic || !HasTacticToolMaker(which)) {
        platform::ShowMessage("Under Construction");  // the tool windows
        return;
    }
    switch (which) {
        case TacticTool::CiteZone:
            PostUserMessage(m_pViewTactic, UWM_TACTIC_CITEZONE);
            break;
        case TacticTool::MineralAdvisor:
            PostUserMessage(m_pViewTactic, UWM_TACTIC_MINERALADVISOR);
            break;
        case TacticTool::RouteAdvisor:
            m_pViewTactic->RequestRouteAdvisor(m_pViewTactic);
            break;
    }
}

std::string CMainFrame::WebSite() const {
    return platform::GetProfileString(m_strIniPath, "Settings", "WebSite", "");
}

void CMainFrame::OpenDocument(const std::string& target, const QUrl& url) {
    if (!QDesktopServices::openUrl(url)) {
        char text[1200];
        std::snprintf(text, sizeof text, "Can't open %s.", target.c_str());
        platform::ShowMessage(text);
    }
}

void CMainFrame::OnLexariumRules() {
    const fs::path help = GetExeDir() / "help.htm";
    // fromLocalFile is needed because a plain QUrl would read the drive letter of a Windows path
    // as a scheme.
    OpenDocument(help.string(), QUrl::fromLocalFile(ToQString(help.string())));
}

void CMainFrame::OnLexariumWebSite() {
    const std::string site = WebSite();
    // Without a WebSite key the entry does nothing and shows no message.
    if (site.empty()) return;
    OpenDocument(site, QUrl(ToQString(site)));
}
