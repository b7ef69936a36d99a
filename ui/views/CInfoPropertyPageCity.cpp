#include "ui/views/CInfoPropertyPageCity.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/controls/TreeSort.h"
#include "ui/frame/CMainFrame.h"
#include "ui/resources/ResourceIcons.h"
#include "ui/views/CInfoBand.h"

namespace {

constexpr int kObjectRole = Qt::UserRole;
// Images: the city, then the four relations.
const int kIcons[] = {224, 223, 225, 227, 226};
const char* const kRootTexts[] = {"Your Cities", "Alliance Cities", "Neutral Cities", "Enemy Cities"};

int RootOfRelation(const std::string& relation) {
    const char code = relation.empty() ? 0 : relation[0];
    return code == '2' ? CInfoPropertyPageCity::kAllianceRoot
           : code == '4' ? CInfoPropertyPageCity::kEnemyRoot
                         : CInfoPropertyPageCity::kNeutralRoot;
}

}  // namespace

CInfoPropertyPageCity::CInfoPropertyPageCity(int width, int height)
    : CInfoPropertyPage(QStringLiteral("Cities"), width, height) {}

CGameObject* CInfoPropertyPageCity::ObjectOf(const QTreeWidgetItem* item) {
    return item ? reinterpret_cast<CGameObject*>(item->data(0, kObjectRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* CInfoPropertyPageCity::FindItem(const CGameObject* object) const {
    auto found = m_items.find(object);
    return found == m_items.end() ? nullptr : found->second;
}

QTreeWidgetItem* CInfoPropertyPageCity::NewItem(CGameObject* object, const QString& text, int image) const {
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setIcon(0, LoadResourceIcon(kIcons[image]));
    if (object) item->setData(0, kObjectRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(object)));
    return item;
}

void CInfoPropertyPageCity::OnInitPage() {
    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    m_pTree->setColumnCount(1);
    m_pTree->setIconSize(QSize(16, 16));
    m_pTree->setGeometry(TreeRect());
    m_pTree->viewport()->installEventFilter(this);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelchangedTree(); });
    m_pTree->show();
    FillTree();
}

void CInfoPropertyPageCity::FillTree() {
    if (!m_pTree) return;
    SetSelectionFlag(0);
    m_pTree->clear();
    SetSelectionFlag(1);
    m_items.clear();
    m_pCurCity = nullptr;
    for (int root = 0; root < kRootCount; ++root) {
        m_hRoots[root] = NewItem(nullptr, QString::fromLatin1(kRootTexts[root]), root + 1);
        m_pTree->addTopLevelItem(m_hRoots[root]);
    }
    CGameCity* first = nullptr;
    if (CGameModel* model = TheModel()) {
        for (CGameCity* city : model->m_MapCity) {
            if (city->IsWithoutOwner() || !city->IsCurrentInfo()) continue;
            AddObject(city);
            if (!first) first = city;
        }
    }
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

QTreeWidgetItem* CInfoPropertyPageCity::AddGovernmentItem(CGameGovernment* government) {
    QTreeWidgetItem* item = NewItem(government, ToQString(government->m_strName), 1 + RootOfRelation(government->m_strRelation));
    InsertChildSorted(m_hRoots[RootOfRelation(government->m_strRelation)], item);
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
    QTreeWidgetItem* parent = nullptr;
    if (!owner)
        parent = m_hRoots[kNeutralRoot];  // a city of a government the model does not know
    else if (owner->m_strId == GetIDPlayer())
        parent = m_hRoots[kOwnRoot];
    else
        parent = FindItem(owner) ? FindItem(owner) : AddGovernmentItem(owner);
    QTreeWidgetItem* item = NewItem(city, ToQString(city->m_strName), 0);
    InsertChildSorted(parent, item);
    m_items[city] = item;
}

void CInfoPropertyPageCity::ChangeName(CGameObject* object, const std::string& name) {
    QTreeWidgetItem* item = m_pTree ? FindItem(object) : nullptr;
    if (!item) return;
    item->setText(0, ToQString(name));
    update();
}

void CInfoPropertyPageCity::DeleteObject(CGameObject* object) {
    QTreeWidgetItem* item = m_pTree ? FindItem(object) : nullptr;
    if (!item) return;
    m_items.erase(object);
    if (object == m_pCurCity) m_pCurCity = nullptr;
    delete item;
    update();
}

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
    m_pCurCity = object && object->m_nKind == KIND_CITY ? static_cast<CGameCity*>(object) : nullptr;
    if (m_pCurCity && GetSelectionFlag()) PostCenterOn(m_pCurCity->m_nX, m_pCurCity->m_nY);
    update();
}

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
            return true;
        }
    }
    return CInfoPropertyPage::eventFilter(watched, event);
}

void CInfoPropertyPageCity::resizeEvent(QResizeEvent* event) {
    CInfoPropertyPage::resizeEvent(event);
    if (m_pTree) m_pTree->setGeometry(TreeRect());
}

void CInfoPropertyPageCity::paintEvent(QPaintEvent*) {
    PaintBand(CInfoBand::OfCity(TheModel(), m_pCurCity, height() - 46));
}
