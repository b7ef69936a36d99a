// The government's names, the diplomacy and address lists, the market and the
// treasure caravans as the player meets them from the Government and Advisors
// menus on the city world, and the money icons of the two money dialogs.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QUrl>

#include "CityWorld.h"
#include "DialogDriving.h"
#include "FrameWorld.h"
#include "model/CGameModel.h"
#include "model/objects/CGameGovernment.h"
#include "orders/COrderSystem.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/PopupRun.h"
#include "ui/orderdialogs/CDlgBuyResources.h"
#include "ui/orderdialogs/CDlgDiplomacyMail.h"
#include "ui/orderdialogs/CDlgTreasureCaravan.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/views/CViewTactic.h"

namespace {

// Drives government and advisor commands through a main frame and compares the orders, list
// columns and message texts they leave behind. The tests install a modal hook before they trigger
// a command: the hook plays the player, finding widgets by object name, acting on them and
// returning the dialog's result, so the command runs to its end without a person. The fixture's
// constructor builds, writes and opens the world, so a test body starts with a ready frame. The
// second fixture needs no frame; it registers an icon sheet of its own and judges the money
// dialogs by pixels of a grabbed picture.
class GovernmentMenus : public FrameWorld {
protected:
    GovernmentMenus() {
        // The steps depend on their order: the world is filled in, then written, and the frame is
        // opened last.
        world = CityWorld();
        WriteWorld();
        frame = OpenFrame();
    }
    // Returns a reference into the frame's order system, so a call made after OnCommand sees the
    // orders that command added. The reference is good only while the frame lives.
    const OrderList& Orders() { return frame->GetOrderSystem()->m_OrderList; }
    // Collects one column from top to bottom, so a single comparison checks the texts, their order
    // and the number of rows.
    static QStringList Column(const CListCtrlColumns* list, int column) {
        QStringList texts;
        for (int row = 0; row < list->GetItemCount(); ++row) texts << list->GetItemText(row, column);
        return texts;
    }
    // Setting the current item in code moves the selection but does not make Qt emit itemClicked,
    // so the signal is emitted by hand to reach the handler a mouse click would reach.
    static void ClickRow(CListCtrlColumns* list, int row) {
        list->setCurrentItem(list->topLevelItem(row));
        emit list->itemClicked(list->topLevelItem(row), 0);
    }

