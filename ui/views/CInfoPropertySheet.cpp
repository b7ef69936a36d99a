#include "ui/views/CInfoPropertySheet.h"

#include <QResizeEvent>

#include "ui/controls/CTabRows.h"
#include "ui/views/CInfoPropertyPage.h"

CInfoPropertySheet::CInfoPropertySheet(QWidget* parent) : QTabWidget(parent) {
    // The tabs sit 4 pixels inside the sheet's rectangle.
    setContentsMargins(4, 4, 4, 4);
    // Tabs that do not fit beside each other wrap into rows.
    m_pTabs = new CTabRows(this);
    setTabBar(m_pTabs);
}

void CInfoPropertySheet::resizeEvent(QResizeEvent* event) {
    // The rows are laid out for the new width before the sheet places them.
    m_pTabs->SetRowWidth(event->size().width());
    QTabWidget::resizeEvent(event);
}

void CInfoPropertySheet::AddPage(CInfoPropertyPage* page) {
    addTab(page, page->GetCaption());
}

void CInfoPropertySheet::Create() {
    setGeometry(m_rcSheet);
    if (count() > 0) setCurrentIndex(count() - 1);
    show();
}

CInfoPropertyPage* CInfoPropertySheet::GetPage(int index) const {
    return static_cast<CInfoPropertyPage*>(widget(index));
}
