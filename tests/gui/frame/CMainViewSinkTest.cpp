// The commands' notices reach the program's windows through the sink the main
// frame installs: a command's redraw is drawn, and the end of its point mode
// has the frame record it once.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

#include "FrameWorld.h"
#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/CCommand.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/IViewSink.h"
#include "orders/commands/CCommandCityEatFood.h"
#include "orders/commands/CCommandUnitUnloadShip.h"
#include "ui/UserMessages.h"
#include "ui/frame/CMainFrame.h"
#include "ui/views/CInfoPropertyPageCity.h"
#include "ui/views/CInfoPropertyPageGroup.h"
#include "ui/views/CViewInfo.h"
#include "ui/views/CViewTactic.h"

namespace {

// Calls the sink that ViewSink() returns and checks what the open main frame and its views make of
// each notice. The first two tests call it directly, with a notify window or a recording command
// in the frame to catch the effect; the later two start real commands and send the picks, clicks
// and keys that finish them. A test's own units, ships and fleets are added before WriteWorld(),
// and the frame is opened after it. Posted notices arrive only when the event queue runs, so
// sendPostedEvents or Deliver comes before the checks that depend on them.
class RecordingCommand : public CCommand {
public:
    explicit RecordingCommand(std::vector<std::uint32_t>& calls) : CCommand("Test", 0), m_Calls(calls) {}
    void AddOrder(std::uint32_t argument) override { m_Calls.push_back(argument); }

private:
    std::vector<std::uint32_t>& m_Calls;
};

using MainViewSink = FrameWorld;

// Records the user messages that reach it.
class NotifyWindow : public QWidget {
public:
    // Kept in order of arrival, so a test can compare the sequence as well as the set.
    std::vector<int> m_Ids;

protected:
    void customEvent(QEvent* event) override {
        // Other custom events leave the list alone, which lets a test compare it exactly.
        for (int id : {UWM_REFRESH, UWM_CITY_RESETCITY, UWM_CITY_SCIENCECHANGED})
            if (IsUserMessage(event, id)) m_Ids.push_back(id);
    }
};

TEST_F(MainViewSink, CityNoticesArePostedOnlyToASetNotifyWindowAndTheTitleFollowsTheNation) {
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    NotifyWindow notify;
    ViewSink().PostResetCity();
    ViewSink().PostScienceChanged();
    // Delivers whatever the two calls above posted while no notify window was set; the exact list
    // compared below has no room for entries from them.
    QCoreApplication::sendPostedEvents();
    frame->m_pNotifyWnd = &notify;
    ViewSink().PostResetCity();
    ViewSink().PostScienceChanged();
    ViewSink().PostRefresh();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notify.m_Ids, (std::vector<int>{UWM_CITY_RESETCITY, UWM_CITY_SCIENCECHANGED, UWM_REFRESH}));
    // notify was declared after frame and is destroyed before it, so the frame must not keep its
    // address.
    frame->m_pNotifyWnd = nullptr;

    CGameGovernment* government = TheModel()->GetGovernment(GetIDPlayer());
    ASSERT_NE(government, nullptr);
    // Changes the model only; the title is expected to show the new name once UpdateFrameTitle()
    // has run.
    government->m_strName = "New Land";
    ViewSink().UpdateFrameTitle();
    EXPECT_TRUE(frame->windowTitle().endsWith(" turn " + QString::number(frame->GetTurnNumber()) + "  -  New Land"))
        << frame->windowTitle().toStdString();
    EXPECT_TRUE(frame->windowTitle().startsWith("Teloni   "));
}

TEST_F(MainViewSink, CommandsReachTheTacticalMapAndThePointModeEndsInTheFrame) {
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    ASSERT_NE(frame->GetViewTactic(), nullptr);
    CViewTactic& tactic = *frame->GetViewTactic();

    // The generation is compared with its earlier value, not with a fixed number, because opening
    // the frame may already have raised it.
    const std::uint64_t before = tactic.ContentGeneration();
    ViewSink().InvalidateTactic();
    EXPECT_GT(tactic.ContentGeneration(), before);

    std::vector<std::uint32_t> calls;
    // The frame owns the command, and the command refers to calls. The frame is reset before calls
    // goes out of scope, so the reference stays valid.
    frame->m_pCurrentCommand = std::make_unique<RecordingCommand>(calls);
    ViewSink().StartPointMode(nullptr);
    EXPECT_TRUE(tactic.State().m_bPointMode);
    ViewSink().EndPointMode();
    ViewSink().EndPointMode();  // a second end finds no point mode
    EXPECT_FALSE(tactic.State().m_bPointMode);
    // A single 0 means that ending the mode called AddOrder(0) once, although EndPointMode() was
    // called twice.
    EXPECT_EQ(calls, std::vector<std::uint32_t>{0});

    ViewSink().SetCurrentCell(3, 4);
    EXPECT_EQ(tactic.Geometry().CellX(), 3);

    frame.reset();
    // Without the frame the default sink does nothing.
    ViewSink().InvalidateTactic();
}

