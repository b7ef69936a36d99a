// The money, food, production, science and defence pages in the open city
// window: their figures, the orders they give, the popups they open and the
// sheet's messages that reach them.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "CityWindowWorld.h"
#include "DialogDriving.h"
#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "ui/ModalRun.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPageBuildings.h"
#include "ui/city/CCityPropertyPageDefence.h"
#include "ui/city/CCityPropertyPageFood.h"
#include "ui/city/CCityPropertyPageMoney.h"
#include "ui/city/CCityPropertyPageProduction.h"
#include "ui/city/CCityPropertyPageScience.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CityPageControls.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CTreeObject.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/PopupRun.h"

namespace {

// The fixture of the page tests. Controls are found by object name, which is their number in
// decimal, so a renumbered control gives a null findChild or the text "missing" from Figure.
class CityPagesWindowTest : public CityWindowWorld {
protected:
    // Opens the world, then the city abc1 on the given page, and lets the waiting messages run
    // before the page is handed out. The cast is unchecked, so Page must be the class that belongs
    // to index. Null means that the city window did not open, and the tests assert on it first.
    // Tests that need other world data set it before this call.
    template <class Page>
    Page* OpenPage(int index) {
        Open();
        if (!OpenCity("abc1", index)) return nullptr;
        Deliver();
        return static_cast<Page*>(Sheet()->GetPage(index));
    }
    // Dereferences the lookup unchecked, so it can be used once the model holds abc1, that is
    // after OpenPage has succeeded.
    CGameCity& Rome() const { return *Model().GetCity("abc1"); }
    COrderSystem& Orders() const { return *Reg().m_pOrderSystem; }
    // A label that is not there gives the text "missing", so the comparison fails with a readable
    // message instead of a crash on null.
    static QString Figure(const QWidget& page, int id) {
        const QLabel* label = FigureOf(page, id);
        return label ? label->text() : QString("missing");
    }
    // Enters the text as single key strokes, so the field's own checks run after each one as they
    // do for a player. The old entry is selected and erased first. An empty text therefore leaves
    // the field empty, which the tax test uses for the lower bound.
    static void Type(CUpDown* edit, const char* text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // The entries of the popups opened meanwhile, each menu as one line.
    CScopedPopupHook RecordPopups(std::vector<std::string>& menus) {
        // Returning null stands for a popup closed without a choice, so recording a menu gives no
        // order. The lambda holds a reference to menus, so the vector must be declared before the
        // hook and outlive it. Separators are left out of the line.
        return CScopedPopupHook([&menus](QMenu& menu, const QPoint&) -> QAction* {
            std::string line;
            for (QAction* action : menu.actions())
                if (!action->isSeparator()) line += (line.empty() ? "" : "|") + action->text().toStdString();
            menus.push_back(line);
            return nullptr;
        });
    }
};

// Follows one tax change from typing to the model. Up to the click on 1069 only the page's own
// figures move; the click writes the order and the city's values and sends one refresh.
TEST_F(CityPagesWindowTest, SetTaxRecordsTheOrderAndRefreshesTheSheet) {
    auto* page = OpenPage<CCityPropertyPageMoney>(CCityPropertySheet::kMoney);
    ASSERT_NE(page, nullptr);
    auto* tax = page->findChild<CUpDown*>("1056");
    auto* slider = page->findChild<QSlider*>("1155");
    ASSERT_TRUE(tax && slider);
    EXPECT_EQ(tax->Text(), "33");
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(Figure(*page, 1156), "495");  // 1000 people at 33: all to the city
    EXPECT_EQ(Figure(*page, 1157), "0");
    EXPECT_EQ(Figure(*page, 1270), "5000");

    // A recorder is made just before the step it watches, so messages from the opening of the
    // window do not count.
    MessageRecorder unchanged(Sheet());
    // The rate is still 33 and the slider 100, as in the city, so neither an order of type 51 nor
    // a refresh may appear.
    page->OnSetTax();  // nothing changed
    EXPECT_EQ(Orders().FindOrder(51, "abc1"), nullptr);
    EXPECT_TRUE(unchanged.Of(UWM_REFRESH).empty());

    // The entry passes 1 and 15 and goes over the bound with the last digit, where it is cut to
    // 100 without waiting for Return.
    Type(tax, "150");
    EXPECT_EQ(tax->Text(), "100") << "the upper bound at once";
    // An empty field has to be allowed while typing, since Type itself passes through it. Only the
    // closing Return turns it into 0.
    Type(tax, "");
    QTest::keyClick(tax, Qt::Key_Return);
    EXPECT_EQ(tax->Text(), "0") << "the lower bound when the entry is finished";
    EXPECT_EQ(Figure(*page, 1156), "0");
    // Each point of the rate is worth 15 here: 33 gives 495 and 20 gives 300. The slider at 70
    // then splits the 300 into 210 for 1156 and 90 for 1157.
    Type(tax, "20");
    EXPECT_EQ(Figure(*page, 1156), "300");
    slider->setValue(70);
    EXPECT_EQ(Figure(*page, 1156), "210");
    EXPECT_EQ(Figure(*page, 1157), "90");
    MessageRecorder sheet(Sheet());
    // Takes a picture of the frame's top 42 pixels at the moment of each call, so two calls can be
    // compared.
    auto header = [this] { return CityFrame()->grab(QRect(0, 0, CityFrame()->width(), 42)).toImage(); };
    // Messages still waiting are worked off before the first picture, so that a difference
    // afterwards comes from the click.
    Deliver();
    const QImage before = header();
    QTest::mouseClick(page->findChild<QPushButton*>("1069"), Qt::LeftButton);
    Deliver();
    EXPECT_NE(header(), before) << "the header's money figures follow the new tax";
    EXPECT_NE(Orders().FindOrder(51, "abc1"), nullptr);
    EXPECT_EQ(Rome().m_nTaxRate, 20);
    // The slider holds the city's part while the model stores the kingdom's, so 70 on the slider
    // becomes 100 - 70 = 30.
    EXPECT_EQ(Rome().m_nKingdomShare, 30);
    // The comparison with a list of one entry also fails when the refresh is sent twice.
    EXPECT_EQ(sheet.Of(UWM_REFRESH), std::vector<std::string>{"0,0"});
    EXPECT_EQ(Figure(*page, 1277), "210");
    // The refresh has filled the page again from the city by now. The controls must show the
    // values just stored, not the 33 and 100 from before.
    EXPECT_EQ(tax->Text(), "20");
    EXPECT_EQ(slider->value(), 70);
}

TEST_F(CityPagesWindowTest, SetEatTakesARationUpToTenAndRecordsOnlyAChange) {
    auto* page = OpenPage<CCityPropertyPageFood>(CCityPropertySheet::kFood);
    ASSERT_NE(page, nullptr);
    auto* ration = page->findChild<CUpDown*>("1072");
    ASSERT_NE(ration, nullptr);
    EXPECT_EQ(ration->Text(), "2");
    // The city's 1000 people eat 2 each, which makes 2000. Figure 1281 shows the same amount as a
    // loss.
    EXPECT_EQ(Figure(*page, 1073), "2000");
    EXPECT_EQ(Figure(*page, 1281), "-2000");
    EXPECT_EQ(Figure(*page, 1280), "500");
    // Calling the handler with the ration untouched must leave no order of type 52.
    page->OnSetEat();  // the city's own ration
    EXPECT_EQ(Orders().FindOrder(52, "abc1"), nullptr);

    // The second digit takes the entry over ten, so it is cut to 10 and the figure follows with 10
    // x 1000 = 10000.
    Type(ration, "11");
    EXPECT_EQ(ration->Text(), "10");
    EXPECT_EQ(Figure(*page, 1073), "10000");
    ration->stepBy(-1);
    EXPECT_EQ(ration->Text(), "9");
    MessageRecorder sheet(Sheet());
    QTest::mouseClick(page->findChild<QPushButton*>("1074"), Qt::LeftButton);
    EXPECT_NE(Orders().FindOrder(52, "abc1"), nullptr);
    EXPECT_EQ(Rome().m_nFoodRation, 9);
    // The figure comes from the ration now stored: 9 x 1000 eaten gives -9000.
    EXPECT_EQ(Figure(*page, 1281), "-9000");
    EXPECT_EQ(sheet.Of(UWM_REFRESH), std::vector<std::string>{"0,0"});
}

TEST_F(CityPagesWindowTest, ProductionListsTheResourcesAndOpensTheirMenu) {
    auto* page = OpenPage<CCityPropertyPageProduction>(CCityPropertySheet::kProduction);
    ASSERT_NE(page, nullptr);
    CListCtrlColumns* list = page->List();
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->headerItem()->text(4), "Productivity/Quantity");
    EXPECT_EQ(list->GetItemText(0, 0), "Iron");
    EXPECT_EQ(list->GetItemText(0, 1), "40");
    std::vector<std::string> menus;
    const CScopedPopupHook hook = RecordPopups(menus);
    // The handler goes by the row that has the focus, not by the point. The same point opens
    // nothing here and the menu below, once row 0 is the current item.
    page->OnRclickList(QPoint(10, 10));
    EXPECT_TRUE(menus.empty()) << "no row has the focus";
    list->setCurrentItem(list->topLevelItem(0));
    page->OnRclickList(QPoint(10, 10));
    EXPECT_EQ(menus, std::vector<std::string>{"Keep resources|Info"});
}

TEST_F(CityPagesWindowTest, ProductionShowsALongResourceNameWhole) {
    // The name is changed in the world before the window opens, so the list is filled with it and
    // sets its column width for it. The resource wa9 is the one in row 0.
    for (auto& resource : world.resources)
        if (resource.code == "wa9") resource.name = "Leather armour coats";
    auto* page = OpenPage<CCityPropertyPageProduction>(CCityPropertySheet::kProduction);
    ASSERT_NE(page, nullptr);
    const CListCtrlColumns* list = page->List();
    ASSERT_EQ(list->GetItemText(0, 0), "Leather armour coats");
    // QTreeView declares sizeHintForColumn protected, while it is public in QAbstractItemView. The
    // cast makes the call possible, and as the method is virtual the tree's own version still
    // answers.
    EXPECT_GE(list->columnWidth(0), static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(0));
}

TEST_F(CityPagesWindowTest, BuildingRowsOpenThePopupOfTheirKind) {
    auto* production = OpenPage<CCityPropertyPageProduction>(CCityPropertySheet::kProduction);
    ASSERT_NE(production, nullptr);
    std::vector<std::string> menus;
    const CScopedPopupHook hook = RecordPopups(menus);
    // The click goes to the page itself at a place worked out from RowPoint, 10 pixels inside the
    // row, so the page's own hit test is part of what is tested.
    auto rightClick = [](CCityPropertyPageBuildings* page, int row) {
        const CityPoint p = page->List().RowPoint(row);
        QTest::mouseClick(page, Qt::RightButton, {}, QPoint(p.x + 10, p.y + 10));
    };
    rightClick(production, 0);  // the Smithy
    // The second page has to be shown and its messages delivered before its rows are clicked. The
    // one hook stays in place and collects the menus of both pages in order.
    Sheet()->SetActivePage(CCityPropertySheet::kScience);
    Deliver();
    auto* science = static_cast<CCityPropertyPageScience*>(Sheet()->GetPage(CCityPropertySheet::kScience));
    rightClick(science, 0);  // the Lab
    rightClick(science, 1);  // the University, an academy
    // The right click also selects the row it hits, which the orders in the popup can then refer
    // to.
    EXPECT_EQ(science->List().Selected(), 1);
    QTest::mouseClick(science, Qt::RightButton, {}, QPoint(5, 5));  // outside the rows and badges
    // Three entries for four clicks: the one at 5, 5 must add none. The Smithy gets "Set
    // production", the academy "Set type science", and the Lab neither.
    EXPECT_EQ(menus,
              (std::vector<std::string>{"Change people|Set production|Change name|Destroy|Building info",
                                        "Change people|Change name|Destroy|Building info",
                                        "Change people|Set type science|Change name|Destroy|Building info"}));
}

TEST_F(CityPagesWindowTest, ScienceShowsTheFieldsAndItsBadgesOpenTheResearchMenu) {
    auto* page = OpenPage<CCityPropertyPageScience>(CCityPropertySheet::kScience);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Figure(*page, 1333), "Optics");
    EXPECT_EQ(Figure(*page, 1334), "100/60");
    // A field without research still has its texts, with zeros, instead of empty labels.
    EXPECT_EQ(Figure(*page, 1336), "no research");
    EXPECT_EQ(Figure(*page, 1341), "0/0");
    EXPECT_EQ(Figure(*page, 1346), "+0");
    std::vector<std::string> menus;
    const CScopedPopupHook hook = RecordPopups(menus);
    const ScienceBadge third = page->Logic().Badge(2);
    // The point lies on the page's last column of pixels, because a badge's band reaches from the
    // badge to the right edge. The second point may be empty, as the recording hook ignores the
    // position.
    page->OnRightClick(QPoint(page->width() - 1, third.y + 5), QPoint());
    EXPECT_EQ(menus, std::vector<std::string>{"Set research"});
    // A research order tells the Science page only, also when another is shown.
    Rome().m_strResearch[0] = "sn002";
    // The research was written straight into the model, which tells no page. With the Money page
    // in front, the Physics expected below can come only from the message that the sheet hands on
    // to the hidden page.
    Sheet()->SetActivePage(CCityPropertySheet::kMoney);
    Deliver();
    PostUserMessage(Sheet(), UWM_CITY_SCIENCECHANGED);
    Deliver();
    EXPECT_EQ(Figure(*page, 1333), "Physics");
    // Esc leaves the sheet and its pages in place.
    Sheet()->SetActivePage(CCityPropertySheet::kScience);
    Deliver();
    QTest::keyClick(page, Qt::Key_Escape);
    Deliver();
    ASSERT_NE(CityFrame(), nullptr);
    // The same pointer as before shows that the page was kept and not made anew.
    EXPECT_EQ(Sheet()->GetPage(CCityPropertySheet::kScience), page);
    EXPECT_TRUE(page->isVisible());
}

