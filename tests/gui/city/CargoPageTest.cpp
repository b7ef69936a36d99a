// The Cargo page in the city window: its lists, the cargo-route window with
// its hand-over to the Route Advisor, and the deletion of a cargo route.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "CityWindowWorld.h"
#include "RecordBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameRoute.h"
#include "orders/COrderSystem.h"
#include "ui/ModalRun.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPageCargo.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CDlgRouteCargo.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CMainFrame.h"
#include "ui/tools/CToolWindow.h"
#include "ui/views/CViewTactic.h"

namespace {

class CargoPageTest : public CityWindowWorld {
protected:
    // Opens the world and Rome's window on the Cargo page, and returns null when the window does
    // not open. The cast relies on the sheet keeping this page type at kCargo.
    CCityPropertyPageCargo* OpenCargo() {
        Open();
        if (!OpenCity("abc1", CCityPropertySheet::kCargo)) return nullptr;
        return static_cast<CCityPropertyPageCargo*>(Sheet()->GetPage(CCityPropertySheet::kCargo));
    }
    // Puts a path into the model as if the player had drawn it. Its ends are the cities'
    // coordinates, by which the dialog later finds it, and the model takes over the object.
    void AddPath(std::uint16_t number, const char* name, const CGameCity& from, const CGameCity& to) {
        auto route = std::make_unique<CGameRoute>();
        route->m_nNumber = number;
        route->m_strName = name;
        route->m_nStartX = from.m_nX, route->m_nStartY = from.m_nY;
        route->m_nFinishX = to.m_nX, route->m_nFinishY = to.m_nY;
        route->m_strPath = "S";
        Model().m_MapRoute.AddRoute(std::move(route));
    }
    CViewTactic* View() const { return frame->GetViewTactic(); }
    // Null while the advisor is closed, which the tests use to see that it has gone.
    QWidget* Advisor() const { return View()->ToolWindow(TacticTool::RouteAdvisor); }
};

TEST_F(CargoPageTest, ListsTheStockFoodFirstAndTheCaravanTakesIt) {
    CCityPropertyPageCargo* page = OpenCargo();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->Resources()->GetItemCount(), 2);
    EXPECT_EQ(page->Resources()->GetItemText(0, 0), "Food");
    EXPECT_EQ(page->Resources()->GetItemText(0, 1), "500");
    // The first row is chosen on opening and the quantity starts at its whole stock, so a caravan
    // can be made without a click.
    EXPECT_EQ(page->Quantity()->Text(), "500");
    EXPECT_EQ(page->CargoText()->text(), "Food");
    EXPECT_TRUE(page->CreateButton()->isEnabled());
    // Typing above the stock shows the stock at once.
    page->Quantity()->SetText("9000");
    // The test sends the signal itself to stand for the player's typing. The correction has to
    // come from the handler of Edited, without waiting for the entry to be finished.
    emit page->Quantity()->Edited("9000");
    EXPECT_EQ(page->Quantity()->Text(), "500");
    // Making a row current is followed by a direct call of the click handler, which takes over the
    // resource and its stock of 40.
    page->Resources()->setCurrentItem(page->Resources()->topLevelItem(1));
    page->OnClickListResources();
    EXPECT_EQ(page->Quantity()->Text(), "40");
    // The caravan keeps its load in m_nPeople, so the chosen quantity must arrive there.
    EXPECT_EQ(page->Caravan()->m_nPeople, 40);

    std::error_code error;
    // The error_code form does not throw. Where the directory cannot be made, the picture is
    // skipped and the test still passes.
    std::filesystem::create_directories("/work/shots", error);
    if (!error) CityFrame()->grab().save("/work/shots/city-cargo.png");
}

// The stock pages share the Info button's dialog.
TEST_F(CargoPageTest, InfoShowsTheChosenResourcesInformation) {
    CCityPropertyPageCargo* page = OpenCargo();
    ASSERT_NE(page, nullptr);
    page->Resources()->setCurrentItem(page->Resources()->topLevelItem(1));
    page->OnClickListResources();
    const std::string resource = page->Resources()->GetItemText(1, 0).toStdString();
    ASSERT_EQ(resource, "Iron");
    // Iron's description, so that the dialog shows the resource.
    RecordBuilder head(12);
    head.Record().Text(0, "wa9").U32(8, 1);
    std::vector<std::uint8_t> description = head.Bytes();
    description.push_back('.');
    WriteBytes(registry->m_strTurnDir / "descrpt.dat", description);
    std::string title, name;
    // The hook runs in place of the dialog's own loop, so the click returns without a player. It
    // must stay alive until then. If the Name label is not found, name stays empty and the last
    // check fails.
    CScopedModalHook modal([&](QDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        if (const auto* field = dialog.findChild<QLabel*>("Name")) name = field->text().toStdString();
        return 0;
    });
    page->InfoButton()->click();
    EXPECT_EQ(title, "  Resource - " + resource);
    EXPECT_EQ(name, resource);
}

