/*
 * Shows a city's industrial buildings, two cost figures and a list of its resources, each row of
 * which opens a menu. Rows are filled at activation and carry a resource code instead of a
 * pointer. A right click reaches the page through an event filter on the list, and the code is
 * then looked up in the city again, so a row that has outlived its entry leads to a refill and not
 * to a menu.
 */
#include "ui/city/CCityPropertyPageProduction.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "ui/QtText.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CityPageControls.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"

namespace {

// The first role after Qt::UserRole, so the code is stored in the item without touching the text
// it displays.
constexpr int kCodeRole = Qt::UserRole + 1;

}  // namespace

CCityPropertyPageProduction::CCityPropertyPageProduction()
    : CCityPropertyPageBuildings("Production", CBuildingList::Production, CProductionPageLogic::kEmptyText) {}

void CCityPropertyPageProduction::OnInitDialog() {
    CCityPropertyPageBuildings::OnInitDialog();
    const CityPageControls c(*this);
    // The icons share the heights 22 and 38 with the two figures below.
    m_Icons = c.Points({{306, 22}, {306, 38}});
    c.Group("Industrial Buildings", 6, 4, 180, 200);
    c.Group("Cost Resource ", 192, 4, 188, 48);
    c.Label("Produce resources", 198, 23, 106);
    c.Figure(1279, 322, 22, 52);
    c.Label("City Money without overhead", 198, 39, 106);
    c.Figure(1280, 322, 38, 52);
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName(QString::number(kListId));
    m_pList->setGeometry(c.Rect(192, 56, 188, 148));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Item views receive their context menu events on the viewport, so a filter on the list itself
    // would miss them.
    m_pList->viewport()->installEventFilter(this);
    ShowControls(*this);
}

void CCityPropertyPageProduction::OnSetActive() {
    CCityPropertyPageBuildings::OnSetActive();
    if (!m_pList) return;
    // The columns must be in place before the cells are added; the widths are set last, as they
    // depend on the cells.
    m_pList->SetColumns(CProductionPageLogic::kColumns);
    if (m_pCity) {
        int index = 0;
        for (const ProductionRow& row : CProductionPageLogic::Rows(*m_pCity)) {
            m_pList->AddItem(index, 0, ToQString(row.cells[0]));
            // Cell 0 has been added above, and cells 1 to 4 follow in the same row. The index must
            // match the item's position in the list, because the code is attached through
            // topLevelItem(index).
            for (int column = 1; column < 5; ++column)
                m_pList->AddItem(index, column, ToQString(row.cells[column]));
            // The row keeps the resource's code; its entry is looked up when the row is used.
            m_pList->topLevelItem(index)->setData(0, kCodeRole, ToQString(row.code));
            ++index;
        }
    }
    // The resources' names show whole.
    m_pList->WidenColumnsToContents();
    UpdateControls();
}

void CCityPropertyPageProduction::UpdateControls() {
    if (!m_pCity) return;
    ShowFigures(*this, CProductionPageLogic::Figures(*m_pCity));
}

void CCityPropertyPageProduction::OnRclickList(const QPoint& global) {
    // The focused row decides which resource is meant; the point only places the menu. A negative
    // result means no row has the focus.
    const int focused = m_pList->GetFocusedItem();
    CGameCity* city = m_pCity;
    if (focused < 0 || !city) return;
    std::string code;
    FromQString(m_pList->topLevelItem(focused)->data(0, kCodeRole).toString(), code);
    const CityResource* entry = city->m_ListCityResource.Find(code);
    // An entry without a resource is treated like a missing one, since the menu needs both.
    if (!entry || !entry->m_pResource) {
        OnSetActive();  // the entry is gone: the rows are made again
        return;
    }
    if (CMainFrame* frame = Reg().m_pMainFrame)
        frame->ShowResourceMenu(city, entry->m_pResource, global.x(), global.y(), Sheet());
}

bool CCityPropertyPageProduction::eventFilter(QObject* watched, QEvent* event) {
    // The list is tested first because events may be filtered before it exists. Returning true
    // ends the handling of the event here; everything else goes to the base page.
    if (m_pList && watched == m_pList->viewport() && event->type() == QEvent::ContextMenu) {
        OnRclickList(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return CCityPropertyPageBuildings::eventFilter(watched, event);
}

CBuildingLine CCityPropertyPageProduction::ProductionLine(const CGameBuilding& building) const {
    return CProductionPageLogic::FinishedLine(building);
}

void CCityPropertyPageProduction::DrawPage(CityDrawing& drawing) {
    for (const CityPoint& p : m_Icons) drawing.Icon(14, p.x, p.y);
}

// The building popup needs no lookup, unlike the list's: the building comes straight from the
// caller.
void CCityPropertyPageProduction::OnRightButton(CGameBuilding* building, const QPoint& at) {
    if (CMainFrame* frame = Reg().m_pMainFrame)
        frame->ShowProductionMenu(building, at.x(), at.y(), Sheet(), false);
}

void CCityPropertyPageProduction::keyPressEvent(QKeyEvent* event) {
    // Esc does nothing on this page.
    if (event->key() == Qt::Key_Escape) return;
    // Enter is not held back here and reaches the base page with the other keys.
    CCityPropertyPageBuildings::keyPressEvent(event);
}
