/*
 * Passes the page operations on to a CTreeObject and copies that tree's current object into
 * m_pCurObject, which the band is painted from. The selection flag decides whether a selection
 * change also moves the map: clicks raise it around their selection, and refills clear it and then
 * put it back. For units and ships the map goes to the army or fleet that carries them.
 */
#include "ui/views/CInfoPropertyPageGroup.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"
#include "ui/controls/CTreeObject.h"
#include "ui/frame/CMainFrame.h"
#include "ui/views/CInfoBand.h"

CInfoPropertyPageGroup::CInfoPropertyPageGroup(int width, int height)
    : CInfoPropertyPage(QStringLiteral("Groups"), width, height) {}

void CInfoPropertyPageGroup::OnInitPage() {
    m_pTree = new CTreeObject(this);
    m_pTree->setGeometry(TreeRect());
    m_pTree->InitImageList();
    // The flag is read when the signal fires, so a handler can raise it just before it selects.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelchangedTree(GetSelectionFlag() != 0); });
    connect(m_pTree, &CTreeObject::Clicked, this, &CInfoPropertyPageGroup::OnClickTree);
    connect(m_pTree, &CTreeObject::RightClicked, this, &CInfoPropertyPageGroup::OnRclickTree);
    m_pTree->show();
    FillTree();
    // From now on only a click and the view's own selection move the map.
    SetSelectionFlag(0);
}

void CInfoPropertyPageGroup::FillTree() {
    m_pCurObject = nullptr;
    if (!m_pTree) return;
    // The refill's own selections move no map.
    const int flag = GetSelectionFlag();
    SetSelectionFlag(0);
    m_pTree->InitGroupTree();
    SetSelectionFlag(flag);
    // Read from the tree directly, so the page agrees with it even if the refill raised no
    // selection change.
    m_pCurObject = m_pTree->m_pCurObject;
    update();
}

void CInfoPropertyPageGroup::AddObject(CGameObject* object) {
    if (m_pTree) m_pTree->AddObject(object);
}

void CInfoPropertyPageGroup::ChangeName(CGameObject* object, const std::string& name) {
    if (m_pTree) m_pTree->ChangeName(object, name);
    update();
}

void CInfoPropertyPageGroup::DeleteObject(CGameObject* object) {
    if (!m_pTree) return;
    m_pTree->DeleteObject(object);
    // Looks for the current object in the tree instead of comparing it with the deleted one, so an
    // object that left the tree along with its parent is caught as well.
    if (m_pCurObject && !m_pTree->FindItem(m_pCurObject)) {
        m_pCurObject = nullptr;
        update();
    }
}

void CInfoPropertyPageGroup::SelectObject(CGameObject* object, int flag) {
    if (m_pTree) m_pTree->SelectObject(object, flag);
}

// The tree must take over its new selection first, since m_pCurObject is copied from it. The band
// is invalidated even when the map is to stay.
void CInfoPropertyPageGroup::OnSelchangedTree(bool recentre) {
    m_pTree->OnSelChanged();
    m_pCurObject = m_pTree->m_pCurObject;
    if (!m_pCurObject) return;
    InvalidateBand();
    if (!recentre) return;
    CGameModel* model = TheModel();
    const CGameObject* place = nullptr;
    switch (m_pCurObject->m_nKind) {
        case KIND_ARMY:
        case KIND_FLEET:
            place = m_pCurObject;
            break;
        case KIND_UNIT: {
            const std::string& carrier = static_cast<CGameUnit*>(m_pCurObject)->m_strCarrierId;
            if (!model) break;
            // The fourth character of the carrier id tells a ship from an army: "abcs1" is looked
            // up as a ship, "abca1" as an army. The size test guards the index, and shorter ids go
            // to the army lookup.
            if (carrier.size() > 3 && carrier[3] == 's') {
                const CGameShip* ship = model->GetShip(carrier);
                // The position is taken from the ship's fleet. If the ship or its fleet is
                // unknown, place stays null and the map does not move.
                place = ship ? model->GetFleet(ship->m_strFleetId) : nullptr;
            } else {
                place = model->GetArmy(carrier);
            }
            break;
        }
        case KIND_SHIP:
            place = model ? model->GetFleet(static_cast<CGameShip*>(m_pCurObject)->m_strFleetId) : nullptr;
            break;
        case KIND_GOVERNMENT:
            // A government has no single place to centre on, so only the band changes.
            return;
        default:
            platform::ShowMessage("Error,CInfoPropertyPageGroup::OnSelchangedTree()");
            return;
    }
    if (place) PostCenterOn(place->GetX(), place->GetY());
}

void CInfoPropertyPageGroup::OnClickTree(const QPoint& pos) {
    // Raised before the selection, because the signal reads it while SelectObjectAtCursor is still
    // running.
    SetSelectionFlag(1);
    m_pTree->SelectObjectAtCursor(pos);
    if (m_pTree->m_pCurObject) SetSelectionFlag(0);
}

void CInfoPropertyPageGroup::OnRclickTree(const QPoint& pos) {
    SetSelectionFlag(1);
    m_pTree->SelectObjectAtCursor(pos);
    // Copied here too, as a right click on the object already selected need not raise a selection
    // change.
    m_pCurObject = m_pTree->m_pCurObject;
    update();
    if (!m_pCurObject) return;
    SetSelectionFlag(0);
    CMainFrame* frame = Reg().m_pMainFrame;
    if (!frame) return;
    // The popup's command may refill this tree: nothing of the page is used after it.
    const QPoint at = m_pTree->viewport()->mapToGlobal(pos);
    // The kind decides both the cast and the menu. Other kinds, such as a government, are selected
    // but get no menu.
    switch (m_pCurObject->m_nKind) {
        case KIND_ARMY:
            frame->ShowArmyMenu(static_cast<CGameArmy*>(m_pCurObject), at.x(), at.y());
            break;
        case KIND_UNIT:
            frame->ShowUnitMenu(static_cast<CGameUnit*>(m_pCurObject), at.x(), at.y(), nullptr);
            break;
        case KIND_FLEET:
            frame->ShowFleetMenu(static_cast<CGameFleet*>(m_pCurObject), at.x(), at.y());
            break;
        case KIND_SHIP:
            frame->ShowShipMenu(static_cast<CGameShip*>(m_pCurObject), at.x(), at.y(), nullptr);
            break;
        default:
            break;
    }
}

void CInfoPropertyPageGroup::resizeEvent(QResizeEvent* event) {
    CInfoPropertyPage::resizeEvent(event);
    if (m_pTree) m_pTree->setGeometry(TreeRect());
}

void CInfoPropertyPageGroup::paintEvent(QPaintEvent*) {
    // m_pCurObject may be null here, for instance after its item was deleted.
    PaintBand(CInfoBand::OfGroup(TheModel(), m_pCurObject, height() - 48));
}
