// The Game menu: opening games and turns, reports, orders.
#include <QCursor>
#include <algorithm>
#include <cstdlib>

#include "model/objects/CGameCity.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/report/CReportSystem.h"
#include "orders/CCommand.h"
#include "orders/COrderSystem.h"
#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "ui/QtText.h"
#include "ui/WaitCursor.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CGamePictures.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/CMainHost.h"
#include "ui/views/CViewInfo.h"

namespace fs = std::filesystem;

namespace {

// Changes the open game or turn in steps that can be undone: the registry's names and numbers are
// saved, set to the new choice, turned into folders by UpdatePaths, and then the model is read
// from those folders. ReloadTurn refills the present model for another turn, while OpenGame builds
// a new model and swaps it in. When a step fails, the saved TurnState goes back, and the old turn
// is read again if it was dropped. PrepareReload has to come before anything that frees the
// model's objects. Actions that would lose orders first ask CheckOrderSaved, where true means
// stop.
const char* const kReportFilter = "Turn Report Files (*.rpt)";
const char* const kOrderFilter = "Order Files (*.txt)";
const char* const kAllFilter = "All Files (*)";

CFrameDialogs::FileRequest ReportRequest() {
    CFrameDialogs::FileRequest request;
    request.filters = {kReportFilter, kAllFilter};
    request.defaultExt = "rpt";
    request.folder = Reg().m_strGameDir / "Report";
    request.fileName = "*.rpt";
    return request;
}

CFrameDialogs::FileRequest OrderRequest(std::string fileName) {
    CFrameDialogs::FileRequest request;
    request.filters = {kOrderFilter, kAllFilter};
    request.defaultExt = "txt";
    request.folder = Reg().m_strGameDir / "Order";
    request.fileName = std::move(fileName);
    return request;
}

// Tells the player about a refused name itself, so callers just return. The name becomes a folder
// under the program folder, so it must be a single path component of limited length.
bool IsSafeGameName(const std::string& name) {
    if (platform::IsSafePathComponent(name, CGameModel::kMaxGameNameLength)) return true;
    platform::ShowMessage("Wrong game name \"" + name + "\".");
    return false;
}

}  // namespace

CMainFrame::TurnState CMainFrame::SaveTurnState() const {
    const CRegistry& reg = Reg();
    // The values fill TurnState by position, so their order must match the order of its members.
    return {reg.m_strGameName, reg.m_strIDPlayer, reg.m_strPassword, reg.m_nTurnNumber,
            m_nStartTurn,      m_nLastTurn,       reg.m_nMapWidth,   reg.m_nMapHeight};
}

// Puts back the names and numbers but not the model; ReloadPrevious also reads the turn again.
// UpdatePaths comes last because the folders must follow the restored game and turn.
void CMainFrame::RestoreTurnState(const TurnState& state) {
    CRegistry& reg = Reg();
    reg.m_strGameName = state.gameName;
    reg.m_strIDPlayer = state.idPlayer;
    reg.m_strPassword = state.password;
    reg.m_nTurnNumber = state.turn;
    m_nStartTurn = state.startTurn;
    m_nLastTurn = state.lastTurn;
    reg.m_nMapWidth = state.mapWidth;
    reg.m_nMapHeight = state.mapHeight;
    UpdatePaths();
}

// A game whose first report has not come yet has no turn folder; any other
// turn must have one.
static bool HasTurnFolder() {
    std::error_code error;
    // The error_code form makes a missing or unreachable folder count as false instead of
    // throwing.
    return fs::is_directory(Reg().m_strTurnDir, error);
}

static bool ReadTurnOf(CGameModel& model) {
    // Turn 0 without a folder succeeds with no turn read, while turn 5 without one fails.
    if (!HasTurnFolder()) return Reg().m_nTurnNumber == 0;
    return model.InitTurnBase();
}

CGameGovernment* CMainFrame::PlayerGovernment() const {
    if (!m_pGameModel || m_pGameModel->m_MapGovernment.IsEmpty()) return nullptr;
    return m_pGameModel->GetGovernment(GetIDPlayer());
}

void CMainFrame::SetTitleOfTurn() {
    const CGameGovernment* government = PlayerGovernment();
    std::string title = "Teloni   " + GetGameName() + " turn " + std::to_string(GetTurnNumber());
    if (government) title += "  -  " + government->GetName();
    setWindowTitle(ToQString(title));
}

