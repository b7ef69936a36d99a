/*
 * Runs the round trip between a route dialog and the Route Advisor. OpenAdvisor hides the windows,
 * names this dialog as the owner and sends the view both end points. When the view reports the
 * advisor closed, event() refills the routes and shows the windows again.
 */
#include "ui/city/CDlgRoute.h"

#include <QComboBox>

#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CityStockRules.h"
#include "ui/frame/CMainFrame.h"
#include "ui/views/CViewTactic.h"

CDlgRoute::CDlgRoute(CCityPropertyPage* page, int widthUnits, int heightUnits)
    : QDialog(page, Qt::Tool), m_pPage(page) {
    // Closing also deletes the dialog, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(page->font());
    // Dialog units depend on the font, so the page's font has to be set before this.
    const CDialogUnits u(*this);
    setFixedSize(u.ToPixelsX(widthUnits), u.ToPixelsY(heightUnits));
}

CDlgRoute::~CDlgRoute() {
    if (m_bAdvisorOpen && m_pView) SendUserMessage(m_pView, UWM_ROUTEADVISOR_CLOSED);
}

QRect CDlgRoute::Rect(int x, int y, int w, int h) const {
    const CDialogUnits u(*this);
    return u.Rect(x, y, w, h);
}

void CDlgRoute::FillCombo(QComboBox* combo, const std::vector<Choice>& choices, int selected) {
    combo->clear();
    for (const Choice& choice : choices) combo->addItem(ToQString(choice.text));
    combo->setCurrentIndex(selected);
}

// Hiding is not closing, so the dialog is not deleted and keeps its state while the advisor is
// open.
void CDlgRoute::ShowAll(bool show) {
    QWidget* parts[] = {m_pPage ? m_pPage->Sheet() : nullptr, Reg().g_pCityFrame, m_pPage,
                        this};
    for (QWidget* part : parts)
        if (part) part->setVisible(show);
}

void CDlgRoute::OpenAdvisor(const CGameCity& a, const CGameCity& b, bool newPath) {
    CMainFrame* frame = Reg().m_pMainFrame;
    CViewTactic* view = frame ? frame->GetViewTactic() : nullptr;
    // Leaves before anything is hidden; otherwise no advisor would be there to bring the windows
    // back.
    if (!view) return;
    ShowAll(false);
    m_pView = view;
    m_bAdvisorOpen = true;
    view->SetRouteOwner(this);
    SendUserMessage(view, UWM_TACTIC_ROUTEADVISOR, 0, 0);
    SendUserMessage(view, UWM_ROUTE_POINTA, a.m_nX, a.m_nY);
    SendUserMessage(view, UWM_ROUTE_POINTB, b.m_nX, b.m_nY);
    if (newPath) PostUserMessage(view, UWM_ROUTE_NEWPATH);
}

bool CDlgRoute::event(QEvent* event) {
    if (IsUserMessage(event, UWM_ROUTEADVISOR_CLOSED)) {
        // Cleared first, so the destructor does not report the closing again.
        m_bAdvisorOpen = false;
        FillRoutes();
        ShowAll(true);
        if (m_pView) PostUserMessage(m_pView, UWM_ROUTEADVISOR_CLOSED);
        return true;
    }
    return QDialog::event(event);
}

void CDlgRoute::Finish() {
    close();
}
