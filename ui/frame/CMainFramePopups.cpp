// The object popups of the main frame and the commands they start: each popup
// remembers its objects, enables its entries by asking a command made for
// them, and starts the chosen entry after the menu has closed.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameTradeRoute.h"
#include "model/objects/CGameUnit.h"
#include "orders/CCommand.h"
#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandFleetMove.h"
#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/CObjectMenu.h"
#include "ui/frame/PopupCommands.h"
#include "ui/frame/PopupRun.h"

using namespace frame;

namespace {

void UnderConstruction() {
    platform::ShowMessage("Under Construction");
}

// Tests for null as well as kind, so a true result makes both the dereference and the static_cast
// to the matching class valid.
bool IsKind(const CGameObject* object, std::uint32_t kind) {
    return object != nullptr && object->m_nKind == kind;
}

// The tests run from the most specific case down. A carrier id whose fourth character is 's' gives
// the aboard entries even to a spy or a caravan, since that test comes first. The size test keeps
// index 3 inside the string, so a shorter or empty carrier id falls through to the unit's own
// type.
std::span<const MenuLine> UnitLinesOf(const CGameUnit& unit) {
    if (unit.m_strCarrierId.size() > 3 && unit.m_strCarrierId[3] == 's') return AboardLines();
    if (unit.IsSpy()) return SpyLines();
    if (unit.IsCaravan()) return CaravanLines();
    return LandUnitLines();
}

}  // namespace

// ---- building and running the popups

void CMainFrame::FillPopup(QMenu& menu, std::span<const MenuLine> lines) {
    // Turns a table of lines into menu actions. IsPopupEnabled reads the selection fields while
    // the menu is filled, so m_pSelObject, m_pSelSubObject and m_nSelParam must be set before this
    // is called.
    for (const MenuLine& line : lines) {
        if (line.kind == MenuLine::Separator) {
            menu.addSeparator();
            continue;
        }
        if (line.kind != MenuLine::Item) continue;
        const PopupCommand* command = FindPopupCommand(line.id);
        // A line's own text wins over the text in the command table. An empty text takes the
        // command's, and with no command the line's text is used even when empty; such an entry is
        // also disabled.
        QAction* action = menu.addAction(*line.text || !command ? line.text : command->text);
        // The id is stored in the action because ExecPopup reads it back to learn which entry was
        // chosen.
        action->setData(line.id);
        action->setEnabled(IsPopupEnabled(line.id));
    }
}

// Fills the menu for one member of a group. Null and objects that are neither unit nor ship add
// nothing.
void CMainFrame::FillUnitEntries(QMenu& menu, CGameObject* object) {
    if (IsKind(object, KIND_UNIT))
        FillPopup(menu, UnitLinesOf(*static_cast<CGameUnit*>(object)));
    else if (IsKind(object, KIND_SHIP))
        FillPopup(menu, ShipLines());
}

// The command starts after RunPopup has returned, so a dialog or map mode it opens does not run
// inside the menu. Closing the menu without a choice gives null, and an action without a stored id
// is ignored. The action belongs to the menu, which must therefore outlive this call.
void CMainFrame::ExecPopup(QMenu& menu, int x, int y) {
    const QAction* chosen = RunPopup(menu, QPoint(x, y));
    if (chosen && chosen->data().isValid()) OnPopupCommand(chosen->data().toInt());
}

// Shared last step of the simple popups: the caller records the selection, then this fills and
// runs a menu that lives on the stack. With openCity the city lines are appended after the popup's
// own.
void CMainFrame::ShowLinesMenu(std::span<const MenuLine> lines, int x, int y, bool openCity) {
    QMenu menu(this);
    FillPopup(menu, lines);
    if (openCity) FillPopup(menu, OpenCityLines());
    ExecPopup(menu, x, y);
}

