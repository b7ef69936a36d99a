#include "ui/views/CInfoPropertySheet.h"

#include "ui/views/CInfoPropertyPage.h"

CInfoPropertySheet::CInfoPropertySheet(QWidget* parent) : QTabWidget(parent) {
    // The tabs sit 4 pixels inside the sheet's rectangle.
    setContentsMargins(4, 4, 4, 4);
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