TEST_F(CargoPageTest, CreateRecordsTheCaravanAndTellsOnlyAMadeOne) {
    CCityPropertyPageCargo* page = OpenCargo();
    ASSERT_NE(page, nullptr);
    CGameCity& rome = *Model().GetCity("abc1");
    page->Resources()->setCurrentItem(page->Resources()->topLevelItem(1));
    page->OnClickListResources();
    page->NameEdit()->setText("Ore train");
    // The stock shrinks behind the page's back: the order is refused but kept.
    rome.DecreaseResource(30, "wa9");
    page->OnCreate();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Caravan not created.");
    EXPECT_EQ(messages.Requests()[0].caption, "Create Caravan");
    ASSERT_EQ(OrderLines(35).size(), 1u);
    EXPECT_EQ(page->Quantity()->Text(), "10") << "refreshed to the stock";

    // The whole stock: the caravan leaves with it and the row goes.
    messages.Clear();
    // The page was refreshed to 10 by the refusal, so the same call now succeeds and takes
    // everything that is left.
    page->OnCreate();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Caravan created."});
    const std::vector<std::string> lines = OrderLines(35);
    ASSERT_EQ(lines.size(), 2u);
    // The fields are order number, caravan, army, city, resource, name and quantity. The resource
    // goes out by its code, not its shown name.
    EXPECT_EQ(lines[1], "35#abcc2#abcg2#abc1#wa9#Ore train#10");
    EXPECT_EQ(rome.GetResourceQuantity("wa9"), 0);
    ASSERT_NE(Model().GetUnit("abcc2"), nullptr);
    EXPECT_EQ(Model().GetUnit("abcc2")->m_nPeople, 10);
    EXPECT_EQ(page->Resources()->GetItemCount(), 1);
    EXPECT_EQ(page->CargoText()->text(), "Food");
    EXPECT_EQ(page->Quantity()->Text(), "500");
}

TEST_F(CargoPageTest, NewRouteHidesTheCityWindowUntilTheAdvisorCloses) {
    CCityPropertyPageCargo* page = OpenCargo();
    ASSERT_NE(page, nullptr);
    page->OnNew();
    // The dialog deletes itself when it is done, and the QPointer shows that below.
    QPointer<CDlgRouteCargo> dialog = page->RouteDialog();
    ASSERT_NE(dialog, nullptr);
    page->OnNew();
    EXPECT_EQ(page->RouteDialog(), dialog) << "one window at a time";
    EXPECT_EQ(dialog->windowTitle(), "  Set cargo route from Rome");
    EXPECT_EQ(dialog->Destinations()->itemText(0), "Ostia");
    EXPECT_EQ(dialog->Routes()->count(), 0);
    // With no route chosen the dialog only tells the player and stays open for the next steps.
    dialog->OnCreate();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select all parametrs of cargo route."});

    // City window and dialog are hidden, not closed, so the player can reach the map and the
    // choices made so far survive.
    dialog->OnNewRoute();
    EXPECT_FALSE(CityFrame()->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_NE(Advisor(), nullptr);
    EXPECT_TRUE(View()->State().m_bRouteMode);
    // The player draws the path; the advisor closes.
    AddPath(7, "Down", *Model().GetCity("abc1"), *Model().GetCity("abc2"));
    static_cast<CToolWindow*>(Advisor())->DestroyWindow();
    Deliver();
    EXPECT_TRUE(CityFrame()->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Advisor(), nullptr);
    EXPECT_FALSE(View()->State().m_bRouteMode);
    ASSERT_EQ(dialog->Routes()->count(), 1);
    EXPECT_EQ(dialog->Routes()->itemText(0), "Down");

    // A typed 0 wraps to 9999 once the entry is finished.
    emit dialog->Quantity()->Edited("0");
    emit dialog->Quantity()->editingFinished();
    EXPECT_EQ(dialog->Quantity()->Text(), "9999");
    // Sets the logic's value past the edit field. The route made from it shows 25, so OnCreate
    // takes the quantity from the logic.
    dialog->Logic().m_nQuantity = 25;
    messages.Clear();
    dialog->OnCreate();
    Deliver();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(messages.Empty());
    // Order 121 sets up the cargo route and 122 below deletes it.
    ASSERT_NE(frame->GetOrderSystem()->FindOrder(121), nullptr);
    ASSERT_EQ(page->Routes()->GetItemCount(), 1);
    EXPECT_EQ(page->Routes()->GetItemText(0, 4), "Down");
    EXPECT_EQ(page->Routes()->GetItemText(0, 3), "25");

    // Delete: a focused row, the question, the order.
    messages.Answer(platform::MbAnswer::Yes);
    // OnDelete works on the current row, so one is focused first. The answer is already waiting
    // for its question.
    page->Routes()->setCurrentItem(page->Routes()->topLevelItem(0));
    page->OnDelete();
    EXPECT_NE(frame->GetOrderSystem()->FindOrder(122), nullptr);
    EXPECT_EQ(page->Routes()->GetItemCount(), 0);
    messages.Clear();
    // With the list empty there is no row to delete, so the player gets a hint in place of the
    // question.
    page->OnDelete();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Select cargo route.");
    EXPECT_EQ(messages.Requests()[0].caption, "City Cargo");
}

TEST_F(CargoPageTest, AReloadWithAHiddenDialogLeavesNoRouteMode) {
    CCityPropertyPageCargo* page = OpenCargo();
    ASSERT_NE(page, nullptr);
    page->OnNew();
    QPointer<CDlgRouteCargo> dialog = page->RouteDialog();
    dialog->OnNewRoute();
    ASSERT_NE(Advisor(), nullptr);
    // The reload comes while the dialog is hidden and waits for the advisor. Both must go, and the
    // closing advisor must not bring the dialog back or leave the map in route mode.
    frame->PrepareReload();
    Deliver();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Advisor(), nullptr);
    EXPECT_FALSE(View()->State().m_bRouteMode);
}

}  // namespace
