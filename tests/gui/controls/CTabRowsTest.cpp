/*
 * Checks a tab bar that breaks its tabs into rows for a given width and keeps the row of the
 * current tab at the bottom, next to the pages. Sheet puts the bar into a real QTabWidget, so a
 * click has to travel from the bar to the widget's current page. The tests then read the layout
 * back through TabRect, TextRect and RowCount, comparing geometry only with other measured
 * geometry.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTabWidget>
#include <QtTest/QTest>

#include "ui/controls/CTabRows.h"

namespace {

const char* const kTabs[] = {
    "Money and Social", "Science",      "Production",  "Food and Health", "City Defence and Wonders",
    "Build Building",   "Recruit Unit", "Create Ship", "Cargo",           "Trade",
    "Support"};

// A tab widget of the eleven tabs whose rows are laid out for width.
struct Sheet {
    explicit Sheet(int width) {
        rows = new CTabRows;
        // The bar has to be in place before the first addTab, since QTabWidget expects its bar to
        // be set while it has no tabs.
        widget.SetBar(rows);
        for (const char* tab : kTabs) widget.addTab(new QWidget, tab);
        rows->SetRowWidth(width);
        widget.resize(width, 300);
        widget.show();
    }
    // setTabBar is protected in QTabWidget, so a small subclass is needed to reach it.
    struct Widget : QTabWidget {
        void SetBar(QTabBar* bar) { setTabBar(bar); }
    } widget;
    CTabRows* rows;
};

int NaturalWidth(const CTabRows& rows) {
    int width = 0;
    for (int i = 0; i < rows.Count(); ++i) width += rows.TabRect(i).width();
    return width;
}

TEST(CTabRows, TabsWrapIntoRowsThatFillTheWidthAndEveryTabShowsWhole) {
    const int oneRow = NaturalWidth(*Sheet(4000).rows);
    const struct {
        int width;
        // oneRow is the exact fit and must stay on one row; a single pixel less must wrap.
        bool wraps;
    } cases[] = {{4000, false}, {oneRow, false}, {oneRow - 1, true}, {oneRow / 2 + 40, true}, {300, true}};
    for (const auto& c : cases) {
        Sheet sheet(c.width);
        CTabRows& rows = *sheet.rows;
        EXPECT_EQ(rows.RowCount() > 1, c.wraps) << c.width;
        EXPECT_EQ(rows.sizeHint().height(), rows.RowCount() * rows.TabRect(0).height()) << c.width;
        for (int i = 0; i < rows.Count(); ++i) {
            const QRect tab = rows.TabRect(i);
            EXPECT_TRUE(QRect(0, 0, c.width, rows.sizeHint().height()).contains(tab)) << c.width << " " << i;
            EXPECT_GE(rows.TextRect(i).width(), rows.fontMetrics().horizontalAdvance(kTabs[i]))
                << c.width << " " << i;
        }
        // Several rows reach the right edge; a single one keeps the tabs' own widths.
        for (int i = 0; i < rows.Count(); ++i) {
            // A tab ends its row when it is the last of all or when the next tab has another y.
            const bool last = i + 1 == rows.Count() || rows.TabRect(i + 1).y() != rows.TabRect(i).y();
            if (last && c.wraps) {
                // QRect::right() is left + width - 1, so a row that fills 300 pixels ends at 299.
                EXPECT_EQ(rows.TabRect(i).right(), c.width - 1) << c.width << " " << i;
            }
        }
        if (!c.wraps) {
            EXPECT_EQ(NaturalWidth(rows), oneRow) << c.width;
        }
    }
}

TEST(CTabRows, TheCurrentRowLiesNextToThePagesAndAClickChoosesATab) {
    Sheet sheet(360);
    CTabRows& rows = *sheet.rows;
    ASSERT_GE(rows.RowCount(), 3);
    // The top of the lowest row: three rows of 24 pixels put it at 48.
    const int bottom = (rows.RowCount() - 1) * rows.TabRect(0).height();
    for (int current : {0, 5, 10}) {
        rows.setCurrentIndex(current);
        EXPECT_EQ(rows.TabRect(current).y(), bottom) << current;
    }
    // The rows keep their turn: the row after the current one stands on top.
    rows.setCurrentIndex(0);
    const int firstOfSecondRow = [&] {
        for (int i = 1; i < rows.Count(); ++i)
            if (rows.TabRect(i).y() != rows.TabRect(0).y()) return i;
        return -1;
    }();
    ASSERT_GT(firstOfSecondRow, 0);
    // With rows A, B, C and the current tab in A, the order from the top is B, C, A.
    EXPECT_EQ(rows.TabRect(firstOfSecondRow).y(), 0);

    // The point is taken before the click, because choosing the tab moves its row and with it the
    // rectangle.
    const QPoint target = rows.TabRect(7).center();
    QTest::mouseClick(&rows, Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(rows.currentIndex(), 7);
    EXPECT_EQ(sheet.widget.currentIndex(), 7);
    EXPECT_EQ(rows.TabRect(7).y(), bottom) << "the clicked tab's row moves next to the pages";
    rows.setTabEnabled(3, false);
    QTest::mouseClick(&rows, Qt::LeftButton, Qt::NoModifier, rows.TabRect(3).center());
    EXPECT_EQ(rows.currentIndex(), 7) << "a disabled tab is not chosen";
    EXPECT_EQ(rows.TabAt(QPoint(-5, -5)), -1);
}

}  // namespace
