/*
 * Connects a list of buildings, held by CBuildingList, to the mouse, a scroll bar and the painter.
 * The list keeps the rows, the selection and the geometry; the page passes it input and then asks
 * for a repaint. Buildings can vanish between events, so scrolling, hit testing and painting call
 * Revalidate before they use a row, and refill the scroll bar when it reports a change. Derived
 * pages take part in the paint through ProductionLine, PeopleOnlyInConstruction and DrawPage.
 */
#include "ui/city/CCityPropertyPageBuildings.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "ui/DialogUnits.h"
#include "ui/city/CCityPainter.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/frame/CMainFrame.h"
#include "ui/info/CTypeInfoTexts.h"
#include "ui/info/TypeInfoDialogs.h"

// The pointer to the empty text is kept and the text is not copied, so it must outlive the page,
// as a string literal does.
CCityPropertyPageBuildings::CCityPropertyPageBuildings(const QString& caption, CBuildingList::Category category,
                                                       const char* emptyText)
    : CCityPropertyPage(caption), m_List(category), m_pEmptyText(emptyText),
      m_pPainter(std::make_unique<CCityPainter>(this)) {}

CCityPropertyPageBuildings::~CCityPropertyPageBuildings() = default;

void CCityPropertyPageBuildings::SetCity(CGameCity* city) {
    CCityPropertyPage::SetCity(city);
    // Rebuilt even before the controls exist, so the list matches the city when the page is first
    // shown. OnSetActive is virtual, so a derived page's own fill runs as well.
    m_List.Rebuild(TheModel(), city);
    if (HasWindow()) {
        OnSetActive();
        update();
    }
}

void CCityPropertyPageBuildings::OnInitDialog() {
    const CDialogUnits units(*this);
    // The list is drawn in pixels, so it gets the pixels per template unit: 210 units shown as 420
    // pixels give a vertical factor of 2.
    SetLayout(units.ToPixelsX(385) / 385.0, units.ToPixelsY(210) / 210.0);
    m_List.SetVisibleRows(height());
    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pScrollBar->setObjectName(QString::number(kScrollBarId));
    m_pScrollBar->setGeometry(units.Rect(173, 13, 10, 183));
    m_pScrollBar->setPageStep(1);
    // This signal comes after the slider position moves but before the bar takes it as its value,
    // which lets OnScrollAction replace the position.
    connect(m_pScrollBar, &QScrollBar::actionTriggered, this, [this](int action) { OnScrollAction(action); });
    connect(m_pScrollBar, &QScrollBar::sliderReleased, this,
            [this] { OnVScroll(CBuildingList::ThumbPosition, m_pScrollBar->sliderPosition()); });
    // A child made after its parent has become visible stays hidden until it is shown itself.
    m_pScrollBar->show();
}

void CCityPropertyPageBuildings::SetLayout(double sx, double sy) {
    m_List.SetLayout(sx, sy);
}

void CCityPropertyPageBuildings::OnSetActive() {
    m_List.Revalidate(TheModel(), m_pCity);
    FillScrollBar();
}

// The bar counts buildings from 1: five buildings give the range 1 to 5, and an empty list gives 0
// to 0 and a disabled bar. Signals are blocked so that setting the bar is not taken for scrolling.
void CCityPropertyPageBuildings::FillScrollBar() {
    if (!m_pScrollBar) return;
    const QSignalBlocker quiet(m_pScrollBar);
    if (m_List.Count() == 0) {
        m_pScrollBar->setRange(0, 0);
        m_pScrollBar->setValue(0);
        m_pScrollBar->setEnabled(false);
        return;
    }
    m_pScrollBar->setEnabled(true);
    m_pScrollBar->setRange(1, m_List.Count());
    m_pScrollBar->setValue(m_List.ScrollPos());
}

