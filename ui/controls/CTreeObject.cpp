/*
 * Shows game objects as a tree of groups and their members, in one of three fills: all groups, the
 * objects of one map cell, or the defence of a city. AddObject() asks CTreeObjectRules where an
 * object belongs, makes the headings or government items it needs and passes the new item to
 * CTreeFill for its sorted place. The map m_items leads from an object to its item, and has to be
 * kept in step whenever items are deleted. In the cell tree a mouse drag becomes an order to the
 * model, and the tree is then changed to match what the model holds afterwards.
 */
#include "ui/controls/CTreeObject.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/QtText.h"
#include "ui/controls/CObjectTreeItem.h"
#include "ui/controls/CTreeFill.h"
#include "ui/controls/ITreeDropOrders.h"
#include "ui/resources/ResourceIcons.h"

namespace {

using Rules = CTreeObjectRules;

// Indexed by the image numbers of CTreeObjectRules, so the order here has to follow theirs.
const int kIconIds[Rules::kImageCount] = {219, 220, 221, 222, 379, 380, 223, 225, 227, 226, 302,
                                          296, 300, 298, 303, 297, 301, 299, 353, 224, 391};

// The fourth character of the carrier's id tells a ship; the size check comes first so that an
// empty or short id counts as not aboard.
bool IsAboardShip(const CGameUnit* unit) {
    return unit->m_strCarrierId.size() > 3 && unit->m_strCarrierId[3] == 's';
}

// The armies that defend the city: those of its cell's list, then those that
// stand in the city without being hung into the list, as defenders read
// with the turn do.
std::vector<CGameArmy*> CityDefenders(const CGameModel& model, const CGameCity& city) {
    std::vector<CGameArmy*> defenders;
    if (const CListMapObject* movers = model.m_GameMap.GetListMoveObject(city.m_nX, city.m_nY))
        for (CGameObject* object : *movers)
            if (object->m_nKind == KIND_ARMY && static_cast<CGameArmy*>(object)->IsCityDefender(&city))
                defenders.push_back(static_cast<CGameArmy*>(object));
    // The search below covers just the armies taken from the cell's list, which are the ones the
    // second pass could meet again.
    const std::size_t listed = defenders.size();
    for (CGameArmy* army : model.m_MapArmy)
        if (army->m_nX == city.m_nX && army->m_nY == city.m_nY && army->IsCityDefender(&city) &&
            std::find(defenders.begin(), defenders.begin() + listed, army) == defenders.begin() + listed)
            defenders.push_back(army);
    return defenders;
}

}  // namespace

CTreeObject::CTreeObject(QWidget* parent) : QTreeWidget(parent), m_pFill(std::make_unique<CTreeFill>(this)) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setIconSize(QSize(16, 16));
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { OnSelChanged(); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Members that wait become items when their group is opened; headings have no object and
        // are passed over.
        if (const CGameObject* object = ObjectOf(item)) MakeMembers(object, item);
    });
}

CTreeObject::~CTreeObject() {
    m_items.clear();
}

CGameObject* CTreeObject::ObjectOf(const QTreeWidgetItem* item) {
    return CObjectTreeItem::ObjectOf(item);
}

void CTreeObject::InitImageList() {
    // Icons are looked up by image index when items are made; nothing to load
    // beyond warming the icons.
    for (int id : kIconIds) LoadResourceIcon(id);
}

// An image outside the table gives an item without an icon.
CObjectTreeItem* CTreeObject::NewItem(CGameObject* object, const QString& text, int image) {
    if (image < 0 || image >= Rules::kImageCount) return new CObjectTreeItem(object, text, nullptr);
    const QIcon icon = LoadResourceIcon(kIconIds[image]);
    return new CObjectTreeItem(object, text, &icon);
}

void CTreeObject::InsertSorted(QTreeWidgetItem* parent, QTreeWidgetItem* item) {
    // Every item of this tree is made by NewItem.
    if (parent)
        m_pFill->InsertChild(parent, static_cast<CObjectTreeItem*>(item));
    else
        m_pFill->InsertTop(item);
}

QTreeWidgetItem* CTreeObject::AddItem(QTreeWidgetItem* parent, CGameObject* object, const std::string& text,
                                      int image) {
    // An object added again leaves its first item, members and all, out of the
    // map: those members are made before the map forgets where they wait.
    if (object && m_items.count(object)) FindItem(object);
    QTreeWidgetItem* item = NewItem(object, ToQString(text), image);
    InsertSorted(parent, item);
    // The map holds the latest item of an object; headings have no object and stay out of it.
    if (object) m_items[object] = {item, nullptr};
    return item;
}

