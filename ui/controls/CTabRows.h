#pragma once
// A tab bar that wraps its tabs into rows, as a property sheet does when its
// tabs do not fit in one: every tab shows whole, without scroll arrows. The
// tabs fill the rows in order, each row as long as the width allows; with
// more than one row every row is stretched to the full width, and the row of
// the current tab lies next to the pages, the rows above it following in turn.

#include <QTabBar>
#include <vector>

class CTabRows : public QTabBar {
    Q_OBJECT
public:
    explicit CTabRows(QWidget* parent = nullptr);

    // The width the rows are laid out for (0: the bar's own width).
    void SetRowWidth(int width);
    int RowCount() const;
    // Where a tab is drawn and where its text goes, in the bar.
    QRect TabRect(int index) const;
    QRect TextRect(int index) const;
    int TabAt(const QPoint& point) const;
    int Count() const { return count(); }
    QString TabText(int index) const { return tabText(index); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void tabLayoutChange() override;

private:
    struct Row {
        int first;  // index of its first tab
        int count;
    };
    int LayoutWidth() const;
    int RowHeight() const;
    // The rows for the layout width, in tab order.
    const std::vector<Row>& Rows() const;
    int RowOf(int index) const;
    // Where a row is shown, counted from the top.
    int ShownRow(int row) const;
    QStyleOptionTab Option(int index) const;

    mutable std::vector<Row> m_Rows;
    mutable int m_nRowsWidth = -1;
    int m_nRowWidth = 0;
    int m_nHover = -1;
};