// Needs an open model. The capital is preferred, then the first city; with no city at all the
// overview centres on 0, 0.
void CMainFrame::RecentreOnPlayer() {
    int x = 0, y = 0;
    const CGameCity* city = m_pGameModel->GetCapital();
    if (!city) city = m_pGameModel->GetFirstCity();
    if (city) {
        x = city->GetX();
        y = city->GetY();
    }
    m_pHost->CenterOverviewOn(x, y);
}

// The new pictures and model are put in place before they are read, and the old ones wait in the
// local pointers. If reading fails, a second swap brings the old ones back. The caller must have
// set the registry's paths, and must have called PrepareReload if a game is open, since success
// frees the old model.
bool CMainFrame::OpenGame() {
    CRegistry& reg = Reg();
    CGameModel::RepairGameFolder(reg.m_strGameDir);
    std::unique_ptr<CGamePictures> pictures = std::make_unique<CGamePictures>();
    std::unique_ptr<CGameModel> model = std::make_unique<CGameModel>();
    // The readers find pictures and the model through the registry and the host.
    std::swap(m_pPictures, pictures);
    std::swap(m_pGameModel, model);
    reg.m_pScreenBitmap = m_pPictures->Get();
    reg.m_pGameModel = m_pGameModel.get();
    // The order system is made once and outlives a change of game, so OnGameNewgame has to clear
    // its orders itself.
    if (!m_pOrderSystem) {
        m_pOrderSystem = std::make_unique<COrderSystem>();
        reg.m_pOrderSystem = m_pOrderSystem.get();
    }
    // The order matters: the turn is read on top of the game base, and the first failure skips the
    // rest.
    const bool read = m_pPictures->ReadBitmaps() && m_pGameModel->InitGameBase() && ReadTurnOf(*m_pGameModel);
    if (!read) {
        std::swap(m_pPictures, pictures);
        std::swap(m_pGameModel, model);
    }
    // Set again in both cases, because after a failure the registry still points at the objects
    // just swapped out. On a failed first start there are no old pictures, hence the null check.
    reg.m_pScreenBitmap = m_pPictures ? m_pPictures->Get() : nullptr;
    reg.m_pGameModel = m_pGameModel.get();
    // Done while the old pictures are still alive in the local pointer, so the tactical view
    // changes sheets before the old ones are freed.
    if (read) GiveViewsPictures();
    // The model left behind (the old one or the failed new one) is freed here.
    return read;
}

void CMainFrame::GiveViewsPictures() {
    // The overview takes the game's colours and map at its next paint.
    if (m_pViewGlobal) m_pViewGlobal->update();
    if (!m_pViewTactic) return;
    const CGamePictures* p = m_pPictures.get();
    m_pViewTactic->SetSheets(p ? CViewTacticSheets{p->GetSystem(4), p->GetSystem(5), p->GetSystem(6),
                                                   p->GetSystem(8), p->GetSystem(9)}
                               : CViewTacticSheets{});
}

// Repeats until a game opens or SelectGame returns false, which includes the player cancelling or
// confirming the same game again.
bool CMainFrame::OpenLastGame() {
    for (;;) {
        UpdatePaths();
        if (OpenGame()) break;
        if (!SelectGame()) return false;
    }
    // A game at turn 0 or without governments still counts as opened; it gets a title but neither
    // the menu change nor the route moves.
    if (GetTurnNumber() == 0 || m_pGameModel->m_MapGovernment.IsEmpty()) {
        setWindowTitle(
            ToQString("Teloni   " + GetGameName() + " turn " + std::to_string(GetTurnNumber()) + " "));
    } else {
        ChangeMenu();
        m_pGameModel->MoveByRoutes();
        // Governments were read but none has the player's id, so start-up stops before the
        // settings are written.
        if (!PlayerGovernment()) {
            platform::ShowMessage("Check your Id_Player.");
            return false;
        }
        SetTitleOfTurn();
    }
    if (m_pViewTactic) m_pViewTactic->InvalidateTactic();
    if (m_pViewInfo) m_pViewInfo->InitViewInfo();
    WriteSettings();
    return true;
}

// Callers must have checked PlayerGovernment first. The route moves come before the views are
// refreshed, so that they draw the moved positions, and the settings are written last, once the
// turn is fully in place.
void CMainFrame::ShowLoadedTurn() {
    ChangeMenu();
    m_pGameModel->MoveByRoutes();
    if (m_pViewTactic) m_pViewTactic->InvalidateTactic();
    if (m_pViewGlobal) m_pViewGlobal->update();
    RecentreOnPlayer();
    if (m_pViewInfo) m_pViewInfo->InitViewInfo();
    SetTitleOfTurn();
    WriteSettings();
}

