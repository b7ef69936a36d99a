#pragma once
// The report-style list of every dialog: columns from a string resource of
// "title,width" pairs, and short operations to fill, read and mark rows.

#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <QVector>

class CListCtrlColumns : public QTreeWidget {
    Q_OBJECT
public:
    // Row state bits of SetRowState.
    enum : unsigned { StateFocused = 0x1, StateSelected = 0x2 };
    // Column mask bits and formats of AddColumn.
    enum : unsigned { MaskFormat = 0x1, MaskWidth = 0x2, MaskText = 0x4, MaskSubItem = 0x8 };
    enum : int { FormatLeft = 0, FormatRight = 1, FormatCenter = 2 };

    explicit CListCtrlColumns(QWidget* parent = nullptr);

    // Inserts a column at nCol (appended past the end); a width in pixels of
    // the original font, scaled to the header's, or 0 for the heading's text
    // width plus 15, which is also the least width of every column. The new column's index, -1 on failure.
    int AddColumn(const QString& heading, int width, int nCol, int nSubItem = -1,
                  unsigned mask = MaskFormat | MaskWidth | MaskText | MaskSubItem, int format = FormatLeft);
    // Empties the list and takes the columns of string resource id.
    void SetColumns(unsigned id);
    // Columns given as the text itself ("Name,80;People,50").
    void SetColumnsText(const QString& spec);
    // Widens each column that is narrower than the widest of its cells.
    void WidenColumnsToContents();
    // Every row and every column removed.
    void ClearList();
    // Column 0 inserts a row at nItem and gives its index; another column sets
    // that cell of an existing row and gives 1, or 0 when the row is missing.
    int AddItem(int nItem, int nSubItem, const QString& text, int nImage = -1);
    int InsertRow(int nItem, const QString& text, int nImage);
    // The row with the focus (the current row), -1 when none.
    int GetFocusedItem() const;
    bool SetRowState(int nItem, unsigned state, unsigned mask);

    int GetLastColumn() const { return m_nLastColumn; }
    int GetItemCount() const { return topLevelItemCount(); }
    QString GetItemText(int nItem, int nSubItem) const;
    bool SetItemData(int nItem, qulonglong data);
    qulonglong GetItemData(int nItem) const;
    bool DeleteItem(int nItem);
    void DeleteAllItems() { clear(); }
    // Icons by image index for AddItem and InsertRow.
    void SetImageList(const QVector<QIcon>& images) { m_Images = images; }

private:
    void SetCellImage(QTreeWidgetItem* item, int column, int nImage);

    int m_nLastColumn = -1;
    QVector<int> m_Formats;
    QVector<QIcon> m_Images;
};
