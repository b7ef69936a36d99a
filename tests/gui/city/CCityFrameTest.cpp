// The city window as the main frame opens and closes it: one at a time, the
// stepper through the player's cities, the opener told on closing, closed by
// a reload and by the removal of its city, and messages after closing dropped.

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "CityWindowWorld.h"
#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "orders/IViewSink.h"
#include "orders/commands/CCommandUnitAddToCity.h"
#include "platform/MessageBox.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CTabRows.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CMainFrame.h"

namespace {

// Adds nothing to CityWindowWorld and only gives these tests a suite name of their own. Open,
// OpenCity, Sheet, Deliver, messages and the access to model and registry are inherited.
class CityFrameTest : public CityWindowWorld {};


}  // namespace

TEST_F(CityFrameTest, OneWindowAtATimeOnTheAskedPage) {
    Open();
    CCityFrame* city = OpenCity("abc1", CCityPropertySheet::kFood);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(Reg().g_pCurrentCity, Model().GetCity("abc1"));
    EXPECT_TRUE(city->isVisible());
    EXPECT_EQ(city->windowTitle(), "  Rome (1000) - Capital of Home");
    EXPECT_EQ(Sheet()->GetActiveIndex(), CCityPropertySheet::kFood);
    // The sheet starts 41 pixels below the frame's top edge. The next check asks for at least 62
    // pixels more than the sheet's height, so 62 - 41 = 21 remain below it for the strip with the
    // stepper.
    EXPECT_EQ(Sheet()->pos(), QPoint(0, 41));
    EXPECT_GE(city->height(), Sheet()->height() + 62);
    EXPECT_EQ(Sheet()->count(), 11);
    // Every tab shows whole, in rows as wide as the sheet.
    auto* rows = qobject_cast<CTabRows*>(Sheet()->tabBar());
    ASSERT_NE(rows, nullptr);
    EXPECT_GE(rows->RowCount(), 2);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(rows->rect().contains(rows->TabRect(i))) << i;
    // The stepper's arrow buttons lie whole in the strip below the sheet.
    for (int steps : {-1, +1}) {
        const QRect button = city->GetStepButton(steps)->geometry();
        EXPECT_GT(button.top(), Sheet()->geometry().bottom()) << steps;
        EXPECT_TRUE(city->rect().contains(button)) << steps;
        // A button with the frame's own font serves as the measure, so the check follows the
        // widget style in use instead of fixed pixels.
        QPushButton normal;
        normal.setFont(city->font());
        EXPECT_EQ(button.size(), normal.sizeHint()) << "a normal button's size";
    }
    const char* tabs[] = {"Money and Social", "Science", "Production", "Food and Health",
                          "City Defence and Wonders", "Build Building", "Recruit Unit", "Create Ship",
                          "Cargo", "Trade", "Support"};
    // Titles are compared by position. Pages are opened by index elsewhere, so a tab that changes
    // its place shows up here.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Sheet()->tabText(i).toStdString(), tabs[i]);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(Sheet()->isTabEnabled(i)) << i;

    // The second request names another city and page 0. It must return 0 and leave all three
    // untouched: the window, the current city and the active page.
    EXPECT_EQ(frame->OpenCity(Model().GetCity("abc2"), 0, frame.get()), 0);
    EXPECT_EQ(CityFrame(), city) << "the open window stays";
    EXPECT_EQ(Reg().g_pCurrentCity, Model().GetCity("abc1"));
    EXPECT_EQ(Sheet()->GetActiveIndex(), CCityPropertySheet::kFood);
}

