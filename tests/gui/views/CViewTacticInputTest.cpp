// The tactical map's input on the move world: the point mode and its exits,
// the keys, drag scrolling, selection by click, the enemy view, the hover tip
// and the tool modes, seen through the messages the other windows receive.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFocusEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "orders/IViewSink.h"
#include "ui/ModalRun.h"
#include "ui/UserMessages.h"
#include "ui/controls/CTreeObject.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/PopupRun.h"
#include "ui/info/CDlgInfo.h"
#include "ui/views/CTacticTip.h"
#include "ui/views/CViewTactic.h"

namespace {

using TacticInput = TacticWorld;

// Joins both coordinates into one text, so that a failed comparison prints the whole cell, and in
// the form the recorders use.
std::string Cell(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// The view in the point mode of a recording command.
struct PointMode {
    // The recording command writes here while it runs, so a PointMode must outlive the last call
    // made to its command.
    std::vector<std::string> calls;
    // The object and the command are in place before the mode starts, since the view's messages go
    // through the frame to the current command.
    void Start(CMainFrame& frame, CGameObject* group) {
        frame.m_pSelObject = group;
        frame.m_pCurrentCommand = std::make_unique<RecordingCommand>(calls);
        ViewSink().StartPointMode(group);
    }
};

// One way to leave the point mode, or to seem to leave it, and whether the mode must end.
struct ExitCase {
    const char* name;
    int key;  // 0: a focus change of the reason
    Qt::FocusReason reason;
    bool dialogPending;
    bool ends;
};

TEST_F(TacticInput, ThePointModeEndsByEnterEscAndAFocusLossWithoutADialog) {
    Open();
    CGameArmy* army = frame->GetGameModel()->GetArmy("abcg1");
    const ExitCase cases[] = {
        {"Enter", Qt::Key_Return, Qt::OtherFocusReason, false, true},
        {"Esc", Qt::Key_Escape, Qt::OtherFocusReason, false, true},
        {"focus lost", 0, Qt::ActiveWindowFocusReason, false, true},
        {"focus lost to a command's dialog", 0, Qt::ActiveWindowFocusReason, true, false},
        {"a popup menu", 0, Qt::PopupFocusReason, false, false},
        {"the menu bar", 0, Qt::MenuBarFocusReason, false, false},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointMode mode;
        mode.Start(*frame, army);
        ASSERT_TRUE(view->State().m_bPointMode);
        // Set before the event: a command that opens its dialog takes the focus from the view, and
        // this must not count as leaving the mode.
        ViewSink().SetDialogPending(c.dialogPending);
        if (c.key != 0) {
            Key(c.key);
        } else {
            // Sent directly, because a real focus change depends on the window system and would
            // not give a chosen reason.
            QFocusEvent out(QEvent::FocusOut, c.reason);
            QCoreApplication::sendEvent(view, &out);
        }
        EXPECT_EQ(view->State().m_bPointMode != 0, !c.ends);
        // An end by key or focus reports "add 0" once, in contrast to the "add 1" of
        // ConfirmPointMode. A case that stays in the mode must send nothing at all.
        EXPECT_EQ(mode.calls, c.ends ? std::vector<std::string>{"add 0"} : std::vector<std::string>{});
        // Clears what a case leaves behind: the pending flag and, where the mode survived, the
        // mode itself.
        view->SetDialogPending(false);
        if (view->State().m_bPointMode) view->EndPointMode();
    }
}

TEST_F(TacticInput, InThePointModeKeysSendTheSteppedCellSpaceAndTheRightButtonStepBack) {
    Open();
    CGameArmy* army = frame->GetGameModel()->GetArmy("abcg1");
    PointMode mode;
    mode.Start(*frame, army);
    // Right steps from (6, 6) to (7, 6), and Space then takes back the cell the cursor stands on,
    // also (7, 6).
    view->Geometry().SetCurrentCell(6, 6);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    Click(8, 8, Qt::LeftButton);
    Click(7, 6, Qt::RightButton);
    // Each call to the command is followed by "map". The list holds three pairs and not four,
    // because the right click's message is still in the queue.
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"point 7,6", "map", "back 7,6", "map", "point 8,8", "map"}))
        << "the right button's step back is posted";
    Deliver();
    EXPECT_EQ(mode.calls.back(), "map");
    // Second from the end, as "map" follows it.
    EXPECT_EQ(mode.calls[mode.calls.size() - 2], "back 7,6");
    EXPECT_TRUE(view->State().m_bPointMode);

    view->ConfirmPointMode();
    EXPECT_EQ(mode.calls.back(), "add 1");
    EXPECT_FALSE(view->State().m_bPointMode);
}