TEST_F(MainViewSink, AnUnloadPickEndsTheModeAndTheFrameRecordsIt) {
    // The unit is carried by ship abcs1, the ship belongs to fleet abcf1, and the fleet is at 6,6.
    // That chain gives the unload its starting cell.
    world.units.push_back({.id = "abcu1", .carrier = "abcs1", .name = "Marines", .people = 5, .speed = 2});
    world.ships.push_back({.id = "abcs1", .fleet = "abcf1", .name = "Boat", .speed = 2});
    world.fleets.push_back({.id = "abcf1", .name = "Navy", .speed = 2, .x = 6, .y = 6});
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    CViewTactic& tactic = *frame->GetViewTactic();
    CGameUnit* unit = TheModel()->GetUnit("abcu1");
    ASSERT_NE(unit, nullptr);
    frame->m_pCurrentCommand = std::make_unique<CCommandUnitUnloadShip>(unit);
    ASSERT_TRUE(frame->m_pCurrentCommand->IsEnabled());
    frame->m_pCurrentCommand->StartCommand();
    EXPECT_TRUE(tactic.State().m_bPointMode);

    // A pick of the starting cell leaves the mode running, so the player can pick again; the cell
    // one to the east, 7,6, ends it. The state is checked without running the event queue, so the
    // message must be handled before the call returns.
    SendUserMessage(frame.get(), UWM_COMMANDMOVESETPOINT, 6, 6);  // the fleet's own cell
    EXPECT_TRUE(tactic.State().m_bPointMode);
    SendUserMessage(frame.get(), UWM_COMMANDMOVESETPOINT, 7, 6);
    EXPECT_FALSE(tactic.State().m_bPointMode);
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(TheOrderSystem()->m_OrderList.size(), 1u);
    EXPECT_EQ(TheOrderSystem()->m_OrderList.front()->m_nCode, 31u);
    // The carrier was the ship abcs1. It is now an id beginning with abcg, the same form as the
    // army abcg1 used further down; the rest of the id is left open.
    EXPECT_EQ(unit->m_strCarrierId.substr(0, 4), "abcg");
}

// Counts the paints of a page that reach its band.
class BandPaints : public QObject {
public:
    // The filter sees the page's events before the page does, so paints are counted without
    // changing the page class. The page must outlive this object's use of m_pPage.
    explicit BandPaints(QWidget* page) : m_pPage(page) { page->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The band is the strip at the bottom of the page, worked out at each event so that it
        // follows a resize. With a page 200 high and a band of 30, a paint counts only if it
        // touches y 170 or below.
        const QRect band(0, m_pPage->height() - CInfoPropertyPage::kBandHeight, m_pPage->width(),
                         CInfoPropertyPage::kBandHeight);
        if (watched == m_pPage && event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().intersects(band))
            ++count;
        // Returning false passes the event on, so the page still paints itself.
        return false;
    }

private:
    QWidget* m_pPage;
};

using InfoBands = TacticWorld;

TEST_F(InfoBands, AnOrderDrawsTheBandsOfTheSelectedGroupAndCityAgain) {
    Open();
    frame->show();
    Deliver();
    CViewInfo& info = *frame->GetViewInfo();
    CGameModel& model = *frame->GetGameModel();
    CGameArmy* army = model.GetArmy("abcg1");
    ASSERT_NE(army, nullptr);
    // Each page shown once, so that it has its window; the groups stay in front.
    info.SelectCity(model.GetCity("abc1"));
    info.SelectGroup(army, 0);
    Deliver();
    auto* groups = dynamic_cast<CInfoPropertyPageGroup*>(info.GetGroupPage());
    auto* cities = dynamic_cast<CInfoPropertyPageCity*>(info.GetCityPage());
    ASSERT_TRUE(groups && cities);
    ASSERT_EQ(groups->GetCurObject(), army);
    ASSERT_EQ(cities->GetCurrentCity(), model.GetCity("abc1"));
    // Installed after the pages were shown and their events delivered, so those first paints are
    // not counted.
    BandPaints groupPaints(groups), cityPaints(cities);

    // Two cells east, then Enter: the army's time left changes with the order.
    const std::size_t orders = TheOrderSystem()->m_OrderList.size();
    frame->StartArmyMove(army);
    Click(7, 6);
    Click(8, 6);
    Key(Qt::Key_Return);
    Deliver();
    // Compared with the count taken before the move, so orders already in the list do not matter.
    ASSERT_EQ(TheOrderSystem()->m_OrderList.size(), orders + 1);
    ASSERT_LT(army->m_nTimeLeft, 20);
    EXPECT_GT(groupPaints.count, 0) << "the group band still shows the time before the move";

    // An order of the city shown in front: its band is drawn again.
    info.SelectCity(nullptr);
    Deliver();
    // Switching to the city may paint its band too. Those events have just been delivered, and
    // clearing the count leaves only paints that follow the order.
    cityPaints.count = 0;
    CCommandCityEatFood eat(model.GetCity("abc1"));
    eat.SetRation(3);
    eat.StartCommand();
    Deliver();
    EXPECT_EQ(model.GetCity("abc1")->m_nFoodRation, 3);
    EXPECT_GT(cityPaints.count, 0);
}

}  // namespace
