// The tactical map's input: clicks, drag scrolling, the hover tip, keys, the
// focus, and the window messages of the other windows. The view never changes
// the model: selections go to the main frame, the information view and the
// dialogs; map points go to the current command through the main frame.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/battle/CGameBattle.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "ui/UserMessages.h"
#include "ui/battle/CDlgGroundBattle.h"
#include "ui/frame/CMainFrame.h"
#include "ui/info/CDlgInfoMapPoint.h"
#include "ui/orderdialogs/CDlgSelectGroupTree.h"
#include "ui/views/CTacticTip.h"
#include "ui/views/CViewTactic.h"
#include "ui/views/LiveObjects.h"

namespace {

// Where the Enter key opens the cell's menu, in pixels of this view; KeyDown maps the point to the
// screen.
constexpr int kEnterMenuX = 350;
constexpr int kEnterMenuY = 290;

CMainFrame* Frame() {
    return Reg().m_pMainFrame;
}

QObject* InfoView() {
    CMainFrame* frame = Frame();
    return frame ? frame->GetViewInfo() : nullptr;
}

QObject* OverviewMap() {
    CMainFrame* frame = Frame();
    return frame ? frame->GetViewGlobal() : nullptr;
}

bool IsOwn(const CGameObject& object) {
    return object.GetOwnerId() == GetIDPlayer();
}

// Callers test the result for both null and an empty list before they use its objects.
const CListMapObject* MovingAt(const CGameModel& model, int x, int y) {
    return model.m_GameMap.GetListMoveObject(x, y);
}

// Qt reports a modifier pressed alone as a key press of its own. keyPressEvent hands such keys to
// the base class, so that holding Shift or Ctrl does not end the enemy view or reach KeyDown.
bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- operations for other windows

int CViewTactic::SelectAtCell() {
    // Acts on the current cell, a moving object coming before the city. The result is 1 when
    // something was shown or selected for the user, otherwise 0.
    HideTip();
    // Cleared before the first exit, so that a missing model, a cancelled choice or an empty cell
    // leaves no old selection behind.
    m_state.m_pSelected = nullptr;
    CGameModel* model = TheModel();
    if (!model) return 0;
    const int x = m_geometry.CellX(), y = m_geometry.CellY();
    CGameObject* selected = nullptr;
    if (const CListMapObject* moving = MovingAt(*model, x, y); moving && !moving->IsEmpty()) {
        // Marks do not count here: one group among several marks is taken without asking. If this
        // yields null, the city below is tried.
        if (moving->CountNonMarks() < 2) {
            selected = moving->GetFirstNonMark();
        } else {
            selected = CommandPrompt().SelectGroup(*moving, "Select Object");
            // A cancelled choice selects nothing, not the city either.
            if (!selected) return 0;
        }
    }
    if (selected) {
        m_state.m_pSelected = selected;
        CMainFrame* frame = Frame();
        // The kind is the only guard for the static_casts below, so a case must match the class it
        // casts to.
        switch (selected->m_nKind) {
            case KIND_ARMY: {
                auto* army = static_cast<CGameArmy*>(selected);
                // An own group goes to the information view and, when ready, starts its move at
                // once; a foreign one only has its information shown, and that needs the frame.
                if (IsOwn(*army)) {
                    SendUserMessage(InfoView(), UWM_INFO_SELECTGROUP, 0, reinterpret_cast<qintptr>(army));
                    if (army->m_bReady && frame) frame->StartArmyMove(army);
                } else if (frame) {
                    frame->ShowArmyInfo(army);
                }
                return 1;
            }
            case KIND_FLEET: {
                auto* fleet = static_cast<CGameFleet*>(selected);
                if (IsOwn(*fleet)) {
                    SendUserMessage(InfoView(), UWM_INFO_SELECTGROUP, 0, reinterpret_cast<qintptr>(fleet));
                    if (fleet->m_bReady && frame) frame->StartFleetMove(fleet);
                } else if (frame) {
                    frame->ShowFleetInfo(fleet);
                }
                return 1;
            }
            case KIND_BATTLE:
                CDlgGroundBattle::ShowBattle(static_cast<CGameBattle*>(selected)->m_strFilePath, this);
                return 1;
            // An object of another kind stays in m_pSelected, yet the call reports 0 and does not
            // go on to the city.
            default:
                return 0;
        }
    }
    CGameCity* city = model->GetMapCity(x, y);
    if (!city) return 0;
    m_state.m_pSelected = city;
    SendUserMessage(InfoView(), UWM_INFO_SELECTCITY, 0, reinterpret_cast<qintptr>(city));
    return 1;
}

// Returns 0 only without a model or when the cell has nothing to offer, which RightClick takes as
// the start of a drag. A cancelled dialog, a missing frame and a kind without a menu all return 1,
// so that none of them starts one.
int CViewTactic::ShowMenuAtCell(const QPoint& globalPoint) {
    HideTip();
    CGameModel* model = TheModel();
    if (!model) return 0;
    const int x = m_geometry.CellX(), y = m_geometry.CellY();
    CGameCity* city = model->GetMapCity(x, y);
    CGameObject* selected = city;
    if (const CListMapObject* moving = MovingAt(*model, x, y); moving && !moving->IsEmpty()) {
        const int count = moving->CountObjects();
        // The dialog is needed as soon as there are two candidates: a city with one object, or two
        // objects without a city. A lone city or a lone object is taken directly. Unlike
        // SelectAtCell, this decides by CountObjects, not CountNonMarks.
        if ((city && count >= 1) || count >= 2) {
            CDlgSelectGroupTree dialog(this);
            dialog.SetObjectList(moving);
            dialog.SetObject(city);
            if (dialog.DoModal() != QDialog::Accepted) return 1;
            selected = dialog.GetObject();
        } else if (count == 1 && !city) {
            selected = moving->GetFirstObject();
        }
    }
    if (!selected) return 0;
    CMainFrame* frame = Frame();
    if (!frame) return 1;
    const int px = globalPoint.x(), py = globalPoint.y();
    // Holds the pointer by value, so it has to be made after the choice above is final. It sends 1
    // as the first argument where SelectAtCell sends 0.
    const auto selectGroup = [selected] {
        SendUserMessage(InfoView(), UWM_INFO_SELECTGROUP, 1, reinterpret_cast<qintptr>(selected));
    };
    switch (selected->m_nKind) {
        case KIND_ARMY:
            selectGroup();
            frame->ShowArmyMenu(static_cast<CGameArmy*>(selected), px, py);
            break;
        case KIND_FLEET:
            selectGroup();
            frame->ShowFleetMenu(static_cast<CGameFleet*>(selected), px, py);
            break;
        case KIND_UNIT:
            selectGroup();
            frame->ShowUnitMenu(static_cast<CGameUnit*>(selected), px, py, nullptr);
            break;
        case KIND_SHIP:
            selectGroup();
            frame->ShowShipMenu(static_cast<CGameShip*>(selected), px, py, nullptr);
            break;
        case KIND_CITY: {
            auto* target = static_cast<CGameCity*>(selected);
            // An own city opens itself; another player's city opens the purchase of resources,
            // unless the relation to its owner is "4", in which case nothing opens but the click
            // still counts as handled.
            if (IsOwn(*target))
                frame->OpenCity(target, 0, this);
            else if (model->GetRelation(target->GetOwnerId()) != "4")
                frame->OpenBuyResources(target);
            break;
        }
        default:
            break;
    }
    return 1;
}

// The mode is switched off before the message goes out: should the focus be lost while the frame
// handles it, focusOutEvent finds no point mode and does not send a second UWM_COMMAND_ADDORDER.
// The last argument, 0 here and 1 in ConfirmPointMode, is the only difference between the two.
bool CViewTactic::EndPointMode() {
    m_bDialogPending = false;
    m_state.m_bPointMode = 0;
    Redraw();
    return SendUserMessage(Frame(), UWM_COMMAND_ADDORDER, 0);
}

bool CViewTactic::ConfirmPointMode() {
    m_bDialogPending = false;
    m_state.m_bPointMode = 0;
    Redraw();
    return SendUserMessage(Frame(), UWM_COMMAND_ADDORDER, 1);
}

// The slots are QPointers, so a window destroyed elsewhere reads as null here and not as a stale
// address.
QWidget* CViewTactic::ToolWindow(TacticTool tool) const {
    switch (tool) {
        case TacticTool::CiteZone:
            return m_pCiteZoneDlg;
        case TacticTool::MineralAdvisor:
            return m_pMineralDlg;
        case TacticTool::RouteAdvisor:
            return m_pRouteDlg;
    }
    return nullptr;
}

// The message carries no argument, so the owner waits in m_pRouteOwner until the handler takes and
// clears it. A second request before that replaces the first owner.
void CViewTactic::RequestRouteAdvisor(QObject* owner) {
    m_pRouteOwner = owner;
    PostUserMessage(this, UWM_TACTIC_ROUTEADVISOR);
}

// ---- mouse

void CViewTactic::BeginInput() {
    // Runs at the start of each left or right press that is acted on and of each key that is not a
    // modifier; the enemy view therefore lasts only until the next such input.
    SetViewFocus();
    if (m_state.m_bEnemyView) {
        m_state.m_bEnemyView = 0;
        InvalidateTactic();
    }
}

void CViewTactic::mousePressEvent(QMouseEvent* event) {
    SyncGeometry();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A left press during a right-button drag is ignored, so that it cannot select or set a
        // point while the map moves.
        if (m_bDragging) return;
        BeginInput();
        LeftClick(point);
    } else if (event->button() == Qt::RightButton) {
        BeginInput();
        RightClick(point, event->globalPosition().toPoint());
    }
}