TEST_F(TacticInput, SetPointsOfAnObjectThatIsNoGroupShowTheErrorAndStillReachTheCommand) {
    Open();
    std::vector<std::string> calls;
    frame->m_pCurrentCommand = std::make_unique<RecordingCommand>(calls);
    // A city, which can be selected but not moved as a group.
    frame->m_pSelObject = frame->GetGameModel()->GetCity("abc1");
    frame->OnCommandMoveSetPoint(3, 4);
    frame->OnCommandMoveResetPoint(3, 4);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CMainFrame::OnCommandMoveSetPoint()",
                                                          "Error CMainFrame::OnCommandMoveResetPoint()"}));
    // Neither call hands over its point; the command receives only "map" from each.
    EXPECT_EQ(calls, (std::vector<std::string>{"map", "map"}));

    // An unloading takes its point whatever the popup's object.
    calls.clear();
    messages.Clear();
    // The selected object is still the city, yet with this command the point is passed on and no
    // error shown.
    frame->m_pCurrentCommand = std::make_unique<RecordingCommand>(calls, 31);
    frame->OnCommandMoveSetPoint(5, 6);
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"point 5,6", "map"}));
}

// One key press: the cell before it and the cell expected after it.
struct StepCase {
    int key;
    int x, y;          // from
    int toX, toY;      // to, on the 16 x 16 map
};

// Rows are shifted against each other, so a diagonal step depends on the parity of the row: Page
// Up from (5, 6) stays in column 5, but from (5, 7) it goes to column 6. Up and Down skip a row
// and keep the column. Both directions wrap at 16: Up from row 0 gives -2, hence 14, and Home from
// (0, 0) gives (-1, -1), hence (15, 15).
TEST_F(TacticInput, TheEightKeysStepOnTheStaggeredGridAndWrapAtTheSeam) {
    Open();
    const StepCase cases[] = {
        {Qt::Key_Up, 5, 6, 5, 4},       {Qt::Key_Down, 5, 6, 5, 8},     {Qt::Key_Left, 5, 6, 4, 6},
        {Qt::Key_Right, 5, 6, 6, 6},    {Qt::Key_PageUp, 5, 6, 5, 5},   {Qt::Key_PageDown, 5, 6, 5, 7},
        {Qt::Key_End, 5, 6, 4, 7},      {Qt::Key_Home, 5, 6, 4, 5},     {Qt::Key_PageUp, 5, 7, 6, 6},
        {Qt::Key_PageDown, 5, 7, 6, 8}, {Qt::Key_End, 5, 7, 5, 8},      {Qt::Key_Home, 5, 7, 5, 6},
        {Qt::Key_Left, 0, 6, 15, 6},    {Qt::Key_Right, 15, 6, 0, 6},   {Qt::Key_Up, 3, 0, 3, 14},
        {Qt::Key_Home, 0, 0, 15, 15},   {Qt::Key_PageDown, 15, 15, 0, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " from " + Cell(c.x, c.y));
        // Sets the start cell anew, so that no case depends on the one before.
        view->Geometry().SetCurrentCell(c.x, c.y);
        Key(c.key);
        EXPECT_EQ(Cell(view->Geometry().CellX(), view->Geometry().CellY()), Cell(c.toX, c.toY));
    }
}

TEST_F(TacticInput, AKeyThatLeavesTheViewRecentresItAndTheOverviewMap) {
    Open();
    MessageRecorder overview(frame->GetViewGlobal());
    int cols = 0, rows = 0;
    view->GetVisibleCells(&cols, &rows);
    ASSERT_GT(cols, 2);
    // A view wider than the map holds every cell: shrink it to a few cells.
    view->resize(3 * view->Geometry().TileWidth(), 3 * view->Geometry().TileHeight());
    view->Geometry().SetTopLeft(0, 0);
    view->Geometry().SetCurrentCell(0, 0);
    Key(Qt::Key_Right);  // still in view
    EXPECT_TRUE(overview.Of(UWM_GLOBAL_SETCENTER).empty());
    // Goes on from column 1 to column 5. Column 4 is the first out of view and recentres; column 5
    // is then in view again, so the overview hears of the centre only once.
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    Deliver();
    EXPECT_EQ(overview.Of(UWM_GLOBAL_SETCENTER), std::vector<std::string>{"4,0"});
    POINT inView;
    EXPECT_TRUE(view->CellToView(4, 0, &inView));
    // The left edge has moved, so the cell is visible through scrolling and not because it was in
    // view from the start.
    EXPECT_NE(view->Geometry().Left(), 0);
}

