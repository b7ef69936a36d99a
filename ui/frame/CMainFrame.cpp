// The main window: construction, the three views, the menus and closing.
#include "ui/frame/CMainFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/CCommand.h"
#include "orders/COrderSystem.h"
#include "orders/commands/CCommandGovernmentMoneyCaravan.h"
#include "orders/commands/CCommandGovernmentSetLeaderName.h"
#include "orders/commands/CCommandGovernmentSetNationName.h"
#include "orders/commands/CCommandGovernmentTrainSpy.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/battle/CDlgGroundBattleSimulation.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CGamePictures.h"
#include "ui/frame/CMainHost.h"
#include "ui/frame/CMainViewSink.h"
#include "ui/frame/CObjectMenu.h"
#include "ui/frame/FrameCommands.h"
#include "ui/orderdialogs/CDialogPrompt.h"
#include "ui/orderdialogs/CDlgBuyResources.h"
#include "ui/orderdialogs/CDlgDiplomacy.h"
#include "ui/orderdialogs/CDlgDiplomacyMail.h"
#include "ui/orderdialogs/CDlgOrder.h"
#include "ui/orderdialogs/CDlgTrainSpies.h"
#include "ui/orderdialogs/CDlgTreasureCaravan.h"
#include "ui/reports/AdvisorReports.h"
#include "ui/reports/CDlgReportYourGovernment.h"
#include "ui/reports/CDlgTurnSummary.h"
#include "ui/tools/CDlgCiteZone.h"
#include "ui/tools/CDlgMineralAdvisor.h"
#include "ui/tools/CDlgRouteAdvisor.h"
#include "ui/views/CViewGlobal.h"
#include "ui/views/CViewInfo.h"
#include "ui/views/CViewTactic.h"
#include "ui/views/TacticTools.h"

using namespace frame;

// A null dialogs means the real ones. The host, the view sink and the prompt are made before the
// body runs, because the body publishes raw pointers to them; the frame keeps the ownership.
CMainFrame::CMainFrame(std::filesystem::path exeDir, std::unique_ptr<CFrameDialogs> dialogs)
    : m_pDialogs(dialogs ? std::move(dialogs) : std::make_unique<CFrameDialogs>()),
      m_pHost(std::make_unique<CMainHost>(*this)),
      m_pViewSink(std::make_unique<CMainViewSink>(*this)),
      m_pPrompt(std::make_unique<CDialogPrompt>(this)) {
    CRegistry& reg = Reg();
    // The program folder goes in first, since the ini path is built from it: "/opt/teloni" gives
    // "/opt/teloni/teloni.ini".
    reg.m_strExeDir = std::move(exeDir);
    m_strIniPath = reg.m_strExeDir / "teloni.ini";
    ReadSettings();
    ReadGameSettings(reg.m_strGameName);
    UpdatePaths();
    reg.m_pMainFrame = this;
    reg.m_pHost = m_pHost.get();
    // The sink and the prompt that were installed before are remembered, so that the destructor
    // can put them back.
    m_pPreviousViewSink = InstallViewSink(m_pViewSink.get());
    m_pPreviousPrompt = InstallCommandPrompt(m_pPrompt.get());

    m_pViewArea = new QWidget(this);
    m_pViewArea->setObjectName("ViewArea");
    // Resize events of the area go to that widget and not to the frame. The filter lets
    // eventFilter see them and lay out the views again.
    m_pViewArea->installEventFilter(this);
    setCentralWidget(m_pViewArea);
    SetMenuOf(false);
}