void CViewTactic::LeftClick(const QPoint& point) {
    // A hit makes the cell under the pixel the current one, so the cell may be read only after
    // this call. The modes are then asked in a fixed order: point mode wins over route mode, and
    // with the city zone or mineral mode alone a click only moves the current cell.
    if (!PixelToCell(point.x(), point.y())) return;
    const int x = m_geometry.CellX(), y = m_geometry.CellY();
    if (m_state.m_bPointMode)
        SendUserMessage(Frame(), UWM_COMMANDMOVESETPOINT, x, y);
    else if (m_state.m_bRouteMode)
        SendUserMessage(m_pRouteDlg, UWM_PATH_ADDPOINT, x, y);
    else if (!m_state.m_bCiteZoneMode && !m_state.m_bMineralMode)
        SelectAtCell();
    Redraw();
}

void CViewTactic::RightClick(const QPoint& point, const QPoint& globalPoint) {
    // Kept because PixelToCell moves the current cell; a press that turns into a drag puts the old
    // one back.
    const int oldX = m_geometry.CellX(), oldY = m_geometry.CellY();
    if (!PixelToCell(point.x(), point.y())) return;
    const int x = m_geometry.CellX(), y = m_geometry.CellY();
    if (m_state.m_bPointMode) {
        // Posted, so the frame handles it after this mouse event; the Space key sends the same
        // message directly.
        PostUserMessage(Frame(), UWM_COMMANDMOVERESETPOINT, x, y);
    } else if (m_state.m_bRouteMode) {
        SendUserMessage(m_pRouteDlg, UWM_PATH_BACKPOINT, x, y);
    } else if (!m_state.m_bCiteZoneMode && !m_state.m_bMineralMode) {
        if (ShowMenuAtCell(globalPoint) == 0) {
            // Nothing to show: the press starts a drag; the button's implicit
            // grab keeps the mouse until it is released.
            m_geometry.SetCurrentCell(oldX, oldY);
            // From here mouseMoveEvent calls DragTo in place of HoverAt, until the right button is
            // released. The anchor is a screen position, as are the points DragTo compares with
            // it.
            m_bDragging = true;
            m_dragPoint = globalPoint;
            setCursor(Qt::ClosedHandCursor);
        }
    }
}