TEST_F(TacticInput, ModifierKeysAreNoKeysAndILooksAtTheSelectedGroup) {
    Open();
    PointMode mode;
    // In the point mode a key that counts sends the current cell, so an empty list proves that a
    // modifier was ignored.
    mode.Start(*frame, frame->GetGameModel()->GetArmy("abcg1"));
    Key(Qt::Key_Shift);
    Key(Qt::Key_Control);
    EXPECT_TRUE(mode.calls.empty());
    std::vector<QString> shown;
    {
        // Takes the place of the dialog's modal run, which would wait for a user: it notes the
        // title and answers with a cancel. The block ends the hook right after the key.
        CScopedModalHook hook([&](QDialog& d) {
            shown.push_back(d.windowTitle());
            return int(QDialog::Rejected);
        });
        Key(Qt::Key_I);
    }
    EXPECT_EQ(shown, std::vector<QString>{"  Army Info"});
    EXPECT_EQ(mode.calls.size(), 2u) << "another key sends the current cell";
}

TEST_F(TacticInput, ARightDragScrollsByWholeTilesWrapsAndTellsTheOverviewOnRelease) {
    Open();
    MessageRecorder overview(frame->GetViewGlobal());
    const int tileW = view->Geometry().TileWidth(), tileH = view->Geometry().TileHeight();
    // An empty cell: no menu, the press starts a drag and keeps the current cell.
    view->Geometry().SetCurrentCell(2, 2);
    const QPoint start = CellPixel(14, 14);
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, start);
    ASSERT_TRUE(view->IsDragging());
    EXPECT_EQ(Cell(view->Geometry().CellX(), view->Geometry().CellY()), "2,2");
    EXPECT_EQ(view->cursor().shape(), Qt::ClosedHandCursor);

    // One mouse move of the drag and the top left cell expected after it.
    struct Move {
        int dx, dy;  // pixels from the last place the view scrolled at
        int left, top;
    };
    // One pixel short of a tile does nothing. A full tile to the right moves the left edge from 0
    // to -1, wrapped to 15. Half a tile down is one row, as rows overlap by half, and takes the
    // top from 0 to 15. Two tiles to the left give 15 + 2 = 17, wrapped to 1.
    const Move moves[] = {{tileW - 1, 0, 0, 0}, {tileW, 0, 15, 0}, {0, tileH / 2, 15, 15}, {-2 * tileW, 0, 1, 15}};
    QPoint at = start;
    for (const Move& m : moves) {
        const QPoint to = at + QPoint(m.dx, m.dy);
        QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        EXPECT_EQ(Cell(view->Geometry().Left(), view->Geometry().Top()), Cell(m.left, m.top));
        // Follows the view's own counting: the reference point moves on only when the view
        // scrolled. After the first move it stays at the start, so the second is measured from
        // there too.
        if (m.dx / tileW != 0 || (m.dy * 2) / tileH != 0) at = to;
    }
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_FALSE(view->IsDragging());
    Deliver();
    // One message with the final corner; the scrolls during the drag send none.
    EXPECT_EQ(overview.Of(UWM_GLOBAL_SETTOPLEFT), std::vector<std::string>{"1,15"});
}

