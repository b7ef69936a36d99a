// The city window's Build and Support pages driven as a player drives them,
// with scripted messages: building, renaming and removing, the sheet's
// messages that follow, and the Destroy entry of the building popup.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "CityWindowWorld.h"
#include "ScriptedPrompt.h"
#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "orders/COrderSystem.h"
#include "ui/ModalRun.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPageBuild.h"
#include "ui/city/CCityPropertyPageBuildings.h"
#include "ui/city/CCityPropertyPageSupport.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/PopupCommands.h"
#include "ui/frame/PopupRun.h"

namespace {

// The constructor adds two building types and their sciences to world before a test calls Open();
// later changes are made on Model() instead. The tests then open a city window, act on a page's
// controls and check messages, recorded orders and the model. Posted window messages take effect
// only in Deliver(), so checks before and after it tell direct effects from queued ones.
class CityPagesTest : public CityWindowWorld {
protected:
    CityPagesTest() {
        world.buildingTypes.push_back({.code = "pb1", .name = "Granary", .maxPeople = 20, .costOfBuild = 5});
        world.buildingTypes.push_back({.code = "ja2", .name = "Court", .costOfBuild = 5});
        world.sciences.push_back({.code = "si101", .name = "Storage", .newBuildingType = "pb1", .state = 1});
        world.sciences.push_back({.code = "si102", .name = "Courts", .newBuildingType = "ja2", .state = 1});
    }
    template <class TPage>
    TPage* Page(int index) {
        // The cast is unchecked, so TPage has to be the class of the page that sits at this index.
        return static_cast<TPage*>(Sheet()->GetPage(index));
    }
    COrderSystem& Orders() { return *frame->GetOrderSystem(); }
    // Picks an entry as a user would. Qt emits activated only for user input, not for
    // setCurrentIndex, so the signal is sent by hand; without it a page listening for it wouldn't
    // react. A failed ASSERT leaves only this helper, and the calling test goes on.
    static void Choose(QComboBox* box, const QString& label) {
        const int index = box->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

// A food page of the building base alone.
class FoodList : public CCityPropertyPageBuildings {
public:
    FoodList() : CCityPropertyPageBuildings("Food and Health", CBuildingList::Food, "No Food Buildings.") {}
};

}  // namespace

TEST_F(CityPagesTest, BuildStartsTheConstructionAndTellsTheSheetItsLetter) {
    Open();
    ASSERT_NE(OpenCity("abc1", CCityPropertySheet::kBuild), nullptr);
    auto* build = Page<CCityPropertyPageBuild>(CCityPropertySheet::kBuild);
    ASSERT_TRUE(build->HasWindow());
    // The recorder has to exist before the click, or the message to the sheet would go by unseen.
    MessageRecorder sheet(Sheet());
    Choose(build->TypeBox(), "Granary");
    EXPECT_EQ(build->PeopleEdit()->text(), "10") << "cost 5 x 2 with 973 free people";
    EXPECT_EQ(build->BuildTime()->Text(), "1");
    build->BuildButton()->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Construction of building started."});
    EXPECT_EQ(messages.Requests().back().caption, "Build Building");
    // The letter is the first one of the type code pb1, sent as its character code: 'p' is 112.
    EXPECT_EQ(sheet.Of(UWM_CITY_BUILDINGCHANGED), std::vector<std::string>{"112,0"}) << "'p'";
    const CGameOrder* order = Orders().FindOrder(55);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_strParam2, "pb1");
    // The 10 builders leave the free people at once, 973 - 10 = 963, without waiting for a
    // Deliver().
    EXPECT_EQ(Model().GetCity("abc1")->GetFreePeople(), 963);
}

TEST_F(CityPagesTest, NoToTheCapitalQuestionRecordsNothing) {
    Open();
    ASSERT_NE(OpenCity("abc2", CCityPropertySheet::kBuild), nullptr);
    auto* build = Page<CCityPropertyPageBuild>(CCityPropertySheet::kBuild);
    Choose(build->TypeBox(), "Court (Capital Building)");
    // Clearing first leaves only the capital question in the list compared below. The answer is
    // set before the click because the question is asked and answered within it.
    messages.Clear();
    messages.Answer(platform::MbAnswer::No);
    build->BuildButton()->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Build this building move your capital. Continue?"});
    EXPECT_EQ(Orders().FindOrder(55), nullptr);
}

TEST_F(CityPagesTest, BuildPageWithoutFreePeopleIsDisabledAndNamesAreChecked) {
    Open();
    CGameCity* ostia = Model().GetCity("abc2");
    // Ostia has 80 people, so with all 80 busy elsewhere none is free to build. The page must then
    // disable its build controls but leave the materials list usable.
    ostia->m_nPeopleOther = 80;
    ASSERT_NE(OpenCity("abc2", CCityPropertySheet::kBuild), nullptr);
    auto* build = Page<CCityPropertyPageBuild>(CCityPropertySheet::kBuild);
    for (QWidget* w : std::initializer_list<QWidget*>{build->TypeBox(), build->PeopleEdit(), build->NameEdit(),
                                                      build->BuildTime(), build->BuildButton(), build->InfoButton()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(build->Materials()->isEnabled());

    ostia->m_nPeopleOther = 0;
    // Changing the model alone doesn't wake the page. The refresh is only queued here, and the
    // controls come back once Deliver() has run it.
    PostUserMessage(Sheet(), UWM_REFRESH);
    Deliver();
    EXPECT_TRUE(build->BuildButton()->isEnabled());
    build->NameEdit()->setText("Big#Barn");
    build->BuildButton()->click();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"A name can't hold '#', line breaks or characters outside Windows-1252."});
    // The refused name stops the whole build, not just the naming: no order 55 is recorded.
    EXPECT_EQ(Orders().FindOrder(55), nullptr);
}

TEST_F(CityPagesTest, SupportRenamesTheCityAndRetitlesTheWindow) {
    Open();
    CCityFrame* window = OpenCity("abc2", CCityPropertySheet::kSupport);
    ASSERT_NE(window, nullptr);
    auto* support = Page<CCityPropertyPageSupport>(CCityPropertySheet::kSupport);
    EXPECT_EQ(support->NameEdit()->text(), "Ostia");
    EXPECT_EQ(support->List()->columnCount(), 8);
    EXPECT_EQ(support->Figure(1), "0");
    // An unchanged name is passed over silently. The single message checked further down shows
    // that this click brought none.
    support->RenameButton()->click();
    EXPECT_EQ(Orders().FindOrder(53), nullptr) << "the same name";
    support->NameEdit()->setText("Portus#");
    support->RenameButton()->click();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"A name can't hold '#', line breaks or characters outside Windows-1252."});
    EXPECT_EQ(Orders().FindOrder(53), nullptr);
    support->NameEdit()->setText("Portus");
    support->RenameButton()->click();
    EXPECT_NE(Orders().FindOrder(53), nullptr);
    // A valid name records order 53 and also changes the model and the window title straight away,
    // with no Deliver() in between.
    EXPECT_EQ(Model().GetCity("abc2")->m_strName, "Portus");
    EXPECT_EQ(window->windowTitle(), "  Portus (80)");
}

