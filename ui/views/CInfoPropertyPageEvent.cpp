/*
 * Shows the turn's events in a tree and opens the details of the selected one. The tree holds the
 * current event; the handlers first let it update that event, then read it back through
 * GetCurEvent. From there the map is centred, and the Details button or a right click opens the
 * event.
 */
#include "ui/views/CInfoPropertyPageEvent.h"

#include <QPushButton>

#include "model/events/CListEvent.h"
#include "model/events/TurnEvent.h"
#include "ui/controls/CTreeEvent.h"

CInfoPropertyPageEvent::CInfoPropertyPageEvent(int width, int height)
    : CInfoPropertyPage(QStringLiteral("Events"), width, height) {}

void CInfoPropertyPageEvent::OnInitPage() {
    m_pTree = new CTreeEvent(this);
    m_pTree->setGeometry(TreeRect());
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &CInfoPropertyPageEvent::OnSelchangedTree);
    connect(m_pTree, &CTreeEvent::RightClicked, this, &CInfoPropertyPageEvent::OnRclickTree);
    m_pTree->show();
    m_pTree->InitImageList();
    FillTree();
    // The choice between button and placeholder group is made once, at the first show.
    if (m_pTree->topLevelItemCount() > 0) {
        m_pDetails = new QPushButton(QStringLiteral("Details"), this);
        m_pDetails->setFont(PageFont());
        connect(m_pDetails, &QPushButton::clicked, this, &CInfoPropertyPageEvent::OnDetails);
        PlaceDetails();
        m_pDetails->show();
    } else {
        m_pTree->InsertEventGroup(0);
    }
    m_pTree->setFocus();
}

void CInfoPropertyPageEvent::FillTree() {
    if (m_pTree) m_pTree->InitEventTree();
}

// Needs m_pDetails. QRect includes both corner points: a page 200 wide and 300 high gives (70,
// 260) to (130, 285), a button of 61 by 26 pixels.
void CInfoPropertyPageEvent::PlaceDetails() {
    const int middle = width() / 2;
    m_pDetails->setGeometry(QRect(QPoint(middle - 30, height() - 40), QPoint(middle + 30, height() - 15)));
}

void CInfoPropertyPageEvent::resizeEvent(QResizeEvent* event) {
    CInfoPropertyPage::resizeEvent(event);
    if (m_pTree) m_pTree->setGeometry(TreeRect());
    if (m_pDetails) PlaceDetails();
}

void CInfoPropertyPageEvent::OnSelchangedTree() {
    m_pTree->SetSelectedEvent();
    // The first fill can change the selection before the button has been made.
    if (m_pDetails) m_pDetails->setEnabled(m_pTree->GetCurEvent() != nullptr);
    CenterOnEvent();
}

void CInfoPropertyPageEvent::OnRclickTree(const QPoint& pos) {
    m_pTree->SelectEventAtCursor(pos);
    if (m_pTree->GetCurEvent()) OnDetails();
}

void CInfoPropertyPageEvent::OnDetails() {
    CenterOnEvent();
    if (const TurnEvent* event = m_pTree->GetCurEvent()) CListEvent::ShowEventDetails(event);
}

void CInfoPropertyPageEvent::CenterOnEvent() {
    const TurnEvent* event = m_pTree->GetCurEvent();
    // A coordinate of -1 in either direction means no place, so (-1, 5) leaves the map alone while
    // (0, 0) centres it.
    if (event && event->m_nX != -1 && event->m_nY != -1) PostCenterOn(event->m_nX, event->m_nY);
}