// Roots are made on first need, so they stand in the order in which the fill first asked for them,
// and an entry stays null for a root nothing was put under.
QTreeWidgetItem* CTreeObject::EnsureRoot(int root) {
    if (!m_hRoots[root]) {
        QTreeWidgetItem* item = NewItem(nullptr, QString::fromLatin1(Rules::RootText(root)), Rules::RootImage(root));
        m_pFill->AppendTop(item);
        m_hRoots[root] = item;
    }
    return m_hRoots[root];
}

QTreeWidgetItem* CTreeObject::EnsureGovernmentItem(const CGameObject* government) {
    if (QTreeWidgetItem* item = FindItem(government)) return item;
    auto* gov = const_cast<CGameGovernment*>(static_cast<const CGameGovernment*>(government));
    // A relation without a root gives a negative number, and the government then goes to the top
    // level.
    const int root = Rules::GovernmentRoot(gov->m_strRelation);
    return AddItem(root < 0 ? nullptr : EnsureRoot(root), gov, gov->m_strName,
                   Rules::GovernmentImage(gov->m_strRelation));
}

// Places an object by the rules for the present kind of tree, which m_bDragDrop tells apart.
// Objects placed under a carrier need the carrier's item to be there already, unless members wait,
// so groups have to be added before their units and ships.
void CTreeObject::AddObject(CGameObject* object) {
    CGameModel* model = TheModel();
    if (!object || !model) return;
    Rules::Placement place = Rules::PlaceOf(*model, object, m_bDragDrop != 0);
    QTreeWidgetItem* parent = nullptr;
    switch (place.parent) {
        case Rules::Placement::kNone:
            return;
        case Rules::Placement::kTopLevel:
            break;
        case Rules::Placement::kOwnRoot:
            parent = EnsureRoot(Rules::kOwnRoot);
            break;
        case Rules::Placement::kOwnRootIfThere:
            // No root is made here: while it is missing, the null parent sends the object to the
            // top level.
            parent = m_hRoots[Rules::kOwnRoot];
            break;
        case Rules::Placement::kGovernment:
            parent = EnsureGovernmentItem(place.parentObject);
            break;
        case Rules::Placement::kCarrier:
            // During the group fill a member is put aside under its carrier and gets no item yet.
            if (m_bMembersWait) {
                AddWaitingMember(place.parentObject, object, std::move(place.text), place.image);
                return;
            }
            parent = FindItem(place.parentObject);
            // Without an item for its carrier the object is left out of the tree.
            if (!parent) return;
            break;
    }
    AddItem(parent, object, place.text, place.image);
}

void CTreeObject::ChangeName(CGameObject* object, const std::string& text) {
    if (QTreeWidgetItem* item = FindItem(object)) item->setText(0, ToQString(text));
    viewport()->update();
}

// Clears what the tree remembers of this item and of all items below it, but deletes nothing; the
// caller deletes the item afterwards. Without this call first, the map, the roots and the drag
// fields would keep pointing at freed items.
void CTreeObject::ForgetBranch(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) ForgetBranch(item->child(i));
    if (CGameObject* object = ObjectOf(item)) {
        ForgetWaitingMembers(object);
        auto found = m_items.find(object);
        // An object added twice has two items but one map entry, so the entry goes only if it
        // names this item.
        if (found != m_items.end() && found->second.item == item) m_items.erase(found);
        if (m_pCurObject == object) m_pCurObject = nullptr;
    }
    for (QTreeWidgetItem*& root : m_hRoots)
        if (root == item) root = nullptr;
    if (m_hCityItem == item) m_hCityItem = nullptr;
    if (m_hDragItem == item) m_hDragItem = nullptr;
    if (m_hDropItem == item) m_hDropItem = nullptr;
    if (m_hPressItem == item) m_hPressItem = nullptr;
}

void CTreeObject::DeleteObject(CGameObject* object) {
    QTreeWidgetItem* item = FindItem(object);
    if (!item) return;
    ForgetBranch(item);
    // Deleting an item also deletes its children and takes it out of the tree.
    delete item;
    viewport()->update();
}