// Withdraws what the constructor and RegisterToolWindows published, then lets the owned objects
// go. A global pointer is cleared or restored only while it still refers to this frame's object,
// so that anything installed by others in the meantime stays in place.
CMainFrame::~CMainFrame() {
    // Comes first, while the views, the game and the registry entries are all still there to be
    // read.
    WriteSettings();
    // The makers hold a pointer to this frame. Left registered, they would call into a deleted
    // object on the next request for a tool.
    for (const TacticTool tool : {TacticTool::CiteZone, TacticTool::MineralAdvisor, TacticTool::RouteAdvisor})
        SetTacticToolMaker(tool, nullptr);
    m_pCurrentCommand.reset();
    m_pObjectMenu.reset();
    // The views go first: they may hold the turn's objects and pictures.
    delete m_pViewArea;
    // The views are children of the area and went with it. Qt also takes a deleted child out of
    // its parent, so the base class does not delete it a second time.
    m_pViewArea = nullptr;
    ReleaseGame();
    CRegistry& reg = Reg();
    if (&ViewSink() == m_pViewSink.get()) InstallViewSink(m_pPreviousViewSink);
    if (&CommandPrompt() == m_pPrompt.get()) InstallCommandPrompt(m_pPreviousPrompt);
    if (reg.m_pHost == m_pHost.get()) reg.m_pHost = nullptr;
    if (reg.m_pMainFrame == this) reg.m_pMainFrame = nullptr;
}

// Can be called with no game open, as resetting an empty pointer does nothing. Each registry
// pointer is cleared before its object is deleted, so code that runs during the deletion finds
// null and not a half-destroyed object. A registry pointer that has moved on to another object is
// left alone.
void CMainFrame::ReleaseGame() {
    CRegistry& reg = Reg();
    if (reg.m_pGameModel == m_pGameModel.get()) reg.m_pGameModel = nullptr;
    m_pGameModel.reset();
    if (reg.m_pOrderSystem == m_pOrderSystem.get()) reg.m_pOrderSystem = nullptr;
    m_pOrderSystem.reset();
    // The comparison goes through the pictures object itself, so that object has to be tested for
    // null first.
    if (m_pPictures && reg.m_pScreenBitmap == m_pPictures->Get()) reg.m_pScreenBitmap = nullptr;
    m_pPictures.reset();
}

// The game's name, its folders and the turn number live in the registry. The frame keeps no copy,
// so these getters follow a change there at once. The references point into the registry: copy the
// value if the old one is needed after a change.
const std::filesystem::path& CMainFrame::GetExeDir() const {
    return Reg().m_strExeDir;
}
const std::string& CMainFrame::GetGameName() const {
    return Reg().m_strGameName;
}
const std::filesystem::path& CMainFrame::GetGameDir() const {
    return Reg().m_strGameDir;
}
const std::filesystem::path& CMainFrame::GetTurnDir() const {
    return Reg().m_strTurnDir;
}
std::uint32_t CMainFrame::GetTurnNumber() const {
    return Reg().m_nTurnNumber;
}

bool CMainFrame::InitFrame() {
    SetMenuOf(false);
    setWindowTitle(ToQString("Teloni Varnu Pbem - " + GetGameName()));
    // Where no window manager maximises the window it still opens at a
    // usable size: three quarters of the screen, centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a free area of 1920 by 1080 at the origin the size is 1440 by 810. The centre is
        // (959, 539), less (720, 405), which puts the window's corner at (239, 134).
        const QRect area = screen->availableGeometry();
        const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
        setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    showMaximized();
    return true;
}