void CViewTactic::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton || !m_bDragging) return;
    m_bDragging = false;
    unsetCursor();
    // The overview map learns the new corner once, when the drag ends; the steps in DragTo do not
    // report to it.
    PostUserMessage(OverviewMap(), UWM_GLOBAL_SETTOPLEFT, m_geometry.Left(), m_geometry.Top());
}

void CViewTactic::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a quick pair as a double click instead of a press. Other
    // buttons are passed on as plain presses, so that rapid right clicks all count.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    SyncGeometry();
    const QPoint point = event->position().toPoint();
    if (!PixelToCell(point.x(), point.y())) return;
    // The first press of the pair has already been through LeftClick. Route mode without path
    // editing is not caught here and goes on to the map point dialog, if neither of the other two
    // modes is on.
    if (m_state.m_bRouteMode && m_state.m_bPathEdit)
        SendUserMessage(m_pRouteDlg, UWM_PATH_SAVE, 0, 0);
    else if (!m_state.m_bCiteZoneMode && !m_state.m_bMineralMode) {
        CDlgInfoMapPoint dialog(this);
        dialog.m_nX = m_geometry.CellX();
        dialog.m_nY = m_geometry.CellY();
        dialog.DoModal();
    }
}

void CViewTactic::mouseMoveEvent(QMouseEvent* event) {
    SyncGeometry();
    if (m_bDragging)
        DragTo(event->globalPosition().toPoint());
    else
        HoverAt(event->position().toPoint(), event->globalPosition().toPoint());
}

