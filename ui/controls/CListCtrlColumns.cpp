/*
 * Keeps a flat, single-selection tree widget working as a table with inserted columns and numbered
 * rows. A column specification is split into pieces, each of which goes through AddColumn, and
 * rows are then filled by AddItem, column 0 first because that call creates the row. The alignment
 * formats are held in a list parallel to the columns, and each cell takes its alignment from there
 * when it is written. ClearList drops rows, columns and formats together so that these stay in
 * step.
 */
#include "ui/controls/CListCtrlColumns.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <algorithm>

#include "platform/Numbers.h"
#include "ui/DialogUnits.h"
#include "ui/resources/StringTable.h"

namespace {

constexpr int kDataRole = Qt::UserRole;

Qt::Alignment AlignmentOf(int format) {
    // Just the two low bits choose the alignment; the value 3 falls to the left like 0.
    switch (format & 3) {
    case CListCtrlColumns::FormatRight: return Qt::AlignRight | Qt::AlignVCenter;
    case CListCtrlColumns::FormatCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

CListCtrlColumns::CListCtrlColumns(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setColumnCount(0);
}

// The base widget can only change its number of columns at the end, so an insertion in the middle
// is done by adding one column last and moving titles, cells, formats and widths along by hand.
int CListCtrlColumns::AddColumn(const QString& heading, int width, int nCol, int nSubItem, unsigned mask,
                                int format) {
    (void)nSubItem;  // cells are kept by column, so the sub-item is the column
    const int count = columnCount();
    if (nCol < 0) return -1;
    if (nCol > count) nCol = count;

    QTreeWidgetItem* head = headerItem();
    QStringList titles;
    for (int c = 0; c < count; ++c) titles << head->text(c);
    titles.insert(nCol, (mask & MaskText) ? heading : QString());
    // Widths are read before the column count changes and set again at the end, because those from
    // nCol on belong one place further right.
    QVector<int> widths;
    for (int c = 0; c < count; ++c) widths << columnWidth(c);

    setColumnCount(count + 1);
    // Cells right of the new column move one place on.
    for (int r = 0; r < topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = topLevelItem(r);
        // Going from right to left copies each cell before it is overwritten. With 3 columns and
        // nCol 1, cell 2 goes to 3, then 1 to 2, and cell 1 is emptied below. The row data stays
        // in column 0, where GetItemData reads it.
        for (int c = count; c > nCol; --c) {
            item->setText(c, item->text(c - 1));
            item->setIcon(c, item->icon(c - 1));
            item->setTextAlignment(c, Qt::Alignment(item->textAlignment(c - 1)));
        }
        item->setText(nCol, QString());
        item->setIcon(nCol, QIcon());
    }
    setHeaderLabels(titles);

    const int fmt = (mask & MaskFormat) ? format : FormatLeft;
    // The insertion moves the later formats on by one, so the header loop below realigns every
    // column by its new index.
    m_Formats.insert(nCol, fmt);
    for (int c = 0; c <= count; ++c) headerItem()->setTextAlignment(c, AlignmentOf(m_Formats[c]));

    // Widths are laid out for the original font and grow with the header's;
    // a column is never narrower than its heading needs.
    const QFontMetrics metrics(header()->font());
    const int headingWidth = metrics.horizontalAdvance(heading) + 15;
    // If the heading needs 40 pixels, headingWidth is 55: a width that scales to 50 becomes 55,
    // and one that scales to 90 stays 90.
    width = width == 0 ? headingWidth : std::max(CDialogUnits(metrics).ScaleX(width), headingWidth);
    // Without MaskWidth the column gets width 0, whatever was worked out above.
    widths.insert(nCol, (mask & MaskWidth) ? width : 0);
    for (int c = 0; c <= count; ++c) setColumnWidth(c, widths[c]);
    return nCol;
}

void CListCtrlColumns::SetColumns(unsigned id) {
    std::string_view spec = LoadResourceString(id);
    SetColumnsText(QString::fromLatin1(spec.data(), qsizetype(spec.size())));
}

void CListCtrlColumns::SetColumnsText(const QString& spec) {
    // The old columns must go first, since the pieces are inserted from index 0 on.
    ClearList();
    m_nLastColumn = -1;
    // Splitting an empty text would give one empty piece and thus an untitled column.
    if (spec.isEmpty()) return;
    const QStringList pieces = spec.split(u';');
    for (int k = 0; k < pieces.size(); ++k) {
        const QString& piece = pieces[k];
        const qsizetype comma = piece.indexOf(u',');
        // A piece without a comma is a title of width 0.
        const QString title = comma < 0 ? piece : piece.left(comma);
        // "Name,80;People,50" makes column 0 "Name" and column 1 "People", and the last column is
        // 1. A width of 0 asks AddColumn for the heading's own width.
        const int width = comma < 0 ? 0 : platform::AtoL(piece.mid(comma + 1).toStdString());
        AddColumn(title, width, k);
    }
    m_nLastColumn = int(pieces.size()) - 1;
}

void CListCtrlColumns::WidenColumnsToContents() {
    // Columns of width 0 are left as they are, so hidden ones do not appear.
    for (int c = 0; c < columnCount(); ++c)
        if (columnWidth(c) > 0) setColumnWidth(c, std::max(columnWidth(c), sizeHintForColumn(c)));
}

void CListCtrlColumns::ClearList() {
    clear();
    setColumnCount(0);
    m_Formats.clear();
}

int CListCtrlColumns::AddItem(int nItem, int nSubItem, const QString& text, int nImage) {
    // Column 0 inserts a new row even if nItem already exists, pushing the later rows down; the
    // other columns write into the row found there.
    if (nSubItem == 0) return InsertRow(nItem, text, nImage);
    if (nSubItem < 0 || nSubItem >= columnCount()) return 0;
    QTreeWidgetItem* item = topLevelItem(nItem);
    if (nItem < 0 || !item) return 0;
    item->setText(nSubItem, text);
    item->setTextAlignment(nSubItem, AlignmentOf(m_Formats.value(nSubItem)));
    if (nImage != -1) SetCellImage(item, nSubItem, nImage);
    return 1;
}

int CListCtrlColumns::InsertRow(int nItem, const QString& text, int nImage) {
    if (nItem < 0) return -1;
    const int count = topLevelItemCount();
    if (nItem > count) nItem = count;
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setTextAlignment(0, AlignmentOf(m_Formats.value(0)));
    if (nImage != -1) SetCellImage(item, 0, nImage);
    // The item is complete before it enters the tree. An index past the end was cut to the count,
    // so the row is appended and the index returned is the real one.
    insertTopLevelItem(nItem, item);
    return nItem;
}

int CListCtrlColumns::GetFocusedItem() const {
    QTreeWidgetItem* item = currentItem();
    return item ? indexOfTopLevelItem(item) : -1;
}

bool CListCtrlColumns::SetRowState(int nItem, unsigned state, unsigned mask) {
    QTreeWidgetItem* item = nItem < 0 ? nullptr : topLevelItem(nItem);
    if (!item) return false;
    // Focus and selection change independently: NoUpdate keeps the selection from following the
    // current item, and each part is touched only if its mask bit is set.
    if (mask & StateFocused) {
        if (state & StateFocused)
            setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        else if (currentItem() == item)
            setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    }
    if (mask & StateSelected) item->setSelected((state & StateSelected) != 0);
    return true;
}

QString CListCtrlColumns::GetItemText(int nItem, int nSubItem) const {
    QTreeWidgetItem* item = nItem < 0 ? nullptr : topLevelItem(nItem);
    return item ? item->text(nSubItem) : QString();
}

bool CListCtrlColumns::SetItemData(int nItem, qulonglong data) {
    QTreeWidgetItem* item = nItem < 0 ? nullptr : topLevelItem(nItem);
    if (!item) return false;
    item->setData(0, kDataRole, data);
    return true;
}

qulonglong CListCtrlColumns::GetItemData(int nItem) const {
    QTreeWidgetItem* item = nItem < 0 ? nullptr : topLevelItem(nItem);
    // A result of 0 can mean a missing row, a row without data or a stored 0.
    return item ? item->data(0, kDataRole).toULongLong() : 0;
}

bool CListCtrlColumns::DeleteItem(int nItem) {
    // Taking the item out of the tree passes its ownership here, so it has to be deleted.
    QTreeWidgetItem* item = nItem < 0 ? nullptr : takeTopLevelItem(nItem);
    delete item;
    return item != nullptr;
}

void CListCtrlColumns::SetCellImage(QTreeWidgetItem* item, int column, int nImage) {
    // An index outside the image list clears the cell's icon. The callers filter out -1, which
    // leaves the icon unchanged.
    item->setIcon(column, nImage >= 0 && nImage < m_Images.size() ? m_Images[nImage] : QIcon());
}
