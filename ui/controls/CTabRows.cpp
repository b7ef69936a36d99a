/*
 * Lays the tabs of a tab bar out in several rows and does its own painting and hit testing to
 * match. Rows() breaks the tabs into rows for the layout width and caches the result; TabRect
 * builds on it, and both painting and the mouse handlers go through TabRect, so what is drawn and
 * what is clicked agree. The row of the current tab is shown at the bottom, so choosing a tab can
 * move every row. The cache is keyed by width alone and must be reset whenever the tabs themselves
 * change.
 */
#include "ui/controls/CTabRows.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

CTabRows::CTabRows(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
    // Without tracking, move events would arrive only while a button is held, and the hover mark
    // would not follow the pointer.
    setMouseTracking(true);
    // A new current tab can change the place of all rows, so the whole bar is repainted.
    connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

void CTabRows::SetRowWidth(int width) {
    m_nRowWidth = width;
    // No layout width is -1, so this makes the next Rows() call break the rows anew.
    m_nRowsWidth = -1;
    updateGeometry();
    update();
}

int CTabRows::LayoutWidth() const {
    return m_nRowWidth > 0 ? m_nRowWidth : width();
}

int CTabRows::RowHeight() const {
    int height = 0;
    for (int i = 0; i < count(); ++i) height = std::max(height, tabSizeHint(i).height());
    return height;
}

const std::vector<CTabRows::Row>& CTabRows::Rows() const {
    const int width = LayoutWidth();
    if (m_nRowsWidth == width) return m_Rows;
    m_nRowsWidth = width;
    m_Rows.clear();
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        const int tab = tabSizeHint(i).width();
        // A tab that does not fit opens a new row. For width 100, tabs of 40, 40 and 30 give a row
        // of two and a row of one. A tab wider than the whole width still gets a row to itself.
        if (m_Rows.empty() || (used + tab > width && m_Rows.back().count > 0)) {
            m_Rows.push_back({i, 0});
            used = 0;
        }
        ++m_Rows.back().count;
        used += tab;
    }
    return m_Rows;
}

int CTabRows::RowCount() const {
    // An empty bar counts as one row, which also keeps the remainder in ShownRow from dividing by
    // zero.
    return std::max(1, static_cast<int>(Rows().size()));
}

int CTabRows::RowOf(int index) const {
    const std::vector<Row>& rows = Rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (index >= rows[r].first && index < rows[r].first + rows[r].count) return r;
    return -1;
}

int CTabRows::ShownRow(int row) const {
    const int rows = RowCount();
    const int current = std::max(0, RowOf(currentIndex()));
    // The current row at the bottom; the rows after it above, in turn.
    return (row - current - 1 + 2 * rows) % rows;
}

QRect CTabRows::TabRect(int index) const {
    const int row = RowOf(index);
    if (row < 0) return {};
    const Row& r = Rows()[row];
    int natural = 0;
    for (int i = r.first; i < r.first + r.count; ++i) natural += tabSizeHint(i).width();
    // Several rows fill the width; a single row keeps its tabs' own widths.
    const int extra = RowCount() > 1 ? std::max(0, LayoutWidth() - natural) : 0;
    int x = 0;
    // With 10 spare pixels and 3 tabs, each tab grows by 3 and the last one takes the remaining 1,
    // so the row ends exactly at the layout width.
    for (int i = r.first; i < index; ++i) x += tabSizeHint(i).width() + extra / r.count;
    int w = tabSizeHint(index).width() + extra / r.count;
    if (index == r.first + r.count - 1) w += extra % r.count;
    const int height = RowHeight();
    return QRect(x, ShownRow(row) * height, w, height);
}

QStyleOptionTab CTabRows::Option(int index) const {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    option.rect = TabRect(index);
    // The index must be that of an existing tab: RowOf gives -1 for others, which is no place in
    // Rows().
    const Row& row = Rows()[RowOf(index)];
    const int last = row.first + row.count - 1;
    if (row.count == 1)
        option.position = QStyleOptionTab::OnlyOneTab;
    else if (index == row.first)
        option.position = QStyleOptionTab::Beginning;
    else if (index == last)
        option.position = QStyleOptionTab::End;
    else
        option.position = QStyleOptionTab::Middle;
    const int current = currentIndex();
    // Tabs next to each other by index may lie in different rows, so a neighbour counts as
    // adjacent to the current tab only within the same row.
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    if (RowOf(current) == RowOf(index)) {
        if (current == index - 1) option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        if (current == index + 1) option.selectedPosition = QStyleOptionTab::NextIsSelected;
    }
    // The hover state is taken from m_nHover alone, which TabAt finds from the same rectangles
    // that are painted.
    option.state &= ~QStyle::State_MouseOver;
    if (index == m_nHover && isTabEnabled(index)) option.state |= QStyle::State_MouseOver;
    return option;
}

QRect CTabRows::TextRect(int index) const {
    const QStyleOptionTab option = Option(index);
    return style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
}

int CTabRows::TabAt(const QPoint& point) const {
    for (int i = 0; i < count(); ++i)
        if (TabRect(i).contains(point)) return i;
    return -1;
}

QSize CTabRows::sizeHint() const {
    int width = m_nRowWidth;
    if (width <= 0)
        for (int i = 0; i < count(); ++i) width += tabSizeHint(i).width();
    // The height depends on the width through the row count, so a change of either needs
    // updateGeometry.
    return {width, RowCount() * RowHeight()};
}

QSize CTabRows::minimumSizeHint() const {
    return sizeHint();
}

void CTabRows::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The current tab last, over its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex()) painter.drawControl(QStyle::CE_TabBarTab, Option(i));
    if (currentIndex() >= 0) painter.drawControl(QStyle::CE_TabBarTab, Option(currentIndex()));
}

void CTabRows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The base handler is not called; the tab is found by the rows' own rectangles. A click on a
    // disabled tab or beside the tabs is taken but changes nothing.
    const int index = TabAt(event->position().toPoint());
    if (index >= 0 && isTabEnabled(index)) setCurrentIndex(index);
    event->accept();
}

void CTabRows::mouseMoveEvent(QMouseEvent* event) {
    const int hover = TabAt(event->position().toPoint());
    // Repainting only when the hovered tab changes spares a paint on every mouse move.
    if (hover != m_nHover) {
        m_nHover = hover;
        update();
    }
    event->accept();
}

void CTabRows::mouseReleaseEvent(QMouseEvent* event) {
    // The press has already switched the tab, so the release is just consumed.
    event->accept();
}

void CTabRows::leaveEvent(QEvent* event) {
    // Leaving the bar sends no further move event, so the mark is removed here.
    m_nHover = -1;
    update();
    QTabBar::leaveEvent(event);
}

void CTabRows::tabLayoutChange() {
    // Tabs can be added, removed or renamed at an unchanged width, which the width test in Rows()
    // would not notice.
    m_nRowsWidth = -1;
    QTabBar::tabLayoutChange();
    updateGeometry();
}
