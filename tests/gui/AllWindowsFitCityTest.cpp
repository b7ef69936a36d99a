// The city window on each of its pages, and the dialogs its pages open.

#include <QApplication>
#include <QTreeWidget>

#include "AllWindowsFit.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/city/CCityFrame.h"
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

// The capital's window on a page, as its popup's "Open city" opens it.
CCityPropertySheet* OpenCapital(AllWindowsFit& t, int page) {
    t.Popup(frame::ID_CITY_OPEN, t.Model().GetCity("tel1"));
    CCityFrame* city = Reg().g_pCityFrame;
    if (!city) return nullptr;
    city->GetSheet()->SetActivePage(page);
    QApplication::processEvents();
    return city->GetSheet();
}

void CloseCity() {
    if (CCityFrame* city = Reg().g_pCityFrame) city->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Page(AllWindowsFit& t, int page) {
    if (OpenCapital(t, page)) t.Look(*Reg().g_pCityFrame);
    CloseCity();
}

// A page's list with its row at index focused.
CListCtrlColumns* Focus(QWidget* page, const char* list, int row) {
    auto* found = page->findChild<CListCtrlColumns*>(list);
    if (found && row < found->topLevelItemCount()) found->setCurrentItem(found->topLevelItem(row));
    return found;
}

template <class Dialog>
void LookAtChild(AllWindowsFit& t, QWidget* page) {
    if (auto* dialog = page->findChild<Dialog*>()) t.Look(*dialog);
}

TEST_P(AllWindowsFit, CityWindow) {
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
             if (CCityPropertySheet* sheet = OpenCapital(t, Sheet::kCargo)) {
                 auto* page = static_cast<CCityPropertyPageCargo*>(sheet->GetPage(Sheet::kCargo));
                 page->OnNew();
                 LookAtChild<CDlgRouteCargo>(t, page);
             }
             CloseCity();
         }},
        {"Trade page, New route",
         [](AllWindowsFit& t) {
             if (CCityPropertySheet* sheet = OpenCapital(t, Sheet::kTrade)) {
                 auto* page = static_cast<CCityPropertyPageTrade*>(sheet->GetPage(Sheet::kTrade));
                 page->OnNew();
                 LookAtChild<CDlgRouteTrade>(t, page);
             }
             CloseCity();
         }},
        {"Trade page, Accept a requested route",
         [](AllWindowsFit& t) {
             if (CCityPropertySheet* sheet = OpenCapital(t, Sheet::kTrade)) {
                 auto* page = static_cast<CCityPropertyPageTrade*>(sheet->GetPage(Sheet::kTrade));
                 CListCtrlColumns* routes = page->findChild<CListCtrlColumns*>("Trade Routes");
                 for (int row = 0; routes && row < routes->topLevelItemCount() && !page->findChild<CDlgRouteAccept*>();
                      ++row) {
                     Focus(page, "Trade Routes", row);
                     page->OnAccept();
                 }
                 LookAtChild<CDlgRouteAccept>(t, page);
             }
             CloseCity();
         }},
        {"Trade page, Set Sell",
         [](AllWindowsFit& t) {
             if (CCityPropertySheet* sheet = OpenCapital(t, Sheet::kTrade)) {
                 auto* page = static_cast<CCityPropertyPageTrade*>(sheet->GetPage(Sheet::kTrade));
                 Focus(page, "City Resources", 0);
                 page->OnSetSell();
             }
             CloseCity();
         }},
    });
}

}  // namespace
