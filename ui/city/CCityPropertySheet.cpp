/*
 * Builds the tabs and pages once and then acts on user messages that arrive in event(). A refresh
 * concerns the header and the active page, while a changed building or science goes to the page it
 * belongs to, active or not. The handlers take the city from Reg().g_pCurrentCity, and they are
 * skipped once the frame is gone or closing.
 */
#include "ui/city/CCityPropertySheet.h"

#include "model/CRegistry.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CCityPropertyPageBuild.h"
#include "ui/city/CCityPropertyPageCargo.h"
#include "ui/city/CCityPropertyPageDefence.h"
#include "ui/city/CCityPropertyPageFood.h"
#include "ui/city/CCityPropertyPageMoney.h"
#include "ui/city/CCityPropertyPageProduction.h"
#include "ui/city/CCityPropertyPageScience.h"
#include "ui/city/CCityPropertyPageShip.h"
#include "ui/city/CCityPropertyPageSupport.h"
#include "ui/city/CCityPropertyPageTrade.h"
#include "ui/city/CCityPropertyPageUnit.h"
#include "ui/controls/CTabRows.h"

CCityPropertySheet::CCityPropertySheet(CCityFrame* frame) : QTabWidget(frame) {
    setObjectName("CCityPropertySheet");
    // All eleven tabs show at once, in as many rows as the pages' width needs.
    auto* rows = new CTabRows(this);
    // With the tab row as narrow as it can be, the minimum width measured after the pages are
    // added comes from the pages and not from the tabs. Qt also wants setTabBar called before the
    // first tab is added.
    rows->SetRowWidth(1);
    setTabBar(rows);
    // Must stay in the order of the Page enum, because GetPage and the tab indexes use its values.
    // addTab makes the sheet their parent, which deletes them.
    m_Pages = {new CCityPropertyPageMoney,
               new CCityPropertyPageScience,
               new CCityPropertyPageProduction,
               new CCityPropertyPageFood,
               new CCityPropertyPageDefence,
               new CCityPropertyPageBuild,
               new CCityPropertyPageUnit,
               new CCityPropertyPageShip,
               new CCityPropertyPageCargo,
               new CCityPropertyPageTrade,
               new CCityPropertyPageSupport};
    for (int i = 0; i < kPageCount; ++i) addTab(m_Pages[i], m_Pages[i]->Caption());
    rows->SetRowWidth(QTabWidget::minimumSizeHint().width());
    setCurrentIndex(kMoney);
}

// Gives null for an index out of range, which covers the -1 of PageOfLetter and of a tab widget
// without a current tab.
CCityPropertyPage* CCityPropertySheet::GetPage(int index) const {
    return index >= 0 && index < kPageCount ? m_Pages[index] : nullptr;
}

CCityPropertyPage* CCityPropertySheet::GetActivePage() const {
    return GetPage(currentIndex());
}

// A bad index or a disabled tab is ignored and the current page stays.
void CCityPropertySheet::SetActivePage(int index) {
    if (index >= 0 && index < kPageCount && isTabEnabled(index)) setCurrentIndex(index);
}

void CCityPropertySheet::SetCity(CGameCity* city) {
    for (CCityPropertyPage* page : m_Pages) page->SetCity(city);
}

// For example 'q' gives kDefence, while 'b' gives -1 and so reaches no page.
int CCityPropertySheet::PageOfLetter(signed char letter) {
    switch (letter) {
        case 'a': case 'c': case 'e': case 'i': case 'v': case 'w': case 'z':
            return kProduction;
        case 'd': case 'm':
            return kMoney;
        case 'f': case 'j': case 'q':
            return kDefence;
        case 'n': case 'p':
            return kFood;
        case 's':
            return kScience;
        default:
            return -1;
    }
}

CCityFrame* CCityPropertySheet::Frame() const {
    return qobject_cast<CCityFrame*>(parentWidget());
}

// The header is refreshed even if the page has no window yet. The page itself is filled first and
// then updated, since both steps need its controls.
void CCityPropertySheet::OnRefresh() {
    if (CCityFrame* frame = Frame()) {
        frame->UpdateCaption();
        frame->InvalidateHeader(42);
    }
    CCityPropertyPage* page = GetActivePage();
    if (!page || !page->HasWindow()) return;
    page->OnSetActive();
    page->UpdateControls();
    page->update();
}

// Setting the current city again makes the page concerned take up the change. A letter without a
// page still refreshes the header.
void CCityPropertySheet::OnBuildingChanged(signed char letter) {
    if (CCityPropertyPage* page = GetPage(PageOfLetter(letter))) page->SetCity(Reg().g_pCurrentCity);
    if (CCityFrame* frame = Frame()) {
        frame->UpdateCaption();
        frame->InvalidateHeader(40);
    }
}

bool CCityPropertySheet::event(QEvent* event) {
    if (event->type() < QEvent::User || event->type() > QEvent::MaxUser) return QTabWidget::event(event);
    // A message that arrives after the window was closed finds nobody to refresh.
    CCityFrame* frame = Frame();
    const bool live = frame && !frame->IsClosing();
    if (const CUserMessageEvent* m = AsUserMessage(event, UWM_REFRESH)) {
        (void)m;
        if (live) OnRefresh();
        return true;
    }
    if (const CUserMessageEvent* m = AsUserMessage(event, UWM_CITY_BUILDINGCHANGED)) {
        // The letter is in the low byte: 0x70 is 'p' and leads to the Food page.
        if (live) OnBuildingChanged(static_cast<signed char>(m->WParam() & 0xFF));
        return true;
    }
    if (IsUserMessage(event, UWM_CITY_RESETCITY)) {
        if (live)
            if (CCityPropertyPage* page = GetActivePage()) page->SetCity(Reg().g_pCurrentCity);
        return true;
    }
    if (IsUserMessage(event, UWM_CITY_SCIENCECHANGED)) {
        // Only a Science page with its controls can be filled.
        CCityPropertyPage* science = GetPage(kScience);
        if (live && science->HasWindow()) science->OnSetActive();
        return true;
    }
    if (IsUserMessage(event, UWM_CITY_CLOSE)) {
        // Nothing of the sheet or the frame is used after this call, as both may go with the
        // window.
        if (live) frame->DestroyWindow();
        return true;
    }
    // User events not handled above still reach the base class.
    return QTabWidget::event(event);
}