// Makes, connects and lays out the three views before the first of them is initialised, so their
// init code already finds its neighbours and its size. A failed init shows a message and returns
// false, which ends the start-up in CMainApp. Views made up to then stay children of the area and
// are deleted with it.
bool CMainFrame::CreateViews() {
    m_pViewTactic = new CViewTactic(m_pViewArea);
    m_pViewTactic->setWindowTitle("Tactic");
    m_pViewGlobal = new CViewGlobal(m_pViewArea);
    m_pViewGlobal->setWindowTitle("Global");
    // The global view is handed the tactic view, which therefore has to be made first.
    m_pViewGlobal->SetViewTactic(m_pViewTactic);
    m_pViewInfo = new CViewInfo(m_pViewArea);
    m_pViewInfo->setWindowTitle("Info");
    RegisterToolWindows();
    GiveViewsPictures();
    LayoutViews();

    if (!m_pViewTactic->InitViewTactic()) {
        platform::ShowMessage("Error,CViewTactic::InitViewTactic().");
        return false;
    }
    if (!m_pViewGlobal->InitViewGlobal()) {
        platform::ShowMessage("Error,CViewGlobal::InitViewGlobal().");
        return false;
    }
    m_pViewInfo->InitViewInfo();
    m_pViewInfo->show();
    m_pViewGlobal->show();
    m_pViewTactic->show();
    m_pViewTactic->SetViewFocus();
    return true;
}

// Registers makers and not windows: a maker builds a new window each time it is called, for the
// view passed to it. This is why no tool window exists until one is asked for.
void CMainFrame::RegisterToolWindows() {
    // The tool windows stand over the main window and open at once.
    const auto open = [this](CToolWindow* window) -> QWidget* {
        window->Create();
        return window;
    };
    // The helper is captured by copy because the makers outlive this function. CellX and CellY are
    // read when the window is made, not at registration, so they are those of the view at that
    // moment.
    SetTacticToolMaker(TacticTool::CiteZone, [this, open](CViewTactic& view, QObject*) {
        return open(new CDlgCiteZone(&view, view.Geometry().CellX(), view.Geometry().CellY(), this));
    });
    SetTacticToolMaker(TacticTool::MineralAdvisor,
                       [this, open](CViewTactic& view, QObject*) { return open(new CDlgMineralAdvisor(&view, this)); });
    SetTacticToolMaker(TacticTool::RouteAdvisor, [this, open](CViewTactic& view, QObject* owner) {
        return open(new CDlgRouteAdvisor(&view, owner, this));
    });
}

// Gives the tactic view the left three quarters, the global view a square at the top right and the
// info view the rest below it. The division comes first and the side column takes the remainder,
// so no gap is left: a width of 1003 gives q = 3 * 250 = 750 and side = 253. The null checks let
// it run on a resize that comes before CreateViews.
void CMainFrame::LayoutViews() {
    const int w = m_pViewArea->width();
    const int h = m_pViewArea->height();
    const int q = 3 * (w / 4);
    const int side = w - q;
    if (m_pViewTactic) m_pViewTactic->setGeometry(0, 0, q, h);
    if (m_pViewGlobal) m_pViewGlobal->setGeometry(q, 0, side, side);
    // In a wide, low window the square can be taller than the area: at 1600 by 300 side is 400,
    // and h - side would be -100. The info view then gets height 0.
    if (m_pViewInfo) m_pViewInfo->setGeometry(q, side, side, std::max(0, h - side));
}

// Takes the three user messages meant for the frame and reports them as handled. Everything else
// must reach QMainWindow, which does its own layout and window handling there.
bool CMainFrame::event(QEvent* event) {
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_COMMAND_ADDORDER)) {
        // With no current command, as after PrepareReload, the message is still consumed but adds
        // nothing.
        if (m_pCurrentCommand) m_pCurrentCommand->AddOrder(static_cast<std::uint32_t>(message->WParam()));
        return true;
    }
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_COMMANDMOVESETPOINT)) {
        OnCommandMoveSetPoint(static_cast<int>(message->WParam()), static_cast<int>(message->LParam()));
        return true;
    }
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_COMMANDMOVERESETPOINT)) {
        OnCommandMoveResetPoint(static_cast<int>(message->WParam()), static_cast<int>(message->LParam()));
        return true;
    }
    return QMainWindow::event(event);
}

// Lays out the views and then passes the event on, so that the area gets its own resize as well.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pViewArea && event->type() == QEvent::Resize) LayoutViews();
    return QMainWindow::eventFilter(watched, event);
}