TEST_F(TacticInput, AClickOnAnOwnReadyArmyStartsItsMoveAndOnAForeignOneItsInformation) {
    Open();
    // Attached before the first click, so that the selection messages it causes are caught.
    MessageRecorder info(frame->GetViewInfo());
    CGameModel& model = *frame->GetGameModel();
    Click(6, 6);
    ASSERT_NE(frame->m_pCurrentCommand, nullptr);
    EXPECT_EQ(frame->m_pCurrentCommand->m_nCode, 2u);
    EXPECT_EQ(frame->m_pSelObject, model.GetArmy("abcg1"));
    EXPECT_TRUE(view->State().m_bPointMode);
    EXPECT_EQ(view->State().m_pSelected, model.GetArmy("abcg1"));
    ASSERT_EQ(info.Of(UWM_INFO_SELECTGROUP).size(), 1u);
    // The mode and its command are ended and the queue emptied, or the next click would set a
    // point of the first army's move instead of selecting.
    view->EndPointMode();

    // Two armies share (12, 12): the choice is asked; a cancel selects nothing.
    frame->DeleteCommand();
    Deliver();
    view->Geometry().SetTopLeft(0, 0);
    Click(12, 12);
    // No answer has been given to the prompt yet, which makes it a cancel.
    EXPECT_EQ(prompt->Questions(), std::vector<std::string>{"Select Object"});
    EXPECT_EQ(view->State().m_pSelected, nullptr);
    EXPECT_EQ(frame->m_pCurrentCommand, nullptr);
    const CListMapObject* moving = model.m_GameMap.GetListMoveObject(12, 12);
    // The order of the two armies in the cell's list is not assumed: the index of the foreign one
    // is found from the owner of the first.
    const int foreign = (*moving->begin())->GetOwnerId() == "xyz" ? 0 : 1;
    prompt->Choose(foreign);
    std::vector<QString> shown;
    {
        // A foreign army cannot be ordered, so its choice leads to a modal dialog, which the hook
        // closes.
        CScopedModalHook hook([&](QDialog& d) {
            shown.push_back(d.windowTitle());
            return int(QDialog::Rejected);
        });
        Click(12, 12);
    }
    EXPECT_EQ(view->State().m_pSelected, model.GetArmy("xyzg2"));
    EXPECT_EQ(shown, std::vector<QString>{"  Army Info"}) << "its information";

    // An own city alone on its cell is selected for the information view.
    Click(10, 4);
    // Nothing is asked, as the city is the only object there.
    EXPECT_EQ(view->State().m_pSelected, model.GetCity("abc1"));
    EXPECT_EQ(info.Of(UWM_INFO_SELECTCITY).size(), 1u);
}

TEST_F(TacticInput, ADoubleClickOnACellShowsItsMapPointInformation) {
    Open();
    std::vector<std::string> shown;
    {
        CScopedModalHook hook([&](QDialog& d) {
            const auto* info = dynamic_cast<CDlgInfo*>(&d);
            // Only the information dialog adds the value of its "Map Point" line; another dialog
            // would give its bare title and fail the comparison.
            shown.push_back(d.windowTitle().toStdString() + (info ? " " + info->Sheet().Value("Map Point") : ""));
            return int(QDialog::Rejected);
        });
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, CellPixel(3, 4));
    }
    EXPECT_EQ(shown, std::vector<std::string>{"  Map Point Info ( 3, 4 )"});
}

TEST_F(TacticInput, TheEnemyViewShowsTheGroupsSightZoneAndAnyKeyEndsIt) {
    Open();
    CGameModel& model = *frame->GetGameModel();
    CGameFleet* fleet = model.GetFleet("xyzf1");
    // The zone is a square with sides of 2 x 12 + 1 = 25 cells, and 25 x 25 makes 625.
    fleet->m_nSpeed = 6;  // radius 12: 625 cells
    // The object travels as a pointer inside the message. Being posted, it is handled only in
    // Deliver, by which time an object could be gone.
    PostUserMessage(view, UWM_TACTIC_ENEMYVIEW, 0, reinterpret_cast<qintptr>(fleet));
    Deliver();
    EXPECT_TRUE(view->State().m_bEnemyView);
    EXPECT_EQ(view->State().m_zone.GetCount(), 625);
    Key(Qt::Key_Right);
    EXPECT_FALSE(view->State().m_bEnemyView);

    CGameArmy* army = model.GetArmy("xyzg1");
    // Here the sides are 2 x 20 + 1 = 41 cells, and 41 x 41 makes 1681. The zone is refused with a
    // message and left empty, not cut down to the limit.
    army->m_nSpeed = 12;  // radius 20: 1681 cells, over the limit
    SendUserMessage(view, UWM_TACTIC_ENEMYVIEW, 0, reinterpret_cast<qintptr>(army));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"View zone very big!"});
    EXPECT_EQ(view->State().m_zone.GetCount(), 0);

    // A message that outlived its object does nothing.
    view->State().m_bEnemyView = 0;
    // An army the model does not hold, standing in for one that was deleted. The view has to
    // ignore a pointer the model does not know.
    CGameArmy gone;
    SendUserMessage(view, UWM_TACTIC_ENEMYVIEW, 0, reinterpret_cast<qintptr>(&gone));
    EXPECT_FALSE(view->State().m_bEnemyView);
}

