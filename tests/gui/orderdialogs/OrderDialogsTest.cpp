// The battle-order, army-order and spy-training dialogs as the player meets
// them: through the program's prompt and the Advisors menu, with their
// captions, lists and buttons, and the money icons of the spy dialog.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "DialogDriving.h"
#include "FrameWorld.h"
#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "orders/COrderSystem.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/orderdialogs/CDialogPrompt.h"
#include "ui/orderdialogs/CDlgTrainSpies.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// Checks the battle-order, army-order and spy-training dialogs from their opening state to the
// answer they leave. The first two run through CDialogPrompt, which returns the letter of the
// chosen order; the spy dialog is opened by a frame command and leaves orders and messages
// instead. A modal hook is installed before the call that opens a dialog, and it selects rows and
// presses buttons as the player would. The last test registers an icon sheet of its own and
// examines pixels of the grabbed spy dialog.
QListWidget* ListOf(QDialog& dialog) {
    return dialog.findChild<QListWidget*>("list");
}

// Gathers the rows from top to bottom, so one comparison covers texts, order and count.
QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

TEST(OrderDialogs, BattleOrderOpensOnTheFleetsOrderAndADoubleClickIsOk) {
    ScriptedMessages messages;
    CDialogPrompt prompt(nullptr);
    CGameFleet fleet;
    // The letter "e" opens the list on row 4, "Run", and the double click on row 3, "Boarding",
    // answers "d".
    fleet.m_strBattleOrder = "e";
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Battle Order");
        QListWidget* list = ListOf(running);
        if (!list) return -1;
        EXPECT_EQ(Texts(list), (QStringList{"Defence", "Advance", "Attack", "Boarding", "Run"}));
        EXPECT_EQ(list->currentRow(), 4);
        // The signal is emitted while row 4 is still current, so the answer "d" shows that the
        // double-clicked item counts and not the current row.
        emit list->itemDoubleClicked(list->item(3));
        return running.result();
    });
    EXPECT_EQ(prompt.AskBattleOrder(fleet), "d");
    // The first hook is still in scope, but the newer one answers the next dialog.
    CScopedModalHook cancel([&](QDialog& running) {
        Click(running, "cancel");
        return running.result();
    });
    // Cancelling gives an empty optional, which the caller can tell apart from any order letter.
    EXPECT_EQ(prompt.AskBattleOrder(fleet), std::nullopt);
}

