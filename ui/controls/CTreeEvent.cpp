/*
 * Groups the model's turn events under category headings by the range their code falls in, and
 * keeps a pointer to the event last picked. InitEventTree() empties the tree, then makes a heading
 * when the first event of its category turns up and stores the event's address in the new item.
 * SelectEventAtCursor() and SetSelectedEvent() read that address back through EventOf(). The items
 * do not own the events, so an item is good just as long as its event lives.
 */
#include "ui/controls/CTreeEvent.h"

#include <QMouseEvent>

#include "model/CGameModel.h"
#include "model/events/CListEvent.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/controls/TreeSort.h"
#include "ui/resources/ResourceIcons.h"

namespace {

constexpr int kEventRole = Qt::UserRole;

struct Category {
    const char* heading;
    int icon;
    // Both ends belong to the range; a first above its last, as 1 and 0, makes a range that no
    // code falls in.
    unsigned first, last;
};

// Category 0 lists nothing: the pages show it when there are no events.
const Category kCategories[CTreeEvent::kCategoryCount] = {
    {"No events", 377, 1, 0},          {"General events", 260, 1, 7},   {"Science events", 245, 100, 104},
    {"City events", 224, 200, 208},    {"Building events", 246, 300, 302}, {"Trade events", 247, 400, 405},
    {"Unit events", 302, 500, 505},    {"Ship events", 303, 600, 605},  {"Intelligence events", 223, 700, 717},
    {"Battle events", 353, 801, 802},
};

}  // namespace

CTreeEvent::CTreeEvent(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
}

// Code 204 passes 1 to 7 and 100 to 104, lies within 200 to 208 and gives 3; code 105 falls in a
// gap and gives -1.
int CTreeEvent::CategoryOf(unsigned code) {
    for (int c = 1; c < kCategoryCount; ++c)
        if (code >= kCategories[c].first && code <= kCategories[c].last) return c;
    return -1;
}

const char* CTreeEvent::CategoryHeading(int category) {
    return category >= 0 && category < kCategoryCount ? kCategories[category].heading : "";
}

void CTreeEvent::InitImageList() {
    for (const Category& c : kCategories) LoadResourceIcon(c.icon);
}

// The category indexes both arrays unchecked, so it has to be 0 to kCategoryCount - 1.
QTreeWidgetItem* CTreeEvent::InsertEventGroup(int category) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromLatin1(CategoryHeading(category)));
    item->setIcon(0, LoadResourceIcon(kCategories[category].icon));
    addTopLevelItem(item);
    m_hRoots[category] = item;
    return item;
}

void CTreeEvent::InitEventTree() {
    // A refill starts from an empty tree, so headings are never doubled.
    m_pCurEvent = nullptr;
    clear();
    // clear() has deleted the headings; a pointer left here would be taken for a live root below.
    for (QTreeWidgetItem*& root : m_hRoots) root = nullptr;
    const CGameModel* model = TheModel();
    if (!model) return;
    for (const TurnEvent* event : model->m_ListEvent) {
        const int category = CategoryOf(event->m_nCode);
        if (category < 0) {
            platform::ShowMessage("Wrong Turn Event - CTreeEvent::InitEventTree().");
            continue;
        }
        QTreeWidgetItem* root = m_hRoots[category] ? m_hRoots[category] : InsertEventGroup(category);
        auto* item = new QTreeWidgetItem;
        item->setText(0, ToQString(CListEvent::GetEventText(event)));
        item->setIcon(0, LoadResourceIcon(kCategories[category].icon));
        item->setData(0, kEventRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(event)));
        InsertChildSorted(root, item);
    }
}

const TurnEvent* CTreeEvent::EventOf(const QTreeWidgetItem* item) {
    return item ? reinterpret_cast<const TurnEvent*>(item->data(0, kEventRole).value<quintptr>()) : nullptr;
}

// A point over no item clears the current event.
void CTreeEvent::SelectEventAtCursor(const QPoint& pos) {
    m_pCurEvent = EventOf(itemAt(pos));
}

void CTreeEvent::SetSelectedEvent() {
    m_pCurEvent = EventOf(currentItem());
}

void CTreeEvent::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // A right press stops here, so the base class does not move the selection for it.
        emit RightClicked(pos);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) emit Clicked(pos);
    QTreeWidget::mousePressEvent(event);
}