TEST_F(TacticInput, TheHoverTipDescribesANewCellOnceAndHidesOverAnEmptyOne) {
    Open();
    view->SetShowTip(true);
    // No button is held, so the move counts as hovering and not as part of a drag.
    const auto hover = [this](int x, int y) {
        const QPoint at = CellPixel(x, y);
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    };
    hover(6, 6);
    ASSERT_NE(view->Tip(), nullptr);
    EXPECT_TRUE(view->Tip()->isVisible());
    const std::vector<std::string> lines = view->Tip()->GetLines().GetLines();
    ASSERT_FALSE(lines.empty());
    // Looks for one line that starts with "First(" and ends with ") Home", wherever it stands;
    // what is between the brackets is left open.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("First(", 0) == 0 && line.ends_with(") Home"); }),
              lines.end())
        << lines.front();
    EXPECT_EQ(Cell(view->Geometry().CellX(), view->Geometry().CellY()), "0,0") << "the current cell stays";
    // An empty cell, so there is nothing to describe.
    hover(14, 14);
    EXPECT_FALSE(view->Tip()->isVisible());
}

TEST_F(TacticInput, ToolModesOpenTheirWindowsOnceAndEnterOrEscCloseThemOnce) {
    Open();
    int made = 0;
    // Replaces the real tool windows with plain ones and counts them. The view is the parent, so a
    // window left open goes with it.
    const auto maker = [&made](CViewTactic& tactic, QObject*) -> QWidget* {
        ++made;
        return new QWidget(&tactic, Qt::Tool);
    };
    // Setting a maker returns the one before it. The replacements refer to the local counter, so
    // the previous ones are put back at the end of the test.
    const TacticToolMaker previous[] = {SetTacticToolMaker(TacticTool::CiteZone, maker),
                                        SetTacticToolMaker(TacticTool::MineralAdvisor, maker),
                                        SetTacticToolMaker(TacticTool::RouteAdvisor, maker)};

    SendUserMessage(view, UWM_TACTIC_CITEZONE);
    SendUserMessage(view, UWM_TACTIC_CITEZONE);
    // The first message opens both windows; the second finds the mode on and makes none.
    EXPECT_EQ(made, 2) << "the Cite Zone window and the Mineral Advisor, once";
    EXPECT_TRUE(view->State().m_bCiteZoneMode && view->State().m_bMineralMode);
    EXPECT_EQ(view->State().m_cMineralFilter, '*');
    // Turns null when the window is destroyed, which must have happened by the time the key
    // returns.
    QPointer<QWidget> citeZone = view->ToolWindow(TacticTool::CiteZone);
    Key(Qt::Key_Return);
    EXPECT_FALSE(view->State().m_bCiteZoneMode);
    EXPECT_TRUE(citeZone.isNull());
    // Arrives when the mode has already ended, and must neither close anything twice nor touch the
    // mineral mode, which ends on its own.
    SendUserMessage(view, UWM_TACTIC_CITEZONECLOSED);  // the window's own closing message
    EXPECT_TRUE(view->State().m_bMineralMode);
    SendUserMessage(view, UWM_TACTIC_MINERALADVISORCLOSED);
    // Sent a second time to show that a repeated closing is harmless.
    SendUserMessage(view, UWM_TACTIC_MINERALADVISORCLOSED);
    EXPECT_EQ(view->ToolWindow(TacticTool::MineralAdvisor), nullptr);

    // The route mode: clicks and Space edit the path, messages go on to the advisor.
    SendUserMessage(view, UWM_TACTIC_ROUTEADVISOR);
    QWidget* advisor = view->ToolWindow(TacticTool::RouteAdvisor);
    ASSERT_NE(advisor, nullptr);
    // Sits on the advisor itself, so it records what the view passes on and not what the view
    // receives.
    MessageRecorder route(advisor);
    Click(3, 4);
    Key(Qt::Key_Space);
    SendUserMessage(view, UWM_ROUTE_POINTA, 1, 2);
    // Posted, not sent, so it reaches the advisor only in Deliver and comes last in the list,
    // although later lines send further messages.
    PostUserMessage(view, UWM_ROUTE_NEWPATH);
    SendUserMessage(view, UWM_TACTIC_PATHEDITON);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, CellPixel(3, 4));
    Deliver();
    // The click sets the current cell to (3, 4), and Space takes back that same cell, so both
    // messages carry it.
    EXPECT_EQ(route.messages, (std::vector<std::string>{
                                  std::to_string(UWM_PATH_ADDPOINT) + " 3,4",
                                  std::to_string(UWM_PATH_BACKPOINT) + " 3,4",
                                  std::to_string(UWM_ROUTE_POINTA) + " 1,2",
                                  std::to_string(UWM_PATH_SAVE) + " 0,0",
                                  std::to_string(UWM_ROUTE_NEWPATH) + " 0,0",
                              }));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(view->State().m_bRouteMode);
    EXPECT_EQ(view->ToolWindow(TacticTool::RouteAdvisor), nullptr);
    // With no advisor open the messages are dropped.
    SendUserMessage(view, UWM_ROUTE_POINTB, 1, 2);
    SendUserMessage(view, UWM_ROUTEADVISOR_CLOSED);
    // Cite Zone, Mineral Advisor and Route Advisor, one window each; the late messages for a
    // closed advisor did not open another.
    EXPECT_EQ(made, 3);

    SetTacticToolMaker(TacticTool::CiteZone, previous[0]);
    SetTacticToolMaker(TacticTool::MineralAdvisor, previous[1]);
    SetTacticToolMaker(TacticTool::RouteAdvisor, previous[2]);
}