// Needs the views, so CMainApp calls it after CreateViews. The turn events come last because the
// default dialog is modal: the grid and the tips are already set while it is open.
void CMainFrame::ApplyStartupSettings() {
    if (m_pViewTactic) {
        m_pViewTactic->SetShowGrid(m_bStartupGrid != 0);
        m_pViewTactic->SetShowTip(m_bStartupTip != 0);
    }
    if (m_bStartupEvents) m_pDialogs->ShowTurnEvents(*this);
}

// Builds the menu bar from a flat table with a stack of open popups. Popup pushes a menu, End pops
// it, and items and separators go into the one on top, so Popup, Popup, Item, End, End makes a
// submenu with one item. The table has to balance Popup and End and keep items and separators
// inside a popup, because open.back() needs a stack that is not empty.
void CMainFrame::SetMenuOf(bool full) {
    QMenuBar* bar = menuBar();
    bar->clear();
    // Emptied together with the bar, so that FindAction and UpdateCommandUI work on the actions of
    // the new menu alone.
    m_Actions.clear();
    std::vector<QMenu*> open;
    for (const MenuLine& line : full ? FullMenu() : StartMenu()) {
        switch (line.kind) {
            case MenuLine::Popup: {
                QMenu* menu = open.empty() ? bar->addMenu(line.text) : open.back()->addMenu(line.text);
                // Only top-level menus ask for a refresh. A submenu is reached through one of
                // them, and a single pass updates every action in the map.
                if (open.empty()) connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
                open.push_back(menu);
                break;
            }
            case MenuLine::Item: {
                // Each item id in the tables must be known to FindCommand, as the result is used
                // without a null test here and in UpdateCommandUI. A line with an empty text takes
                // the text of its command.
                const CommandInfo* command = FindCommand(line.id);
                QAction* action = open.back()->addAction(*line.text ? line.text : command->text);
                action->setData(line.id);
                action->setCheckable(command->enable == Enable::CheckMark);
                const int id = line.id;
                connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
                m_Actions[id] = action;
                break;
            }
            case MenuLine::Separator:
                open.back()->addSeparator();
                break;
            case MenuLine::End:
                open.pop_back();
                break;
        }
    }
    m_bFullMenu = full;
    // New actions start out enabled, so their real state is set now and not just when a menu
    // opens.
    UpdateCommandUI();
}

// Goes one way, from the start menu to the full one. Further calls change nothing and spare a
// rebuild.
void CMainFrame::ChangeMenu() {
    if (!m_bFullMenu) SetMenuOf(true);
}

// Null for an id that the present menu does not contain, which depends on whether the start menu
// or the full one is up.
QAction* CMainFrame::FindAction(int id) const {
    const auto found = m_Actions.find(id);
    return found == m_Actions.end() ? nullptr : found->second;
}

