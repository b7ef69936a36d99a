/*
 * Builds a two- or three-level tree of cities and keeps m_items as the index from each city or
 * government to its tree item. Nothing exists until OnInitPage makes the tree, so the page
 * operations return early before that. Afterwards AddObject, ChangeName, DeleteObject and
 * SelectObject find their items through the index. Selection changes and right clicks set
 * m_pCurCity, and paintEvent builds the band from it.
 */
#include "ui/views/CInfoPropertyPageCity.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/controls/CObjectTreeItem.h"
#include "ui/controls/CTreeFill.h"
#include "ui/frame/CMainFrame.h"
#include "ui/resources/ResourceIcons.h"
#include "ui/views/CInfoBand.h"

namespace {

// Images: the city, then the four relations.
const int kIcons[] = {224, 223, 225, 227, 226};
// Indexed by Root, so both must keep the same order. FillTree also uses root + 1 as the index into
// kIcons: kNeutralRoot is 2, which gives kIcons[3], image 227.
const char* const kRootTexts[] = {"Your Cities", "Alliance Cities", "Neutral Cities", "Enemy Cities"};

// Only the first character counts. An empty relation or any code other than '2' and '4' falls to
// the neutral root, and kOwnRoot is never returned.
int RootOfRelation(const std::string& relation) {
    const char code = relation.empty() ? 0 : relation[0];
    return code == '2' ? CInfoPropertyPageCity::kAllianceRoot
           : code == '4' ? CInfoPropertyPageCity::kEnemyRoot
                         : CInfoPropertyPageCity::kNeutralRoot;
}

}  // namespace

CInfoPropertyPageCity::CInfoPropertyPageCity(int width, int height)
    : CInfoPropertyPage(QStringLiteral("Cities"), width, height) {}

// Defined here because the header only forward-declares CTreeFill, and destroying the unique_ptr
// needs the complete type.
CInfoPropertyPageCity::~CInfoPropertyPageCity() = default;

CGameObject* CInfoPropertyPageCity::ObjectOf(const QTreeWidgetItem* item) {
    return CObjectTreeItem::ObjectOf(item);
}

QTreeWidgetItem* CInfoPropertyPageCity::FindItem(const CGameObject* object) const {
    auto found = m_items.find(object);
    return found == m_items.end() ? nullptr : found->second;
}

// image is an index into kIcons, not a resource number. The new item has no parent yet; the caller
// must put it into the tree.
CObjectTreeItem* CInfoPropertyPageCity::NewItem(CGameObject* object, const QString& text, int image) const {
    const QIcon icon = LoadResourceIcon(kIcons[image]);
    return new CObjectTreeItem(object, text, &icon);
}

void CInfoPropertyPageCity::OnInitPage() {
    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    m_pTree->setColumnCount(1);
    m_pTree->setIconSize(QSize(16, 16));
    m_pTree->setGeometry(TreeRect());
    // Mouse presses in a Qt scroll area arrive at its viewport, so the filter has to sit there and
    // not on the tree.
    m_pTree->viewport()->installEventFilter(this);
    m_pFill = std::make_unique<CTreeFill>(m_pTree);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelchangedTree(); });
    m_pTree->show();
    FillTree();
}

void CInfoPropertyPageCity::FillTree() {
    if (!m_pTree) return;
    SetSelectionFlag(0);
    m_pTree->clear();
    SetSelectionFlag(1);
    // clear() has deleted the items, so the pointers kept in the index must go before anything
    // looks them up.
    m_items.clear();
    m_pCurCity = nullptr;
    m_pFill->BeginRefill();
    for (int root = 0; root < kRootCount; ++root) {
        m_hRoots[root] = NewItem(nullptr, QString::fromLatin1(kRootTexts[root]), root + 1);
        m_pFill->AppendTop(m_hRoots[root]);
    }
    CGameCity* first = nullptr;
    if (CGameModel* model = TheModel()) {
        for (CGameCity* city : model->m_MapCity) {
            if (city->IsWithoutOwner() || !city->IsCurrentInfo()) continue;
            AddObject(city);
            if (!first) first = city;
        }
    }
    m_pFill->EndRefill();
    // The first city is the current one; selected with the flag clear, so
    // the map stays where it is.
    m_pCurCity = first;
    if (first) {
        SetSelectionFlag(0);
        m_pTree->setCurrentItem(FindItem(first));
        SetSelectionFlag(1);
    }
    update();
}

// The government gets the same image as its root: relation '4' gives root 3 and index 4, image
// 226. Recording it in m_items lets the next city of this government reuse the item.
QTreeWidgetItem* CInfoPropertyPageCity::AddGovernmentItem(CGameGovernment* government) {
    const int root = RootOfRelation(government->m_strRelation);
    CObjectTreeItem* item = NewItem(government, ToQString(government->m_strName), 1 + root);
    m_pFill->InsertChild(m_hRoots[root], item);
    m_items[government] = item;
    return item;
}