TEST_F(CityPagesTest, RemoveCityFollowsThePopulationAndTheCapital) {
    Open();
    Model().GetCity("abc2")->m_nPopulation = 150;
    CCityFrame* window = OpenCity("abc2", CCityPropertySheet::kSupport);
    ASSERT_NE(window, nullptr);
    auto* support = Page<CCityPropertyPageSupport>(CCityPropertySheet::kSupport);
    EXPECT_FALSE(support->RemoveButton()->isEnabled());
    // A disabled button ignores click(), so the handler is called directly to show that it checks
    // the population itself.
    support->OnRemove();
    EXPECT_TRUE(messages.Empty()) << "more than 100 people";
    // Exactly 100 people still allow removal, as only more than 100 forbid it. The value is set
    // before the stepper moves to this city, so that the page is filled with it.
    Model().GetCity("abc1")->m_nPopulation = 100;
    window->GetStepper()->stepBy(-1);  // to the capital
    Deliver();
    EXPECT_TRUE(support->RemoveButton()->isEnabled());
    support->RemoveButton()->click();
    // An enabled button isn't enough for the capital: the click brings a refusal in place of the
    // question, and no order 59.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Before remove your Capital."});
    EXPECT_EQ(Orders().FindOrder(59), nullptr);
}

TEST_F(CityPagesTest, RemoveCityAsksAndClosesTheWindow) {
    Open();
    // The window deletes itself in the course of the test. QPointer turns null when that happens,
    // where a plain pointer would dangle.
    QPointer<CCityFrame> window = OpenCity("abc2", CCityPropertySheet::kSupport);
    ASSERT_NE(window, nullptr);
    auto* support = Page<CCityPropertyPageSupport>(CCityPropertySheet::kSupport);
    EXPECT_TRUE(support->RemoveButton()->isEnabled());
    messages.Answer(platform::MbAnswer::No);
    support->RemoveButton()->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Remove city?"});
    EXPECT_EQ(Orders().FindOrder(59), nullptr);
    // Runs whatever the No might have queued, so the check that the window is still there means
    // something.
    Deliver();
    ASSERT_FALSE(window.isNull());
    messages.Answer(platform::MbAnswer::Yes);
    support->RemoveButton()->click();
    EXPECT_NE(Orders().FindOrder(59), nullptr);
    // The order is recorded within the click, but the window goes only when the queued messages
    // run. The current city is cleared with it, so nothing keeps pointing at the removed one.
    Deliver();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Reg().g_pCurrentCity, nullptr);
}