// Works out the state of every action afresh from the orders, the government and the tactic view.
// It can run before any of these exist, as it does from the constructor: a missing order system
// counts as nothing to save and nothing to view.
void CMainFrame::UpdateCommandUI() {
    const COrderSystem* orders = m_pOrderSystem.get();
    const CViewTactic* tactic = m_pViewTactic;
    for (const auto& [id, action] : m_Actions) {
        const CommandInfo* command = FindCommand(id);
        bool enabled = true;
        switch (command->enable) {
            case Enable::Always:
                break;
            case Enable::Never:
                enabled = false;
                break;
            case Enable::WhileUnsaved:
                enabled = orders && !orders->m_bSaved;
                break;
            case Enable::WhileOrderHasItems:
                enabled = orders && !orders->m_OrderList.empty();
                break;
            case Enable::ByCommand:
                enabled = IsCommandEnabled(id);
                break;
            case Enable::WithGovernment:
                enabled = PlayerGovernment() != nullptr;
                break;
            case Enable::WithWebSite:
                enabled = !WebSite().empty();
                break;
            case Enable::CheckMark: {
                bool checked = false;
                // Until CreateViews has run there is no tactic view, and these entries are shown
                // unmarked and disabled.
                if (tactic) {
                    switch (id) {
                        // The levels run against the size: 3 is small, 2 normal, 1 large. As the
                        // view has one level at a time, at most one of the three entries is
                        // marked, without an action group.
                        case ID_VIEW_SMALLSIZE:
                            checked = tactic->GetZoomLevel() == 3;
                            break;
                        case ID_VIEW_NORMALSIZE:
                            checked = tactic->GetZoomLevel() == 2;
                            break;
                        case ID_VIEW_LARGESIZE:
                            checked = tactic->GetZoomLevel() == 1;
                            break;
                        case ID_VIEW_WARARMIES:
                            checked = tactic->GetShowWarArmies();
                            break;
                        case ID_VIEW_CIVILARMIES:
                            checked = tactic->GetShowCivilArmies();
                            break;
                        case ID_VIEW_CARAVANS:
                            checked = tactic->GetShowCaravans();
                            break;
                        case ID_VIEW_SPIES:
                            checked = tactic->GetShowSpies();
                            break;
                        case ID_VIEW_FLEETS:
                            checked = tactic->GetShowFleets();
                            break;
                        case ID_VIEW_TACTICTIP:
                            checked = tactic->GetShowTip();
                            break;
                        case ID_VIEW_SURFACETIP:
                            checked = tactic->GetSurfaceTip();
                            break;
                        case ID_VIEW_TACTICGRID:
                            checked = tactic->GetShowGrid();
                            break;
                        default:
                            break;
                    }
                }
                // Qt flips a checkable action by itself on a click, so the mark is set again from
                // the view, which holds the real state. setChecked does not emit triggered, so
                // this does not run OnCommand.
                action->setChecked(checked);
                enabled = tactic != nullptr;
                break;
            }
        }
        action->setEnabled(enabled);
    }
}