// Shows a group's popup with a submenu listing its members. The group itself becomes m_pSelObject
// and the member picked in the submenu becomes m_pSelSubObject, so group entries and member
// entries find different targets.
void CMainFrame::ShowGroupMenu(CGameObject* group, bool fleet, int x, int y) {
    m_pSelObject = group;
    m_pNotifyWnd = nullptr;
    // The old submenu is destroyed before the new one is built; assignment alone would have both
    // alive for a moment.
    m_pObjectMenu.reset();
    m_pObjectMenu = std::make_unique<CObjectMenu>(
        fleet ? "Ships of Fleet" : "Units of Army", [this](CGameObject* object) { m_pSelSubObject = object; },
        [this](QMenu& menu, CGameObject* object) { FillUnitEntries(menu, object); }, this);
    bool first = true;
    if (const CGameModel* model = TheModel()) {
        const std::string id = group->GetId();
        // The first member appended becomes the sub-selection, so the member entries have an
        // object to act on before the submenu's callback reports another one.
        const auto append = [&](CGameObject* member) {
            m_pObjectMenu->AppendObject(member);
            if (first) m_pSelSubObject = member;
            first = false;
        };
        if (fleet) {
            // Membership is found by scanning the model: a ship names its fleet in m_strFleetId, a
            // unit names its army in m_strCarrierId. The cost grows with the number of ships or
            // units in the game, not with the size of the group.
            for (CGameShip* ship : model->m_MapShip)
                if (ship->m_strFleetId == id) append(ship);
        } else {
            for (CGameUnit* unit : model->m_MapUnit)
                if (unit->m_strCarrierId == id) append(unit);
        }
    }
    m_pObjectMenu->InitMenu();

    QMenu menu(this);
    FillPopup(menu, fleet ? FleetPopup() : ArmyPopup());
    // A spy group keeps the same entry id and changes just its label, so choosing it takes the
    // same path as an army order. The cast is valid because fleet is tested first.
    if (!fleet && static_cast<CGameArmy*>(group)->IsSpyGroup()) {
        for (QAction* action : menu.actions())
            if (action->data().toInt() == ID_ARMY_ORDER) action->setText("Set Spy Mission");
    }
    // Adding a submenu does not hand over ownership in Qt: m_pObjectMenu keeps it, and it outlives
    // the local menu.
    menu.addMenu(m_pObjectMenu.get());
    ExecPopup(menu, x, y);
}

void CMainFrame::ShowArmyMenu(CGameArmy* army, int x, int y) {
    if (army) ShowGroupMenu(army, false, x, y);
}

void CMainFrame::ShowFleetMenu(CGameFleet* fleet, int x, int y) {
    if (fleet) ShowGroupMenu(fleet, true, x, y);
}

// Records the unit as the sub-selection and leaves m_pSelObject alone, so an entry whose target is
// Sel still acts on the object selected before.
void CMainFrame::ShowUnitMenu(CGameUnit* unit, int x, int y, QWidget* notify) {
    if (!unit) return;
    m_pSelSubObject = unit;
    m_pNotifyWnd = notify;
    ShowLinesMenu(UnitLinesOf(*unit), x, y);
}

void CMainFrame::ShowShipMenu(CGameShip* ship, int x, int y, QWidget* notify) {
    if (!ship) return;
    m_pSelSubObject = ship;
    m_pNotifyWnd = notify;
    ShowLinesMenu(ShipLines(), x, y);
}

// A production building is sent on to its own popup before any selection is stored; that method
// stores the same fields itself.
void CMainFrame::ShowBuildingMenu(CGameBuilding* building, int x, int y, QWidget* notify, bool openCity) {
    if (!building) return;
    if (building->IsProductionBuilding()) {
        ShowProductionMenu(building, x, y, notify, openCity);
        return;
    }
    m_pSelObject = building;
    m_pNotifyWnd = notify;
    ShowLinesMenu(BuildingPopup(), x, y, openCity);
}

// The type's first letter picks the entries: 'v' gives the ship hull popup, and any other letter
// or an empty type gives the production popup.
void CMainFrame::ShowProductionMenu(CGameBuilding* building, int x, int y, QWidget* notify, bool openCity) {
    if (!building) return;
    m_pSelObject = building;
    m_pNotifyWnd = notify;
    const bool hull = !building->m_strType.empty() && building->m_strType[0] == 'v';
    ShowLinesMenu(hull ? ShipHullPopup() : ProductionPopup(), x, y, openCity);
}

void CMainFrame::ShowTypeScienceMenu(CGameBuilding* building, int x, int y, QWidget* notify, bool openCity) {
    if (!building) return;
    m_pSelObject = building;
    m_pNotifyWnd = notify;
    ShowLinesMenu(TypeSciencePopup(), x, y, openCity);
}