void CTreeObject::SelectObject(CGameObject* object, int child) {
    QTreeWidgetItem* item = FindItem(object);
    // With child set the first member is selected instead; if the item has no children, the
    // selection stays as it was.
    if (item && child) item = item->child(0);
    if (!item) return;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
}

void CTreeObject::SelectObjectAtCursor(const QPoint& pos) {
    QTreeWidgetItem* item = itemAt(pos);
    // Set directly and not left to the change signal, which does not come when the item is already
    // current or when the point is over empty space; the latter clears the object but keeps the
    // current item.
    m_pCurObject = ObjectOf(item);
    if (item) setCurrentItem(item);
}

void CTreeObject::OnSelChanged() {
    // While m_bNoTrack is set, the current object stays what it was, whichever item becomes
    // current.
    if (!m_bNoTrack) m_pCurObject = ObjectOf(currentItem());
}

// A null item or one without children changes nothing, so callers may pass a root that was never
// made.
void CTreeObject::SelectFirstChild(QTreeWidgetItem* item) {
    if (!item || item->childCount() == 0) return;
    QTreeWidgetItem* child = item->child(0);
    for (QTreeWidgetItem* up = item; up; up = up->parent()) up->setExpanded(true);
    setCurrentItem(child);
}

// The drag is ended and the pressed item dropped before clear() deletes the items, so that no
// later move, release or repaint uses them. The map, the waiting members and the roots refer to
// the old items too and are emptied with them.
void CTreeObject::ResetTree() {
    EndDrag();
    m_hPressItem = nullptr;
    clear();
    m_items.clear();
    m_waiting.clear();
    m_hCityItem = nullptr;
    for (QTreeWidgetItem*& root : m_hRoots) root = nullptr;
}

void CTreeObject::BeginFill() {
    ResetTree();
    m_pFill->BeginRefill();
}

void CTreeObject::EndFill() {
    m_pFill->EndRefill();
}

// Builds the tree of all armies and fleets, with dragging off. The groups go in first, then the
// ships and units are handed over as waiting members, so a group's members become items when it is
// opened.
void CTreeObject::InitGroupTree() {
    m_bDragDrop = 0;
    BeginFill();
    CGameModel* model = TheModel();
    CGameObject* firstArmy = nullptr;
    CGameObject* firstFleet = nullptr;
    if (model) {
        const std::string player = GetIDPlayer();
        for (CGameArmy* army : model->m_MapArmy) {
            AddObject(army);
            if (!firstArmy && army->GetOwnerId() == player) firstArmy = army;
        }
        for (CGameFleet* fleet : model->m_MapFleet) {
            AddObject(fleet);
            if (!firstFleet && fleet->GetOwnerId() == player) firstFleet = fleet;
        }
        m_bMembersWait = true;
        m_waiting.reserve(model->m_MapShip.GetCount() + model->m_MapUnit.GetCount());
        for (CGameShip* ship : model->m_MapShip) AddObject(ship);
        for (CGameUnit* unit : model->m_MapUnit) AddObject(unit);
        // Switched off again so that a later AddObject() makes a member's item at once.
        m_bMembersWait = false;
    }
    // The refill has to end before anything is selected, as until then the items are not in the
    // tree.
    EndFill();
    // With tracking off this choice stands; with it on, the selection on the next line replaces it
    // by the object of the root's first child, if there is one.
    m_pCurObject = firstArmy ? firstArmy : firstFleet;
    SelectFirstChild(m_hRoots[Rules::kOwnRoot]);
    m_bNoTrack = 0;
}

// Adds a group and then its members, in that order because a member looks for its carrier's item.
// Any kind but an army is handled as a fleet, and the model is used unchecked; the caller sees to
// both.
void CTreeObject::AddWithMembers(CGameObject* group) {
    CGameModel* model = TheModel();
    AddObject(group);
    if (group->m_nKind == KIND_ARMY) {
        for (CGameUnit* unit : model->m_MapUnit.GetUnits(group->GetId())) AddObject(unit);
    } else {
        const std::string fleetId = group->GetId();
        for (CGameShip* ship : model->m_MapShip)
            if (ship->m_strFleetId == fleetId) AddObject(ship);
    }
}