void CViewTactic::DragTo(const QPoint& globalPoint) {
    const int tileW = m_geometry.TileWidth(), tileH = m_geometry.TileHeight();
    // Both sizes are divisors below.
    if (tileW <= 0 || tileH <= 0) return;
    // Only whole tiles count, and the quotient is cut towards zero in both directions. With
    // 64-pixel tiles, dragging from x 300 to 170 gives 130 / 64 = 2, so the left edge moves on by
    // two columns.
    const int dx = (m_dragPoint.x() - globalPoint.x()) / tileW;
    // Rows lie half a tile apart, hence the doubling: with a tile height of 32, 16 pixels upwards
    // give 16 * 2 / 32 = 1 row.
    const int dy = ((m_dragPoint.y() - globalPoint.y()) * 2) / tileH;
    if (dx == 0 && dy == 0) return;
    int left = m_geometry.Left(), top = m_geometry.Top();
    // The anchor follows the pointer only on an axis that moved. On the other one it stays, so
    // that small movements add up until they make a whole step.
    if (dx != 0) {
        left = CViewGeometry::Wrap(left + dx, m_geometry.MapWidth());
        m_dragPoint.setX(globalPoint.x());
    }
    if (dy != 0) {
        top = CViewGeometry::Wrap(top + dy, m_geometry.MapHeight());
        m_dragPoint.setY(globalPoint.y());
    }
    m_geometry.SetTopLeft(left, top);
    Redraw();
}