void CMainFrame::ShowCityMenu(CGameCity* city, int x, int y, QWidget* notify) {
    if (!city) return;
    m_pSelObject = city;
    m_pNotifyWnd = notify;
    ShowLinesMenu(CityPopup(), x, y);
}

// The field number travels in m_nSelParam, which the command makers receive beside the target.
// IsPopupEnabled allows setting research for the values 1 to 6.
void CMainFrame::ShowScienceMenu(CGameCity* city, int field, int x, int y, QWidget* notify) {
    if (!city) return;
    m_pSelObject = city;
    m_nSelParam = field;
    m_pNotifyWnd = notify;
    ShowLinesMenu(SciencePopup(), x, y);
}

// The city is the target and the resource travels as a pointer inside m_nSelParam, the same field
// that holds a number for the science popup. ID_RESOURCE_INFO casts it back, so it may be read
// that way just while this popup's selection is current. A null resource is accepted here and
// ignored by ShowResourceInfo.
void CMainFrame::ShowResourceMenu(CGameCity* city, CGameResource* resource, int x, int y, QWidget* notify) {
    if (!city) return;
    m_pSelObject = city;
    m_nSelParam = reinterpret_cast<std::intptr_t>(resource);
    m_pNotifyWnd = notify;
    ShowLinesMenu(ResourcePopup(), x, y);
}

// Both selections name the same object, so an entry finds it whether its table row asks for Sel or
// Sub. The defence and security popups do the same.
void CMainFrame::ShowSupportMenu(CGameObject* unitOrShip, int x, int y, QWidget* notify) {
    if (!unitOrShip) return;
    m_pSelObject = m_pSelSubObject = unitOrShip;
    m_pNotifyWnd = notify;
    ShowLinesMenu(SupportPopup(), x, y);
}

void CMainFrame::ShowDefencerMenu(CGameArmy* army, int x, int y, QWidget* notify) {
    if (!army) return;
    m_pSelObject = m_pSelSubObject = army;
    m_pNotifyWnd = notify;
    ShowLinesMenu(DefencerPopup(), x, y);
}

void CMainFrame::ShowSecurityMenu(CGameObject* spy, int x, int y, QWidget* notify) {
    if (!spy) return;
    m_pSelObject = m_pSelSubObject = spy;
    m_pNotifyWnd = notify;
    ShowLinesMenu(SecurityPopup(), x, y);
}

void CMainFrame::ShowCargoRouteMenu(CGameCargoRoute* route, int x, int y, QWidget* notify) {
    if (!route) return;
    m_pSelSubObject = route;
    m_pNotifyWnd = notify;
    ShowLinesMenu(CargoRoutePopup(), x, y);
}

void CMainFrame::ShowTradeRouteMenu(CGameTradeRoute* route, int x, int y, QWidget* notify) {
    if (!route) return;
    m_pSelSubObject = route;
    m_pNotifyWnd = notify;
    ShowLinesMenu(TradeRoutePopup(), x, y);
}

void CMainFrame::ShowGovernmentMenu(CGameGovernment* government, int x, int y) {
    if (!government) return;
    m_pSelSubObject = government;
    ShowLinesMenu(ClipboardPopup(), x, y);
}

void CMainFrame::ShowShipInfoMenu(CGameShip* ship, int x, int y) {
    if (!ship) return;
    m_pSelSubObject = ship;
    ShowLinesMenu(ShipInfoPopup(), x, y);
}

void CMainFrame::ShowUnitInfoMenu(CGameUnit* unit, int x, int y) {
    if (!unit) return;
    m_pSelSubObject = unit;
    ShowLinesMenu(UnitInfoPopup(), x, y);
}

// ---- enabling and starting the entries

CGameObject* CMainFrame::TargetOf(int id) const {
    // Resolves the object an entry acts on from its table row. The result can be null when nothing
    // is selected, when the row names no target or when the id is unknown.
    const PopupCommand* command = FindPopupCommand(id);
    if (!command) return nullptr;
    // An army order chosen while a unit is selected is meant for the unit's army, so the carrier
    // id is looked up among the armies. If no army has that id the lookup decides the result, not
    // the table row.
    if (id == ID_ARMY_ORDER && IsKind(m_pSelObject, KIND_UNIT)) {
        const CGameModel* model = TheModel();
        return model ? model->GetArmy(static_cast<CGameUnit*>(m_pSelObject)->m_strCarrierId) : nullptr;
    }
    switch (command->target) {
        case PopupTarget::Sel:
            return m_pSelObject;
        case PopupTarget::Sub:
            return m_pSelSubObject;
        case PopupTarget::None:
            return nullptr;
    }
    return nullptr;
}