    // As a member of the derived fixture, the frame is destroyed before the inherited world and
    // messages.
    std::unique_ptr<CMainFrame> frame;
};

// Both commands are answered by the same script, because both dialogs share the title, the field
// "name" and the button "ok". The loop order fixes the order list: nation first with code 83,
// leader second with code 84.
TEST_F(GovernmentMenus, TheNamesOpenTheNameDialogAndTheNationRetitlesTheWindow) {
    for (const int id : {frame::ID_GOVERNMENT_NATIONNAME, frame::ID_GOVERNMENT_LEADERNAME}) {
        CScopedModalHook hook([](QDialog& running) -> int {
            EXPECT_EQ(running.windowTitle(), "  New name");
            auto* name = running.findChild<QLineEdit*>("name");
            // A missing widget ends the hook with -1, since the ASSERT macros return nothing and
            // cannot be used in a lambda that returns int. The same guard stands in the other
            // hooks.
            if (!name) return -1;
            name->setText("Latium");
            Click(running, "ok");
            return running.result();
        });
        frame->OnCommand(id);
    }
    const CGameGovernment* home = frame->GetGameModel()->GetGovernment("abc");
    EXPECT_EQ(home->m_strName, "Latium");
    EXPECT_EQ(home->m_strLeader, "Latium");
    EXPECT_EQ(frame->windowTitle(), "Teloni   GAME turn 1  -  Latium");
    ASSERT_EQ(Orders().size(), 2u);
    EXPECT_EQ(Orders().front()->m_nCode, 83u);
    EXPECT_EQ(Orders().back()->m_nCode, 84u);
}

TEST_F(GovernmentMenus, DiplomacyStatusSetsAStanceTowardAllFromYou) {
    CScopedModalHook hook([](QDialog& running) -> int {
        EXPECT_EQ(running.windowTitle(), "  Diplomacy");
        auto* list = running.findChild<CListCtrlColumns*>("list");
        if (!list) return -1;
        EXPECT_EQ(Column(list, 0), (QStringList{"You", "Far", "Foe"}));
        EXPECT_EQ(Column(list, 1), (QStringList{"", "Peace", "War"}));
        // No row is chosen before this press, so the dialog's opening selection applies: Far and
        // Foe both turn to War in column 2 while the You row stays empty.
        Click(running, "war");
        EXPECT_EQ(Column(list, 2), (QStringList{"", "War", "War"}));
        list->setCurrentItem(list->topLevelItem(1));
        Click(running, "peace");
        // The second press on the same row must change nothing: column 2 still reads Peace for
        // Far, and two orders are in the list after three button presses.
        Click(running, "peace");
        EXPECT_EQ(Column(list, 2), (QStringList{"", "Peace", "War"}));
        return QDialog::Rejected;
    });
    frame->OnCommand(frame::ID_ADVISORS_DIPLOMACY);
    ASSERT_EQ(Orders().size(), 2u);
    EXPECT_EQ(Orders().front()->m_strParam0, "abc");
    EXPECT_EQ(Orders().back()->m_strParam0, "xyz");
    EXPECT_EQ(Orders().back()->m_strParam1, "3");
}

TEST_F(GovernmentMenus, DiplomacyMailOpensAMailtoLinkAndNothingWithoutAnAddress) {
    QList<QUrl> opened;
    // SetMailOpener hands back the opener it replaces. The lambda records the link instead of
    // starting a mail program and holds a reference to the local list, so it must not stay
    // installed after this test.
    const auto previous = CDlgDiplomacyMail::SetMailOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    CScopedModalHook hook([](QDialog& running) -> int {
        EXPECT_EQ(running.windowTitle(), "  Addresses for Diplomatic Messages");
        auto* list = running.findChild<CListCtrlColumns*>("list");
        if (!list) return -1;
        EXPECT_EQ(Column(list, 0), (QStringList{"Far", "Foe", "Home"}));
        EXPECT_EQ(Column(list, 2).front(), "far@example.org");
        // Row 0 has an address and row 1 has none, so the two double clicks together must give
        // exactly one link and one message.
        for (const int row : {0, 1}) {
            list->setCurrentItem(list->topLevelItem(row));
            emit list->itemDoubleClicked(list->topLevelItem(row), 0);
        }
        return QDialog::Rejected;
    });
    frame->OnCommand(frame::ID_ADVISORS_DIPLOMACYMAIL);
    // The old opener is put back before the first ASSERT, because a failing ASSERT leaves the test
    // at once and would skip the restoring.
    CDlgDiplomacyMail::SetMailOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().scheme(), "mailto");
    EXPECT_EQ(opened.front().toString(), "mailto:far@example.org");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"This nation has no e-mail address."});
}

TEST_F(GovernmentMenus, BuyGoodsPlacesARequestForTheGovernmentAndEnterDoesNothing) {
    CScopedModalHook hook([&](QDialog& running) -> int {
        EXPECT_EQ(running.windowTitle(), "  Buy Resources");
        auto* sellers = running.findChild<QComboBox*>("sellers");
        auto* buyers = running.findChild<QComboBox*>("buyers");
        auto* goods = running.findChild<CListCtrlColumns*>("goods");
        auto* requests = running.findChild<CListCtrlColumns*>("requests");
        auto* quantity = running.findChild<CUpDown*>("quantity");
        if (!sellers || !buyers || !goods || !requests || !quantity) return -1;
        EXPECT_EQ(buyers->currentText(), "Your Government");
        EXPECT_EQ(sellers->currentText(), "Rome");
        // The counter is set up before the key press. Return in a QDialog normally triggers the
        // default button, and here it must close nothing.
        CloseCounter closes(running);
        PressKey(&running, Qt::Key_Return);
        EXPECT_EQ(closes.closes, 0);
        sellers->setCurrentIndex(1);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the test emits it to make the dialog load the second seller's goods.
        emit sellers->activated(1);
        EXPECT_EQ(Column(goods, 0), (QStringList{"Iron", "Food"}));
        ClickRow(goods, 0);
        EXPECT_EQ(running.findChild<QLabel*>("resourceName")->text(), "Iron");
        EXPECT_EQ(quantity->Text(), "30");
        EXPECT_EQ(running.findChild<CUpDown*>("price")->Text(), "4.00");
        // One step down from the offered 30 gives 29, and the request row below must carry this
        // edited quantity rather than the offered one.
        quantity->stepBy(-1);
        EXPECT_EQ(quantity->Text(), "29");
        Click(running, "buy");
        // Comparing with a one-element list also proves that a single request was added.
        EXPECT_EQ(Column(requests, 3), (QStringList{"29"}));
        EXPECT_EQ(Column(requests, 1), (QStringList{"Government"}));
        return QDialog::Rejected;
    });
    frame->OnCommand(frame::ID_ADVISORS_BUYGOODS);
    ASSERT_EQ(Orders().size(), 1u);
    EXPECT_EQ(Orders().front()->m_strParam0, "abc");
    EXPECT_EQ(Orders().front()->m_strParam1, "xyz1");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The deal requested,the result you'll see the next turn."});
}