// Shows the tip for the cell under the pointer without disturbing the current cell. It stays out
// of all special modes, where the pointer serves other purposes.
void CViewTactic::HoverAt(const QPoint& point, const QPoint& globalPoint) {
    const CViewTacticState& s = m_state;
    if (!s.m_bShowTip || s.m_bPointMode || s.m_bRouteMode || s.m_bCiteZoneMode || s.m_bMineralMode ||
        s.m_bEnemyView || !m_pTip)
        return;
    const CGameModel* model = TheModel();
    const int oldX = m_geometry.CellX(), oldY = m_geometry.CellY();
    if (!model || !PixelToCell(point.x(), point.y())) {
        HideTip();
        return;
    }
    const int x = m_geometry.CellX(), y = m_geometry.CellY();
    // PixelToCell made the hovered cell current; the cursor cell is put back before any of the
    // exits below.
    m_geometry.SetCurrentCell(oldX, oldY);
    // Moves within one cell end here, so the texts are gathered and measured once per cell. The
    // cell is remembered before it is known to have anything to show, so an empty one is not
    // looked up again either.
    if (m_pTip->IsLastCell(x, y)) return;
    m_pTip->SetLastCell(x, y);

    const CTacticTipLines::GroupTexts texts = CTacticTipLines::MakeGroupTexts(MovingAt(*model, x, y));
    const CListMapObject* fixed = model->m_GameMap.GetListObject(x, y);
    const bool hasFixed = fixed && !fixed->IsEmpty();
    // The tip is hidden only when all three sources are silent: moving groups, fixed objects and
    // the surface line.
    if (!texts.Any() && !hasFixed && !s.m_bSurfaceTip) {
        HideTip();
        SetViewFocus();
        return;
    }
    // The fixed list can be null here, when only a moving group or the surface line called for the
    // tip.
    m_pTip->SetTexts(fixed, texts.armies, texts.spies, texts.fleets, texts.battles);
    if (s.m_bSurfaceTip) m_pTip->AddSurfaceLine(x, y);
    m_pTip->Measure();
    m_pTip->ShowAt(globalPoint);
    m_pTip->update();
    m_bTipVisible = true;
}

// ---- keys and focus

void CViewTactic::keyPressEvent(QKeyEvent* event) {
    // Must come before BeginInput, which would end the enemy view.
    if (IsModifierKey(event->key())) {
        CViewWnd::keyPressEvent(event);
        return;
    }
    SyncGeometry();
    BeginInput();
    KeyDown(event->key());
}

bool CViewTactic::KeyDown(int key) {
    // Cases that return are finished. Those that break share the code after the switch, which
    // reports the cell in point mode, brings it into view and redraws.
    CViewTacticState& s = m_state;
    const int x = m_geometry.CellX(), y = m_geometry.CellY();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (s.m_bPointMode)
                EndPointMode();
            else if (s.m_bCiteZoneMode)
                CloseTool(TacticTool::CiteZone);
            else if (!s.m_bMineralMode && !s.m_bRouteMode)
                ShowMenuAtCell(mapToGlobal(QPoint(kEnterMenuX, kEnterMenuY)));
            return true;
        case Qt::Key_Escape:
            // Separate tests, not a chain: one Escape ends every one of these three modes that is
            // on. The mineral mode is not among them.
            if (s.m_bPointMode) EndPointMode();
            if (s.m_bCiteZoneMode) CloseTool(TacticTool::CiteZone);
            if (s.m_bRouteMode) CloseTool(TacticTool::RouteAdvisor);
            return true;
        case Qt::Key_Space:
            // The keyboard's counterpart of the mouse: it takes back a point in point or route
            // mode, as a right click does, and otherwise selects at the current cell, as a left
            // click does.
            if (s.m_bPointMode)
                SendUserMessage(Frame(), UWM_COMMANDMOVERESETPOINT, x, y);
            else if (s.m_bRouteMode)
                SendUserMessage(m_pRouteDlg, UWM_PATH_BACKPOINT, x, y);
            else
                SelectAtCell();
            return true;
        case Qt::Key_I:
            if (CGameObject* selected = s.m_pSelected; selected && Frame()) {
                if (selected->m_nKind == KIND_ARMY)
                    Frame()->ShowArmyInfo(static_cast<CGameArmy*>(selected));
                else if (selected->m_nKind == KIND_FLEET)
                    Frame()->ShowFleetInfo(static_cast<CGameFleet*>(selected));
            }
            break;
        case Qt::Key_M:
            if (CGameObject* selected = s.m_pSelected; selected && Frame()) {
                // The kind is tested before the cast, and a group that is not ready starts no
                // move.
                if (selected->m_nKind == KIND_FLEET && static_cast<CGameFleet*>(selected)->m_bReady)
                    Frame()->StartFleetMove(static_cast<CGameFleet*>(selected));
                else if (selected->m_nKind == KIND_ARMY && static_cast<CGameArmy*>(selected)->m_bReady)
                    Frame()->StartArmyMove(static_cast<CGameArmy*>(selected));
            }
            break;
        default:
            StepCurrentCell(key);
            break;
    }
    // Read again because StepCurrentCell may have moved the cell; x and y above still hold the old
    // one.
    const int cx = m_geometry.CellX(), cy = m_geometry.CellY();
    if (s.m_bPointMode) SendUserMessage(Frame(), UWM_COMMANDMOVESETPOINT, cx, cy);
    POINT inView;
    // The map scrolls only when the cell has left the view, and only then is the overview map
    // centred as well. A step inside the view leaves the map where it is.
    if (!CellToView(cx, cy, &inView)) {
        CenterOnCell();
        PostUserMessage(OverviewMap(), UWM_GLOBAL_SETCENTER, cx, cy);
    }
    Redraw();
    return true;
}

