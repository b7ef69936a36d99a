// The city window on each of its pages, and the dialogs its pages open.

#include <QApplication>
#include <QTreeWidget>
#include <functional>

#include "AllWindowsFit.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CCityPropertyPageCargo.h"
#include "ui/city/CCityPropertyPageTrade.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CDlgRouteAccept.h"
#include "ui/city/CDlgRouteCargo.h"
#include "ui/city/CDlgRouteTrade.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/PopupCommands.h"

namespace {

using Sheet = CCityPropertySheet;

// The capital's window on a page, as its popup's "Open city" opens it; act
// does what the row's step does there; then the window closes again.
template <class Page>
void OnPage(AllWindowsFit& t, int index, const std::function<void(Page&)>& act) {
    t.Popup(frame::ID_CITY_OPEN, t.Model().GetCity("tel1"));
    // When the popup opened no city window, act does not run, nothing is looked at, and Check
    // fails the row for its count of 0.
    if (CCityFrame* city = Reg().g_pCityFrame) {
        city->GetSheet()->SetActivePage(index);
        QApplication::processEvents();
        // The cast is unchecked, so Page must be the class of the page at index, or a base of it.
        act(*static_cast<Page*>(city->GetSheet()->GetPage(index)));
        city->DestroyWindow();
    }
    // processEvents does not carry out deleteLater when called outside an event loop. Sending
    // these events here deletes what the row closed, so the next row starts without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Page(AllWindowsFit& t, int index) {
    // The common base class makes the cast in OnPage fit whichever page is asked for. The whole
    // city window is looked at, not the page alone.
    OnPage<CCityPropertyPage>(t, index, [&t](CCityPropertyPage&) { t.Look(*Reg().g_pCityFrame); });
}

// A page's list with its row at index focused.
void Focus(QWidget& page, const char* list, int row) {
    // The list is found by its object name. A missing list or a row beyond its end leaves the
    // focus as it was.
    auto* found = page.findChild<CListCtrlColumns*>(list);
    if (found && row < found->topLevelItemCount()) found->setCurrentItem(found->topLevelItem(row));
}

// The route dialog a page opened beside it.
template <class Dialog>
void LookAtChild(AllWindowsFit& t, QWidget& page) {
    // Such a dialog is modeless and does not reach the modal hook, so it is looked up among the
    // page's children. When there is none, the row fails by its count in Check.
    if (auto* dialog = page.findChild<Dialog*>()) t.Look(*dialog);
}

TEST_P(AllWindowsFit, CityWindow) {
    using Cargo = CCityPropertyPageCargo;
    using Trade = CCityPropertyPageTrade;
    // The rows without an action on a page look at the window directly; the later ones either look
    // at a route dialog inside act, before OnPage destroys the window, or leave a modal dialog to
    // the hook of Check.
    Check({
        {"city window, Money and Social", [](AllWindowsFit& t) { Page(t, Sheet::kMoney); }},
        {"city window, Science", [](AllWindowsFit& t) { Page(t, Sheet::kScience); }},
        {"city window, Production", [](AllWindowsFit& t) { Page(t, Sheet::kProduction); }},
        {"city window, Food and Health", [](AllWindowsFit& t) { Page(t, Sheet::kFood); }},
        {"city window, City Defence and Wonders", [](AllWindowsFit& t) { Page(t, Sheet::kDefence); }},
        {"city window, Build Building", [](AllWindowsFit& t) { Page(t, Sheet::kBuild); }},
        {"city window, Recruit Unit", [](AllWindowsFit& t) { Page(t, Sheet::kUnit); }},
        {"city window, Create Ship", [](AllWindowsFit& t) { Page(t, Sheet::kShip); }},
        {"city window, Cargo", [](AllWindowsFit& t) { Page(t, Sheet::kCargo); }},
        {"city window, Trade", [](AllWindowsFit& t) { Page(t, Sheet::kTrade); }},
        {"city window, Support", [](AllWindowsFit& t) { Page(t, Sheet::kSupport); }},
        {"Cargo page, New route",
         [](AllWindowsFit& t) {
             OnPage<Cargo>(t, Sheet::kCargo, [&t](Cargo& page) {
                 page.OnNew();
                 LookAtChild<CDlgRouteCargo>(t, page);
             });
         }},
        {"Cargo page, a resource's information",
         [](AllWindowsFit& t) {
             OnPage<Cargo>(t, Sheet::kCargo, [](Cargo& page) {
                 Focus(page, "City Resources", 0);
                 // Called by hand, because making an item current from code sends no click.
                 page.OnClickListResources();
                 // There is no Look in this step: the information dialog is modal and Check's hook
                 // looks at it.
                 page.OnInfo();
             });
         }},
        {"Trade page, New route",
         [](AllWindowsFit& t) {
             OnPage<Trade>(t, Sheet::kTrade, [&t](Trade& page) {
                 page.OnNew();
                 LookAtChild<CDlgRouteTrade>(t, page);
             });
         }},
        {"Trade page, Accept a requested route",
         [](AllWindowsFit& t) {
             OnPage<Trade>(t, Sheet::kTrade, [&t](Trade& page) {
                 // The first route the capital may accept.
                 const auto* routes = page.findChild<CListCtrlColumns*>("Trade Routes");
                 // Tries the routes from the top until one opens the accept dialog. If rows 0 and
                 // 1 open none and row 2 does, the loop ends before row 3. A missing list ends it
                 // at once.
                 for (int row = 0;
                      routes && row < routes->GetItemCount() && !page.findChild<CDlgRouteAccept*>(); ++row) {
                     Focus(page, "Trade Routes", row);
                     page.OnAccept();
                 }
                 LookAtChild<CDlgRouteAccept>(t, page);
             });
         }},
        {"Trade page, Set Sell",
         [](AllWindowsFit& t) {
             OnPage<Trade>(t, Sheet::kTrade, [](Trade& page) {
                 Focus(page, "City Resources", 0);
                 // As with the resource information, the dialog this opens is left to Check's
                 // hook.
                 page.OnSetSell();
             });
         }},
    });
}

}  // namespace
