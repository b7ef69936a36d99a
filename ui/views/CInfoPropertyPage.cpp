#include "ui/views/CInfoPropertyPage.h"

#include <QShowEvent>

CInfoPropertyPage::CInfoPropertyPage(const QString& caption, int width, int height)
    : m_strCaption(caption), m_rcPage(0, 0, width, height) {}

void CInfoPropertyPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_bHasWindow) return;
    m_bHasWindow = true;
    OnInitPage();
}