// Builds a fresh command for the present selection, and the caller owns it. An unknown id or a row
// without a maker gives null. It serves both the enable test and the real start, so both see the
// same target and parameter.
std::unique_ptr<CCommand> CMainFrame::MakePopupCommand(int id) {
    const PopupCommand* command = FindPopupCommand(id);
    if (!command || !command->make) return nullptr;
    return command->make(TargetOf(id), m_nSelParam);
}

// The table settles Always and Never at once. Test goes on to the checks for single ids, then to a
// missing maker, and finally asks a command. The order matters: the single checks must come before
// the maker test, which would otherwise enable an entry that has no maker.
bool CMainFrame::IsPopupEnabled(int id) {
    const PopupCommand* command = FindPopupCommand(id);
    if (!command) return false;
    switch (command->enable) {
        case PopupEnable::Always:
            return true;
        case PopupEnable::Never:
            return false;
        case PopupEnable::Test:
            break;
    }
    // IsKind rejects null first, so the owner is read from a real army. The player's own armies
    // fail the second test and leave the entry disabled.
    if (id == ID_ARMY_ENEMYVIEW) return IsKind(m_pSelObject, KIND_ARMY) && m_pSelObject->GetOwnerId() != GetIDPlayer();
    // The parameter must be a field from 1 to 6: with 0 or 7 the entry is disabled before a
    // command is built from it.
    if (id == ID_SCIENCE_SETRESEARCH && (m_nSelParam < 1 || m_nSelParam > 6)) return false;
    // The security popup's spy group is disbanded through its units.
    if (id == ID_SUPPORT_DISBAND && IsKind(m_pSelSubObject, KIND_ARMY)) return false;
    // A command that is not there yet answers "Under Construction" when chosen.
    if (!command->make) return true;
    // The command asked here is a temporary and is dropped on return, so opening a menu leaves
    // m_pCurrentCommand and any map-point step it is waiting for untouched.
    const std::unique_ptr<CCommand> test = MakePopupCommand(id);
    return test && test->IsEnabled();
}

// Runs a chosen entry in three stages: entries handled by hand, entries without a maker, which
// show a message, and the rest, which become the current command. The command stays in
// m_pCurrentCommand after StartCommand returns because a move still needs it when the map points
// arrive.
void CMainFrame::OnPopupCommand(int id) {
    // The enable test is repeated here, so an id that reaches this method by another way than an
    // enabled menu entry is checked too.
    if (!IsPopupEnabled(id)) return;
    if (OnSpecialPopupCommand(id)) return;
    const PopupCommand* command = FindPopupCommand(id);
    if (!command || !command->make) {
        UnderConstruction();
        return;
    }
    // The previous command is destroyed before the new one is made, so the two do not exist
    // together.
    DeleteCommand();
    m_pCurrentCommand = MakePopupCommand(id);
    if (m_pCurrentCommand) m_pCurrentCommand->StartCommand();
}

