// The quantity, people and science-type dialogs as the player meets them
// through the program's prompt, the quantity dialog of Load All Reports, and
// the building, city and science popups starting their orders.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "DialogDriving.h"
#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "orders/COrderSystem.h"
#include "ui/ModalRun.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/PopupRun.h"
#include "ui/orderdialogs/CDialogPrompt.h"

namespace {

// Gives null when the dialog has no such control; the hooks check this before they use it.
CUpDown* SpinOf(QDialog& dialog, const char* name) {
    return dialog.findChild<CUpDown*>(name);
}

TEST(CityOrderDialogs, QuantityHoldsTypedNumbersInItsRangeAndItsSpinWraps) {
    ScriptedMessages messages;
    CDialogPrompt prompt(nullptr);
    // One run of the dialog: the opening quantity and its maximum, what the player types or steps,
    // the text then shown and the number handed back. An empty typed text leaves the opening value
    // alone.
    struct Case {
        std::int32_t quantity, maximum;
        const char* typed;  // after clearing the edit
        int steps;
        const char* shown;
        std::int32_t result;
    };
    // Typing is held to the maximum: 20 with a maximum of 8 becomes 8. Steps wrap instead: one up
    // from 8 gives 0 and one down from 0 gives 8. With a maximum of 0 no digit but 0 can stand,
    // and the last row types the largest 32-bit number without an overflow.
    const Case cases[] = {
        {40, 40, "", 0, "40", 40},
        {40, 8, "20", 0, "8", 8},
        {5, 8, "", 1, "6", 6},
        {8, 8, "", 1, "0", 0},
        {0, 8, "", -1, "8", 8},
        {0, 0, "5", 0, "0", 0},
        {3, 2147483647, "2147483647", 0, "2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        CScopedModalHook hook([&](QDialog& running) {
            EXPECT_EQ(running.windowTitle(), "Quantity Resource");
            CUpDown* spin = SpinOf(running, "quantity");
            if (!spin) return -1;
            if (*c.typed) {
                // Cleared first, because the digits would otherwise join the opening value: 40 and
                // a typed 20 would not be read as 20.
                spin->SetText({});
                TypeInto(spin, c.typed);
            }
            if (c.steps) spin->stepBy(c.steps);
            // Checked before OK, so the correction has to be visible to the player and not just
            // made in the returned number.
            EXPECT_EQ(spin->Text(), c.shown) << c.quantity << " " << c.maximum;
            Click(running, "ok");
            return running.result();
        });
        EXPECT_EQ(prompt.AskQuantity("Quantity Resource", c.quantity, c.maximum), c.result);
    }
    CScopedModalHook cancel([](QDialog& running) {
        Click(running, "cancel");
        return running.result();
    });
    // Cancel has to differ from 0, which is a valid quantity, so it answers with no value at all.
    EXPECT_EQ(prompt.AskQuantity("Quantity Resource", 4, 9), std::nullopt);
    EXPECT_TRUE(messages.Empty());
}

TEST(CityOrderDialogs, ChangePeopleMovesEveryChangeOntoTheFreePeople) {
    CDialogPrompt prompt(nullptr);
    CScopedModalHook hook([](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Change People");
        CUpDown* spin = SpinOf(running, "people");
        auto* free = running.findChild<QLabel*>("free");
        if (!spin || !free) return -1;
        EXPECT_EQ(spin->Text(), "5");
        // People and free people share a fixed sum, here 5 + 3 = 8, and the label shows 8 minus
        // the number in the spin. At 8 people it is 0, at 20 it is -12 and at 19 it is -11; it is
        // not stopped at zero.
        EXPECT_EQ(free->text(), "3");
        spin->SetText({});
        TypeInto(spin, "8");
        EXPECT_EQ(free->text(), "0");
        TypeInto(spin, "0");  // 80, above the maximum of 20
        EXPECT_EQ(spin->Text(), "20");
        EXPECT_EQ(free->text(), "-12");
        spin->stepBy(-1);
        EXPECT_EQ(spin->Text(), "19");
        EXPECT_EQ(free->text(), "-11");
        Click(running, "ok");
        return running.result();
    });
    // Only the number of people comes back; the negative free people shown at the end do not keep
    // OK from closing.
    EXPECT_EQ(prompt.AskChangePeople("  Change People", 5, 3, 20), 19);
}