// Reads the turn that the registry's paths point at into the present model. Callers set the turn
// number and call UpdatePaths first.
bool CMainFrame::ReloadTurn() {
    // A turn that is not stored fails before the open one is dropped.
    if (!m_pGameModel || !HasTurnFolder()) return false;
    // Windows and modes let go of the turn's objects first, then the orders are cleared, and then
    // ClearTurnBase can free the objects.
    PrepareReload();
    if (m_pOrderSystem) m_pOrderSystem->Clear();
    m_pGameModel->ClearTurnBase();
    // From here on false means that the old turn is already gone from the model, which is why
    // callers go on to ReloadPrevious.
    if (!m_pGameModel->InitTurnBase()) return false;
    m_pGameModel->WriteGameBase();
    if (!PlayerGovernment()) return false;
    ShowLoadedTurn();
    return true;
}

bool CMainFrame::ReloadPrevious(const TurnState& state) {
    RestoreTurnState(state);
    return ReloadTurn();
}

void CMainFrame::OnGameLoadreport() {
    if (CheckOrderSaved()) return;
    fs::path chosen;
    if (!m_pDialogs->AskOpenFile(*this, ReportRequest(), chosen)) return;
    // Taken before the report is opened, because the import changes the registry's game and turn.
    const TurnState previous = SaveTurnState();
    CReportSystem report;
    if (!report.OpenReport(chosen)) return;
    CWaitCursor wait;
    // The model's objects may change with the governments the import puts in.
    PrepareReload();
    if (!report.CreateTurnBase()) {
        platform::ShowMessage("Turnbase for this report is not created.");
        // The open turn has not been cleared at this point, so putting back the names and numbers
        // is enough.
        RestoreTurnState(previous);
        if (m_pViewInfo) m_pViewInfo->InitViewInfo();
        return;
    }
    UpdatePaths();
    if (!ReloadTurn()) {
        platform::ShowMessage("Can't load the turn of this report.");
        TurnState back = previous;
        // The import succeeded even though the turn could not be shown, so it still counts as
        // stored: with last turn 7 and a report of turn 9, the last turn becomes 9. This must be
        // worked out before ReloadPrevious sets the registry's turn number back.
        back.lastTurn = std::max(back.lastTurn, Reg().m_nTurnNumber);
        if (!ReloadPrevious(back))
            platform::ShowMessage("Error, CMainFrame::OnGameLoadturn() - Can't load turn. Pls, inform GM.");
        WriteLastTurn();
        return;
    }
    ApplyStartupSettings();
    CGameModel::CheckGameCredit();
}

void CMainFrame::OnGameLoadturn() {
    if (CheckOrderSaved()) return;
    std::uint32_t turn = GetTurnNumber();
    if (!m_pDialogs->AskTurn(*this, turn)) return;
    const TurnState previous = SaveTurnState();
    // ReloadTurn takes its turn from the registry's paths, so number and paths change first and
    // are put back if it fails.
    Reg().m_nTurnNumber = turn;
    UpdatePaths();
    if (!ReloadTurn()) {
        platform::ShowMessage("Can't load this turn. Please, open Report file agian.");
        if (!ReloadPrevious(previous)) {
            platform::ShowMessage("Error, CMainFrame::OnGameLoadturn() - Can't load turn. Pls, inform GM.");
            return;
        }
    }
    // Reached with the chosen turn or with the previous one read again.
    ApplyStartupSettings();
}