// True means the entry is finished, even when the selection had the wrong kind and nothing
// happened; false sends OnPopupCommand on to its general path. The first switch holds entries that
// need no command, the second those that need a question or cleanup around one.
bool CMainFrame::OnSpecialPopupCommand(int id) {
    switch (id) {
        case ID_BUILDING_OPENCITY: {
            if (!IsKind(m_pSelObject, KIND_BUILDING)) return true;
            const auto* building = static_cast<CGameBuilding*>(m_pSelObject);
            const CGameModel* model = TheModel();
            // The building leads to its city through m_strCityId, and its type chooses the page
            // shown. Without a model or a matching city nothing opens.
            if (CGameCity* city = model ? model->GetCity(building->m_strCityId) : nullptr)
                OpenCity(city, CityPageOf(building->m_strType), m_pNotifyWnd);
            return true;
        }
        case ID_CITY_OPEN:
            if (IsKind(m_pSelObject, KIND_CITY)) OpenCity(static_cast<CGameCity*>(m_pSelObject), 0, m_pNotifyWnd);
            return true;
        case ID_ARMY_ENEMYVIEW:
            // The view checks on arrival that the army is still there.
            PostUserMessage(m_pViewTactic, UWM_TACTIC_ENEMYVIEW, 0, reinterpret_cast<qintptr>(m_pSelObject));
            return true;
        case ID_FLEET_ENEMYVIEW:
            platform::ShowMessage("Under construction");
            return true;
        case ID_ARMY_INFO:
            if (IsKind(m_pSelObject, KIND_ARMY)) ShowArmyInfo(static_cast<CGameArmy*>(m_pSelObject));
            return true;
        case ID_FLEET_INFO:
            if (IsKind(m_pSelObject, KIND_FLEET)) ShowFleetInfo(static_cast<CGameFleet*>(m_pSelObject));
            return true;
        case ID_SUPPORT_INFO:
            // The defence and security popups select an army: its information.
            if (IsKind(m_pSelSubObject, KIND_ARMY))
                ShowArmyInfo(static_cast<CGameArmy*>(m_pSelSubObject));
            else
                ShowUnitOrShipInfo(m_pSelSubObject);
            return true;
        case ID_UNIT_INFO:
            if (IsKind(m_pSelSubObject, KIND_UNIT)) ShowUnitOrShipInfo(m_pSelSubObject);
            return true;
        case ID_SHIP_INFO:
            if (IsKind(m_pSelSubObject, KIND_SHIP)) ShowUnitOrShipInfo(m_pSelSubObject);
            return true;
        case ID_RESOURCE_INFO:
            // m_nSelParam holds the pointer stored by ShowResourceMenu, and null is handled by the
            // called method.
            ShowResourceInfo(reinterpret_cast<CGameResource*>(m_nSelParam));
            return true;
        case ID_BUILDING_INFO:
        case ID_BUILDING_INFO_HULL:
        case ID_BUILDING_INFO_WONDERS:
            ShowBuildingInfo(id, m_pSelObject);
            return true;
        case ID_GOVERNMENT_COPY:
            CopyGovernmentEMail();
            return true;
        default:
            break;
    }
    // Entries without a maker leave here with false, so the caller shows its message instead of
    // asking a question about something that cannot start.
    if (!FindPopupCommand(id) || !FindPopupCommand(id)->make) return false;
    switch (id) {
        case ID_CITY_RENAME:
            // The rename asks its name through the map-point step.
            DeleteCommand();
            m_pCurrentCommand = MakePopupCommand(id);
            if (m_pCurrentCommand) m_pCurrentCommand->OnMapPoint();
            return true;
        case ID_CITY_REMOVE:
            DeleteCommand();
            m_pCurrentCommand = MakePopupCommand(id);
            // The question is asked after the command has been made, so no answer is requested
            // when there is nothing to start. A refusal leaves the command in place but unstarted.
            if (m_pCurrentCommand && platform::AskYesNo("Remove city?")) m_pCurrentCommand->StartCommand();
            return true;
        case ID_BUILDING_DESTROY: {
            // The id is copied before the command runs, because afterwards the building may no
            // longer exist and m_pSelObject must not be dereferenced to ask for it. This local
            // hides the parameter, which is why the entry's constant is written out below.
            const std::string id = m_pSelObject ? m_pSelObject->GetId() : std::string();
            DeleteCommand();
            m_pCurrentCommand = MakePopupCommand(id.empty() ? 0 : ID_BUILDING_DESTROY);
            if (m_pCurrentCommand) m_pCurrentCommand->StartCommand();
            // A destroyed building is gone from the model.
            const CGameModel* model = TheModel();
            // The selection is cleared when the model no longer finds the id; if the building
            // still stands, for example because the command did not go through, it stays selected.
            if (!model || !model->GetBuilding(id)) m_pSelObject = nullptr;
            return true;
        }
        case ID_CARGOROUTE_STOP:
        case ID_TRADEROUTE_STOP:
            // The maker sets the route's id into the command.
            DeleteCommand();
            m_pCurrentCommand = MakePopupCommand(id);
            // Both route entries share this path and differ in the question. Clearing the
            // selection and posting the refresh happen just after a yes, so a refusal leaves the
            // route selected and the list as it was.
            if (m_pCurrentCommand &&
                platform::AskYesNo(id == ID_CARGOROUTE_STOP ? "Delete cargo route?" : "Delete trade route?")) {
                m_pCurrentCommand->StartCommand();
                // The route is gone from the model.
                m_pSelSubObject = nullptr;
                PostUserMessage(m_pNotifyWnd, UWM_REFRESH);
            }
            return true;
        default:
            return false;
    }
}

