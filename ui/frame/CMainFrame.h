#pragma once
// The main window and the program's holder of settings: teloni.ini in the
// program folder, the folders and turn numbers of the open game (kept in the
// registry, where every reader finds them), the game model, the order list
// and the pictures of the open game, the menus and the Game menu's actions.

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "ui/frame/FrameCommands.h"
#include "ui/views/CViewGlobal.h"
#include "ui/views/CViewInfo.h"
#include "ui/views/CViewTactic.h"

class CCommand;
class CGameArmy;
class CGameBuilding;
class CGameCargoRoute;
class CGameCity;
class CGameFleet;
class CGameResource;
class CGameShip;
class CGameTradeRoute;
class CGameUnit;
class CObjectMenu;
class IViewSink;
class CFrameDialogs;
class CGameModel;
class CGameGovernment;
class CGameObject;
class CGamePictures;
class CMainHost;
class CMainViewSink;
class CDialogPrompt;
class ICommandPrompt;
class COrderSystem;
class QAction;
class QMenu;
class QUrl;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // exeDir: the program folder, where teloni.ini and the games are.
    // dialogs: the dialogs the frame asks through; null for the real ones.
    explicit CMainFrame(std::filesystem::path exeDir, std::unique_ptr<CFrameDialogs> dialogs = nullptr);
    ~CMainFrame() override;

    // Settings.
    void UpdatePaths();
    void ReadSettings();
    bool ReadGameSettings(std::string section);
    void WriteSettings();

    // Start-up.
    bool InitFrame();
    bool OpenLastGame();
    bool CreateViews();
    void ApplyStartupSettings();
    void ChangeMenu();
    bool HasFullMenu() const { return m_bFullMenu; }

    // The Game menu.
    bool CheckOrderSaved();
    bool ReloadTurn();
    void OnGameLoadreport();
    void OnGameLoadturn();
    void OnGameLoadallreports();
    void OnGameNewgame();
    bool SelectGame();
    void SaveOrder();
    void OnGameLoadorder();
    void OnOrdersVieworder();
    // The account requests of Game > Report Settings (CMainFrameAccount.cpp).
    void OnGameChangeemail();
    void OnGameReceiveoldturn();
    void OnAdvisorsTrainspy();
    // The government's names, diplomacy, trade and treasure entries; false for any other id.
    bool OnGovernmentCommand(int id);
    // The market for the player's government, with a seller city named or not.
    void OpenBuyResources(CGameCity* seller);

    // The information dialogs of a group, shown modally.
    void ShowArmyInfo(CGameArmy* army);
    void ShowFleetInfo(CGameFleet* fleet);
    // The information of one unit or ship (nothing for another kind), and of
    // a building's type or a resource.
    void ShowUnitOrShipInfo(CGameObject* object);
    void ShowBuildingInfo(int id, CGameObject* building);
    void ShowResourceInfo(CGameResource* resource);
    // The two encyclopedia dialogs of the Lexarium menu.
    void OnLexariumPlanet();
    void OnLexariumCivilization();

    // Runs the command of a menu id as the menu would.
    void OnCommand(int id);
    // The menu entry of an id in the menu bar; null when the current menu has none.
    QAction* FindAction(int id) const;
    // Sets the entries' enabled and check states as the menus show them.
    void UpdateCommandUI();
    // An entry enabled by the IsEnabled of the command it starts.
    static bool IsCommandEnabled(int id);

    // Leaves every mode that points into the turn's objects and closes the
    // windows that show them; called before anything frees those objects.
    void PrepareReload();
    void SetTitleOfTurn();

    // What the views and dialogs read.
    const std::filesystem::path& GetExeDir() const;
    const std::filesystem::path& GetIniPath() const { return m_strIniPath; }
    const std::string& GetGameName() const;
    const std::filesystem::path& GetGameDir() const;
    const std::filesystem::path& GetTurnDir() const;
    std::uint32_t GetTurnNumber() const;
    CViewTactic* GetViewTactic() const { return m_pViewTactic; }
    CViewGlobal* GetViewGlobal() const { return m_pViewGlobal; }
    CViewInfo* GetViewInfo() const { return m_pViewInfo; }
    CGameModel* GetGameModel() const { return m_pGameModel.get(); }
    COrderSystem* GetOrderSystem() const { return m_pOrderSystem.get(); }
    CGamePictures* GetPictures() const { return m_pPictures.get(); }
    QWidget* GetViewArea() const { return m_pViewArea; }

    std::filesystem::path m_strIniPath;
    std::uint32_t m_nStartTurn = 0;
    std::uint32_t m_nLastTurn = 0;
    int m_bStartupEvents = 1;
    int m_bStartupTip = 1;
    int m_bStartupTipPoint = 1;
    int m_bStartupGrid = 0;

    // The popups' objects and the command being given (the popup menus fill them).
    CGameObject* m_pSelObject = nullptr;
    CGameObject* m_pSelSubObject = nullptr;
    // The science field 1..6 of the science popup, or the resource of the resource popup.
    std::intptr_t m_nSelParam = 0;
    QPointer<QWidget> m_pNotifyWnd;
    std::unique_ptr<CCommand> m_pCurrentCommand;
    // The units or ships submenu of the last group popup.
    std::unique_ptr<CObjectMenu> m_pObjectMenu;

    // Object popups (CMainFramePopups.cpp): each remembers its objects, shows
    // its menu at the screen point and starts the chosen entry.
    void ShowArmyMenu(CGameArmy* army, int x, int y);
    void ShowFleetMenu(CGameFleet* fleet, int x, int y);
    void ShowUnitMenu(CGameUnit* unit, int x, int y, QWidget* notify);
    void ShowShipMenu(CGameShip* ship, int x, int y, QWidget* notify);
    void ShowBuildingMenu(CGameBuilding* building, int x, int y, QWidget* notify, bool openCity);
    void ShowProductionMenu(CGameBuilding* building, int x, int y, QWidget* notify, bool openCity);
    void ShowTypeScienceMenu(CGameBuilding* building, int x, int y, QWidget* notify, bool openCity);
    void ShowCityMenu(CGameCity* city, int x, int y, QWidget* notify);
    void ShowScienceMenu(CGameCity* city, int field, int x, int y, QWidget* notify);
    void ShowResourceMenu(CGameCity* city, CGameResource* resource, int x, int y, QWidget* notify);
    void ShowSupportMenu(CGameObject* unitOrShip, int x, int y, QWidget* notify);
    void ShowDefencerMenu(CGameArmy* army, int x, int y, QWidget* notify);
    // A spy unit or a spy group.
    void ShowSecurityMenu(CGameObject* spy, int x, int y, QWidget* notify);
    void ShowCargoRouteMenu(CGameCargoRoute* route, int x, int y, QWidget* notify);
    void ShowTradeRouteMenu(CGameTradeRoute* route, int x, int y, QWidget* notify);
    void ShowGovernmentMenu(CGameGovernment* government, int x, int y);
    void ShowShipInfoMenu(CGameShip* ship, int x, int y);
    void ShowUnitInfoMenu(CGameUnit* unit, int x, int y);
    // Whether a popup entry may be chosen for the remembered objects.
    bool IsPopupEnabled(int id);
    // Starts a popup entry for the remembered objects.
    void OnPopupCommand(int id);

    // The other menu actions (CMainFrameActions.cpp).
    void OnGameSettings();
    void OnAdvisorsCreateMap();
    void OnAdvisorsOpenMap();
    void OnLexariumRules();
    void OnLexariumWebSite();
    // Numbers the map pictures of one run.
    static std::uint32_t s_nMapCounter;

    // What the tactical view starts directly.
    void StartArmyMove(CGameArmy* army);
    void StartFleetMove(CGameFleet* fleet);
    int OpenCity(CGameCity* city, int page, QWidget* parent);
    void DeleteCommand();
    // The map points of the point mode, for the current command.
    void OnCommandMoveSetPoint(int x, int y);
    void OnCommandMoveResetPoint(int x, int y);