TEST_F(CityFrameTest, AnOrderGivenElsewhereRetitlesTheWindow) {
    world.armies.push_back({.id = "abcg1", .name = "Guard", .speed = 2, .x = 8, .y = 4});
    // The unit's 10 people are what Rome gains later: 1000 + 10 = 1010 in both the model and the
    // title.
    world.units.push_back({.id = "abcu1", .carrier = "abcg1", .supportCity = "abc1", .name = "Guard", .people = 10});
    Open();
    CCityFrame* city = OpenCity("abc1", CCityPropertySheet::kFood);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->windowTitle(), "  Rome (1000) - Capital of Home");
    // The unit popup's "Add to City": the unit's people join Rome.
    CCommandUnitAddToCity join(Model().GetUnit("abcu1"));
    ASSERT_TRUE(join.IsEnabled());
    // The answer is laid ready before the command starts, because the question comes up inside
    // StartCommand.
    messages.Answer(platform::MbAnswer::Yes);
    join.StartCommand();
    // Posted messages run only here, so the title is read after this call.
    Deliver();
    EXPECT_EQ(Model().GetCity("abc1")->m_nPopulation, 1010);
    EXPECT_EQ(city->windowTitle().toStdString(), "  Rome (1010) - Capital of Home");
}

TEST_F(CityFrameTest, TheStepperWalksThePlayersCitiesAndRefreshesTheSheet) {
    Open();
    CCityFrame* city = OpenCity("abc1");
    ASSERT_NE(city, nullptr);
    CUpDown* stepper = city->GetStepper();
    // The stepper counts from 1: abc1 is position 1 and abc2 position 2, the same numbers
    // GetCityNumber returns.
    EXPECT_EQ(stepper->Low(), 1);
    EXPECT_EQ(stepper->High(), 2);
    EXPECT_EQ(stepper->Pos(), 1);
    EXPECT_TRUE(stepper->isHidden()) << "the player steps with the two arrow buttons";
    EXPECT_LT(city->GetStepButton(-1)->x(), city->GetStepButton(+1)->x());
    // The recorder has to be in place before the click, or the refresh that the step posts would
    // go unrecorded.
    MessageRecorder sheet(Sheet());
    city->GetStepButton(+1)->click();
    // Registry, number, title and pages are checked before Deliver, so the step must change them
    // within the click itself. Only the sheet's refresh is read after delivery, and exactly one is
    // expected.
    EXPECT_EQ(Reg().g_pCurrentCity, Model().GetCity("abc2"));
    EXPECT_EQ(city->GetCityNumber(), 2u);
    EXPECT_EQ(city->windowTitle(), "  Ostia (80)");
    for (int i = 0; i < CCityPropertySheet::kPageCount; ++i)
        EXPECT_EQ(Sheet()->GetPage(i)->GetCity(), Model().GetCity("abc2")) << i;
    Deliver();
    EXPECT_EQ(sheet.Of(UWM_REFRESH), std::vector<std::string>{"0,0"});
    city->GetStepButton(+1)->click();  // the range ends at the last city
    EXPECT_EQ(Reg().g_pCurrentCity, Model().GetCity("abc2"));
    // The cities changed meanwhile: no city past the last one, nothing changes.
    city->OnHScroll(3);
    EXPECT_EQ(Reg().g_pCurrentCity, Model().GetCity("abc2"));
    EXPECT_EQ(city->GetCityNumber(), 2u);
    // One step back must land on city 1. Had the refused step left the stepper at 3, this click
    // would stop at 2.
    city->GetStepButton(-1)->click();
    EXPECT_EQ(Reg().g_pCurrentCity, Model().GetCity("abc1"));
    EXPECT_EQ(city->GetCityNumber(), 1u);
}

TEST_F(CityFrameTest, ClosingTellsTheOpenerAndClearsTheRegistry) {
    Open();
    QWidget opener;
    MessageRecorder told(&opener);
    // A QPointer turns null when its widget is deleted, so the test can watch the window go
    // without touching a dead pointer.
    QPointer<CCityFrame> city = OpenCity("abc1", 0, &opener);
    ASSERT_NE(city, nullptr);
    QPointer<CCityPropertySheet> sheet = Sheet();
    city->close();
    // The registry is cleared by the time close() returns, before any message is delivered. Code
    // that runs between the close and the deletion therefore finds no current city.
    EXPECT_EQ(Reg().g_pCurrentCity, nullptr);
    EXPECT_EQ(Reg().g_pCityFrame, nullptr);
    // A refresh posted by a command after the close reaches nobody.
    PostUserMessage(sheet, UWM_REFRESH);
    PostUserMessage(frame->m_pNotifyWnd, UWM_REFRESH);
    Deliver();
    // Exactly one refresh is expected: the one that closing sends to the opener. Either of the two
    // messages posted above would show as a second entry if it were passed on.
    EXPECT_EQ(told.Of(UWM_REFRESH), std::vector<std::string>{"0,0"});
    EXPECT_TRUE(city.isNull());
    EXPECT_TRUE(sheet.isNull());
    // OpenCity refuses while a window is open, so success here shows that closing has lifted that
    // bar.
    EXPECT_NE(OpenCity("abc2"), nullptr) << "a new window may open";
}