// Tries one group after another and stops at the first that knows the id: the frame's own
// commands, the government commands, the advisor reports, then the view switches. An id that none
// of them takes ends at the message on the last line. A new command needs a return, or it falls
// into the later groups.
void CMainFrame::OnCommand(int id) {
    const CommandInfo* command = FindCommand(id);
    // A disabled action stops only the menu. This test also covers a direct call with the id.
    if (command && command->enable == Enable::Never) return;
    CViewTactic* tactic = m_pViewTactic;
    switch (id) {
        case ID_GAME_LOADREPORT:
            OnGameLoadreport();
            return;
        case ID_GAME_LOADTURN:
            OnGameLoadturn();
            return;
        case ID_GAME_LOADALLREPORTS:
            OnGameLoadallreports();
            return;
        case ID_GAME_LOADORDER:
            OnGameLoadorder();
            return;
        case ID_GAME_SAVEORDER:
            SaveOrder();
            return;
        case ID_GAME_NEWGAME:
            OnGameNewgame();
            return;
        case ID_ORDERS_VIEWORDER:
            OnOrdersVieworder();
            return;
        case ID_GAME_CHANGEEMAIL:
            OnGameChangeemail();
            return;
        case ID_GAME_RECEIVEOLDTURN:
            OnGameReceiveoldturn();
            return;
        case ID_GOVERNMENT_YOURS:
            CDlgReportYourGovernment(this).DoModal();
            return;
        case ID_REPORTS_SUMMARY:
            CDlgTurnSummary(this).DoModal();
            return;
        case ID_BATTLE_GROUND:
            // The dialog takes the model by reference, so without a model nothing is opened.
            if (CGameModel* model = TheModel()) CDlgGroundBattleSimulation(*model, this).DoModal();
            return;
        case ID_ADVISORS_TRAINSPY:
            OnAdvisorsTrainspy();
            return;
        case ID_LEXARIUM_PLANET:
            OnLexariumPlanet();
            return;
        case ID_LEXARIUM_CIVILIZATION:
            OnLexariumCivilization();
            return;
        case ID_APP_EXIT:
            // Goes through closeEvent, so leaving by the menu asks about unsaved orders just as
            // closing the window does.
            close();
            return;
        case ID_APP_ABOUT:
            m_pDialogs->ShowAbout(*this);
            return;
        case ID_GAME_SETTINGS:
            OnGameSettings();
            return;
        case ID_ADVISORS_CREATEMAP:
            OnAdvisorsCreateMap();
            return;
        case ID_ADVISORS_OPENMAP:
            OnAdvisorsOpenMap();
            return;
        case ID_ADVISORS_NEWCITY:
            OnCartographer(static_cast<int>(TacticTool::CiteZone));
            return;
        case ID_ADVISORS_MINERAL:
            OnCartographer(static_cast<int>(TacticTool::MineralAdvisor));
            return;
        case ID_ADVISORS_ROUTE:
            OnCartographer(static_cast<int>(TacticTool::RouteAdvisor));
            return;
        case ID_LEXARIUM_RULES:
            OnLexariumRules();
            return;
        case ID_LEXARIUM_WEBSITE:
            OnLexariumWebSite();
            return;
        default:
            break;
    }
    // Without a government these commands end silently here and do not reach the message below.
    // Commands handled in the switch above return before this test.
    if (command && command->enable == Enable::WithGovernment && !PlayerGovernment()) return;
    if (OnGovernmentCommand(id)) return;
    if (OpenAdvisorReport(id, this)) return;
    if (tactic) {
        switch (id) {
            // The overview's frame of the visible area follows the tile size.
            case ID_VIEW_SMALLSIZE:
                tactic->SetSmallSize();
                if (m_pViewGlobal) m_pViewGlobal->update();
                return;
            case ID_VIEW_NORMALSIZE:
                tactic->SetNormalSize();
                if (m_pViewGlobal) m_pViewGlobal->update();
                return;
            case ID_VIEW_LARGESIZE:
                tactic->SetLargeSize();
                if (m_pViewGlobal) m_pViewGlobal->update();
                return;
            // The new state comes from the view and not from the menu's mark, so the switch works
            // the same from any caller. The mark catches up when UpdateCommandUI next runs.
            case ID_VIEW_WARARMIES:
                tactic->SetShowWarArmies(!tactic->GetShowWarArmies());
                return;
            case ID_VIEW_CIVILARMIES:
                tactic->SetShowCivilArmies(!tactic->GetShowCivilArmies());
                return;
            case ID_VIEW_CARAVANS:
                tactic->SetShowCaravans(!tactic->GetShowCaravans());
                return;
            case ID_VIEW_SPIES:
                tactic->SetShowSpies(!tactic->GetShowSpies());
                return;
            case ID_VIEW_FLEETS:
                tactic->SetShowFleets(!tactic->GetShowFleets());
                return;
            case ID_VIEW_TACTICTIP:
                tactic->SetShowTip(!tactic->GetShowTip());
                return;
            case ID_VIEW_SURFACETIP:
                tactic->SetSurfaceTip(!tactic->GetSurfaceTip());
                return;
            case ID_VIEW_TACTICGRID:
                tactic->SetShowGrid(!tactic->GetShowGrid());
                return;
            default:
                break;
        }
    }
    platform::ShowMessage("Under Construction");
}

// Builds a temporary command just to ask whether it could run now. An id without a rule here
// counts as enabled. The menu and the handlers both ask here, so the two cannot disagree on the
// rule.
bool CMainFrame::IsCommandEnabled(int id) {
    switch (id) {
        case ID_ADVISORS_TRAINSPY:
            return CCommandGovernmentTrainSpy().IsEnabled();
        case ID_ADVISORS_MONEYCARAVAN:
            return CCommandGovernmentMoneyCaravan().IsEnabled();
        default:
            return true;
    }
}