TEST_F(CityPagesWindowTest, AResearchOrderFromABadgeRefillsTheSciencePageOnly) {
    auto* page = OpenPage<CCityPropertyPageScience>(CCityPropertySheet::kScience);
    ASSERT_NE(page, nullptr);
    // Picks the first entry, which for a badge is "Set research". An empty menu counts as closed
    // without a choice.
    const CScopedPopupHook popup([](QMenu& menu, const QPoint&) -> QAction* {
        return menu.actions().isEmpty() ? nullptr : menu.actions().front();
    });
    QStringList offered;
    // Stands in for the player in the research dialog: it notes the rows, selects Physics, presses
    // ok and returns the dialog's result. If the list is missing, offered stays empty and the
    // comparison below fails instead of a crash here.
    const CScopedModalHook pick([&offered](QDialog& running) {
        auto* list = running.findChild<QListWidget*>("list");
        for (int i = 0; list && i < list->count(); ++i) offered << list->item(i)->text();
        // Matched by its beginning, because the row's text goes on with the points, as in "Physics
        // (200/200)".
        const QList<QListWidgetItem*> physics =
            list ? list->findItems("Physics", Qt::MatchStartsWith) : QList<QListWidgetItem*>{};
        if (!physics.isEmpty()) list->setCurrentItem(physics.front());
        Click(running, "ok");
        return running.result();
    });
    MessageRecorder sheet(Sheet());
    const ScienceBadge first = page->Logic().Badge(0);
    // Three pixels inside the first badge. This one click runs the whole chain, since both hooks
    // answer at once: popup, dialog, order and message.
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(first.x + 3, first.y + 3));
    Deliver();
    EXPECT_EQ(offered, QStringList({"Optics (100/60)", "Physics (200/200)"}));
    const CGameOrder* order = Orders().FindOrder(54, "abc1");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_strParam1, "sn002");
    // Just one message of this kind may reach the sheet, and no UWM_REFRESH beside it, so the
    // other pages are not filled again for a research order.
    EXPECT_EQ(sheet.Of(UWM_CITY_SCIENCECHANGED), std::vector<std::string>{"0,0"});
    EXPECT_TRUE(sheet.Of(UWM_REFRESH).empty()) << "the header is not redrawn by a research order";
    EXPECT_EQ(Figure(*page, 1333), "Physics");
}