void CMainFrame::OnGameLoadallreports() {
    if (CheckOrderSaved()) return;
    fs::path chosen;
    if (!m_pDialogs->AskOpenFile(*this, ReportRequest(), chosen)) return;
    const std::string name = chosen.filename().string();
    if (name.size() < 3) return;
    // The name is taken as three characters, a number and a four-character extension: "abc12.rpt"
    // gives the prefix "abc" and the last turn 12.
    const std::string prefix = name.substr(0, 3);
    const std::string rest = name.substr(3);
    // Five characters are the least that hold one digit and ".rpt".
    if (rest.size() < 5) return;
    const unsigned long last = std::strtoul(rest.substr(0, rest.size() - 4).c_str(), nullptr, 10);
    // strtoul gives 0 when no digits are found, and the upper limit keeps the cast to int for the
    // dialog in range.
    if (last == 0 || last > 0x7FFFFFFF) return;
    int first = 1;
    if (!m_pDialogs->AskQuantity(*this, "Enter first turn", 1, static_cast<int>(last), first)) return;
    if (first < 1) first = 1;

    CWaitCursor wait;
    const fs::path folder = chosen.parent_path();
    const TurnState previous = SaveTurnState();
    // One call before the loop is enough, since no window is opened on the turns read in between.
    PrepareReload();
    bool done = true;
    std::uint32_t stored = 0;  // the last turn put in the turn base
    for (unsigned long t = static_cast<unsigned long>(first); t <= last; ++t) {
        CReportSystem report;
        // File names are rebuilt from the prefix and the plain number, here abc1.rpt up to
        // abc12.rpt in the chosen file's folder.
        if (!report.OpenReport(folder / (prefix + std::to_string(t) + ".rpt"))) {
            platform::ShowMessage("This file isn't report!");
            done = false;
            break;
        }
        if (!report.CreateTurnBase()) {
            platform::ShowMessage("Error, can't read rpt file.");
            done = false;
            break;
        }
        // Counted as soon as the import succeeds, so a turn that then cannot be read into the
        // model is still included.
        stored = std::max(stored, Reg().m_nTurnNumber);
        UpdatePaths();
        if (m_pOrderSystem) m_pOrderSystem->Clear();
        m_pGameModel->ClearTurnBase();
        if (!m_pGameModel->InitTurnBase()) {
            done = false;
            break;
        }
        // Written after each turn read, before the next report is imported.
        m_pGameModel->WriteGameBase();
    }
    // The player's government is looked for once, after the last turn; if it is missing, the
    // result is treated like a failed import.
    if (done && PlayerGovernment()) {
        ShowLoadedTurn();
        ApplyStartupSettings();
        CGameModel::CheckGameCredit();
        return;
    }
    // The turns imported so far stay stored (and can be opened); the turn that
    // was open comes back.
    TurnState back = previous;
    // With turn 5 open, turns 6 and 7 imported and turn 8 failing, turn 5 is shown again but the
    // last turn becomes 7.
    back.lastTurn = std::max(back.lastTurn, stored);
    if (!ReloadPrevious(back))
        platform::ShowMessage("Error, CMainFrame::OnGameLoadturn() - Can't load turn. Pls, inform GM.");
    WriteLastTurn();
}

// Puts the player's choice in the registry and reads that game's settings, but opens nothing; the
// caller does that. False covers cancelling, a refused name and an unchanged choice. The registry
// may already hold the new choice when ReadGameSettings fails, so OnGameNewgame compares and
// restores.
bool CMainFrame::SelectGame() {
    CRegistry& reg = Reg();
    CFrameDialogs::NewGame choice{false, reg.m_strGameName, reg.m_strIDPlayer, reg.m_strPassword};
    if (!m_pDialogs->AskNewGame(*this, choice)) return false;
    if (choice.createEmpty) {
        if (choice.gameName.empty()) return false;
        if (!m_pDialogs->ConfirmGameBase(*this)) return false;
        if (!IsSafeGameName(choice.gameName)) return false;
        fs::path existing;
        std::error_code error;
        // The search ignores case, so choosing "alpha" finds a folder "ALPHA", and its spelling on
        // disk is then used for the game base.
        const bool exists = platform::FindNoCase(reg.m_strExeDir, choice.gameName, existing) &&
                            fs::is_directory(existing, error);
        if (exists &&
            !platform::AskYesNo("The GameBase of " + choice.gameName +
                                " game exists already. Its map, governments and designs will be deleted. "
                                "Continue?"))
            return false;
        // Every reader, the report import too, finds the game under its
        // upper-case name: a new folder takes that name.
        std::string folderName = exists ? existing.filename().string() : choice.gameName;
        if (!exists)
            for (char& c : folderName)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const TurnState previous = SaveTurnState();
        reg.m_strGameName = choice.gameName;
        reg.m_strIDPlayer = choice.idPlayer;
        reg.m_strPassword = choice.password;
        // All three numbers start at 0, the one turn that ReadTurnOf accepts without a turn
        // folder.
        reg.m_nTurnNumber = m_nStartTurn = m_nLastTurn = 0;
        if (!CGameModel::CreateGameBase(folderName)) {
            RestoreTurnState(previous);
            return false;
        }
        setWindowTitle(ToQString("Teloni   " + reg.m_strGameName + " turn 0"));
        platform::ShowMessage("New empty GameBase for " + reg.m_strGameName + " game is created.");
        // Both branches store the choice before ReadGameSettings is asked for that game's section.
        WriteSettings();
    } else {
        // The game name is compared without case but the id and password exactly. A fully equal
        // choice returns false, so the open game is not read again.
        if (platform::EqualsNoCase(choice.gameName, reg.m_strGameName) &&
            choice.idPlayer == reg.m_strIDPlayer && choice.password == reg.m_strPassword)
            return false;
        // Checked before the registry is touched, so a refused name changes nothing.
        if (!IsSafeGameName(choice.gameName)) return false;
        reg.m_strIDPlayer = choice.idPlayer;
        reg.m_strPassword = choice.password;
        reg.m_strGameName = choice.gameName;
        WriteGameKeys();
    }
    return ReadGameSettings(reg.m_strGameName);
}

