/*
 * Exercises a list control whose columns come from one text such as "Name,80;Mission city,0",
 * where ';' parts the columns and ',' parts a title from its width. SetColumns finds the text in
 * the string table by id and replaces whatever the list held, while SetColumnsText is handed the
 * text itself. Rows are then filled cell by cell through AddItem, which needs the columns in place
 * first. Expected widths are computed from the header's font at run time, so the checks don't
 * depend on one machine's fonts.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>

#include "ui/DialogUnits.h"
#include "ui/controls/CListCtrlColumns.h"

namespace {

// The id goes to SetColumns and columns is the count it must produce. The ids have gaps (61419 is
// followed by 61422), so they are listed one by one instead of being counted through.
struct Spec {
    unsigned id;
    int columns;
};

// Every column specification of the string table and its number of columns.
const Spec kSpecs[] = {
    {61413, 4},  {61414, 6}, {61415, 4},  {61416, 7},  {61417, 5}, {61418, 3}, {61419, 13},
    {61422, 3},  {61428, 3}, {61429, 2},  {61430, 5},  {61432, 6}, {61433, 6}, {61434, 8},
    {61568, 2},  {61569, 4}, {61571, 6},  {61572, 7},  {61573, 3}, {61574, 5}, {61575, 4},
    {61576, 4},  {61577, 15}, {61578, 10}, {61579, 8}, {61580, 5}, {61581, 16}, {61582, 9},
    {61583, 5},  {61584, 6}, {61585, 7},  {61586, 6},  {61587, 7}, {61588, 12}, {61589, 15},
};

QString Title(const CListCtrlColumns& list, int c) { return list.headerItem()->text(c); }

// A width written in the column specification, at the list's header font, and at
// least what the title needs.
int Written(const CListCtrlColumns& list, const QString& title, int pixels) {
    const QFontMetrics fm(list.header()->font());
    // The title needs its own advance plus 15 pixels. If a title measures 50 it needs 65, so a
    // written width that scales to 60 gives 65, while one that scales to 70 stays 70.
    return std::max(CDialogUnits(fm).ScaleX(pixels), fm.horizontalAdvance(title) + 15);
}

TEST(CListCtrlColumns, EverySpecificationGivesItsColumns) {
    CListCtrlColumns list;
    for (const Spec& s : kSpecs) {
        // One list serves all the ids, so each pass also shows that the previous columns go: 61414
        // after 61413 must give 6 columns, not 4 + 6.
        list.SetColumns(s.id);
        EXPECT_EQ(list.columnCount(), s.columns) << s.id;
        EXPECT_EQ(list.GetLastColumn(), s.columns - 1) << s.id;
        for (int c = 0; c < s.columns; ++c) {
            EXPECT_FALSE(Title(list, c).isEmpty()) << s.id << " column " << c;
            EXPECT_GT(list.columnWidth(c), 0) << s.id << " column " << c;
        }
    }
}

TEST(CListCtrlColumns, TitlesAndWidthsAsWritten) {
    struct Case {
        unsigned id;
        int column;
        const char* title;
        int width;
    };
    const Case cases[] = {
        {61413, 3, "Productivity", 75},   // trailing blanks after the width
        {61572, 1, " Status", 60},        // a leading blank stays in the title
        {61422, 2, "E-Mail addess", 205},
        {61419, 12, "LParam3", 50},       // the last pair has no ';' after it
        {61575, 0, "Name", 80},
    };
    CListCtrlColumns list;
    for (const Case& c : cases) {
        list.SetColumns(c.id);
        EXPECT_EQ(Title(list, c.column), QString::fromLatin1(c.title)) << c.id;
        EXPECT_EQ(list.columnWidth(c.column), Written(list, c.title, c.width)) << c.id;
    }
}

TEST(CListCtrlColumns, WidthZeroAndPieceWithoutCommaTakeTheTitleWidth) {
    CListCtrlColumns list;
    // Three ways to have no usable width: a written zero, no comma at all, and a piece that looks
    // like a number. Without a comma the whole piece is the title, so " 7" keeps its blank and its
    // 7 is not read as a width.
    list.SetColumnsText("Name,0;Mission city; 7");
    ASSERT_EQ(list.columnCount(), 3);
    QFontMetrics fm(list.header()->font());
    EXPECT_EQ(list.columnWidth(0), fm.horizontalAdvance("Name") + 15);
    EXPECT_EQ(Title(list, 1), "Mission city");
    EXPECT_EQ(list.columnWidth(1), fm.horizontalAdvance("Mission city") + 15);
    EXPECT_EQ(Title(list, 2), " 7");
}

TEST(CListCtrlColumns, WrittenWidthsFollowTheHeaderFontNeverShrinkAndHoldTheirTitles) {
    const struct {
        double pointSize;
        // False where the letters are narrower than the 6 pixel base: the ratio is then below 1
        // and the written 80 has to stay 80.
        bool grows;
    } fonts[] = {{5, false}, {9, true}, {9 * 1.25, true}, {20, true}};
    for (const auto& f : fonts) {
        CListCtrlColumns list;
        QFont font = list.font();
        font.setPointSizeF(f.pointSize);
        list.setFont(font);
        // The expected widths are measured in the header's font, so the header is given the size
        // explicitly as well as the list.
        list.header()->setFont(font);
        list.SetColumnsText("Name,80;Mission city,0;Maintenance buildings,40");
        const QFontMetrics fm(list.header()->font());
        // The average letter width over the base of 6 pixels. If the 52 letters take 390 pixels,
        // the average is 7.5 and the ratio 1.25, so a written 80 becomes 100.
        const double ratio =
            fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 / 6;
        EXPECT_EQ(list.columnWidth(0), f.grows ? qRound(80 * ratio) : 80) << f.pointSize;
        EXPECT_EQ(list.columnWidth(1), fm.horizontalAdvance("Mission city") + 15) << f.pointSize;
        // A width too narrow for its title grows to the title's.
        EXPECT_EQ(list.columnWidth(2), fm.horizontalAdvance("Maintenance buildings") + 15) << f.pointSize;
    }
}

TEST(CListCtrlColumns, SetColumnsOnAFilledListLeavesOnlyItsColumns) {
    CListCtrlColumns list;
    list.SetColumns(61577);
    for (int r = 0; r < 4; ++r) {
        // For column 0 AddItem returns the index of the new row; for a later column it returns 1
        // when the cell was set and 0 when it wasn't. Column 14 is the last of the 15 that this id
        // gives.
        ASSERT_EQ(list.AddItem(r, 0, "unit"), r);
        ASSERT_EQ(list.AddItem(r, 14, "food"), 1);
    }
    // Going from 15 columns to 3 has to drop the four rows too, or their old cells would show
    // under the new titles.
    list.SetColumns(61428);
    EXPECT_EQ(list.GetItemCount(), 0);
    ASSERT_EQ(list.columnCount(), 3);
    const char* titles[] = {"Resource", "Quantity", "Price"};
    const int widths[] = {80, 60, 60};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Title(list, c), titles[c]);
        EXPECT_EQ(list.columnWidth(c), Written(list, titles[c], widths[c]));
    }
    EXPECT_EQ(list.GetLastColumn(), 2);

    list.ClearList();
    EXPECT_EQ(list.columnCount(), 0);
    list.SetColumns(1);  // no such string: nothing to show
    EXPECT_EQ(list.columnCount(), 0);
    // The last column is the count less one, so a list without columns gives -1.
    EXPECT_EQ(list.GetLastColumn(), -1);
}

TEST(CListCtrlColumns, RowsFilledCellByCell) {
    CListCtrlColumns list;
    list.SetColumns(61428);
    // Only column 0 creates a row, so a later cell has to wait until its row exists.
    EXPECT_EQ(list.AddItem(0, 1, "10"), 0) << "a cell of a missing row";
    EXPECT_EQ(list.AddItem(0, 0, "Iron"), 0);
    EXPECT_EQ(list.AddItem(0, 1, "10"), 1);
    EXPECT_EQ(list.AddItem(0, 3, "x"), 0) << "a missing column";
    // The result is the index really used: with one row present, a request for row 7 lands at 1.
    EXPECT_EQ(list.AddItem(7, 0, "Wood"), 1) << "past the end appends";
    EXPECT_EQ(list.InsertRow(0, "Gold", -1), 0);
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, 0), "Gold");
    EXPECT_EQ(list.GetItemText(1, 0), "Iron");
    EXPECT_EQ(list.GetItemText(1, 1), "10");
    EXPECT_EQ(list.GetItemText(2, 0), "Wood");

    // A column inserted in the middle moves the cells right of it.
    EXPECT_EQ(list.AddColumn("Owner", 40, 1), 1);
    EXPECT_EQ(list.GetItemText(1, 0), "Iron");
    EXPECT_EQ(list.GetItemText(1, 1), "");
    EXPECT_EQ(list.GetItemText(1, 2), "10");
    EXPECT_EQ(Title(list, 2), "Quantity");
    EXPECT_EQ(list.columnWidth(2), Written(list, "Quantity", 60));
    EXPECT_EQ(list.AddColumn("Bad", 40, -1), -1);
}

TEST(CListCtrlColumns, ColumnsWidenToTheirWidestCellsAndNeverNarrow) {
    CListCtrlColumns list;
    list.SetColumnsText("Command,75;Time,50;Route,50");
    list.AddItem(0, 0, "Army Change Formation and Battle Order");
    list.AddItem(0, 1, "0");
    list.AddItem(1, 0, "Move");
    // The widths are noted before widening, so they are the floor that the later checks compare
    // with.
    const int written[3] = {list.columnWidth(0), list.columnWidth(1), list.columnWidth(2)};
    list.setColumnWidth(2, 0);  // a column given no width stays hidden
    list.WidenColumnsToContents();
    EXPECT_GT(list.columnWidth(0), written[0]);
    // The cast is needed because QTreeView declares sizeHintForColumn protected, while its base
    // QAbstractItemView has it public.
    EXPECT_GE(list.columnWidth(0), static_cast<const QAbstractItemView&>(list).sizeHintForColumn(0));
    EXPECT_EQ(list.columnWidth(1), written[1]) << "a short cell leaves the written width";
    EXPECT_EQ(list.columnWidth(2), 0);
}

TEST(CListCtrlColumns, FocusedRowFollowsTheRowState) {
    CListCtrlColumns list;
    EXPECT_EQ(list.GetFocusedItem(), -1);
    list.SetColumns(61429);
    for (int r = 0; r < 3; ++r) list.AddItem(r, 0, QString::number(r));
    EXPECT_EQ(list.GetFocusedItem(), -1);
    using L = CListCtrlColumns;
    // The second argument holds the new bits and the third says which bits may change. Passing 0
    // with StateSelected below therefore clears the selection and leaves the focus alone.
    EXPECT_TRUE(list.SetRowState(2, L::StateFocused | L::StateSelected, L::StateFocused | L::StateSelected));
    EXPECT_EQ(list.GetFocusedItem(), 2);
    EXPECT_TRUE(list.topLevelItem(2)->isSelected());
    EXPECT_TRUE(list.SetRowState(2, 0, L::StateSelected));
    EXPECT_FALSE(list.topLevelItem(2)->isSelected());
    EXPECT_EQ(list.GetFocusedItem(), 2);
    EXPECT_TRUE(list.SetRowState(2, 0, L::StateFocused));
    EXPECT_EQ(list.GetFocusedItem(), -1);
    // Three rows end at index 2, so row 3 is refused.
    EXPECT_FALSE(list.SetRowState(3, L::StateFocused, L::StateFocused));
    list.ClearList();
    EXPECT_EQ(list.GetFocusedItem(), -1);
}

}  // namespace
