/*
 * Checks that CViewInfo passes add, rename, delete and select requests to its city or group page,
 * using pages that write each call to a log. The fixture puts one object of each kind into a game
 * model, and a test then calls the view directly or sends it a user message and compares the log.
 * Pages are told nothing until they have been shown, so tests that expect entries call
 * ShowEveryPage first. Refused objects appear as texts in the scripted messages instead of in the
 * log.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "PutObject.h"
#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/UserMessages.h"
#include "ui/views/CViewInfo.h"

namespace {

// One call a page received: the operation, the object, the name or flag, and
// the page's selection flag at that moment.
struct Call {
    std::string page, operation;
    const CGameObject* object;
    std::string name;
    // The flag is 0 except for a select, where it is the value the view passed on.
    int flag, selection;
    // Objects compare by address, so an equal entry means the very same object was passed.
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Call.
void PrintTo(const Call& c, std::ostream* os) {
    *os << c.page << "." << c.operation << "(" << c.object << ", \"" << c.name << "\", " << c.flag
        << ") selection " << c.selection;
}

class RecordingPage : public CInfoPropertyPage {
public:
    RecordingPage(const QString& caption, int w, int h, std::vector<Call>& log)
        : CInfoPropertyPage(caption, w, h), m_Log(log) {}
    void AddObject(CGameObject* o) override { Log("add", o, "", 0); }
    void ChangeName(CGameObject* o, const std::string& name) override { Log("rename", o, name, 0); }
    void DeleteObject(CGameObject* o) override { Log("delete", o, "", 0); }
    void SelectObject(CGameObject* o, int flag) override { Log("select", o, "", flag); }

private:
    void Log(const char* op, CGameObject* o, const std::string& name, int flag) {
        // The selection flag is read during the call, which lets a test see a value that the view
        // changes only around a select.
        m_Log.push_back({GetCaption().toStdString(), op, o, name, flag, GetSelectionFlag()});
    }
    std::vector<Call>& m_Log;
};

// The view with pages that record what they are told. The constructor's
// sheet has plain pages; the recording ones replace them.
class RecordingViewInfo : public CViewInfo {
public:
    // The size is set first because the pages are sized from the view. InitViewInfo is called
    // again here because virtual calls reach the CreatePage below only once the base constructor
    // has finished.
    RecordingViewInfo() {
        resize(300, 500);
        InitViewInfo();
    }
    // All pages hold a reference to this one vector, including those built by a later
    // InitViewInfo, so the entries keep the order of the calls across pages.
    std::vector<Call> log;

protected:
    // The index must be 0 to 2. The caption chosen here is the page name that the expected log
    // entries contain.
    CInfoPropertyPage* CreatePage(int index, int w, int h) override {
        static const char* const kCaptions[] = {"Cities", "Groups", "Events"};
        return new RecordingPage(kCaptions[index], w, h, log);
    }
};

template <class Map>
auto* Put(Map& map, const std::string& id, const std::string& name) {
    return PutObject(map, id, name);
}

class ViewInfo : public ::testing::Test {
protected:
    // The view member is already built when this body runs, so its pages exist before the registry
    // points at the model.
    ViewInfo() {
        registry->m_pGameModel = &model;
        army = Put(model.m_MapArmy, "abcg1", "Legion");
        fleet = Put(model.m_MapFleet, "abcf1", "Navy");
        unit = Put(model.m_MapUnit, "abcu1", "Archers");
        ship = Put(model.m_MapShip, "abcs1", "Galley");
        city = Put(model.m_MapCity, "abc1", "Rome");
    }

    // Shows the view and every page once, so that each page has its window.
    void ShowEveryPage() {
        view.show();
        // Counting down ends on page 0, so a later select of a group has to switch the page.
        for (int i = 2; i >= 0; --i) view.GetSheet()->SetActivePage(i);
    }

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    CGameArmy* army;
    CGameFleet* fleet;
    CGameUnit* unit;
    CGameShip* ship;
    CGameCity* city;
    // Declared last so that it is destroyed first, while the model and the registry still exist.
    RecordingViewInfo view;
};

TEST_F(ViewInfo, SheetHasTheThreePagesWithTheEventsActive) {
    CViewInfo plain;
    plain.resize(200, 300);
    ASSERT_EQ(plain.InitViewInfo(), 0);
    CInfoPropertySheet* sheet = plain.GetSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->count(), 3);
    EXPECT_EQ(sheet->GetPage(0), plain.GetCityPage());
    EXPECT_EQ(sheet->GetPage(1), plain.GetGroupPage());
    EXPECT_EQ(sheet->GetPage(2), plain.GetEventPage());
    EXPECT_EQ(sheet->tabText(0), "Cities");
    EXPECT_EQ(sheet->tabText(1), "Groups");
    EXPECT_EQ(sheet->tabText(2), "Events");
    EXPECT_EQ(sheet->GetActiveIndex(), 2);
    // The page is 16 pixels narrower and 40 lower than the 200 x 300 view, while the sheet fills
    // it.
    EXPECT_EQ(plain.GetCityPage()->GetPageRect(), QRect(0, 0, 184, 260));
    EXPECT_EQ(sheet->GetRect(), plain.rect());
}

TEST_F(ViewInfo, ObjectsGoToThePageOfTheirKind) {
    ShowEveryPage();
    for (CGameObject* group : std::vector<CGameObject*>{army, unit, fleet, ship}) {
        view.log.clear();
        view.AddObject(group);
        view.ChangeName(group);
        view.DeleteObject(group);
        const std::string name = group->GetName();
        EXPECT_EQ(view.log, (std::vector<Call>{{"Groups", "add", group, "", 0, 1},
                                               {"Groups", "rename", group, name, 0, 1},
                                               {"Groups", "delete", group, "", 0, 1}}));
    }
    view.log.clear();
    // Renamed after it was put in the map as "Rome": the logged "Roma" shows that the view reads
    // the name at the time of the call.
    city->m_strName = "Roma";
    view.AddObject(city);
    view.ChangeName(city);
    view.DeleteObject(city);
    EXPECT_EQ(view.log, (std::vector<Call>{{"Cities", "add", city, "", 0, 1},
                                           {"Cities", "rename", city, "Roma", 0, 1},
                                           {"Cities", "delete", city, "", 0, 1}}));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(ViewInfo, OtherKindsAreRefusedWithTheirMessage) {
    ShowEveryPage();
    view.log.clear();
    // A building belongs to no page, and a null object is refused with the same message. The pages
    // have been shown, so the empty log comes from the refusal.
    CGameBuilding building;
    view.AddObject(&building);
    view.DeleteObject(&building);
    view.ChangeName(&building);
    view.AddObject(nullptr);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Error CViewInfo::AddObject().", "Error CViewInfo::DeleteObject().",
                                        "Error CViewInfo::ChangeName().", "Error CViewInfo::AddObject()."}));
    EXPECT_TRUE(view.log.empty());
}

// Unlike an object of a wrong kind, a call for a page without a window is dropped without a
// message.
TEST_F(ViewInfo, PagesThatWereNeverShownAreNotTold) {
    view.AddObject(army);
    view.AddObject(city);
    view.InvalidateGroupPage();
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(ViewInfo, AfterDestroyingTheSheetNothingIsToldUntilItIsRebuilt) {
    ShowEveryPage();
    view.DestroyInfoSheet();
    EXPECT_EQ(view.GetSheet(), nullptr);
    EXPECT_EQ(view.GetGroupPage(), nullptr);
    view.AddObject(army);
    SendUserMessage(&view, UWM_INFO_SELECTGROUP, 0, reinterpret_cast<qintptr>(army));
    EXPECT_TRUE(view.log.empty());

    // InitViewInfo returns 0 on success and can follow DestroyInfoSheet. The new pages must be
    // shown again, and the add dropped in between is not made up for.
    ASSERT_EQ(view.InitViewInfo(), 0);
    ShowEveryPage();
    view.AddObject(army);
    EXPECT_EQ(view.log, (std::vector<Call>{{"Groups", "add", army, "", 0, 1}}));
}

TEST_F(ViewInfo, SelectGroupShowsTheGroupPageAndSelectsWithTheFlagSet) {
    ShowEveryPage();
    // Starting from 0 shows that the old value is restored: the log holds 1 during the select, and
    // the flag is 0 again afterwards.
    view.GetGroupPage()->SetSelectionFlag(0);
    EXPECT_TRUE(SendUserMessage(&view, UWM_INFO_SELECTGROUP, 1, reinterpret_cast<qintptr>(fleet)));
    EXPECT_EQ(view.GetSheet()->GetActiveIndex(), CViewInfo::kGroupPage);
    EXPECT_EQ(view.log, (std::vector<Call>{{"Groups", "select", fleet, "", 1, 1}}));
    EXPECT_EQ(view.GetGroupPage()->GetSelectionFlag(), 0);
}

TEST_F(ViewInfo, SelectCitySelectsWithTheFlagClearedAndSetsItAgain) {
    ShowEveryPage();
    // The 7 does not reach the page: a city is selected with flag 0, whereas a group gets the
    // message's first parameter.
    EXPECT_TRUE(SendUserMessage(&view, UWM_INFO_SELECTCITY, 7, reinterpret_cast<qintptr>(city)));
    EXPECT_EQ(view.GetSheet()->GetActiveIndex(), CViewInfo::kCityPage);
    EXPECT_EQ(view.log, (std::vector<Call>{{"Cities", "select", city, "", 0, 0}}));
    EXPECT_EQ(view.GetCityPage()->GetSelectionFlag(), 1);
}

TEST_F(ViewInfo, SelectBeforeThePageWasShownOnlySwitchesThePage) {
    // The view is not shown, so no page gets its window.
    EXPECT_TRUE(SendUserMessage(&view, UWM_INFO_SELECTGROUP, 0, reinterpret_cast<qintptr>(army)));
    EXPECT_EQ(view.GetSheet()->GetActiveIndex(), CViewInfo::kGroupPage);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(ViewInfo, AMessageWhoseObjectIsGoneOnlySwitchesThePage) {
    ShowEveryPage();
    // These two live until the messages are delivered but were never put into the model's maps,
    // which is enough for the view to treat them as gone.
    CGameArmy gone;
    CGameCity goneCity;
    PostUserMessage(&view, UWM_INFO_SELECTGROUP, 0, reinterpret_cast<qintptr>(&gone));
    PostUserMessage(&view, UWM_INFO_SELECTCITY, 0, reinterpret_cast<qintptr>(&goneCity));
    // An army is no city, nor a city a group.
    PostUserMessage(&view, UWM_INFO_SELECTCITY, 0, reinterpret_cast<qintptr>(army));
    QCoreApplication::sendPostedEvents(&view);
    // Posted messages arrive in order, group, city, city, so the city page is the last one
    // activated.
    EXPECT_EQ(view.GetSheet()->GetActiveIndex(), CViewInfo::kCityPage);
    EXPECT_TRUE(view.log.empty());
}

}  // namespace