// True means that the id belongs to this group, even if nothing opened, as with a money caravan
// that is not enabled. OnCommand then stops searching and shows no message.
bool CMainFrame::OnGovernmentCommand(int id) {
    switch (id) {
        case ID_GOVERNMENT_NATIONNAME:
            CCommandGovernmentSetNationName().StartCommand();
            SetTitleOfTurn();
            return true;
        case ID_GOVERNMENT_LEADERNAME:
            CCommandGovernmentSetLeaderName().StartCommand();
            return true;
        case ID_ADVISORS_DIPLOMACY:
            CDlgDiplomacy(this).DoModal();
            return true;
        case ID_ADVISORS_DIPLOMACYMAIL:
            CDlgDiplomacyMail(this).DoModal();
            return true;
        case ID_ADVISORS_BUYGOODS:
            OpenBuyResources(nullptr);
            return true;
        case ID_ADVISORS_MONEYCARAVAN:
            if (IsCommandEnabled(ID_ADVISORS_MONEYCARAVAN)) CDlgTreasureCaravan(this).DoModal();
            return true;
        default:
            return false;
    }
}

// The menu passes null, which leaves the seller unset; the buyer is the player's government either
// way. Both are set before the dialog runs.
void CMainFrame::OpenBuyResources(CGameCity* seller) {
    CDlgBuyResources dialog(this);
    dialog.m_Logic.m_pSeller = seller;
    dialog.m_Logic.m_pBuyer = PlayerGovernment();
    dialog.DoModal();
}

void CMainFrame::OnAdvisorsTrainspy() {
    // OnCommand reaches this before its government test, so the check has to be made here.
    if (!IsCommandEnabled(ID_ADVISORS_TRAINSPY)) return;
    CDlgTrainSpies dialog(this);
    dialog.DoModal();
}

void CMainFrame::OnOrdersVieworder() {
    // The same condition that enables the menu entry, repeated for calls that do not come from the
    // menu.
    if (!m_pOrderSystem || m_pOrderSystem->m_OrderList.empty()) return;
    CDlgOrder(*this).DoModal();
}

// Lets go of whatever may point into the present game: selection, mover, running command, object
// menu, city window and info sheet. It has to run before the old game's objects are deleted, or
// these pointers would outlive them. The game itself is not released here; that is the work of
// ReleaseGame.
void CMainFrame::PrepareReload() {
    if (CViewTactic* tactic = m_pViewTactic) {
        CViewTacticState& state = tactic->State();
        state.m_bPointMode = state.m_bRouteMode = state.m_bPathEdit = 0;
        state.m_bCiteZoneMode = state.m_bMineralMode = state.m_bEnemyView = 0;
        state.m_pSelected = nullptr;
        state.m_pMover = nullptr;
        state.m_nMoverX = state.m_nMoverY = -1;
        // The tip and the redraw come after the state was cleared, so that neither works from the
        // old selection.
        tactic->HideTip();
        tactic->InvalidateTactic();
    }
    m_pCurrentCommand.reset();
    m_pSelObject = nullptr;
    m_pSelSubObject = nullptr;
    m_nSelParam = 0;
    m_pObjectMenu.reset();
    m_pHost->CloseCityWindow();
    if (m_pViewInfo) m_pViewInfo->DestroyInfoSheet();
}

// True means stop: there are unsaved orders and the user chose not to continue. With no order
// system, or with orders already saved, it returns false without asking.
bool CMainFrame::CheckOrderSaved() {
    if (!m_pOrderSystem || m_pOrderSystem->m_bSaved) return false;
    return !platform::AskYesNo("You have not saved order. Continue?");
}

// An ignored close event keeps the window open. Accepting it saves nothing by itself, as the
// settings are written in the destructor.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (CheckOrderSaved())
        event->ignore();
    else
        event->accept();
}