TEST(OrderDialogs, ArmyOrderAnswersTheMissionAndWithoutSelectionAsksForOne) {
    ScriptedMessages messages;
    CDialogPrompt prompt(nullptr);
    CGameArmy army;
    army.m_strId = "abcg1";
    army.m_strMission = "c";
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Army Order");
        QListWidget* list = ListOf(running);
        if (!list) return -1;
        EXPECT_EQ(Texts(list), (QStringList{"no order", "Occupy city", "Pillage city", "Destroy", "Defence city"}));
        // The mission "c" stands on row 3 because row 0 is taken by "no order".
        EXPECT_EQ(list->currentRow(), 3);
        Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(prompt.AskArmyOrder(army), "c");

    CGameArmy spies;  // on Security outside any city of its own: nothing to select
    spies.m_strId = "abcn1";
    spies.m_strMission = "j";
    CScopedModalHook select([&](QDialog& running) {
        QListWidget* list = ListOf(running);
        if (!list) return -1;
        // This army is offered eight missions where the one above got five, and its present
        // mission is not among the selected rows.
        EXPECT_EQ(list->count(), 8);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        CloseCounter closes(running);
        Click(running, "ok");
        // Pressing ok without a selection leaves the dialog open and shows "Select Item". The same
        // run then goes on to choose row 7, which answers "r".
        EXPECT_EQ(closes.closes, 0);
        list->setCurrentRow(7);
        Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(prompt.AskArmyOrder(spies), "r");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select Item"});
}

// Leaves the writing and opening of the world to the tests, because they first decide whether the
// government has a capital.
class TrainNewSpy : public FrameWorld {
protected:
    // Must be called before WriteWorld, since it changes just the world description in memory. The
    // capital's id has to match the id of one of the cities set here.
    void WithCapital() {
        world.turnGovernments[0].capital = "abc1";
        world.turnGovernments[0].governmentMoney = 900;
        world.turnGovernments[0].spyTrainingCost = 100;
        world.turnGovernments[0].spySupportCost = 5;
        world.cities = {{.id = "abc1", .name = "Rome", .x = 4, .y = 6, .population = 1000},
                        {.id = "abc2", .name = "Antium", .x = 8, .y = 6, .population = 500}};
    }
};

TEST_F(TrainNewSpy, TheEntryNeedsACapital) {
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    frame->UpdateCommandUI();
    EXPECT_FALSE(frame->FindAction(frame::ID_ADVISORS_TRAINSPY)->isEnabled());
    // This hook turns any dialog that opens into a test failure.
    CScopedModalHook never([](QDialog&) -> int {
        ADD_FAILURE() << "no dialog without a capital";
        return QDialog::Rejected;
    });
    // The command is sent directly although its menu entry is disabled, so the handler itself has
    // to refuse it, and without a message.
    frame->OnCommand(frame::ID_ADVISORS_TRAINSPY);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrainNewSpy, TheDialogTrainsSpiesOneAfterAnotherAndStaysOpen) {
    WithCapital();
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    frame->UpdateCommandUI();
    ASSERT_TRUE(frame->FindAction(frame::ID_ADVISORS_TRAINSPY)->isEnabled());
    // The money is read before any spy is trained, as the base for the sum expected later.
    const std::int32_t money = frame->GetGameModel()->GetGovernment("abc")->m_nAvailableMoney;
    int opened = 0;
    CScopedModalHook hook([&](QDialog& running) {
        ++opened;
        EXPECT_EQ(running.windowTitle(), "  Train Spies");
        auto* cities = running.findChild<QListWidget*>("cities");
        auto* moneyLabel = running.findChild<QLabel*>("money");
        auto* name = running.findChild<QLineEdit*>("name");
        if (!cities || !moneyLabel || !name) return -1;
        // Rome is written first in the world but Antium heads the list, so the first spy, trained
        // without touching the selection, belongs to Antium.
        EXPECT_EQ(Texts(cities), (QStringList{"Antium", "Rome"}));
        EXPECT_EQ(cities->currentRow(), 0);
        EXPECT_EQ(moneyLabel->text(), QString::number(money));
        EXPECT_EQ(running.findChild<QLabel*>("trainingCost")->text(), "100");
        EXPECT_EQ(running.findChild<QLabel*>("supportCost")->text(), "5");
        EXPECT_EQ(name->text(), "Spy");
        CloseCounter closes(running);
        Click(running, "ok");
        cities->setCurrentRow(1);
        name->setText("Shadow");
        // Ok trains "Spy" in Antium and the double click trains "Shadow" in Rome. Two spies at 100
        // each lower the money label by 200, and neither action closes the dialog.
        emit cities->itemDoubleClicked(cities->item(1));
        EXPECT_EQ(closes.closes, 0);
        EXPECT_EQ(moneyLabel->text(), QString::number(money - 200));
        Click(running, "cancel");
        return running.result();
    });
    frame->OnCommand(frame::ID_ADVISORS_TRAINSPY);
    // A count of one shows that both spies came from the same dialog and that it was not opened
    // anew in between.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"New spy created in Antium", "New spy created in Rome"}));
    const OrderList& order = frame->GetOrderSystem()->m_OrderList;
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.front()->m_strParam3, "Spy");
    EXPECT_EQ(order.back()->m_strParam3, "Shadow");
}

TEST(TrainSpiesPicture, TheMoneyIconStandsAtItsThreePlaces) {
    CScopedRegistry registry;
    CScreenBitmap pictures;
    pictures.m_pSys1 = new CBitBuffer(60, 20);
    QImage& sheet = pictures.m_pSys1->Image();
    sheet.fill(QColor(255, 0, 0));
    // Green fills x 14 to 27 and y 0 to 13 on a red sheet, so green in the grabbed dialog marks
    // the money icon.
    for (int x = 14; x < 28; ++x)
        for (int y = 0; y < 14; ++y) sheet.setPixelColor(x, y, QColor(0, 200, 0));
    pictures.m_pSys1->Changed();
    registry->m_pScreenBitmap = &pictures;

    ScriptedMessages messages;
    CDlgTrainSpies dialog;
    QImage shot;
    CScopedModalHook hook([&](QDialog& running) {
        running.show();
        shot = running.grab().toImage();
        return QDialog::Rejected;
    });
    dialog.DoModal();
    ASSERT_FALSE(shot.isNull());
    const double scale = shot.devicePixelRatio();
    const CDialogUnits units(dialog);
    for (int row = 0; row < 3; ++row) {
        // The three icons share x 73 and lie 12 dialog units apart, at y 6, 18 and 30.
        const QPoint corner = units.ToPixels(73, 6 + 12 * row);
        const QPoint inside = (corner + QPoint(7, 7)) * scale;
        EXPECT_EQ(shot.pixelColor(inside), QColor(0, 200, 0)) << row;
        // Subtracting (2, -7) moves two pixels left and seven down. This point lies just outside
        // the icon and must not be green, which ties down its left edge.
        const QPoint before = (corner - QPoint(2, -7)) * scale;
        EXPECT_NE(shot.pixelColor(before), QColor(0, 200, 0)) << row;
    }
    // The registry points to a local object, so the entry is taken out while the pictures still
    // exist.
    registry->m_pScreenBitmap = nullptr;
}

}  // namespace