TEST_F(GovernmentMenus, MoneyCaravansAreMadeWhileTheDialogStaysOpenAndZeroClosesIt) {
    // The enabled state of the action is read after UpdateCommandUI here and again at the end of
    // the test, once the capital has been changed.
    frame->UpdateCommandUI();
    ASSERT_TRUE(frame->FindAction(frame::ID_ADVISORS_MONEYCARAVAN)->isEnabled());
    const std::int32_t money = frame->GetGameModel()->GetGovernment("abc")->m_nAvailableMoney;
    int result = 0;
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Treasure Caravan");
        auto* amount = running.findChild<CUpDown*>("amount");
        auto* treasure = running.findChild<QLabel*>("treasure");
        if (!amount || !treasure) return -1;
        EXPECT_EQ(treasure->text(), QString::number(money));
        EXPECT_EQ(running.findChild<QLineEdit*>("name")->text(), "New Caravan");
        // The typed 99999 is more than the treasury holds, so the field falls back to the
        // available money. The step down afterwards starts from that limit.
        TypeInto(amount->findChild<QLineEdit*>(), "99999");
        EXPECT_EQ(amount->Text(), QString::number(money));
        amount->stepBy(-1);
        EXPECT_EQ(amount->Text(), QString::number(money - 1));
        // Creating a caravan with 100 leaves the dialog open and lowers the treasure label by 100.
        // A second press with 0 closes the dialog and adds no order, which is why one order is
        // expected at the end.
        amount->SetText("100");
        CloseCounter closes(running);
        Click(running, "create");
        EXPECT_EQ(closes.closes, 0);
        EXPECT_EQ(treasure->text(), QString::number(money - 100));
        amount->SetText("0");
        Click(running, "create");
        EXPECT_EQ(closes.closes, 1);
        return running.result();
    });
    frame->OnCommand(frame::ID_ADVISORS_MONEYCARAVAN);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(Orders().size(), 1u);
    EXPECT_EQ(Orders().front()->m_strParam2, "New Caravan");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Treasure caravan created in capital"});

    frame->GetGameModel()->GetGovernment("abc")->m_strCapitalId = "abc9";
    frame->UpdateCommandUI();
    EXPECT_FALSE(frame->FindAction(frame::ID_ADVISORS_MONEYCARAVAN)->isEnabled());
}

TEST_F(GovernmentMenus, AForeignCityAtPeaceOpensTheMarketWithItAsSellerAndAnEnemyCityNothing) {
    CViewTactic* view = frame->GetViewTactic();
    ASSERT_NE(view, nullptr);
    QStringList shown;
    CScopedModalHook hook([&](QDialog& running) -> int {
        auto* sellers = running.findChild<QComboBox*>("sellers");
        // Title and chosen seller go into one string. A dialog without a seller box is still
        // recorded, with an empty name, so an unexpected dialog would show up in the comparison.
        shown << running.windowTitle() + "|" + (sellers ? sellers->currentText() : QString());
        return QDialog::Rejected;
    });
    for (const auto& [x, y] : {std::pair{12, 10}, std::pair{12, 2}}) {
        // The point given to ShowMenuAtCell is the same both times, so the current cell set here
        // is what tells the two cities apart. Two cells are tried, and exactly one entry may
        // result.
        view->Geometry().SetCurrentCell(x, y);
        view->ShowMenuAtCell(QPoint(0, 0));
    }
    EXPECT_EQ(shown, QStringList{"  Buy Resources|Carthage"});
}