protected:
    void closeEvent(QCloseEvent* event) override;
    // UWM_COMMAND_ADDORDER: the current command records its order with the flag.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a failed report, turn or game load puts back.
    struct TurnState {
        std::string gameName, idPlayer, password;
        std::uint32_t turn = 0, startTurn = 0, lastTurn = 0;
        int mapWidth = 0, mapHeight = 0;
    };
    TurnState SaveTurnState() const;
    void RestoreTurnState(const TurnState& state);
    void LayoutViews();
    // The map tool windows the tactical view opens in its modes.
    void RegisterToolWindows();
    void SetMenuOf(bool full);
    // Reads pictures, game base and turn base of the registry's game into a
    // new model; on success it replaces the open one, else the open one stays.
    bool OpenGame();
    void ReleaseGame();
    // Hands the open game's picture sheets to the tactical view and has the
    // overview drawn anew from the open game.
    void GiveViewsPictures();
    void RecentreOnPlayer();
    // The player's government in the model; null when there is none.
    CGameGovernment* PlayerGovernment() const;
    // The steps after a turn with the player's government has been read.
    void ShowLoadedTurn();
    void WriteGameKeys();
    // Stores m_nLastTurn as it stands (turns imported before a failure).
    void WriteLastTurn();
    bool ReloadPrevious(const TurnState& state);
    // Popups.
    void ExecPopup(QMenu& menu, int x, int y);
    void FillPopup(QMenu& menu, std::span<const frame::MenuLine> lines);
    void FillUnitEntries(QMenu& menu, CGameObject* unit);
    void ShowGroupMenu(CGameObject* group, bool fleet, int x, int y);
    void ShowLinesMenu(std::span<const frame::MenuLine> lines, int x, int y, bool openCity = false);
    // The object an entry's command is made for.
    CGameObject* TargetOf(int id) const;
    std::unique_ptr<CCommand> MakePopupCommand(int id);
    bool OnSpecialPopupCommand(int id);
    void CopyGovernmentEMail();
    // Menu actions.
    std::filesystem::path MapFolder() const;
    void OnCartographer(int tool);
    // The game's web-site address: key WebSite of [Settings]; "" when none.
    std::string WebSite() const;
    void OpenDocument(const std::string& target, const QUrl& url);

    std::unique_ptr<CFrameDialogs> m_pDialogs;
    std::unique_ptr<CMainHost> m_pHost;
    std::unique_ptr<CMainViewSink> m_pViewSink;
    IViewSink* m_pPreviousViewSink = nullptr;
    std::unique_ptr<CDialogPrompt> m_pPrompt;
    ICommandPrompt* m_pPreviousPrompt = nullptr;
    std::unique_ptr<CGamePictures> m_pPictures;
    std::unique_ptr<CGameModel> m_pGameModel;
    std::unique_ptr<COrderSystem> m_pOrderSystem;
    QWidget* m_pViewArea = nullptr;
    QPointer<CViewTactic> m_pViewTactic;
    QPointer<CViewGlobal> m_pViewGlobal;
    QPointer<CViewInfo> m_pViewInfo;
    std::map<int, QAction*> m_Actions;
    bool m_bFullMenu = false;
};