void CViewTactic::StepCurrentCell(int key) {
    // The step functions change shorts in place, so the cell is copied out and written back once
    // at the end. Steps to the west and east take only x, since they never leave the row.
    short x = static_cast<short>(m_geometry.CellX()), y = static_cast<short>(m_geometry.CellY());
    switch (key) {
        // Home, PageUp, End and PageDown are the corners of the numeric keypad and give the four
        // diagonal steps.
        case Qt::Key_PageUp:
            MoveNE(&x, &y);
            break;
        case Qt::Key_PageDown:
            MoveSE(&x, &y);
            break;
        case Qt::Key_End:
            MoveSW(&x, &y);
            break;
        case Qt::Key_Home:
            MoveNW(&x, &y);
            break;
        case Qt::Key_Left:
            MoveW(&x);
            break;
        case Qt::Key_Up:
            MoveN(&x, &y);
            break;
        case Qt::Key_Right:
            MoveE(&x);
            break;
        case Qt::Key_Down:
            MoveS(&x, &y);
            break;
        default:
            // Any other key leaves the current cell as it is.
            return;
    }
    m_geometry.SetCurrentCell(x, y);
}

void CViewTactic::focusInEvent(QFocusEvent* event) {
    m_blink.start();
    CViewWnd::focusInEvent(event);
}

void CViewTactic::focusOutEvent(QFocusEvent* event) {
    CViewWnd::focusOutEvent(event);
    // A popup menu or the menu bar takes the keyboard for a moment only.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason) return;
    // The order matters little here, but the flag does: with the timer stopped nothing would
    // switch it on again, and the blinking group could stay hidden until the focus returns.
    m_blink.stop();
    m_state.m_bBlinkOn = 1;
    m_state.m_bEnemyView = 0;
    if (m_bTipVisible) HideTip();
    // Losing the focus gives up the point mode just as EndPointMode does, unless m_bDialogPending
    // says that a dialog is the cause. The mode is cleared before the message is sent, so a nested
    // focus change does not send it twice.
    if (m_state.m_bPointMode && !m_bDialogPending) {
        m_state.m_bPointMode = 0;
        SendUserMessage(Frame(), UWM_COMMAND_ADDORDER, 0);
    }
    InvalidateTactic();
}

// ---- messages

bool CViewTactic::event(QEvent* event) {
    // The range covers every custom event, not just those of this program's windows, so the cast
    // has to confirm the class. A message that OnUserMessage declines goes on to the base class.
    if (event->type() >= QEvent::User && event->type() <= QEvent::MaxUser) {
        if (const auto* message = dynamic_cast<const CUserMessageEvent*>(event); message && OnUserMessage(*message))
            return true;
    }
    return CViewWnd::event(event);
}