// Needs a government as the sub-selection. An empty address returns early, so the clipboard keeps
// what it held instead of being emptied.
void CMainFrame::CopyGovernmentEMail() {
    if (!IsKind(m_pSelSubObject, KIND_GOVERNMENT)) return;
    const std::string& address = static_cast<CGameGovernment*>(m_pSelSubObject)->m_strEMail;
    if (address.empty()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        platform::ShowMessage("Cannot open the Clipboard!");
        return;
    }
    clipboard->setText(ToQString(address));
}

// ---- direct starts and the map points

void CMainFrame::DeleteCommand() {
    m_pCurrentCommand.reset();
}

// Starts a move without a popup, so it sets the selection itself: OnCommandMoveSetPoint accepts a
// point by looking at the kind of m_pSelObject. The notify window is cleared so that refresh
// notices do not go to the window of an earlier popup.
void CMainFrame::StartArmyMove(CGameArmy* army) {
    DeleteCommand();
    m_pSelObject = army;
    m_pNotifyWnd = nullptr;
    m_pCurrentCommand = std::make_unique<CCommandArmyMove>(army);
    // A disabled command is kept but not started.
    if (m_pCurrentCommand->IsEnabled()) m_pCurrentCommand->StartCommand();
}

void CMainFrame::StartFleetMove(CGameFleet* fleet) {
    DeleteCommand();
    m_pSelObject = fleet;
    m_pNotifyWnd = nullptr;
    m_pCurrentCommand = std::make_unique<CCommandFleetMove>(fleet);
    if (m_pCurrentCommand->IsEnabled()) m_pCurrentCommand->StartCommand();
}

// Returns 1 when a window was opened and 0 when one is already open, the city is null or creation
// failed. The page is set last because the sheet is used after Create has succeeded.
int CMainFrame::OpenCity(CGameCity* city, int page, QWidget* parent) {
    // One city window at a time; the open one is neither switched nor raised.
    CRegistry& reg = Reg();
    if (reg.g_pCurrentCity || !city) return 0;
    // Opened from a modal report, the window stands over the report.
    auto* cityFrame = new CCityFrame(ModelessOwner(this));
    reg.g_pCityFrame = cityFrame;
    if (!cityFrame->Create(city, parent)) {
        // A failed window must also leave the registry: other code calls methods on g_pCityFrame
        // whenever it is not null, and would otherwise reach a deleted object.
        delete cityFrame;
        reg.g_pCityFrame = nullptr;
        return 0;
    }
    cityFrame->GetSheet()->SetActivePage(page);
    return 1;
}

// Takes a point chosen on the map and hands it to the current command, then lets the command go on
// through OnMapPoint. Points that arrive with no command are ignored. The last argument false
// marks a point being set; the reset method passes true.
void CMainFrame::OnCommandMoveSetPoint(int x, int y) {
    CCommand* command = m_pCurrentCommand.get();
    if (!command) return;
    constexpr std::uint32_t kUnloadShip = 31;
    // Unloading is recognised by its command code, because the selection need not be an army or a
    // fleet then; moves are recognised by the selected group.
    if (command->m_nCode == kUnloadShip || IsKind(m_pSelObject, KIND_ARMY) || IsKind(m_pSelObject, KIND_FLEET))
        command->SetMapPoint(x, y, false);
    else
        platform::ShowMessage("Error CMainFrame::OnCommandMoveSetPoint()");
    command->OnMapPoint();
}

// Counterpart of setting a point, with true as the last argument. It has no exception for
// unloading, so a reset is accepted for a selected army or fleet.
void CMainFrame::OnCommandMoveResetPoint(int x, int y) {
    CCommand* command = m_pCurrentCommand.get();
    if (!command) return;
    if (IsKind(m_pSelObject, KIND_ARMY) || IsKind(m_pSelObject, KIND_FLEET))
        command->SetMapPoint(x, y, true);
    else
        platform::ShowMessage("Error CMainFrame::OnCommandMoveResetPoint()");
    command->OnMapPoint();
}