TEST_F(CityPagesWindowTest, DefenceTreeOpensTheSpyGroupsSecurityMenu) {
    // All three groups stand on the same square and differ in their mission, and each carries one
    // unit. The tree is expected to give an army's row and a unit's row different menus.
    world.armies = {{.id = "abcn1", .name = "Eyes", .x = 8, .y = 4, .mission = "j"},
                    {.id = "abcg1", .name = "Guard", .x = 8, .y = 4, .mission = "d"},
                    {.id = "abcg2", .name = "Away", .x = 8, .y = 4, .mission = "a"}};
    world.units = {{.id = "abcu1", .carrier = "abcn1", .name = "Spy", .people = 1},
                   {.id = "abcu2", .carrier = "abcg1", .name = "Pikes", .people = 50},
                   {.id = "abcu3", .carrier = "abcg2", .name = "Bows", .people = 50}};
    auto* page = OpenPage<CCityPropertyPageDefence>(CCityPropertySheet::kDefence);
    ASSERT_NE(page, nullptr);
    CTreeObject* tree = page->Tree();
    QTreeWidgetItem* spies = tree->FindItem(Model().GetArmy("abcn1"));
    std::vector<std::string> menus;
    const CScopedPopupHook hook = RecordPopups(menus);
    // The row is scrolled into view first, because visualItemRect counts in viewport coordinates
    // and the handler looks up the row under that point. The second row gets its own scroll, which
    // may move the first.
    tree->scrollToItem(spies);
    page->OnRclickTree(tree->visualItemRect(spies).center());
    tree->scrollToItem(tree->FindItem(Model().GetUnit("abcu2")));
    page->OnRclickTree(tree->visualItemRect(tree->FindItem(Model().GetUnit("abcu2"))).center());
    // The size is asserted before the entries are read, so a popup that did not open ends the test
    // instead of reading past the vector.
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0], "Set spy order|Disband|Info");
    EXPECT_EQ(menus[1], "Unit info");
}