void CCityPropertyPageBuildings::OnScrollAction(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            OnVScroll(CBuildingList::LineUp, 0);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            OnVScroll(CBuildingList::LineDown, 0);
            break;
        case QAbstractSlider::SliderMove:
            return;  // thumb tracking: the position counts when the thumb is released
        default:
            break;  // page up and down, top and bottom do nothing
    }
    // The bar shows the selection, whatever it would have moved to.
    m_pScrollBar->setSliderPosition(m_List.ScrollPos());
}

void CCityPropertyPageBuildings::OnVScroll(CBuildingList::ScrollCode code, int position) {
    // After a change in the list the scroll request is dropped, because its position was meant for
    // the old rows.
    if (m_List.Revalidate(TheModel(), m_pCity)) {
        FillScrollBar();
        update();
        return;
    }
    m_List.OnScroll(code, position);
    FillScrollBar();
    update();
}

CGameBuilding* CCityPropertyPageBuildings::HitTest(int x, int y) {
    const CGameModel* model = TheModel();
    // Unlike a scroll, a click goes on after a change: the point is tested against the list as it
    // now stands.
    if (m_List.Revalidate(model, m_pCity)) {
        FillScrollBar();
        update();
    }
    const int row = m_List.HitRow(x, y);
    if (row < 0) return nullptr;
    if (m_List.Select(row)) {
        DrawSelection(row, false);
        FillScrollBar();
    }
    return m_List.Buildings().GetAt(row, model);
}

// Paints nothing itself and only requests a repaint, 2 pixels wider on each side: a frame from 10
// to 100 renews 8 to 102. With erase set, the list's framed row is left alone.
void CCityPropertyPageBuildings::DrawSelection(int index, bool erase) {
    if (index < 0) return;
    const CityFrame f = m_List.SelectionFrame(index);
    if (!erase) m_List.SetFramed(index);
    update(QRect(QPoint(f.left - 2, f.top - 2), QPoint(f.right + 2, f.bottom + 2)));
}

CBuildingLine CCityPropertyPageBuildings::ProductionLine(const CGameBuilding& /*building*/) const {
    return {};
}

void CCityPropertyPageBuildings::OnRightButton(CGameBuilding* building, const QPoint& at) {
    if (CMainFrame* frame = Reg().m_pMainFrame)
        frame->ShowBuildingMenu(building, at.x(), at.y(), Sheet(), false);
}

void CCityPropertyPageBuildings::paintEvent(QPaintEvent* event) {
    // Nothing of a gone building is drawn; its list is rebuilt first.
    if (m_List.Revalidate(TheModel(), m_pCity)) FillScrollBar();
    CityDrawing drawing = m_List.Draw(
        TheModel(), [this](const CGameBuilding& building) { return ProductionLine(building); }, m_pEmptyText,
        PeopleOnlyInConstruction());
    // The page adds to the same drawing after the list, so one Paint call covers both halves.
    DrawPage(drawing);
    m_pPainter->Paint(event, drawing);
}

void CCityPropertyPageBuildings::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        HitTest(at.x(), at.y());
    } else if (event->button() == Qt::RightButton) {
        // HitTest also selects the row, so the popup opens for the building that is then marked.
        // The menu needs screen coordinates, hence mapToGlobal.
        if (CGameBuilding* building = HitTest(at.x(), at.y())) OnRightButton(building, mapToGlobal(at));
    }
    CCityPropertyPage::mousePressEvent(event);
}

void CCityPropertyPageBuildings::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    // Qt sends a normal press before the double click, so the row is usually selected already and
    // this call mainly finds its building.
    if (CGameBuilding* building = HitTest(at.x(), at.y())) {
        const CGameModel* model = TheModel();
        // An unknown code gives the placeholder type the model answers with.
        if (CGameBuildingType* type = model ? model->GetBuildingType(building->m_strType) : nullptr)
            RunTypeInfoDialog({InfoDialogKind::Building, "  City Building Type - ", type}, this);
    }
    CCityPropertyPage::mouseDoubleClickEvent(event);
}