void CMainFrame::OnGameNewgame() {
    if (CheckOrderSaved()) return;
    const TurnState previous = SaveTurnState();
    if (!SelectGame()) {
        // A choice refused half-way leaves the game as it was.
        if (SaveTurnState().gameName != previous.gameName || Reg().m_strPassword != previous.password) {
            RestoreTurnState(previous);
            WriteSettings();
        }
        return;
    }
    // OpenGame frees the old model when it succeeds, so everything pointing into it has to let go
    // beforehand.
    PrepareReload();
    UpdatePaths();
    if (!OpenGame()) {
        // The old model is still the open one after a failure, and the registry has to name the
        // same game and turn again.
        RestoreTurnState(previous);
        WriteSettings();
        if (m_pViewInfo) m_pViewInfo->InitViewInfo();
        platform::ShowMessage(
            "Sorry, can't open last turn of this game. Please, load a new report or select existing turn.");
        return;
    }
    // The orders belonged to the game just replaced; clearing waits until the new one is open, so
    // a failure leaves them alone.
    if (m_pOrderSystem) m_pOrderSystem->Clear();
    // Without the player's government, as in a new empty game, ShowLoadedTurn cannot be used; the
    // title, the information view and the settings are handled here instead.
    if (PlayerGovernment()) {
        ShowLoadedTurn();
    } else {
        setWindowTitle(ToQString("Teloni   " + GetGameName() + " turn " + std::to_string(GetTurnNumber())));
        if (m_pViewInfo) m_pViewInfo->InitViewInfo();
        WriteSettings();
    }
}

void CMainFrame::SaveOrder() {
    fs::path chosen;
    // Turn 12 suggests "Order12.txt".
    if (!m_pDialogs->AskSaveFile(*this, OrderRequest("Order" + std::to_string(GetTurnNumber()) + ".txt"),
                                 chosen))
        return;
    // The order list marks the order saved only when both files were written.
    if (m_pOrderSystem) m_pOrderSystem->CreateOrder(chosen);
}

void CMainFrame::OnGameLoadorder() {
    if (CheckOrderSaved()) return;
    fs::path chosen;
    if (!m_pDialogs->AskOpenFile(*this, OrderRequest("*.txt"), chosen)) return;
    // The file is checked before PrepareReload, so a wrong one leaves the turn and its windows as
    // they are.
    if (!m_pGameModel || !m_pOrderSystem || !COrderSystem::CheckOrderFile(chosen)) return;
    // The file holds no account requests: those already made stay. Every save
    // writes them to settings.txt, so after one they leave the order saved.
    COrderSystem::Requests requests = m_pOrderSystem->CopyAccountRequests();
    const bool requestsSaved = m_pOrderSystem->m_bSaved || requests.empty();
    PrepareReload();
    if (m_pGameModel->RecalculateTurn(chosen)) {
        // Read before the requests go back, so that adding them cannot change the answer. The list
        // counts as saved only if both parts were: a loaded file plus one unsaved e-mail change
        // leaves it unsaved.
        const bool loadedSaved = m_pOrderSystem->m_bSaved;
        m_pOrderSystem->GiveBackAccountRequests(std::move(requests));
        m_pOrderSystem->m_bSaved = loadedSaved && requestsSaved;
    }
    if (m_pViewInfo) m_pViewInfo->InitViewInfo();
}