// Covers a tree row whose army has left the model. The click must open no popup, and the page must
// build its tree again from what is left.
TEST_F(CityPagesWindowTest, AnArmyGoneSinceTheFillOpensNothingAndTheTreeIsMadeAnew) {
    world.armies = {{.id = "abcn1", .name = "Eyes", .x = 8, .y = 4, .mission = "j"},
                    {.id = "abcg1", .name = "Guard", .x = 8, .y = 4, .mission = "d"}};
    world.units = {{.id = "abcu1", .carrier = "abcn1", .name = "Spy", .people = 1},
                   {.id = "abcu2", .carrier = "abcg1", .name = "Pikes", .people = 50}};
    auto* page = OpenPage<CCityPropertyPageDefence>(CCityPropertySheet::kDefence);
    ASSERT_NE(page, nullptr);
    CTreeObject* tree = page->Tree();
    QTreeWidgetItem* spies = tree->FindItem(Model().GetArmy("abcn1"));
    ASSERT_NE(spies, nullptr);
    tree->scrollToItem(spies);
    // Taken while the row exists. The click below makes the tree anew, so spies may not be used
    // after it and only the point is kept.
    const QPoint at = tree->visualItemRect(spies).center();
    // Gone from the model while the page still shows it (an order of the main window).
    Model().m_MapUnit.Remove(Model().GetUnit("abcu1"));
    // The army goes after the unit it carried, so no unit is left with a missing carrier. Nothing
    // tells the page, whose tree still holds the row.
    Model().DeleteArmy(Model().GetArmy("abcn1"));
    std::vector<std::string> menus;
    const CScopedPopupHook hook = RecordPopups(menus);
    page->OnRclickTree(at);
    EXPECT_TRUE(menus.empty());
    // The spy group was the only entry under this root, so the new tree has no such root at all.
    // The Guard is looked up afresh for the same reason.
    EXPECT_EQ(tree->GetRoot(CTreeObjectRules::kSecurityRoot), nullptr);
    EXPECT_NE(tree->FindItem(Model().GetArmy("abcg1")), nullptr);
}