TEST(CityOrderDialogs, ScienceTypeAsksForARowAndADoubleClickIsOk) {
    ScriptedMessages messages;
    CDialogPrompt prompt(nullptr);
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Select ScienceType");
        auto* list = running.findChild<QListWidget*>("list");
        if (!list) return -1;
        QStringList rows;
        for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
        EXPECT_EQ(rows, (QStringList{"Natural", "Social", "Economic", "Engineering", "Military", "Navy"}));
        CloseCounter closes(running);
        // No row is chosen when the dialog opens, so this OK asks for one and leaves the dialog
        // open.
        Click(running, "ok");
        EXPECT_EQ(closes.closes, 0);
        // Sends the list's own signal instead of moving a mouse. Row 4 is Military, which gives
        // sm000, so the double click both picks the row and closes the dialog.
        emit list->itemDoubleClicked(list->item(4));
        return running.result();
    });
    EXPECT_EQ(prompt.AskScienceType(), "sm000");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select Item"});
    CScopedModalHook pick([](QDialog& running) {
        auto* list = running.findChild<QListWidget*>("list");
        if (!list) return -1;
        // Navy gives sv000, so a row's code can't be worked out from the first letters of its
        // name.
        list->setCurrentRow(5);
        Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(prompt.AskScienceType(), "sv000");
}

using CityOrderPopups = TacticWorld;

TEST_F(CityOrderPopups, LoadAllReportsAsksItsFirstTurnInAQuantityDialogWideEnoughForItsCaption) {
    WriteWorld();
    std::unique_ptr<CMainFrame> made = MakeFrame();
    int width = 0;
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "Enter first turn");
        // Noted inside the hook, while the dialog exists, and compared after the run.
        width = running.minimumWidth();
        CUpDown* spin = SpinOf(running, "quantity");
        if (!spin) return -1;
        spin->stepBy(1);
        ::Click(running, "ok");
        return running.result();
    });
    int first = 0;
    // The program's own dialogs are called here and not scripted ones. The number comes back
    // through the last argument: it opens at 1, one step makes it 2.
    ASSERT_TRUE(CFrameDialogs().AskQuantity(*made, "Enter first turn", 1, 7, first));
    EXPECT_EQ(first, 2);
    // Measured in the font that Qt uses for the title bars of inner windows. The width has to
    // leave room for twice the height of the font beside the caption.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GT(width, title.horizontalAdvance("Enter first turn") + 2 * title.height());
}

TEST_F(CityOrderPopups, BuildingCityAndSciencePopupsStartTheirOrders) {
    // The building and the science go into the world before Open(), since the frame's model is
    // made from it there.
    world.buildingTypes.push_back({.code = "pa1", .name = "Farm", .maxPeople = 50, .level = 10});
    world.buildings.push_back({.id = "abc101",
                               .type = "pa1",
                               .name = "Farm",
                               .city = "abc1",
                               .people = 4,
                               .x = 10,
                               .y = 4,
                               .level = 1});
    world.sciences.push_back({.code = "sn001", .name = "Optics", .costOfResearch = 100, .pointsNeeded = 60});
    Open();
    CGameModel& model = *frame->GetGameModel();
    CGameBuilding* farm = model.GetBuilding("abc101");
    CGameCity* rome = model.GetCity("abc1");
    ASSERT_NE(farm, nullptr);
    // Opens a popup through show, lists its entries and picks the one with the given text.
    // Separators are left out and a disabled entry gets a leading "!", so comparing the lists also
    // proves that the entries are enabled. If no entry matches, null is returned, as if the player
    // had left the menu.
    const auto choose = [&](const std::function<void()>& show, const std::string& entry) {
        std::vector<std::string> lines;
        CScopedPopupHook popup([&](QMenu& menu, const QPoint&) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                if (action->isSeparator()) continue;
                lines.push_back((action->isEnabled() ? "" : "!") + action->text().toStdString());
                if (action->text().toStdString() == entry) chosen = action;
            }
            return chosen;
        });
        show();
        return lines;
    };
    // The answers are queued before the menu opens, because the chosen entry asks its question
    // while show() is still running.
    prompt->AnswerName("Granary");
    EXPECT_EQ(choose([&] { frame->ShowBuildingMenu(farm, 0, 0, nullptr, false); }, "Change name"),
              (std::vector<std::string>{"Change people", "Change name", "Destroy", "Building info"}));
    // The order takes effect on the model at once, not just when the turn is sent.
    EXPECT_EQ(farm->m_strName, "Granary");
    prompt->AnswerNumber(9);
    choose([&] { frame->ShowBuildingMenu(farm, 0, 0, nullptr, false); }, "Change people");
    EXPECT_EQ(farm->m_nPeople, 9u);
    prompt->AnswerName("Roma");
    choose([&] { frame->ShowCityMenu(rome, 0, 0, nullptr); }, "Rename city");
    EXPECT_EQ(rome->m_strName, "Roma");
    // Takes the first science offered, which the check below expects to be sn001.
    prompt->Choose(0);
    EXPECT_EQ(choose([&] { frame->ShowScienceMenu(rome, 1, 0, 0, nullptr); }, "Set research"),
              std::vector<std::string>{"Set research"});
    EXPECT_EQ(rome->GetResearch('n'), "sn001");
    prompt->Answer(true);
    choose([&] { frame->ShowBuildingMenu(farm, 0, 0, nullptr, false); }, "Destroy");
    // Looked up by its id, because farm must not be used once the building is destroyed.
    EXPECT_EQ(model.GetBuilding("abc101"), nullptr);
    // The frame must not keep the destroyed building as its selection.
    EXPECT_EQ(frame->m_pSelObject, nullptr);
    std::vector<std::uint32_t> codes;
    for (const auto& item : frame->GetOrderSystem()->m_OrderList)
        if (item->m_nCode > 50) codes.push_back(item->m_nCode);  // after the route moves of the turn
    // The codes stand in the order the menus were used: building name 71, people 72, city name 53,
    // research 54, destruction 73. Destroying the farm doesn't take back the orders given to it
    // before.
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{71, 72, 53, 54, 73}));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.Empty()) << messages.Texts().front();
}

}  // namespace
