/*
 * Checks the tree that groups a turn's events under category headings. The fixture hooks a model
 * into the registry, tests append events to the model's list, and InitEventTree reads them from
 * there, so events must be added before the tree is filled. CategoryOf maps a code to a category,
 * whose heading item is made when its first event arrives. The current event follows either the
 * selected item or a point in the view, and is null on a heading.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/events/CListEvent.h"
#include "ui/controls/CTreeEvent.h"

namespace {

TEST(CTreeEvent, CategoriesOfTheCodes) {
    struct Case {
        unsigned code;
        int category;
    };
    // The codes probe both sides of the range ends: 7 still belongs to category 1 and 8 to none,
    // 104 is in category 2 and 105 isn't. A code outside the ranges gives -1.
    const Case cases[] = {{0, -1},  {1, 1},   {7, 1},   {8, -1},  {99, -1},  {100, 2},  {104, 2},   {105, -1},
                          {208, 3}, {209, -1}, {300, 4}, {405, 5}, {505, 6},  {605, 7},  {717, 8},   {800, -1},
                          {801, 9}, {802, 9},  {803, -1}, {999, -1}};
    for (const Case& c : cases) EXPECT_EQ(CTreeEvent::CategoryOf(c.code), c.category) << c.code;
    EXPECT_STREQ(CTreeEvent::CategoryHeading(0), "No events");
    EXPECT_STREQ(CTreeEvent::CategoryHeading(9), "Battle events");
}

class EventTree : public ::testing::Test {
protected:
    EventTree() { registry->m_pGameModel = &model; }
    TurnEvent* Add(unsigned code, const std::string& name) {
        auto event = std::make_unique<TurnEvent>();
        event->m_nCode = code;
        event->m_strName1 = name;
        event->m_strId1 = "abc1";
        // The list takes over the event, and the raw pointer it returns lets a test compare it
        // with what EventOf reads back from an item.
        return model.m_ListEvent.AddTail(std::move(event));
    }
    static std::string Text(const QTreeWidgetItem* item) { return item->text(0).toStdString(); }

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
};

TEST_F(EventTree, HeadingsInTheOrderOfTheirFirstEventAndEventsSortedUnderThem) {
    TurnEvent* zeta = Add(300, "Zeta");
    TurnEvent* general = Add(2, "Alpha");
    TurnEvent* alpha = Add(301, "Alpha");
    // 999 has no category, so it yields the message checked below and no item.
    Add(999, "Bad");
    CTreeEvent tree;
    tree.InitImageList();
    tree.InitEventTree();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Wrong Turn Event - CTreeEvent::InitEventTree()."}));
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(Text(tree.topLevelItem(0)), "Building events");
    EXPECT_EQ(Text(tree.topLevelItem(1)), "General events");
    QTreeWidgetItem* building = tree.topLevelItem(0);
    ASSERT_EQ(building->childCount(), 2);
    const std::string first = CListEvent::GetEventText(zeta), second = CListEvent::GetEventText(alpha);
    // The order of the two events depends on their generated texts, so it is worked out here
    // instead of being fixed. "<= 0" keeps Zeta first on equal texts, as it was added first.
    const bool zetaFirst = QString::compare(QString::fromStdString(first), QString::fromStdString(second),
                                            Qt::CaseInsensitive) <= 0;
    EXPECT_EQ(CTreeEvent::EventOf(building->child(0)), zetaFirst ? zeta : alpha);
    EXPECT_EQ(CTreeEvent::EventOf(building->child(1)), zetaFirst ? alpha : zeta);
    EXPECT_EQ(CTreeEvent::EventOf(tree.topLevelItem(1)->child(0)), general);
    EXPECT_EQ(tree.GetCategoryRoot(4), building);

    // Filled again: the same tree, not a second copy.
    messages.Clear();
    tree.InitEventTree();
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

TEST_F(EventTree, SelectionAndClicksSetTheCurrentEvent) {
    TurnEvent* science = Add(104, "Wheel");
    CTreeEvent tree;
    tree.resize(200, 300);
    tree.InitEventTree();
    tree.expandAll();
    tree.show();
    // The view has to be laid out before visualItemRect gives usable positions for the clicks
    // below.
    QApplication::processEvents();
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(Text(root), "Science events");
    tree.setCurrentItem(root->child(0));
    tree.SetSelectedEvent();
    EXPECT_EQ(tree.GetCurEvent(), science);
    // A heading carries no event, so selecting it must clear the event chosen before.
    tree.setCurrentItem(root);
    tree.SetSelectedEvent();
    EXPECT_EQ(tree.GetCurEvent(), nullptr);

    tree.SelectEventAtCursor(tree.visualItemRect(root->child(0)).center());
    EXPECT_EQ(tree.GetCurEvent(), science);
    tree.SelectEventAtCursor(QPoint(5, 280));  // beside every item
    EXPECT_EQ(tree.GetCurEvent(), nullptr);
}

TEST_F(EventTree, NoEventsLeavesTheTreeEmptyForThePageToSaySo) {
    CTreeEvent tree;
    tree.InitEventTree();
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    // Filling from an empty list makes no heading; the "No events" item appears only when category
    // 0 is asked for.
    QTreeWidgetItem* none = tree.InsertEventGroup(0);
    EXPECT_EQ(Text(none), "No events");
    EXPECT_EQ(CTreeEvent::EventOf(none), nullptr);
}

}  // namespace