TEST_F(CityPagesWindowTest, EachPageDrawsItsListAndItsIcons) {
    Open();
    CCityFrame* window = OpenCity("abc1");
    ASSERT_NE(window, nullptr);
    const QByteArray shots = qgetenv("TELONI_SHOTS");
    for (int index :
         {CCityPropertySheet::kMoney, CCityPropertySheet::kScience, CCityPropertySheet::kProduction,
          CCityPropertySheet::kFood, CCityPropertySheet::kDefence}) {
        // Adds the page's index to a failure, as the same expectation runs for five pages.
        SCOPED_TRACE(index);
        Sheet()->SetActivePage(index);
        Deliver();
        const QImage image = window->grab().toImage();
        if (!shots.isEmpty())
            image.save(QString("%1/city-page-%2.png").arg(QString::fromLocal8Bit(shots)).arg(index));
        // The list's first row: the building's picture left of its name.
        QWidget* page = Sheet()->GetPage(index);
        // The page is grabbed without its window, so the header's pictures cannot add colours to
        // the count.
        const QImage drawn = page->grab().toImage();
        std::set<QRgb> colours;
        // Samples the upper third and the left sixth of the page. A page that drew no pictures
        // there would show little more than its background, so more than four colours are asked
        // for.
        for (int y = 0; y < drawn.height() / 3; ++y)
            for (int x = 0; x < drawn.width() / 6; ++x) colours.insert(drawn.pixel(x, y));
        EXPECT_GT(colours.size(), 4u);
    }
}

}  // namespace