bool CViewTactic::OnUserMessage(const CUserMessageEvent& message) {
    CViewTacticState& s = m_state;
    // Only for coordinates: an int cannot hold a 64-bit pointer, so the cases that receive an
    // object read LParam again.
    const auto wx = static_cast<int>(message.WParam());
    const auto ly = static_cast<int>(message.LParam());
    switch (message.Id()) {
        case UWM_TACTIC_SETTOPLEFT:
            SyncGeometry();
            m_geometry.SetTopLeft(wx, ly);
            HideTip();
            Redraw();
            return true;
        case UWM_TACTIC_SELECTMOVER: {
            // Sent by the move commands while their group is alive.
            auto* group = reinterpret_cast<CGameObject*>(message.LParam());
            s.m_pSelected = group;
            // A mover left over from an earlier unloading is dropped, and -1 stands for no
            // position.
            s.m_pMover = nullptr;
            s.m_nMoverX = s.m_nMoverY = -1;
            s.m_bPointMode = 1;
            m_bDialogPending = false;
            HideTip();
            SetViewFocus();
            InvalidateTactic();
            return true;
        }
        case UWM_TACTIC_SELECTUNLOAD: {
            auto* unit = reinterpret_cast<CGameUnit*>(message.LParam());
            const CGameModel* model = TheModel();
            // A unit aboard is placed through its carrier: the ship is found by the unit's carrier
            // id, the fleet by the ship's fleet id, and the fleet's cell becomes the mover's. A
            // null at any link ends in the else branch, which clears the selection and the mover.
            const CGameShip* ship = unit && model ? model->GetShip(unit->m_strCarrierId) : nullptr;
            const CGameFleet* fleet = ship ? model->GetFleet(ship->m_strFleetId) : nullptr;
            if (fleet) {
                s.m_pSelected = unit;
                s.m_pMover = unit;
                s.m_nMoverX = fleet->m_nX;
                s.m_nMoverY = fleet->m_nY;
                s.m_bPointMode = 1;
                HideTip();
                SetViewFocus();
            } else {
                s.m_pSelected = nullptr;
                s.m_pMover = nullptr;
                s.m_nMoverX = s.m_nMoverY = -1;
            }
            InvalidateTactic();
            return true;
        }
        // Opens both tools together. Four of the mineral flags are set here; m_bMineralY keeps its
        // value, whereas UWM_TACTIC_MINERALADVISOR sets all five.
        case UWM_TACTIC_CITEZONE:
            s.m_bCiteZoneMode = 1;
            OpenTool(TacticTool::CiteZone, this);
            s.m_bMineralMode = 1;
            OpenTool(TacticTool::MineralAdvisor, this);
            s.m_cMineralFilter = '*';
            s.m_bMineralD = s.m_bMineralP = s.m_bMineralW = s.m_bMineralS = 1;
            InvalidateTactic();
            return true;
        case UWM_TACTIC_CITEZONECLOSED:
            CloseTool(TacticTool::CiteZone);
            return true;
        case UWM_TACTIC_ENEMYVIEW:
            EnterEnemyView(reinterpret_cast<CGameObject*>(message.LParam()));
            return true;
        case UWM_TACTIC_MINERALADVISOR:
            s.m_bMineralMode = 1;
            OpenTool(TacticTool::MineralAdvisor, this);
            s.m_cMineralFilter = '*';
            s.m_bMineralY = s.m_bMineralD = s.m_bMineralP = s.m_bMineralW = s.m_bMineralS = 1;
            InvalidateTactic();
            return true;
        case UWM_TACTIC_MINERALADVISORCLOSED:
            CloseTool(TacticTool::MineralAdvisor);
            return true;
        case UWM_TACTIC_ROUTEADVISOR: {
            s.m_bRouteMode = 1;
            // Takes the owner left by RequestRouteAdvisor, or this view if there is none. It is
            // cleared at once, so that a later message does not reuse it.
            QObject* owner = m_pRouteOwner ? m_pRouteOwner.data() : this;
            m_pRouteOwner = nullptr;
            OpenTool(TacticTool::RouteAdvisor, owner);
            InvalidateTactic();
            return true;
        }
        case UWM_TACTIC_PATHEDITON:
            // Path editing exists only within the route mode; outside it the message is accepted
            // without effect.
            if (s.m_bRouteMode) s.m_bPathEdit = 1;
            return true;
        case UWM_ROUTE_POINTA:
        case UWM_ROUTE_POINTB:
            // Passed on unchanged, under the same id, to the route window.
            SendUserMessage(m_pRouteDlg, message.Id(), message.WParam(), message.LParam());
            return true;
        case UWM_ROUTEADVISOR_CLOSED:
            CloseTool(TacticTool::RouteAdvisor);
            return true;
        case UWM_PATH_SAVE:
            // Only the editing ends; the route mode and its window stay.
            s.m_bPathEdit = 0;
            return true;
        case UWM_ROUTE_NEWPATH:
            PostUserMessage(m_pRouteDlg, UWM_ROUTE_NEWPATH, message.WParam(), message.LParam());
            return true;
        default:
            return false;
    }
}