// Builds the tree of one cell, with dragging on: the city with its defenders beneath it, then the
// other armies and fleets with their members. Items go into the tree at once, without a refill,
// and members do not wait.
void CTreeObject::InitCellObjectTree(const CListMapObject* objects) {
    m_bDragDrop = 1;
    ResetTree();
    CGameModel* model = TheModel();
    if (!model) return;
    auto* city = m_pCity && m_pCity->m_nKind == KIND_CITY ? static_cast<CGameCity*>(m_pCity) : nullptr;
    if (city) {
        m_hCityItem = AddItem(nullptr, city, city->m_strName, Rules::kImageCity);
        for (CGameArmy* army : CityDefenders(*model, *city)) {
            AddItem(m_hCityItem, army, Rules::LeftText(army->m_strName, army->m_nTimeLeft),
                    Rules::kImageOwnArmy);
            // The army's item exists by now, so its units find their carrier.
            for (CGameUnit* unit : model->m_MapUnit.GetUnits(army->m_strId)) AddObject(unit);
        }
    }
    if (objects) {
        // FindItem() passes over armies already shown as defenders of the city.
        for (CGameObject* object : *objects)
            if ((object->m_nKind == KIND_ARMY || object->m_nKind == KIND_FLEET) && !FindItem(object))
                AddWithMembers(object);
    }
    // These calls open branches as much as they select: the first child of such a root is taken
    // and its own first child selected. The last selection stands, so the own root comes after the
    // others and the city last of all.
    for (int root : {Rules::kAllianceRoot, Rules::kNeutralRoot, Rules::kEnemyRoot})
        if (QTreeWidgetItem* item = m_hRoots[root]) SelectFirstChild(item->childCount() ? item->child(0) : nullptr);
    SelectFirstChild(m_hRoots[Rules::kOwnRoot]);
    if (m_hCityItem) setCurrentItem(m_hCityItem);
    m_bNoTrack = 0;
}

// Lists the city's defenders that have units, the player's under the security or defence root and
// others at the top level without a name. It leaves m_bDragDrop and m_bNoTrack as they were.
void CTreeObject::InitDefenceTree() {
    ResetTree();
    CGameModel* model = TheModel();
    auto* city = m_pCity && m_pCity->m_nKind == KIND_CITY ? static_cast<CGameCity*>(m_pCity) : nullptr;
    if (!model || !city) return;
    const std::string player = GetIDPlayer();
    for (CGameArmy* army : CityDefenders(*model, *city)) {
        const std::vector<CGameUnit*> units = model->m_MapUnit.GetUnits(army->m_strId);
        if (units.empty()) continue;
        QTreeWidgetItem* item = nullptr;
        if (army->GetOwnerId() == player) {
            QTreeWidgetItem* root = EnsureRoot(army->IsSpyGroup() ? Rules::kSecurityRoot : Rules::kDefenceRoot);
            item = AddItem(root, army, army->m_strName, army->m_bReady ? Rules::kImageOwnArmy : Rules::kImageTopLevel);
        } else {
            item = AddItem(nullptr, army, std::string(), Rules::kImageTopLevel);
        }
        // The item is passed as parent directly, so placement rules play no part; units aboard a
        // ship are left out.
        for (CGameUnit* unit : units)
            if (!IsAboardShip(unit)) AddItem(item, unit, unit->m_strName, Rules::MemberImage(unit));
    }
    SelectFirstChild(m_hRoots[Rules::kDefenceRoot]);
    SelectFirstChild(m_hRoots[Rules::kSecurityRoot]);
}

// Drag and drop.

void CTreeObject::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        emit RightClicked(pos);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // A press just notes the item; mouseMoveEvent() starts the drag once the pointer has gone
        // far enough.
        m_hPressItem = itemAt(pos);
        m_ptPress = pos;
        emit Clicked(pos);
    }
    QTreeWidget::mousePressEvent(event);
}