TEST_F(CityPagesTest, RemoveCityFromTheMainFramesPopupClosesTheWindow) {
    Open();
    QPointer<CCityFrame> window = OpenCity("abc2");
    ASSERT_NE(window, nullptr);
    // The popup command carries no city of its own; it works on the object selected in the main
    // frame. Here the removal starts outside the city window, which must close all the same.
    frame->m_pSelObject = Model().GetCity("abc2");
    messages.Answer(platform::MbAnswer::Yes);
    frame->OnPopupCommand(frame::ID_CITY_REMOVE);
    EXPECT_NE(Orders().FindOrder(59), nullptr);
    Deliver();
    EXPECT_TRUE(window.isNull());
}

TEST_F(CityPagesTest, DestroyFromTheBuildingPopupResetsTheSheetsPageAndItsList) {
    Open();
    ASSERT_NE(OpenCity("abc1"), nullptr);
    // This list stands outside the sheet, so the sheet's messages don't reach it and the test has
    // to repeat the reset on it by hand.
    FoodList food;
    food.SetCity(Model().GetCity("abc1"));
    food.show();
    ASSERT_EQ(food.List().Count(), 1);
    MessageRecorder sheet(Sheet());
    ScriptedPrompt prompt;
    prompt.Answer(true);
    frame->m_pSelObject = Model().GetBuilding("abc101");
    // Names the window that is told about the destruction; the recorder above listens to the same
    // one.
    frame->m_pNotifyWnd = Sheet();
    frame->OnPopupCommand(frame::ID_BUILDING_DESTROY);
    // The building is gone as soon as the command returns. The sheet hears of it afterwards,
    // through the messages that Deliver() runs.
    EXPECT_EQ(Model().GetBuilding("abc101"), nullptr);
    Deliver();
    EXPECT_EQ(sheet.Of(UWM_CITY_RESETCITY), std::vector<std::string>{"0,0"});
    EXPECT_EQ(sheet.Of(UWM_REFRESH), std::vector<std::string>{"0,0"});
    // What the reset does to a building page: a new list.
    food.SetCity(Reg().g_pCurrentCity);
    EXPECT_EQ(food.List().Count(), 0);
    // With its only building gone the list has nothing to step through, so the scroll bar is
    // switched off.
    EXPECT_FALSE(food.ScrollBar()->isEnabled());
}

