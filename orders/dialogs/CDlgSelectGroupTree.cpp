/*
 * Lets the player pick one object from a tree by clicking it with the right button. DoModal fills
 * the tree from what the caller has set: a city in m_pObject becomes a top item with its defending
 * armies below it, and armies and fleets of m_pList become top items with their units or ships
 * below them. Each item carries its object's pointer, which the event filter puts back into
 * m_pObject before it accepts the dialog. So m_pObject is both input and result, and without a
 * pick it still holds what the caller put there.
 */
#include "orders/dialogs/CDlgSelectGroupTree.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/CGameModel.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"

namespace {

// 140 x 145 dialog units of the 8-point dialog font.
constexpr int kWidth = 210;
// A horizontal unit is a quarter of the font's average width, a vertical one an eighth of its
// height: 140 * 6 / 4 = 210 and 145 * 13 / 8 = 235.6, rounded to 236.
constexpr int kHeight = 236;

}  // namespace

CDlgSelectGroupTree::CDlgSelectGroupTree(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Select object");
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName("tree");
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    // Qt delivers mouse presses to the viewport and not to the tree around it, so the filter has
    // to sit there.
    m_pTree->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTree);
    resize(kWidth, kHeight);
}

int CDlgSelectGroupTree::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

CGameObject* CDlgSelectGroupTree::ObjectOf(const QTreeWidgetItem* item) {
    return item ? static_cast<CGameObject*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QTreeWidgetItem* CDlgSelectGroupTree::AddItem(QTreeWidgetItem* parent, CGameObject* object) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pTree);
    item->setText(0, ToQString(object->GetName()));
    // Stored as a CGameObject pointer turned to void; ObjectOf must cast back to exactly that
    // type.
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(object)));
    return item;
}

void CDlgSelectGroupTree::AddGroup(CGameObject* group) {
    const CGameModel* model = TheModel();
    QTreeWidgetItem* item = AddItem(nullptr, group);
    if (model) {
        const std::string id = group->GetId();
        if (group->m_nKind == KIND_ARMY) {
            for (CGameUnit* unit : model->m_MapUnit)
                if (unit->m_strCarrierId == id) AddItem(item, unit);
        } else {
            for (CGameShip* ship : model->m_MapShip)
                if (ship->m_strFleetId == id) AddItem(item, ship);
        }
    }
    item->setExpanded(true);
}

void CDlgSelectGroupTree::OnInitDialog() {
    m_pTree->clear();
    const auto* city = m_pObject && m_pObject->m_nKind == KIND_CITY ? static_cast<CGameCity*>(m_pObject) : nullptr;
    if (city) {
        QTreeWidgetItem* cityItem = AddItem(nullptr, m_pObject);
        if (const CGameModel* model = TheModel()) {
            // Defending armies are added as single items, without the units that AddGroup would
            // list.
            for (CGameArmy* army : model->m_MapArmy)
                if (army->IsCityDefender(city)) AddItem(cityItem, army);
        }
        cityItem->setExpanded(true);
    }
    if (!m_pList) return;
    for (CGameObject* object : *m_pList) {
        if (object->m_nKind == KIND_ARMY || object->m_nKind == KIND_FLEET) AddGroup(object);
    }
}

bool CDlgSelectGroupTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pTree->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            QTreeWidgetItem* item = m_pTree->itemAt(mouse->position().toPoint());
            if (item) {
                m_pTree->setCurrentItem(item);
                m_pObject = ObjectOf(item);
                accept();
            }
            // A right press is used up even on empty space, where it picks nothing; other buttons
            // go on to the tree as usual.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