void CTreeObject::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_bDragging) {
        DragMove(pos);
        event->accept();
        return;
    }
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4
    // down is enough.
    if (m_bDragDrop && m_hPressItem && (event->buttons() & Qt::LeftButton) &&
        (pos - m_ptPress).manhattanLength() >= QApplication::startDragDistance()) {
        QTreeWidgetItem* item = m_hPressItem;
        // Cleared before the attempt, so an item that may not be dragged is not tried again until
        // the next press.
        m_hPressItem = nullptr;
        BeginDrag(item, pos);
        if (m_bDragging) {
            event->accept();
            return;
        }
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CTreeObject::keyPressEvent(QKeyEvent* event) {
    // "*" opens the whole branch below the current item.
    if (event->key() == Qt::Key_Asterisk && currentItem()) MakeBranch(currentItem());
    // The base class opens items that exist, so the waiting members had to be made before it gets
    // the key.
    QTreeWidget::keyPressEvent(event);
}

void CTreeObject::mouseReleaseEvent(QMouseEvent* event) {
    m_hPressItem = nullptr;
    if (m_bDragging && event->button() == Qt::LeftButton) {
        Drop();
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CTreeObject::BeginDrag(QTreeWidgetItem* item, const QPoint& pos) {
    CGameObject* object = ObjectOf(item);
    if (!Rules::CanDrag(object)) return;
    m_pDragObject = object;
    m_hDragItem = item;
    m_hDropItem = nullptr;
    m_pDropObject = nullptr;
    m_bDragging = 1;
    // grab() paints through paintEvent(), which adds nothing of the drag to the picture: there is
    // no drop item yet and the image is still empty.
    m_DragImage = viewport()->grab(visualItemRect(item));
    m_ptDrag = pos;
    viewport()->update();
}

void CTreeObject::DragMove(const QPoint& pos) {
    m_ptDrag = pos;
    // Over empty space the last target is kept, so a release there still drops on it.
    if (QTreeWidgetItem* item = itemAt(pos)) {
        m_hDropItem = item;
        m_pDropObject = ObjectOf(item);
        // At the first or last visible row the tree scrolls one row on.
        const int height = viewport()->height();
        QTreeWidgetItem* first = itemAt(QPoint(1, 0));
        QTreeWidgetItem* last = itemAt(QPoint(1, height - 1));
        // A last row that is cut off does not count: in a viewport 100 high, a row from 96 to 111
        // gives way to the one above it.
        if (last && visualItemRect(last).bottom() >= height) last = itemAbove(last);
        if (item == first && itemAbove(item))
            scrollToItem(itemAbove(item));
        else if (item == last && itemBelow(item))
            scrollToItem(itemBelow(item));
    }
    viewport()->update();
}

void CTreeObject::EndDrag() {
    m_bDragging = 0;
    m_DragImage = QPixmap();
    viewport()->update();
}

bool CTreeObject::IsInBranch(const QTreeWidgetItem* item, const QTreeWidgetItem* branch) const {
    for (const QTreeWidgetItem* up = item; up; up = up->parent())
        if (up == branch) return true;
    return false;
}

void CTreeObject::Drop() {
    QTreeWidgetItem* dragItem = m_hDragItem;
    QTreeWidgetItem* target = m_hDropItem;
    CGameObject* dragged = m_pDragObject;
    // The fields are emptied before the checks, so an early return leaves no drag behind.
    EndDrag();
    m_hDragItem = nullptr;
    m_hDropItem = nullptr;
    m_pDragObject = nullptr;
    m_pDropObject = nullptr;
    if (!dragItem || !target || !dragged) return;
    // IsInBranch() counts the item itself, so this refuses a drop on itself or on anything below
    // it, which would hang the branch under itself. A drop on its present parent would change
    // nothing.
    if (IsInBranch(target, dragItem) || target == dragItem->parent()) return;
    CGameObject* targetObject = ObjectOf(target);
    const Rules::DropAction action = Rules::DecideDrop(dragged, targetObject);
    if (action == Rules::kDropNothing) return;

    // What the order may free is known by id only afterwards.
    const std::string draggedId = dragged->GetId();
    std::string oldCarrierId;
    if (dragged->m_nKind == KIND_UNIT) oldCarrierId = static_cast<CGameUnit*>(dragged)->m_strCarrierId;
    if (dragged->m_nKind == KIND_SHIP) oldCarrierId = static_cast<CGameShip*>(dragged)->m_strFleetId;
    // A refused order leaves the tree as it is.
    if (!TreeDropOrders().GiveOrder(action, dragged, targetObject, Rules::ArmyOrderOf(action, dragged))) return;
    ApplyDrop(action, dragItem, target, draggedId, oldCarrierId);
}

// The item is taken out first because Qt does not insert an item that still has a parent or a
// tree. A null new parent means the top level.
void CTreeObject::MoveItem(QTreeWidgetItem* item, QTreeWidgetItem* newParent) {
    if (QTreeWidgetItem* parent = item->parent())
        parent->removeChild(item);
    else
        takeTopLevelItem(indexOfTopLevelItem(item));
    InsertSorted(newParent, item);
    if (newParent) newParent->setExpanded(true);
}

// Brings the tree in line with the model after an order. The moved object and its old group are
// looked up again by id, since either may be gone; items of objects that are gone are forgotten
// and deleted, and the rest are moved.
void CTreeObject::ApplyDrop(CTreeObjectRules::DropAction action, QTreeWidgetItem* dragItem, QTreeWidgetItem* target,
                            const std::string& draggedId, const std::string& oldCarrierId) {
    CGameModel* model = TheModel();
    if (!model) return;
    // Read now, as the item has no parent once it is taken out, and may be deleted.
    QTreeWidgetItem* oldParent = dragItem->parent();
    const bool unitOrShip = action == Rules::kDropJoinArmy || action == Rules::kDropUnloadCaravan ||
                            action == Rules::kDropJoinFleet || action == Rules::kDropBreakArmy ||
                            action == Rules::kDropBreakFleet;
    const bool fleetSide = action == Rules::kDropJoinFleet || action == Rules::kDropBreakFleet;
    CGameObject* moved = fleetSide ? static_cast<CGameObject*>(model->GetShip(draggedId))
                         : action == Rules::kDropArmyToCity || action == Rules::kDropArmyToTop
                             ? static_cast<CGameObject*>(model->GetArmy(draggedId))
                             : model->GetUnit(draggedId);

    // A caravan still there unloaded nothing: the tree stays as it is.
    if (moved && action == Rules::kDropUnloadCaravan) return;
    if (!moved) {
        ForgetBranch(dragItem);
        delete dragItem;
    } else if (unitOrShip) {
        // Out of the old group first: the old group's item may go below.
        oldParent->removeChild(dragItem);
    }
    // A group the model no longer knows loses its item as well.
    if (unitOrShip && oldParent && !(fleetSide ? static_cast<CGameObject*>(model->GetFleet(oldCarrierId))
                                               : model->GetArmy(oldCarrierId))) {
        ForgetBranch(oldParent);
        delete oldParent;
    }
    if (!moved) {
        viewport()->update();
        return;
    }

    QTreeWidgetItem* newParent = target;
    // After a split the target is not the new home: the moved object's own carrier id names its
    // group, which gets an item here if it has none.
    if (action == Rules::kDropBreakArmy || action == Rules::kDropBreakFleet) {
        CGameObject* group = fleetSide ? static_cast<CGameObject*>(model->GetFleet(static_cast<CGameShip*>(moved)->m_strFleetId))
                                       : model->GetArmy(static_cast<CGameUnit*>(moved)->m_strCarrierId);
        if (group && !FindItem(group)) AddObject(group);
        newParent = group ? FindItem(group) : nullptr;
    }
    if (unitOrShip) {
        // The item is already out of the tree, so without a group to take it, it is deleted here.
        if (!newParent) {
            ForgetBranch(dragItem);
            delete dragItem;
            viewport()->update();
            return;
        }
        InsertSorted(newParent, dragItem);
        newParent->setExpanded(true);
    } else {
        // Here the item still hangs in its old place, so MoveItem() takes it out first.
        MoveItem(dragItem, newParent);
    }
    // The text of the joined group carries its time left, so it is made anew from the values after
    // the order.
    if (action == Rules::kDropJoinArmy || action == Rules::kDropJoinFleet) {
        CGameObject* group = ObjectOf(target);
        const int timeLeft = group->m_nKind == KIND_ARMY ? static_cast<CGameArmy*>(group)->m_nTimeLeft
                                                          : static_cast<CGameFleet*>(group)->m_nTimeLeft;
        target->setText(0, ToQString(Rules::LeftText(group->GetName(), timeLeft)));
    }
    viewport()->update();
}

void CTreeObject::paintEvent(QPaintEvent* event) {
    // The rows are painted first, so the highlight and the dragged picture lie over them, both
    // see-through.
    QTreeWidget::paintEvent(event);
    if (!m_bDragging) return;
    QPainter painter(viewport());
    if (m_hDropItem) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlpha(110);
        painter.fillRect(visualItemRect(m_hDropItem), highlight);
    }
    if (!m_DragImage.isNull()) {
        painter.setOpacity(0.6);
        painter.drawPixmap(m_ptDrag + QPoint(8, 4), m_DragImage);
    }
}