TEST_F(CityPagesTest, TheLimitNoticeComesOncePerFillFromTheEventLoop) {
    // At a cost of 0 none of the types is offered, which leaves the type box empty and calls up
    // the notice. This has to happen before Open(), which works from world.
    for (rec::BuildingType& type : world.buildingTypes) type.costOfBuild = 0;
    Open();
    ASSERT_NE(OpenCity("abc2", CCityPropertySheet::kBuild), nullptr);
    auto* build = Page<CCityPropertyPageBuild>(CCityPropertySheet::kBuild);
    EXPECT_EQ(build->TypeBox()->count(), 0);
    EXPECT_TRUE(messages.Empty()) << "not from within the fill";
    Deliver();
    const std::vector<std::string> notice{"A limit of construction of new buildings in this city closed."};
    EXPECT_EQ(messages.Texts(), notice);
    // A repaint isn't a fill. If painting raised the notice, each redraw after closing the message
    // could bring it up again.
    build->repaint();
    Deliver();
    EXPECT_EQ(messages.Texts(), notice) << "a paint brings no second one";
    PostUserMessage(Sheet(), UWM_REFRESH);
    Deliver();
    EXPECT_EQ(messages.Texts().size(), 2u) << "the next fill brings it again";
}

TEST_F(CityPagesTest, TheBuildingListAnswersTheMouseAndItsScrollBar) {
    Open();
    class ScienceList : public CCityPropertyPageBuildings {
    public:
        ScienceList() : CCityPropertyPageBuildings("Science", CBuildingList::Science, "No Science Buildings.") {}
    } science;
    science.SetCity(Model().GetCity("abc1"));
    science.show();
    ASSERT_TRUE(science.HasWindow());
    // Gives a point 10 pixels right of and below the row's corner, so that a click lands inside
    // the row and not on its edge.
    auto at = [&science](int row) {
        const CityPoint p = science.List().RowPoint(row);
        return QPoint(p.x + 10, p.y + 10);
    };
    QTest::mouseClick(&science, Qt::LeftButton, {}, at(1));
    EXPECT_EQ(science.List().Selected(), 1);
    // The bar counts from 1 and the list from 0: row 1 of three stands at value 2, with the
    // maximum at 3.
    EXPECT_EQ(science.ScrollBar()->value(), 2);
    EXPECT_EQ(science.ScrollBar()->maximum(), 3);

    std::vector<std::string> shown;
    // Takes the place of the menu's own run, which would wait for a user. It notes the entries and
    // returns null, meaning nothing was chosen.
    CScopedPopupHook popup([&shown](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions()) shown.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        return nullptr;
    });
    QTest::mouseClick(&science, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(shown.empty()) << "outside the rows";
    QTest::mouseClick(&science, Qt::RightButton, {}, at(2));
    EXPECT_EQ(science.List().Selected(), 2) << "selected before the menu";
    EXPECT_FALSE(shown.empty());
    // The right click also hands the building of that row to the main frame, whose popup commands
    // act on m_pSelObject.
    EXPECT_EQ(frame->m_pSelObject, Model().GetBuilding("abc107"));

    // Row 2 is the last of three, so a step down stays there; the step up then moves to row 1 and
    // value 2.
    science.ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(science.List().Selected(), 2) << "the last building";
    science.ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(science.List().Selected(), 1);
    EXPECT_EQ(science.ScrollBar()->value(), 2);
    science.ScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(science.List().Selected(), 1) << "page steps do nothing";
    EXPECT_EQ(science.ScrollBar()->value(), 2);

    std::string title;
    // Keeps the dialog from blocking the test: the hook reads the title and returns a result in
    // place of running it.
    CScopedModalHook modal([&title](QDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        return 0;
    });
    QTest::mouseDClick(&science, Qt::LeftButton, {}, at(0));
    EXPECT_EQ(science.List().Selected(), 0);
    // Searching backwards from position 0 can only match at the start, so this checks the title's
    // prefix and leaves the building's name open.
    EXPECT_EQ(title.rfind("  City Building Type - ", 0), 0u) << title;
}