TEST_F(GovernmentMenus, ARightClickOnAnAddressOffersTheNationsPopup) {
    QStringList shown;
    // Returning nullptr means that no entry was picked, so the test sees what the popup offers
    // without running any of it.
    CScopedPopupHook popup([&shown](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions()) shown << action->text();
        return nullptr;
    });
    CScopedModalHook hook([&](QDialog& running) -> int {
        auto* list = running.findChild<CListCtrlColumns*>("list");
        if (!list) return -1;
        list->setCurrentItem(list->topLevelItem(0));
        // The hook receives a plain QDialog. The cast holds because the command below opens the
        // diplomacy mail dialog, and it gives access to the right-click handler without a real
        // mouse event.
        static_cast<CDlgDiplomacyMail&>(running).OnRightClick(QPoint(5, 5));
        return QDialog::Rejected;
    });
    frame->OnCommand(frame::ID_ADVISORS_DIPLOMACYMAIL);
    EXPECT_EQ(shown, QStringList{"Copy"});
    // The right click also leaves the nation of the current row, here row 0, as the frame's
    // selected sub-object.
    EXPECT_EQ(frame->m_pSelSubObject, frame->GetGameModel()->GetGovernment("xyz"));
}

// The money icon's cell painted green on red in a sheet of the test's own.
class MoneyIconPictures : public ::testing::Test {
protected:
    // The sheet is red except for x 14 to 27 and y 0 to 13, so a green pixel in a grabbed dialog
    // shows that this cell was drawn there.
    MoneyIconPictures() {
        pictures.m_pSys1 = new CBitBuffer(60, 20);
        QImage& sheet = pictures.m_pSys1->Image();
        sheet.fill(QColor(255, 0, 0));
        for (int x = 14; x < 28; ++x)
            for (int y = 0; y < 14; ++y) sheet.setPixelColor(x, y, QColor(0, 200, 0));
        // The pixels are written straight into the buffer's image, so Changed is called after the
        // last of them.
        pictures.m_pSys1->Changed();
        registry->m_pScreenBitmap = &pictures;
    }
    // The registry holds the address of a member. The destructor body runs before members are
    // destroyed, so the entry is cleared while the pictures still exist.
    ~MoneyIconPictures() override { registry->m_pScreenBitmap = nullptr; }

    // Runs the dialog once, grabs it inside the hook and looks for green in the middle of the icon
    // at each given corner, which is in dialog units. The run is passed as a function because
    // QDialog has no DoModal of its own.
    void ExpectIcons(QDialog& dialog, const std::function<int()>& run, std::initializer_list<QPoint> units) {
        QImage shot;
        CScopedModalHook hook([&](QDialog& running) {
            running.show();
            shot = running.grab().toImage();
            return QDialog::Rejected;
        });
        run();
        // The picture stays null if the hook never ran. The ASSERT leaves this helper, not the
        // calling test.
        ASSERT_FALSE(shot.isNull());
        const double scale = shot.devicePixelRatio();
        const CDialogUnits converter(dialog);
        for (const QPoint& point : units) {
            const QPoint corner = converter.ToPixels(point.x(), point.y());
            // A grabbed picture counts device pixels. With a ratio of 2, a corner at (100, 20) is
            // tested at (107, 27) * 2 = (214, 54), the centre of the 14 by 14 icon.
            EXPECT_EQ(shot.pixelColor((corner + QPoint(7, 7)) * scale), QColor(0, 200, 0)) << point.x();
        }
    }

    CScopedRegistry registry;
    CScreenBitmap pictures;
    ScriptedMessages messages;
};

TEST_F(MoneyIconPictures, TheMarketAndTheTreasureCaravanShowTheirMoneyIcons) {
    CDlgBuyResources market;
    ExpectIcons(market, [&] { return market.DoModal(); }, {QPoint(328, 9), QPoint(135, 109)});
    CDlgTreasureCaravan treasure;
    ExpectIcons(treasure, [&] { return treasure.DoModal(); }, {QPoint(117, 12), QPoint(60, 46)});
}

}  // namespace