TEST_F(TacticInput, ARightClickOnOneArmyShowsItsMenuAndTheOverviewPositionsTheView) {
    Open();
    QStringList shown;
    // Stands in for running the menu: it notes the entries and returns no action, as if the menu
    // had been dismissed.
    CScopedPopupHook hook([&shown](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions()) shown << action->text();
        return nullptr;
    });
    Click(6, 6, Qt::RightButton);
    // A right press on an object opens its menu, while on an empty cell it starts a drag; a drag
    // left on here would scroll with the next move.
    EXPECT_FALSE(view->IsDragging());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), "Move Army");
    // The menu's commands act on the frame's selected object, so the click must have set it.
    EXPECT_EQ(frame->m_pSelObject, frame->GetGameModel()->GetArmy("abcg1"));

    SendUserMessage(view, UWM_TACTIC_SETTOPLEFT, 4, 6);
    EXPECT_EQ(Cell(view->Geometry().Left(), view->Geometry().Top()), "4,6");
}

TEST_F(TacticInput, ACrowdedCellOffersItsObjectsInATreeAndARightClickPicksOne) {
    Open();
    CGameModel& model = *frame->GetGameModel();
    std::vector<std::string> shown;
    CScopedPopupHook popup([&shown](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions()) shown.push_back(action->text().toStdString());
        return nullptr;
    });
    int asked = 0;
    // Runs in place of the dialog's own loop and plays the user. It returns a value, so it cannot
    // use ASSERT, which is why a failed check is followed by a plain return.
    CScopedModalHook pick([&](QDialog& dialog) {
        ++asked;
        EXPECT_EQ(dialog.windowTitle(), "  Select object");
        // Shown by the hook, as the tree needs a layout before its items have places to click on.
        dialog.show();
        auto* tree = dialog.findChild<CTreeObject*>();
        EXPECT_NE(tree, nullptr);
        if (!tree) return int(QDialog::Rejected);
        QWidget* viewport = tree->viewport();
        // Empty space below the items: nothing happens.
        QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, QPoint(4, viewport->height() - 2));
        // Still 0, the value before a dialog is finished, so the click on empty space has not
        // accepted it.
        EXPECT_EQ(dialog.result(), 0);
        QTreeWidgetItem* unit = tree->FindItem(model.GetUnit("abcu7"));
        EXPECT_NE(unit, nullptr);
        if (!unit) return int(QDialog::Rejected);
        // The item must lie within the viewport, or the centre of its rectangle would miss the
        // visible area.
        tree->scrollToItem(unit);
        QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, tree->visualItemRect(unit).center());
        // Hands back what the right click set, so the caller goes on as after a real run of the
        // dialog.
        return dialog.result();
    });
    Click(12, 12, Qt::RightButton);
    EXPECT_EQ(asked, 1);
    // The unit becomes the sub-object of the selection, and the popup that follows is built for it
    // and not for the army around it.
    EXPECT_EQ(frame->m_pSelSubObject, model.GetUnit("abcu7"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Join Army") << "the picked unit's own popup";
    EXPECT_FALSE(view->IsDragging());
}

}  // namespace