void CInfoPropertyPageCity::AddObject(CGameObject* object) {
    if (!m_pTree) return;
    if (!object || object->m_nKind != KIND_CITY) {
        platform::ShowMessage("Error CInfoPropertyPageCity::AddObject()");
        return;
    }
    auto* city = static_cast<CGameCity*>(object);
    CGameModel* model = TheModel();
    CGameGovernment* owner = model ? model->GetGovernment(city->GetOwnerId()) : nullptr;
    // A government's item is made when its first city arrives, so its relation is read only then.
    // A later change of relation moves it only at the next FillTree.
    QTreeWidgetItem* parent = nullptr;
    if (!owner)
        parent = m_hRoots[kNeutralRoot];  // a city of a government the model does not know
    else if (owner->m_strId == GetIDPlayer())
        parent = m_hRoots[kOwnRoot];
    else
        parent = FindItem(owner) ? FindItem(owner) : AddGovernmentItem(owner);
    CObjectTreeItem* item = NewItem(city, ToQString(city->m_strName), 0);
    m_pFill->InsertChild(parent, item);
    m_items[city] = item;
}

void CInfoPropertyPageCity::ChangeName(CGameObject* object, const std::string& name) {
    QTreeWidgetItem* item = m_pTree ? FindItem(object) : nullptr;
    if (!item) return;
    item->setText(0, ToQString(name));
    update();
}

// The index entry and m_pCurCity are dropped before the item, because deleting the current item
// can raise a selection change that sets m_pCurCity anew. A government left without cities keeps
// its item.
void CInfoPropertyPageCity::DeleteObject(CGameObject* object) {
    QTreeWidgetItem* item = m_pTree ? FindItem(object) : nullptr;
    if (!item) return;
    m_items.erase(object);
    if (object == m_pCurCity) m_pCurCity = nullptr;
    delete item;
    update();
}

// The flag argument is ignored; the page's own selection flag decides whether the map follows.
// Selecting the item that is already current raises no signal, so the map stays then too.
void CInfoPropertyPageCity::SelectObject(CGameObject* object, int /*flag*/) {
    QTreeWidgetItem* item = m_pTree ? FindItem(object) : nullptr;
    if (!item) return;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    m_pTree->setCurrentItem(item);
    m_pTree->scrollToItem(item);
}

void CInfoPropertyPageCity::OnSelchangedTree() {
    // A city selected with the flag clear (the view's own selection, a
    // refill) is shown in the band too; only the map stays.
    CGameObject* object = ObjectOf(m_pTree->currentItem());
    // A root or government is no city, so selecting one leaves the page without a current city.
    m_pCurCity = object && object->m_nKind == KIND_CITY ? static_cast<CGameCity*>(object) : nullptr;
    if (m_pCurCity && GetSelectionFlag()) PostCenterOn(m_pCurCity->m_nX, m_pCurCity->m_nY);
    update();
}

// Takes the city under the cursor without changing the tree's current item, so the band can show a
// different city from the highlighted one. Only the player's own cities get a menu.
void CInfoPropertyPageCity::OnRclickTree(const QPoint& pos) {
    CGameObject* object = ObjectOf(m_pTree->itemAt(pos));
    m_pCurCity = object && object->m_nKind == KIND_CITY ? static_cast<CGameCity*>(object) : nullptr;
    update();
    CMainFrame* frame = Reg().m_pMainFrame;
    if (!frame || !m_pCurCity || m_pCurCity->GetOwnerId() != GetIDPlayer()) return;
    // The popup's command may refill this tree: nothing of the page is used after it.
    const QPoint at = m_pTree->viewport()->mapToGlobal(pos);
    frame->ShowCityMenu(m_pCurCity, at.x(), at.y(), this);
}

bool CInfoPropertyPageCity::eventFilter(QObject* watched, QEvent* event) {
    if (m_pTree && watched == m_pTree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            OnRclickTree(mouse->position().toPoint());
            // Swallowing the press keeps the tree from selecting the item itself.
            return true;
        }
    }
    return CInfoPropertyPage::eventFilter(watched, event);
}

void CInfoPropertyPageCity::resizeEvent(QResizeEvent* event) {
    CInfoPropertyPage::resizeEvent(event);
    if (m_pTree) m_pTree->setGeometry(TreeRect());
}

// The band is rebuilt at each paint, so handlers need only set m_pCurCity and call update().
void CInfoPropertyPageCity::paintEvent(QPaintEvent*) {
    PaintBand(CInfoBand::OfCity(TheModel(), m_pCurCity, height() - 46));
}
