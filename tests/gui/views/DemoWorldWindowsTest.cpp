// The information pages and the map tool windows on the demo world, as a
// player sees them after opening it. With TELONI_SHOTS set to a folder, the
// pictures of the windows are saved there to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "DemoWorld.h"
#include "DemoWorldSuite.h"
#include "FakeHost.h"
#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameRoute.h"
#include "ui/UserMessages.h"
#include "ui/controls/CTreeEvent.h"
#include "ui/controls/CTreeObject.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/tools/CDlgCiteZone.h"
#include "ui/tools/CDlgMineralAdvisor.h"
#include "ui/tools/CDlgRouteAdvisor.h"
#include "ui/views/CInfoPropertyPageCity.h"
#include "ui/views/CInfoPropertyPageEvent.h"
#include "ui/views/CInfoPropertyPageGroup.h"
#include "ui/views/CViewTactic.h"

namespace {

// Each test gets a freshly read demo world: the constructor hands the model to the registry, sets
// the folders, then reads the game base and the turn base in that order, and only afterwards gives
// the view its map size. The checks in the constructor are EXPECT and not ASSERT, because ASSERT
// returns from the function it stands in and a constructor can't use it.
class DemoWorldWindows : public DemoWorldSuite {
protected:
    DemoWorldWindows() {
        registry->m_pGameModel = &model;
        UseDemoFolders(*registry, folder->path());
        EXPECT_TRUE(model.InitGameBase());
        EXPECT_TRUE(model.InitTurnBase());
        bitmaps.ReadBitmaps();
        registry->m_pScreenBitmap = &bitmaps;
        // The size is copied from the registry at this moment, so the line has to stay after the
        // reading above; a later change of the registry's size would not reach the view from here.
        view.Geometry().SetMapSize(registry->m_nMapWidth, registry->m_nMapHeight);
    }
    // Events are processed even when no picture is wanted, so pending layout and paint work runs
    // in every test run. With TELONI_SHOTS set to shots and the name page-cities, the file is
    // shots/page-cities.png, and the folder is made if it doesn't exist.
    static void Shoot(QWidget& window, const char* name) {
        QApplication::processEvents();
        const QByteArray shots = qgetenv("TELONI_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(shots));
        window.grab().toImage().save(QString::fromLocal8Bit(shots) + "/" + name + ".png");
    }
    // The sink, a plain QObject, stands in as the overview window, and it is set before the page
    // is shown. The events are processed here so that a test sees the page after its show event
    // has been handled.
    template <class Page>
    void Open(Page& page) {
        page.SetOverviewWindow(&sink);
        page.resize(260, 420);
        page.show();
        QApplication::processEvents();
    }

    // The order of these members matters: they are constructed from top to bottom, and the host
    // needs the registry already there. They are destroyed from bottom to top, so the view goes
    // first and the registry outlives everything that was given to it.
    CScopedRegistry registry;
    CGameModel model;
    FakeHost host{*registry};
    ScriptedMessages messages;
    CScreenBitmap bitmaps;
    QObject sink;
    CViewTactic view;
};

TEST_F(DemoWorldWindows, PagesListThePlayersWorld) {
    CInfoPropertyPageCity cities(260, 420);
    Open(cities);
    QTreeWidgetItem* own = cities.GetRoot(CInfoPropertyPageCity::kOwnRoot);
    EXPECT_GE(own->childCount(), 3);
    cities.GetTree()->expandAll();
    // No city was clicked or selected by the test, so opening the page must have chosen one by
    // itself.
    ASSERT_NE(cities.GetCurrentCity(), nullptr);
    Shoot(cities, "page-cities");

    CInfoPropertyPageGroup groups(260, 420);
    Open(groups);
    CTreeObject* tree = groups.GetTree();
    ASSERT_NE(tree->GetRoot(CTreeObjectRules::kOwnRoot), nullptr);
    // This is an ASSERT because the next line goes through the same pointer, and a missing item
    // would end the whole test program.
    ASSERT_NE(tree->FindItem(model.GetArmy("teln6")), nullptr) << "the spy army";
    EXPECT_EQ(tree->FindItem(model.GetArmy("teln6"))->childCount(), 1);
    tree->expandAll();
    tree->SelectObject(model.GetArmy("telg5"), 0);
    // The selection was made on the tree, and the page has to follow it: its current object is the
    // army that the tree item stands for.
    EXPECT_EQ(groups.GetCurObject(), model.GetArmy("telg5"));
    Shoot(groups, "page-groups");

    CInfoPropertyPageEvent events(260, 420);
    Open(events);
    EXPECT_GT(events.GetTree()->topLevelItemCount(), 1);
    EXPECT_NE(events.GetDetailsButton(), nullptr);
    events.GetTree()->expandAll();
    Shoot(events, "page-events");
    EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
}

TEST_F(DemoWorldWindows, ToolWindowsShowTheDemoMineralsAndRoutes) {
    CDlgMineralAdvisor minerals(&view);
    minerals.Create();
    std::vector<std::string> names;
    for (int i = 0; i < minerals.GetMineralList()->count(); ++i)
        names.push_back(minerals.GetMineralList()->itemText(i).toStdString());
    EXPECT_GE(names.size(), 4u) << "All minerals and three kinds";
    minerals.GetMineralList()->showPopup();
    Shoot(minerals, "tool-minerals");
    minerals.GetMineralList()->hidePopup();

    const CGameCity* capital = model.GetCity("tel1");
    ASSERT_NE(capital, nullptr);
    // The window is opened on a cell two columns and two rows away from the capital, not on the
    // city's own cell.
    CDlgCiteZone zone(&view, capital->m_nX + 2, capital->m_nY + 2);
    zone.Create();
    EXPECT_FALSE(zone.GetTexts().status.empty());
    Shoot(zone, "tool-citezone");

    // Two routes with the same ends: the later one is chosen.
    const CGameRoute* road = model.GetRoute(1);
    ASSERT_NE(road, nullptr);
    CDlgRouteAdvisor routes(&view, &view);
    routes.SetOverviewWindow(&sink);
    routes.Create();
    // The ends go to the window as user messages, the start as point A and then the finish as
    // point B, with the coordinates narrowed to short. No route is picked from a list; the two
    // points alone must lead to a selected route.
    SendUserMessage(&routes, UWM_ROUTE_POINTA, short(road->m_nStartX), short(road->m_nStartY));
    SendUserMessage(&routes, UWM_ROUTE_POINTB, short(road->m_nFinishX), short(road->m_nFinishY));
    const CGameRoute* chosen = routes.GetSelectedRoute();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, road);
    EXPECT_EQ(chosen->m_nStartX, road->m_nStartX);
    Shoot(routes, "tool-routes");
    routes.OnEdit();
    // OnEdit returns while the path editor can still be used, so its picture is taken here and the
    // editor is cancelled afterwards.
    Shoot(routes.PathEditor(), "tool-path");
    routes.PathEditor().Cancel();
    EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
}

}  // namespace