TEST_F(CityFrameTest, AClosingWindowIgnoresTheMessagesStillQueuedForIt) {
    Open();
    CCityFrame* city = OpenCity("abc1", CCityPropertySheet::kSupport);
    ASSERT_NE(city, nullptr);
    CCityPropertySheet* sheet = Sheet();
    // Taken before the window is destroyed, because closing clears the registry's current city.
    CGameCity* shown = Reg().g_pCurrentCity;
    // The widgets stay allocated until Deliver runs the deferred deletion, so the plain pointers
    // are valid up to that call and must not be used after it.
    city->DestroyWindow();
    // Delivered before the deferred deletion: the pages see no city change.
    EXPECT_TRUE(SendUserMessage(sheet, UWM_CITY_RESETCITY));
    EXPECT_TRUE(SendUserMessage(sheet, UWM_REFRESH));
    EXPECT_EQ(sheet->GetActivePage()->GetCity(), shown);
    Deliver();
}

TEST_F(CityFrameTest, AReloadAndTheRemovalOfTheCityCloseTheWindow) {
    Open();
    QPointer<CCityFrame> city = OpenCity("abc1");
    ASSERT_NE(city, nullptr);
    frame->PrepareReload();
    Deliver();
    EXPECT_TRUE(city.isNull());
    EXPECT_EQ(Reg().g_pCurrentCity, nullptr);

    city = OpenCity("abc2");
    ASSERT_NE(city, nullptr);
    // The removed city is not the one shown. The window has to compare the object with its own
    // city and not close on just any removal.
    ViewSink().DeleteObject(Model().GetCity("abc1"));
    EXPECT_FALSE(city.isNull()) << "another city's removal leaves it open";
    ViewSink().DeleteObject(Model().GetCity("abc2"));
    Deliver();
    EXPECT_TRUE(city.isNull());
    EXPECT_EQ(Reg().g_pCurrentCity, nullptr);
}

TEST_F(CityFrameTest, CloseMessageClosesAndBuildingLettersPickTheirPage) {
    // Only the listed lower-case letters have a page, and -1 means none. Capitals are not folded,
    // so 'A' gives -1 although 'a' gives Production. The byte 0xE9 becomes -23 as a signed char,
    // so the lookup must cope with negative values as well as with 0.
    const std::pair<signed char, int> letters[] = {
        {'a', CCityPropertySheet::kProduction}, {'z', CCityPropertySheet::kProduction},
        {'v', CCityPropertySheet::kProduction}, {'d', CCityPropertySheet::kMoney},
        {'m', CCityPropertySheet::kMoney},      {'q', CCityPropertySheet::kDefence},
        {'j', CCityPropertySheet::kDefence},    {'n', CCityPropertySheet::kFood},
        {'p', CCityPropertySheet::kFood},       {'s', CCityPropertySheet::kScience},
        {'b', -1}, {'y', -1}, {'k', -1}, {'A', -1}, {static_cast<signed char>(0xE9), -1}, {0, -1}};
    for (const auto& [letter, page] : letters) EXPECT_EQ(CCityPropertySheet::PageOfLetter(letter), page) << letter;

    Open();
    QPointer<CCityFrame> city = OpenCity("abc1");
    ASSERT_NE(city, nullptr);
    // The message goes to the sheet, yet the whole frame must close with it.
    PostUserMessage(Sheet(), UWM_CITY_CLOSE);
    Deliver();
    EXPECT_TRUE(city.isNull());
}
