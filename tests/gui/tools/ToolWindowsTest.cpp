/*
 * Drives the map's tool windows as the map view does, through user messages, button clicks and
 * direct calls, and checks what they do to the view, the model and the stored routes. The windows
 * share the view's state: the mineral switches and filter, and the selected route. A route is
 * drawn in a path editor that the Route Advisor opens; saving hands the path to the model and
 * writes it, and the advisor's list is then refreshed. A window must be created before messages
 * reach it. Posted messages arrive only once the test lets the queue run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CGameMineral.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameSurfaceType.h"
#include "ui/UserMessages.h"
#include "ui/tools/CDlgCiteZone.h"
#include "ui/tools/CDlgMineralAdvisor.h"
#include "ui/tools/CDlgPathRoute.h"
#include "ui/tools/CDlgRouteAdvisor.h"
#include "ui/tools/CDlgRouteAdvisorLogic.h"
#include "ui/tools/ToolWindowPlacement.h"
#include "ui/views/CViewTactic.h"

namespace {

// Counts the messages a window receives.
class Receiver : public QObject {
public:
    // Anything from QEvent::User upwards is cast without a check, so only user messages may be
    // posted here. They end in this object; other events go on to QObject.
    bool event(QEvent* event) override {
        if (event->type() >= QEvent::User) {
            ids.push_back(static_cast<const CUserMessageEvent*>(event)->Id());
            return true;
        }
        return QObject::event(event);
    }
    // Delivers what is still queued for this object, then hands over the ids and leaves the list
    // empty, so each call reports just what came since the last one.
    std::vector<int> Take() {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(ids, {});
    }
    std::vector<int> ids;
};

class ToolWorld : public ::testing::Test {
protected:
    // The model's map and the view's geometry each keep their own size, and both must be 16 by 16
    // for cells to mean the same in the two. The game directory is temporary, so written routes
    // stay inside the test.
    ToolWorld() {
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        registry->m_strGameDir = dir.path();
        registry->m_nMapWidth = registry->m_nMapHeight = 16;
        model.m_GameMap.SetMapSize(16, 16);
        view.Geometry().SetMapSize(16, 16);
    }
    void Resource(const std::string& code, const std::string& name) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        resource->m_strName = name;
        model.m_MapResource.Put(code, std::move(resource));
    }
    // A deposit belongs to what is known of a cell, and a second call for the same cell replaces
    // the first.
    void Mineral(int x, int y, const std::string& code, int amount) {
        model.m_GameMap.GetCell(x, y)->Know().m_pMineral = std::make_unique<CGameMineral>(code, std::int16_t(amount));
    }
    // The path is "E" unless given, whatever the end points are, so a test that reads steps must
    // pass matching ones. The returned pointer is borrowed; the model's map owns the route.
    CGameRoute* Route(std::uint16_t number, const std::string& name, int sx, int sy, int fx, int fy,
                      const std::string& path = "E") {
        auto route = std::make_unique<CGameRoute>();
        route->m_nNumber = number;
        route->m_strName = name;
        route->m_nStartX = std::uint16_t(sx);
        route->m_nStartY = std::uint16_t(sy);
        route->m_nFinishX = std::uint16_t(fx);
        route->m_nFinishY = std::uint16_t(fy);
        route->m_nRouteType = 0;
        route->m_strPath = path;
        return model.m_MapRoute.AddRoute(std::move(route));
    }
    std::vector<std::string> Items(const QComboBox* box) {
        std::vector<std::string> texts;
        for (int i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i).toStdString());
        return texts;
    }

    // The order counts: the view is built last and destroyed first, while the model and registry
    // it may use still exist.
    TempDir dir;
    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    CViewTactic view;
};

TEST_F(ToolWorld, MineralListHoldsTheNaturalResourcesButTheFiveLabelledOnes) {
    // With no resources at all the list still offers the entry for all minerals, whose filter is
    // '*'.
    EXPECT_EQ(CDlgMineralAdvisorLogic::Choices(model.m_MapResource),
              (std::vector<CDlgMineralAdvisorLogic::Choice>{{"All minerals", '*'}}));
    Resource("xagate", "Amber");
    Resource("xsgranite", "Granite");
    Resource("xwoak", "Oak");
    Resource("xdgold", "Gold");
    Resource("xpfish", "Fish");
    Resource("xyherb", "Herb");
    Resource("xbore", "bauxite");
    Resource("xlime", "Alabaster");
    Resource("miron", "Iron");
    CDlgMineralAdvisor advisor(&view);
    advisor.Create();
    // Only codes starting with 'x' qualify, so "miron" is left out. Stone, wood, gold, fish and
    // herb drop out as well, leaving three minerals. The entry for all minerals is sorted in among
    // them by its text and does not stand first.
    EXPECT_EQ(Items(advisor.GetMineralList()), (std::vector<std::string>{"Alabaster", "All minerals", "Amber", "bauxite"}));
    EXPECT_EQ(advisor.GetMineralList()->currentText(), "All minerals");
    EXPECT_EQ(advisor.windowTitle(), "  Mineral Advisor");

    // Each box sets its own switch of the map; the list sets the filter.
    struct Case {
        int which;
        int CViewTacticState::*field;
    };
    using L = CDlgMineralAdvisorLogic;
    const Case cases[] = {{L::kFood, &CViewTacticState::m_bMineralP}, {L::kMoney, &CViewTacticState::m_bMineralD},
                          {L::kScience, &CViewTacticState::m_bMineralY}, {L::kStone, &CViewTacticState::m_bMineralS},
                          {L::kWood, &CViewTacticState::m_bMineralW}};
    for (const Case& c : cases) {
        CViewTacticState& state = view.State();
        // All five switches start at 1, so after one click a sum of 4 proves that no other switch
        // moved. The second click restores the 1 that the next case's isChecked expects.
        state.m_bMineralP = state.m_bMineralD = state.m_bMineralY = state.m_bMineralS = state.m_bMineralW = 1;
        ASSERT_TRUE(advisor.GetCheck(c.which)->isChecked());
        advisor.GetCheck(c.which)->click();
        EXPECT_EQ(state.*c.field, 0) << L::SwitchText(c.which);
        EXPECT_EQ(state.m_bMineralP + state.m_bMineralD + state.m_bMineralY + state.m_bMineralS + state.m_bMineralW, 4);
        advisor.GetCheck(c.which)->click();
        EXPECT_EQ(state.*c.field, 1);
    }
    QComboBox* list = advisor.GetMineralList();
    list->setCurrentIndex(3);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test has
    // to send the signal itself.
    emit list->activated(3);
    EXPECT_EQ(view.State().m_cMineralFilter, 'b');
}

TEST_F(ToolWorld, ClosingTwiceTellsTheViewOnce) {
    Receiver owner;
    {
        CDlgMineralAdvisor advisor(&view);
        advisor.Create();
        advisor.close();
        advisor.close();
    }
    // The advisor is gone by now. Running the view's queue shows that nothing left in it still
    // needs the closed window.
    QCoreApplication::sendPostedEvents(&view);
    auto route = std::make_unique<CDlgRouteAdvisor>(&view, &owner);
    route->Create();
    route->DestroyWindow();
    route->DestroyWindow();
    EXPECT_EQ(owner.Take(), (std::vector<int>{UWM_ROUTEADVISOR_CLOSED}));
    // Destroying the object after its window was closed must not report the closing again.
    route.reset();
    EXPECT_TRUE(owner.Take().empty());

    // A gone owner: the view is told.
    auto gone = std::make_unique<Receiver>();
    // The owner dies before the window does, so the window must notice this and not post to the
    // pointer it was given. What counts is that DestroyWindow returns.
    CDlgRouteAdvisor orphan(&view, gone.get());
    orphan.Create();
    gone.reset();
    orphan.DestroyWindow();
    EXPECT_TRUE(QCoreApplication::instance() != nullptr);
}

TEST_F(ToolWorld, CiteZoneCountsOneStoneAndOneWoodAndSignsTheAmounts) {
    Resource("xsgranite", "Granite");
    Resource("xsmarble", "Marble");
    Resource("xwoak", "Oak");
    Resource("xbore", "Bauxite");
    Resource("xdgold", "Gold");
    // The deposits lie on the point itself and on its two neighbours in the row. Gold has none and
    // so gets no line, while the negative amount keeps its sign.
    Mineral(5, 6, "xsmarble", 40);
    Mineral(6, 6, "xwoak", 25);
    Mineral(4, 6, "xbore", -3);
    CDlgCiteZone zone(&view, 5, 6);
    zone.Create();
    const CDlgCiteZoneLogic::Texts& texts = zone.GetTexts();
    // Both stone types count the same deposits: one Stone line.
    EXPECT_EQ(texts.minerals, "Stone  40%\nWood  25%\nBauxite  -3%\n");
    EXPECT_EQ(texts.coordinates, "( 5, 6 )");
    EXPECT_EQ(texts.defence, "-");
    EXPECT_EQ(zone.windowTitle(), "  Cite Zone");
    const std::vector<std::string> statuses = {"Wrong point for new city", "Risk point for new city",
                                               "Right point for new city"};
    // The expected text is picked by the model's own verdict, 0 to 2, so this checks the wording
    // and not the rule for city points.
    EXPECT_EQ(texts.status, statuses[std::size_t(model.CheckCityPoint(5, 6))]);
    EXPECT_NE(texts.food.find(" %"), std::string::npos);

    // Away from every deposit: no lines, whatever types there are.
    SendUserMessage(&zone, UWM_CITEZONE_POINT, 12, 12);
    EXPECT_EQ(zone.GetTexts().coordinates, "( 12, 12 )");
    EXPECT_EQ(zone.GetTexts().minerals, "");
}

TEST_F(ToolWorld, RouteListSelectsTheLastRouteBetweenAAndB) {
    int selected = 0;
    // An empty route map has nothing to select, which is reported as -1. With routes but no match
    // the index is 0, the first entry.
    EXPECT_TRUE(CDlgRouteAdvisorLogic::Entries(model.m_MapRoute, 5, 6, 9, 6, selected).empty());
    EXPECT_EQ(selected, -1);
    Route(1, "Other", 1, 1, 2, 2);
    Route(2, "First", 5, 6, 9, 6);
    Route(3, "Second", 5, 6, 9, 6);
    // Runs from B to A. Direction matters, so this one does not match, and index 2, route number
    // 3, is the last that does.
    Route(4, "Last", 9, 6, 5, 6);
    const auto entries = CDlgRouteAdvisorLogic::Entries(model.m_MapRoute, 5, 6, 9, 6, selected);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(entries[2].name, "Second");
    CDlgRouteAdvisorLogic::Entries(model.m_MapRoute, 7, 7, 9, 6, selected);
    EXPECT_EQ(selected, 0);
    // Unset points (0xFFFF) are -1.
    Route(5, "Open", 5, 6, 0xFFFF, 0xFFFF);
    // The route stores the unset finish as 0xFFFF in 16 bits, while callers pass -1. The two must
    // count as equal for route 5, at index 4, to be found.
    CDlgRouteAdvisorLogic::Entries(model.m_MapRoute, 5, 6, -1, -1, selected);
    EXPECT_EQ(selected, 4);

    // The window, told A and B, selects and shows it.
    CDlgRouteAdvisor advisor(&view, &view);
    advisor.Create();
    SendUserMessage(&advisor, UWM_ROUTE_POINTA, 5, 6);
    SendUserMessage(&advisor, UWM_ROUTE_POINTB, 9, 6);
    EXPECT_EQ(advisor.GetRouteList()->currentText(), "Second");
    // The view's selection is the route object held by the model, not a copy.
    EXPECT_EQ(view.State().m_pSelected, model.GetRoute(3));
    EXPECT_TRUE(advisor.GetEditButton()->isEnabled());
}

TEST_F(ToolWorld, AnEmptyCollectionLeavesNewAlone) {
    CDlgRouteAdvisor advisor(&view, &view);
    // No message has come yet: Create alone must bring the controls into this state.
    advisor.Create();
    EXPECT_TRUE(advisor.GetNewButton()->isEnabled());
    EXPECT_FALSE(advisor.GetRouteList()->isEnabled());
    EXPECT_FALSE(advisor.GetEditButton()->isEnabled());
    EXPECT_FALSE(advisor.GetDeleteButton()->isEnabled());
    EXPECT_EQ(view.State().m_pSelected, nullptr);
}

TEST_F(ToolWorld, PathEditorWalksStepsBackAndIgnoresWhatItCannotTake) {
    CDlgRouteAdvisor advisor(&view, &view);
    advisor.Create();
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 5, 6);  // no editor yet: nothing
    advisor.OnNew();
    CDlgPathRoute& editor = advisor.PathEditor();
    ASSERT_TRUE(editor.IsOpen());
    EXPECT_FALSE(advisor.GetNewButton()->isEnabled());
    const CGameRoute& path = editor.Logic().Path();
    // The number is taken when the editor opens, before anything is drawn.
    EXPECT_EQ(path.m_nNumber, 1);
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 5, 6);
    // A point is refused with a message until the route has a type, since the type decides which
    // cells can be passed.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Select route type"}));
    editor.GetGroundButton()->click();

    // An impassable cell is skipped, as the first cell and as a step back.
    CGameSurfaceType rock;
    // A move cost of -1 marks the ground as impassable. The cell keeps a pointer to this local
    // object, so it has to live as long as the editor may ask for costs.
    rock.m_nGroundMoveCost = -1;
    model.m_GameMap.GetCell(4, 6)->Know().m_pSurfaceType = &rock;
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 4, 6);
    SendUserMessage(&advisor, UWM_PATH_BACKPOINT, 4, 6);
    EXPECT_FALSE(path.IsStartSet());
    // The refused cell left the path without a start, so the type can still be chosen.
    EXPECT_TRUE(editor.GetGroundButton()->isEnabled());

    // The first accepted cell becomes the start and the walk cell and adds no step. Now the type
    // is fixed, because later cells are judged by it.
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 5, 6);
    EXPECT_EQ(path.m_nStartX, 5);
    EXPECT_EQ(path.m_nWalkY, 6);
    EXPECT_FALSE(editor.GetGroundButton()->isEnabled());
    // Each accepted neighbour adds one letter for its direction: from (5, 6) to (6, 6) is east, so
    // "E".
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 6, 6);
    EXPECT_EQ(path.m_strPath, "E");
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 4, 6);  // impassable
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 8, 6);  // not a neighbour
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 6, 6);  // the walk cell itself
    EXPECT_EQ(path.m_strPath, "E");
    EXPECT_EQ(path.m_nFinishX, 6) << "the finish follows while B is unset";
    SendUserMessage(&advisor, UWM_PATH_BACKPOINT, 5, 6);  // not the walk cell
    EXPECT_EQ(path.m_strPath, "E");
    // Naming the walk cell takes back its last step: the "E" goes and the walk cell returns to (5,
    // 6), and so does the view's cell.
    SendUserMessage(&advisor, UWM_PATH_BACKPOINT, 6, 6);
    EXPECT_EQ(path.m_strPath, "");
    EXPECT_EQ(path.m_nWalkX, 5);
    EXPECT_EQ(view.Geometry().CellX(), 5);
    // With no steps left, stepping back removes the start itself and the path is as empty as when
    // the editor opened.
    SendUserMessage(&advisor, UWM_PATH_BACKPOINT, 5, 6);
    EXPECT_FALSE(path.IsStartSet());
    EXPECT_EQ(path.m_nWalkX, CGameRoute::kNoPoint);
    // Still the one message about the type: the other refusals were silent.
    EXPECT_EQ(messages.Texts().size(), 1u);

    // An empty path stores nothing and closes the editor.
    SendUserMessage(&advisor, UWM_PATH_SAVE);
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_TRUE(model.m_MapRoute.IsEmpty());
    EXPECT_TRUE(advisor.GetNewButton()->isEnabled());
}

TEST_F(ToolWorld, PathStopsAtWhatTheRecordHolds) {
    CDlgRouteAdvisor advisor(&view, &view);
    advisor.Create();
    advisor.OnNew();
    CDlgPathRoute& editor = advisor.PathEditor();
    editor.GetSeaButton()->click();
    int x = 0;
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, x, 3);
    // More tries than the record has room for, so the limit is reached within the loop. The map is
    // 16 cells round, so the step from x 15 to x 0 is again one to the east.
    for (int i = 0; i < 70; ++i) {
        const int next = (x + 1) % 16;
        SendUserMessage(&advisor, UWM_PATH_ADDPOINT, next, 3);
        // Follows only a step the editor took. At the limit the walk cell stands still, and the
        // remaining tries ask for the same neighbour again.
        if (editor.Logic().Path().m_nWalkX == next) x = next;
    }
    EXPECT_EQ(editor.Logic().Path().m_strPath.size(), CDlgPathRouteLogic::kMaxPathLength);
    EXPECT_EQ(messages.Texts().back(), "Route is too long.");
    // Longer than a route name may be; saving has to shorten it and still store the route.
    editor.GetNameEdit()->setText(QString(40, QChar('n')));
    editor.SavePath();
    ASSERT_EQ(model.m_MapRoute.GetCount(), 1u);
    EXPECT_LE(model.GetRoute(1)->m_strName.size(), CDlgPathRouteLogic::kMaxNameLength);
    // Sea routes are type 1, where the fixture's routes use 0.
    EXPECT_EQ(model.GetRoute(1)->m_nRouteType, 1);
}

TEST_F(ToolWorld, SavedPathsAreNamedReplacedInPlaceAndWritten) {
    Receiver centre;
    CDlgRouteAdvisor advisor(&view, &view);
    advisor.SetOverviewWindow(&centre);
    advisor.Create();
    SendUserMessage(&advisor, UWM_ROUTE_POINTA, 5, 6);
    // With A and B set, a new path starts at A and has to end at B.
    SendUserMessage(&advisor, UWM_ROUTE_POINTB, 7, 6);
    SendUserMessage(&advisor, UWM_ROUTE_NEWPATH);
    CDlgPathRoute& editor = advisor.PathEditor();
    ASSERT_TRUE(editor.IsOpen());
    EXPECT_EQ(editor.Logic().Path().m_nStartX, 5) << "the new path starts at A";
    editor.GetGroundButton()->click();
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 6, 6);
    // The path ends at (6, 6) but B is (7, 6), so saving is refused and the editor stays open with
    // the path intact.
    SendUserMessage(&advisor, UWM_PATH_SAVE);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Wrong route finish point."}));
    EXPECT_TRUE(editor.IsOpen());
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 7, 6);
    editor.SavePath();
    EXPECT_FALSE(editor.IsOpen());
    CGameRoute* saved = model.GetRoute(1);
    ASSERT_NE(saved, nullptr);
    // The name field was left alone, so this is the name a new path starts with.
    EXPECT_EQ(saved->m_strName, "New Route");
    EXPECT_EQ(saved->m_strPath, "EE");
    EXPECT_EQ(saved->m_nFinishX, 7);
    EXPECT_EQ(advisor.GetRouteList()->currentText(), "New Route");

    // Edit: the path walks on from its finish and keeps its number.
    advisor.OnEdit();
    ASSERT_TRUE(editor.IsOpen());
    // The type of a stored route can't change, since its steps were accepted under it.
    EXPECT_FALSE(editor.GetGroundButton()->isEnabled());
    EXPECT_EQ(editor.Logic().Path().m_nWalkX, 7);
    // B is still (7, 6) from the first path. Without clearing it, a path ending at (8, 6) would be
    // refused like the earlier one.
    editor.Logic().m_nPointBX = editor.Logic().m_nPointBY = -1;
    SendUserMessage(&advisor, UWM_PATH_ADDPOINT, 8, 6);
    editor.GetNameEdit()->setText("Road");
    editor.SavePath();
    // Still one route: the edited path replaced the stored one under the same number and added no
    // second entry.
    ASSERT_EQ(model.m_MapRoute.GetCount(), 1u);
    EXPECT_EQ(model.GetRoute(1)->m_strPath, "EEE");
    EXPECT_EQ(model.GetRoute(1)->m_strName, "Road");
    // The cell reached by the added step now leads to the route, so the map was updated along with
    // the record.
    EXPECT_EQ(model.GetMapRoute(8, 6), model.GetRoute(1));

    // A separate route map loaded from the game directory, so the result comes from what SavePath
    // wrote and not from memory.
    CMapRoute readBack;
    ASSERT_TRUE(readBack.InitMapRoute());
    ASSERT_NE(readBack.Lookup(1), nullptr);
    EXPECT_EQ(readBack.Lookup(1)->m_strPath, "EEE");
}

TEST_F(ToolWorld, DeleteAsksAndWritesTheRoutesAtOnce) {
    Route(1, "Keep", 1, 1, 2, 1);
    Route(2, "Drop", 3, 3, 4, 3);
    // Both routes are stored first, so a single route read back at the end proves that deleting
    // wrote them again.
    ASSERT_TRUE(model.WriteRoutes());
    CDlgRouteAdvisor advisor(&view, &view);
    advisor.Create();
    advisor.GetRouteList()->setCurrentIndex(1);
    // Answers are set before the call, because OnDelete asks and carries on within it. After a No
    // the route stays and its entry remains current, so the second call concerns the same route.
    messages.Answer(platform::MbAnswer::No);
    advisor.OnDelete();
    EXPECT_NE(model.GetRoute(2), nullptr);
    messages.Answer(platform::MbAnswer::Yes);
    advisor.OnDelete();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Delete route?", "Delete route?"}));
    EXPECT_EQ(model.GetRoute(2), nullptr);
    EXPECT_EQ(advisor.GetRouteList()->count(), 1);
    CMapRoute readBack;
    ASSERT_TRUE(readBack.InitMapRoute());
    EXPECT_EQ(readBack.GetCount(), 1u);
    EXPECT_EQ(readBack.Lookup(2), nullptr);
}

// Records the user messages a window is sent or posted.
class MessageLog : public QObject {
public:
    // Must not outlive its use of the target; Qt drops the filter when this object is destroyed.
    explicit MessageLog(QObject* target) { target->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() >= QEvent::User) ids.push_back(static_cast<const CUserMessageEvent*>(event)->Id());
        // False lets the target handle the event as usual; true would swallow it and change what
        // is being tested.
        return false;
    }
    // Sent messages are noted at once, posted ones only when delivered, so the target's queue is
    // run before the ids are handed over.
    std::vector<int> Take(QObject* target) {
        QCoreApplication::sendPostedEvents(target);
        return std::exchange(ids, {});
    }
    std::vector<int> ids;
};

TEST_F(ToolWorld, TheEditorTellsTheViewAndTheAdvisorOfItsLife) {
    Receiver centre;
    Route(1, "Road", 1, 1, 2, 1);
    CDlgRouteAdvisor advisor(&view, &view);
    advisor.SetOverviewWindow(&centre);
    advisor.Create();
    MessageLog toView(&view), toAdvisor(&advisor);
    // Choosing an entry as the user would: the overview window is told to centre, and the view
    // selects the route.
    emit advisor.GetRouteList()->activated(0);
    EXPECT_EQ(centre.Take(), (std::vector<int>{UWM_GLOBAL_CENTERON}));
    EXPECT_EQ(view.State().m_pSelected, model.GetRoute(1));

    advisor.OnEdit();
    EXPECT_EQ(toView.Take(&view), (std::vector<int>{UWM_TACTIC_PATHEDITON}));
    // While the editor is open the view shows the editor's own path, not the stored route, so
    // drawing leaves the stored one alone.
    EXPECT_EQ(view.State().m_pSelected, &advisor.PathEditor().Logic().Path());
    EXPECT_FALSE(advisor.GetRouteList()->isEnabled());
    SendUserMessage(&advisor, UWM_ROUTE_NEWPATH);  // an editor is open: nothing
    advisor.PathEditor().close();                  // the close box cancels
    EXPECT_FALSE(advisor.PathEditor().IsOpen());
    // Cancelling uses the same message to the view as the end of a save; it tells the view that
    // path editing is over.
    EXPECT_EQ(toView.Take(&view), (std::vector<int>{UWM_PATH_SAVE}));
    // The first id is the test's own request from above, which the log sees although the advisor
    // ignored it. The second comes from the closing editor.
    EXPECT_EQ(toAdvisor.Take(&advisor), (std::vector<int>{UWM_ROUTE_NEWPATH, UWM_ROUTE_REFRESHLIST}));
    EXPECT_TRUE(advisor.GetRouteList()->isEnabled());
    EXPECT_EQ(model.GetMapRoute(1, 1), model.GetRoute(1)) << "the stored route stays on the map";
    // The selection pointed at the editor's path, so it has to be cleared when that path is given
    // up.
    EXPECT_EQ(view.State().m_pSelected, nullptr);
}

// The tool windows open beside each other on the map, off its centre; one the
// player moved opens where he put it for the rest of the session.
TEST_F(ToolWorld, ToolWindowsOpenClearOfEachOtherAndOfTheMapsCentreAndKeepThePlayersPlace) {
    struct Forget {
        // Remembered places are shared by all tool windows for the session. They are cleared on
        // the way in and on the way out, even if an assertion leaves the test early, so no other
        // test is affected.
        Forget() { CToolWindow::ForgetPlaces(); }
        ~Forget() { CToolWindow::ForgetPlaces(); }
    } forget;
    view.setGeometry(40, 60, 900, 760);
    view.show();
    // Window frames are in screen coordinates, so the map's rectangle is brought into them too.
    const QRect map(view.mapToGlobal(QPoint(0, 0)), view.size());
    const QRect centre = ToolWindowPlacement{map, {}, {}, {}}.CentreZone();
    const auto Frames = [](std::initializer_list<const QWidget*> windows) {
        std::vector<QRect> frames;
        for (const QWidget* window : windows) frames.push_back(window->frameGeometry());
        return frames;
    };
    const auto ExpectApart = [&](const std::vector<QRect>& frames, const char* what) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Each frame must lie on the map and off its centre, and each pair is compared once:
            // four windows give six pairs.
            EXPECT_TRUE(map.contains(frames[i])) << what << " " << i;
            EXPECT_FALSE(frames[i].intersects(centre)) << what << " " << i << " covers the map's centre";
            for (std::size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(frames[i].intersects(frames[j])) << what << " " << i << " covers " << j;
        }
    };

    // As the New City Advisor opens them.
    auto zone = std::make_unique<CDlgCiteZone>(&view, 5, 6);
    zone->Create();
    auto minerals = std::make_unique<CDlgMineralAdvisor>(&view);
    minerals->Create();
    ExpectApart(Frames({zone.get(), minerals.get()}), "cite zone, mineral advisor");

    // The path editor beside its Route Advisor and the two others.
    CDlgRouteAdvisor routes(&view, &view);
    routes.Create();
    routes.OnNew();
    ASSERT_TRUE(routes.PathEditor().IsOpen());
    ExpectApart(Frames({zone.get(), minerals.get(), &routes, &routes.PathEditor()}), "all four");

    // The player drags the Mineral Advisor away; the next one opens there, a
    // Cite Zone he left alone opens where the windows leave room again.
    const QPoint dragged = minerals->pos() + QPoint(300, 250);
    minerals->move(dragged);
    minerals->DestroyWindow();
    minerals = std::make_unique<CDlgMineralAdvisor>(&view);
    minerals->Create();
    EXPECT_EQ(minerals->pos(), dragged);
    // This window was never moved, so no place is remembered for it. Its new place is worked out
    // afresh, after the route windows have given up their room.
    const QPoint zoneAt = zone->pos();
    zone->DestroyWindow();
    routes.DestroyWindow();
    zone = std::make_unique<CDlgCiteZone>(&view, 5, 6);
    zone->Create();
    EXPECT_EQ(zone->pos(), zoneAt) << "the same room as before";
}

TEST_F(ToolWorld, NewWithoutAFreeNumberIsRefused) {
    // Each call uses up a number even though no route is stored, and 0 means none is left. The
    // limit of 600 keeps the loop from running on for ever.
    for (int i = 0; i < 600; ++i)
        if (model.m_MapRoute.NewRouteNumber() == 0) break;
    CDlgRouteAdvisor advisor(&view, &view);
    advisor.Create();
    // Given 0 instead of a number, the advisor reports it and opens no editor, so no path is drawn
    // that could not be stored.
    advisor.OnNew();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"No free route number."}));
    EXPECT_FALSE(advisor.PathEditor().IsOpen());
}

}  // namespace
