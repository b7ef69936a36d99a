#include "ui/city/CCityPropertyPage.h"

#include <QShowEvent>

#include "ui/DialogUnits.h"
#include "ui/city/CCityPainter.h"
#include "ui/city/CCityPropertySheet.h"

CCityPropertyPage::CCityPropertyPage(const QString& caption, int widthUnits, int heightUnits)
    : m_strCaption(caption) {
    setFont(CCityPainter::Font());
    const CDialogUnits units(*this);
    setFixedSize(units.ToPixelsX(widthUnits), units.ToPixelsY(heightUnits));
}

void CCityPropertyPage::Activate() {
    if (!m_bHasWindow) {
        m_bHasWindow = true;
        OnInitDialog();
        // Controls made after the page was shown are shown with it, unless the page hid them.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
    OnSetActive();
}

void CCityPropertyPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A page becomes active when the sheet shows it, not when the desktop shows the window again.
    if (!event->spontaneous()) Activate();
}

CCityPropertySheet* CCityPropertyPage::Sheet() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* sheet = qobject_cast<CCityPropertySheet*>(up)) return sheet;
    return nullptr;
}
