/*
 * Adds a tree of defending objects to the page of buildings and opens a popup menu for the one
 * clicked. Each activation refills the tree and then hands the objects found in it to the logic. A
 * right click looks its object up there before using it, and the kind of popup the logic names
 * decides which menu of the main frame is called.
 */
#include "ui/city/CCityPropertyPageDefence.h"

#include <QKeyEvent>
#include <QTreeWidgetItemIterator>
#include <vector>

#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CityPageControls.h"
#include "ui/controls/CTreeObject.h"
#include "ui/frame/CMainFrame.h"

CCityPropertyPageDefence::CCityPropertyPageDefence()
    : CCityPropertyPageBuildings("City Defence and Wonders", CBuildingList::Defence,
                                 CDefencePageLogic::kEmptyText) {}

void CCityPropertyPageDefence::OnInitDialog() {
    CCityPropertyPageBuildings::OnInitDialog();
    const CityPageControls c(*this);
    c.Group("Fortifications and Wonders", 6, 4, 180, 200);
    c.Label("Defencers and Security", 194, 6, 120);
    m_pTree = new CTreeObject(this);
    m_pTree->setObjectName(QString::number(kTreeId));
    m_pTree->setRootIsDecorated(true);
    m_pTree->setGeometry(c.Rect(194, 17, 184, 187));
    m_pTree->InitImageList();
    connect(m_pTree, &CTreeObject::RightClicked, this, &CCityPropertyPageDefence::OnRclickTree);
    ShowControls(*this);
}

void CCityPropertyPageDefence::OnSetActive() {
    CCityPropertyPageBuildings::OnSetActive();
    FillTree();
}

// Does nothing until OnInitDialog has made the tree. The city must be handed over before
// InitDefenceTree, which takes no argument.
void CCityPropertyPageDefence::FillTree() {
    if (!m_pTree) return;
    m_pTree->m_pCity = m_pCity;
    m_pTree->InitDefenceTree();
    std::vector<const CGameObject*> objects;
    // The iterator visits nested items as well as top ones, so units below an army are collected
    // too; items that carry no object are skipped.
    for (QTreeWidgetItemIterator it(m_pTree); *it; ++it)
        if (const CGameObject* object = CTreeObject::ObjectOf(*it)) objects.push_back(object);
    // Has to follow every fill, because OnRclickTree accepts only objects that Lookup still finds.
    m_Logic.Remember(objects);
}

void CCityPropertyPageDefence::OnRclickTree(const QPoint& pos) {
    m_pTree->SelectObjectAtCursor(pos);
    const CGameObject* item = m_pTree->m_pCurObject;
    if (!item) return;
    // The tree's pointer serves only as a key here. It may be out of date, so nothing is read
    // through it, and the code below works with what Lookup returns.
    CGameObject* object = m_Logic.Lookup(item);
    if (!object) {
        // Gone since the fill: nothing of it is shown, and the tree is made anew.
        FillTree();
        return;
    }
    CMainFrame* frame = Reg().m_pMainFrame;
    if (!frame) return;
    // The menus are placed in screen coordinates, while pos counts from the viewport's corner.
    const QPoint at = m_pTree->viewport()->mapToGlobal(pos);
    // The casts below are unchecked: they hold only while PopupFor answers Defencer for armies,
    // UnitInfo for units and ShipInfo for ships. A new kind of popup needs its own case with a
    // matching cast.
    switch (CDefencePageLogic::PopupFor(object)) {
        case CDefencePageLogic::Popup::Security:
            frame->ShowSecurityMenu(object, at.x(), at.y(), Sheet());
            break;
        case CDefencePageLogic::Popup::Defencer:
            frame->ShowDefencerMenu(static_cast<CGameArmy*>(object), at.x(), at.y(), Sheet());
            break;
        case CDefencePageLogic::Popup::UnitInfo:
            frame->ShowUnitInfoMenu(static_cast<CGameUnit*>(object), at.x(), at.y());
            break;
        case CDefencePageLogic::Popup::ShipInfo:
            frame->ShowShipInfoMenu(static_cast<CGameShip*>(object), at.x(), at.y());
            break;
        case CDefencePageLogic::Popup::None:
            break;
    }
}

CBuildingLine CCityPropertyPageDefence::ProductionLine(const CGameBuilding& building) const {
    return CDefencePageLogic::FinishedLine(building);
}

void CCityPropertyPageDefence::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc do nothing on this page.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    CCityPropertyPageBuildings::keyPressEvent(event);
}