void CViewTactic::OpenTool(TacticTool tool, QObject* owner) {
    QPointer<QWidget>* slot = tool == TacticTool::CiteZone         ? &m_pCiteZoneDlg
                              : tool == TacticTool::MineralAdvisor ? &m_pMineralDlg
                                                                   : &m_pRouteDlg;
    // At most one window per tool: a repeated request keeps the existing one together with its
    // first owner.
    if (*slot) return;
    *slot = MakeTacticTool(tool, *this, owner);
    // The factory's result is tested, so a tool without a window leaves its slot null and can be
    // asked for again.
    if (*slot) (*slot)->show();
}

void CViewTactic::CloseTool(TacticTool tool) {
    QPointer<QWidget>* slot = nullptr;
    switch (tool) {
        case TacticTool::CiteZone:
            // The mode is cleared even when no window is left to close, so calling this twice does
            // no harm.
            m_state.m_bCiteZoneMode = 0;
            slot = &m_pCiteZoneDlg;
            break;
        case TacticTool::MineralAdvisor:
            m_state.m_bMineralMode = 0;
            slot = &m_pMineralDlg;
            break;
        case TacticTool::RouteAdvisor:
            m_state.m_bRouteMode = 0;
            // Editing cannot outlast the route mode it belongs to.
            m_state.m_bPathEdit = 0;
            slot = &m_pRouteDlg;
            break;
    }
    // The window's closing message finds it gone and only clears the mode again.
    if (QWidget* window = slot->data()) {
        *slot = nullptr;
        delete window;
    }
    InvalidateTactic();
}

void CViewTactic::EnterEnemyView(CGameObject* object) {
    // Posted: the object may have gone on the way.
    if (!IsLiveMapObject(object)) return;
    switch (object->m_nKind) {
        case KIND_ARMY: {
            const auto* army = static_cast<const CGameArmy*>(object);
            // The zone is built around the group's cell from its move radius. A city passes the
            // switch without building one.
            m_state.m_zone.InitViewZone(army->m_nX, army->m_nY, army->GetMoveRadius());
            break;
        }
        case KIND_FLEET: {
            const auto* fleet = static_cast<const CGameFleet*>(object);
            m_state.m_zone.InitViewZone(fleet->m_nX, fleet->m_nY, fleet->GetMoveRadius());
            break;
        }
        case KIND_CITY:
            break;
        default:
            // Other kinds change neither the selection nor the mode.
            return;
    }
    m_state.m_pSelected = object;
    // Set last, once the object is accepted; BeginInput or the loss of the focus clears it.
    m_state.m_bEnemyView = 1;
    InvalidateTactic();
}
