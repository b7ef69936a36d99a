/*
 * Runs a city's trade: selling resources, placing buy requests for a chosen buyer, and opening,
 * accepting or stopping trade routes. OnSetActive refreshes m_Logic and then fills the buyer combo
 * and the three lists from it and the city. Clicks on resources or requests set m_strSelected,
 * which the info button and OnBuyRequest share. Changes to prices, requests and the deletion of
 * routes go out as commands, after which the list concerned is filled again. New and accepted
 * routes are handled in dialogs that stay open beside the page.
 */
#include "ui/city/CCityPropertyPageTrade.h"

#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameTradeRoute.h"
#include "orders/commands/CCommandCitySetBuyRequest.h"
#include "orders/commands/CCommandCitySetTrade.h"
#include "orders/commands/CCommandTradeRouteDelete.h"
#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPainter.h"
#include "ui/city/CDlgSetPriceQuantity.h"
#include "ui/city/ResourceInfo.h"
#include "ui/controls/CListCtrlColumns.h"

namespace {

// Role for the key in column 0. Resource rows keep a code and route rows an id, both as strings;
// request rows keep a list of three strings.
constexpr int kKeyRole = Qt::UserRole + 1;
// The columns of all three lists must stay in the order of the cells that CTradePageLogic puts in
// its rows.
constexpr const char* kResourceColumns = "Resource,82;In City,45;In Prod,45;Income/Outcome,45;Sale,45;Price,45";
constexpr const char* kRequestColumns = "Buyer,59;Resource,59;Quantity,50;Price,50";
constexpr const char* kRouteColumns =
    "City-Trader,80; Status,60;Outcome resource,80;Quantity,50;Income resource,80;Quantity,50;Route,80";

void Refuse(const char* text) {
    platform::ShowMessage(text, CTradePageLogic::kCaption, platform::MbButtons::Ok, platform::MbIcon::Warning);
}

// A row of the list from its cells, one per column.
template <std::size_t N>
void AddCells(CListCtrlColumns& list, int row, const std::string (&cells)[N]) {
    // N comes from the array itself, so a row with more or fewer cells needs no change here, only
    // in the column texts above.
    for (std::size_t column = 0; column < N; ++column) list.AddItem(row, int(column), ToQString(cells[column]));
}

}  // namespace

CCityPropertyPageTrade::CCityPropertyPageTrade()
    : CCityPropertyPage("Trade", 386), m_pPainter(std::make_unique<CCityPainter>(this)) {}

// The dialogs are deleted while the page's members still exist, as those are torn down only after
// this body. Deleting null does nothing, so a dialog that was never opened needs no check.
CCityPropertyPageTrade::~CCityPropertyPageTrade() {
    delete m_pTradeDlg.data();
    delete m_pAcceptDlg.data();
}

void CCityPropertyPageTrade::OnInitDialog() {
    const CDialogUnits u(*this);
    auto rect = [&u](int x, int y, int w, int h) { return u.Rect(x, y, w, h); };
    m_nIconX = u.ToPixelsX(328), m_nIconY = u.ToPixelsY(20);
    auto button = [&](const char* text, int x, int y) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(rect(x, y, 50, 14));
        return b;
    };
    (new QLabel("City Resources", this))->setGeometry(rect(7, 4, 100, 9));
    m_pResources = new CListCtrlColumns(this);
    m_pResources->setObjectName("City Resources");
    m_pResources->setGeometry(rect(7, 14, 180, 100));
    auto* sell = button("Set Sell", 72, 118);
    (new QLabel("Buy request from", this))->setGeometry(rect(195, 7, 65, 9));
    m_pBuyer = new QComboBox(this);
    m_pBuyer->setGeometry(rect(262, 5, 60, 12));
    (new QLabel("Left", this))->setGeometry(rect(345, 7, 15, 9));
    m_pLeft = new QLabel("100$", this);
    m_pLeft->setObjectName("Left");
    m_pLeft->setGeometry(rect(345, 18, 40, 9));
    m_pRequests = new CListCtrlColumns(this);
    m_pRequests->setObjectName("Buy requests");
    m_pRequests->setGeometry(rect(195, 30, 184, 84));
    auto* buy = button("Buy request", 230, 118);
    m_pInfo = button("Info", 300, 118);
    // Nothing is selected yet; a click on a resource or request row enables it.
    m_pInfo->setEnabled(false);
    (new QLabel("Trade Routes", this))->setGeometry(rect(7, 136, 100, 9));
    m_pRoutes = new CListCtrlColumns(this);
    m_pRoutes->setObjectName("Trade Routes");
    m_pRoutes->setGeometry(rect(7, 146, 315, 58));
    auto* add = button("New", 329, 146);
    auto* accept = button("Accept", 329, 168);
    auto* stop = button("Stop", 329, 190);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) child->show();

    connect(m_pResources, &QTreeWidget::itemClicked, this, [this] { OnClickResources(); });
    connect(m_pRequests, &QTreeWidget::itemClicked, this, [this] { OnClickRequests(); });
    // Only a choice by the user raises activated, so setting the index in FillBuyers or
    // UpdateControls does not call OnBuyer.
    connect(m_pBuyer, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { OnBuyer(index); });
    connect(sell, &QPushButton::clicked, this, [this] { OnSetSell(); });
    connect(buy, &QPushButton::clicked, this, [this] { OnBuyRequest(); });
    connect(m_pInfo, &QPushButton::clicked, this, [this] { OnInfo(); });
    connect(add, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(accept, &QPushButton::clicked, this, [this] { OnAccept(); });
    connect(stop, &QPushButton::clicked, this, [this] { OnStop(); });
}

void CCityPropertyPageTrade::OnSetActive() {
    if (!m_pResources || !m_pCity) return;
    // Has to come first: FillBuyers reads the buyers from m_Logic, and FillRequests takes the
    // money of the current one. UpdateControls comes last because it shows that money.
    m_Logic.Refresh(*m_pCity);
    FillBuyers();
    FillResources();
    FillRequests();
    FillRoutes();
    UpdateControls();
}

void CCityPropertyPageTrade::FillBuyers() {
    m_pBuyer->clear();
    for (const auto& buyer : m_Logic.m_Buyers) m_pBuyer->addItem(ToQString(buyer.text));
    m_pBuyer->setCurrentIndex(m_Logic.m_nBuyer);
}

// Leaves m_strSelected alone, so the selected resource outlives a refill.
void CCityPropertyPageTrade::FillResources() {
    m_pResources->SetColumnsText(kResourceColumns);
    if (!m_pCity) return;
    int index = 0;
    for (const auto& row : CTradePageLogic::ResourceRows(*m_pCity)) {
        AddCells(*m_pResources, index, row.cells);
        m_pResources->topLevelItem(index)->setData(0, kKeyRole, ToQString(row.code));
        ++index;
    }
}

void CCityPropertyPageTrade::FillRequests() {
    m_pRequests->SetColumnsText(kRequestColumns);
    if (!m_pCity) return;
    int index = 0;
    for (const auto& row : CTradePageLogic::RequestRows(*m_pCity)) {
        AddCells(*m_pRequests, index, row.cells);
        // Resource, buyer kind and buyer id: the request is found again by them.
        m_pRequests->topLevelItem(index)->setData(
            0, kKeyRole, QStringList{ToQString(row.resource), QString::number(row.buyer.kind), ToQString(row.buyer.id)});
        ++index;
    }
    // Only the stored amount changes here; the label follows at the next UpdateControls, which
    // callers therefore run afterwards.
    m_Logic.m_nMoneyLeft = CTradePageLogic::MoneyOf(m_Logic.CurrentBuyer());
}

void CCityPropertyPageTrade::FillRoutes() {
    m_pRoutes->SetColumnsText(kRouteColumns);
    if (!m_pCity) return;
    int index = 0;
    for (const auto& row : CTradePageLogic::RouteRows(*m_pCity)) {
        AddCells(*m_pRoutes, index, row.cells);
        m_pRoutes->topLevelItem(index)->setData(0, kKeyRole, ToQString(row.id));
        ++index;
    }
}

void CCityPropertyPageTrade::UpdateControls() {
    if (!m_pLeft) return;
    m_pLeft->setText(QString::number(m_Logic.m_nMoneyLeft));
    m_pBuyer->setCurrentIndex(m_Logic.m_nBuyer);
}

// Gives the string key of a row, or an empty string for a negative row. It does not suit the
// request list, whose key has three parts; OnClickRequests reads that one itself.
std::string CCityPropertyPageTrade::RowKey(CListCtrlColumns* list, int row) const {
    std::string key;
    if (row >= 0) FromQString(list->topLevelItem(row)->data(0, kKeyRole).toString(), key);
    return key;
}

void CCityPropertyPageTrade::OnClickResources() {
    const int focused = m_pResources->GetFocusedItem();
    if (focused < 0) return;
    m_strSelected = RowKey(m_pResources, focused);
    m_pInfo->setEnabled(!m_strSelected.empty());
    UpdateControls();
}

void CCityPropertyPageTrade::OnClickRequests() {
    const int focused = m_pRequests->GetFocusedItem();
    if (focused < 0) return;
    const QStringList key = m_pRequests->topLevelItem(focused)->data(0, kKeyRole).toStringList();
    // A row without a full key clears the selection, so that Info and Buy request do not act on an
    // earlier resource.
    if (key.size() != 3) {
        m_strSelected.clear();
        m_pInfo->setEnabled(false);
        UpdateControls();
        return;
    }
    FromQString(key[0], m_strSelected);
    CTradePageLogic::Buyer buyer;
    // The kind was stored as decimal text by FillRequests and is turned back into a number here.
    buyer.kind = key[1].toUInt();
    FromQString(key[2], buyer.id);
    // The combo takes the buyer by its item.
    m_Logic.ChooseBuyer(buyer);
    m_pInfo->setEnabled(true);
    // Brings the combo to the buyer of the clicked row.
    UpdateControls();
}

void CCityPropertyPageTrade::OnBuyer(int index) {
    // When the logic does not take the index, the list and the money stay as they are.
    if (!m_Logic.ChooseBuyer(index)) return;
    FillRequests();
    UpdateControls();
}

// Uses the focused resource row and not m_strSelected, which may have come from the request list.
// The dialog starts from the values of SellStart, and cancelling it sends nothing.
void CCityPropertyPageTrade::OnSetSell() {
    if (!m_pCity) return;
    const int focused = m_pResources->GetFocusedItem();
    if (focused < 0) {
        Refuse("Select resource for selling.");
        return;
    }
    const std::string code = RowKey(m_pResources, focused);
    if (code.empty()) return;
    const CTradePageLogic::Offer offer = CTradePageLogic::SellStart(*m_pCity, code);
    CDlgSetPriceQuantity dialog(this);
    dialog.Init(offer.price, offer.quantity, offer.money, offer.available, offer.name);
    if (RunModal(dialog) != QDialog::Accepted) return;
    float price = dialog.Logic().m_fPrice;
    std::int32_t quantity = dialog.Logic().m_nQuantity;
    // Settle gets both values by pointer and can change them, so the command must be filled from
    // them after this call.
    CTradePageLogic::Settle(&price, &quantity);
    CGameModel* model = Reg().m_pGameModel;
    CCommandCitySetTrade command(m_pCity);
    // Looked up by code once the dialog has closed, so no resource pointer is held while it runs.
    // Without a model the command gets null.
    command.m_pResource = model ? model->GetResource(code) : nullptr;
    command.m_nQuantity = quantity;
    command.m_fPrice = price;
    command.StartCommand();
    FillResources();
    UpdateControls();
}

// Works on m_strSelected, so a click in either the resource or the request list can supply the
// resource. BuyRequestStart either returns a refusal text or fills the offer that the dialog
// starts from.
void CCityPropertyPageTrade::OnBuyRequest() {
    if (!m_pCity) return;
    CTradePageLogic::Offer offer;
    const std::string refusal = m_Logic.BuyRequestStart(*m_pCity, m_strSelected, &offer);
    if (!refusal.empty()) {
        Refuse(refusal.c_str());
        return;
    }
    CDlgSetPriceQuantity dialog(this);
    dialog.Init(offer.price, offer.quantity, offer.money, offer.available, offer.name);
    if (RunModal(dialog) != QDialog::Accepted) return;
    float price = dialog.Logic().m_fPrice;
    std::int32_t quantity = dialog.Logic().m_nQuantity;
    CTradePageLogic::Settle(&price, &quantity);
    // The buyer is looked up again: the window may have outlived it.
    const CTradePageLogic::Buyer* buyer = m_Logic.CurrentBuyer();
    CGameModel* model = Reg().m_pGameModel;
    CCommandCitySetBuyRequest command(buyer ? CTradePageLogic::BuyerObject(*buyer) : nullptr);
    // This city is the seller; the party that pays is the buyer chosen in the combo.
    command.m_pSeller = m_pCity;
    command.m_pResource = model ? model->GetResource(m_strSelected) : nullptr;
    command.m_nQuantity = quantity;
    command.m_fPrice = price;
    command.StartCommand();
    FillRequests();
    UpdateControls();
}

void CCityPropertyPageTrade::OnInfo() {
    ShowResourceInfo(m_strSelected, this);
}

void CCityPropertyPageTrade::OnNew() {
    // One dialog at a time: while m_pTradeDlg is set, another click on New does nothing.
    if (!m_pCity || m_pTradeDlg) return;
    m_pTradeDlg = new CDlgRouteTrade(this, *m_pCity);
    // show() returns at once, so the page stays usable while the dialog is open. The notices come
    // after it, when the dialog is already visible.
    m_pTradeDlg->show();
    m_pTradeDlg->ShowNotices();
}

void CCityPropertyPageTrade::OnAccept() {
    if (!m_pCity) return;
    const int focused = m_pRoutes->GetFocusedItem();
    if (focused < 0) {
        Refuse("Select trade route.");
        return;
    }
    const std::string id = RowKey(m_pRoutes, focused);
    const CGameModel* model = Reg().m_pGameModel;
    const CGameTradeRoute* route = model ? model->GetTradeRoute(id) : nullptr;
    // The row can be older than the model. If the route is gone, the list is filled again and
    // nothing is opened.
    if (!route) {
        FillRoutes();
        return;
    }
    // A route this city cannot accept, or an accept dialog already open, ends the click without a
    // message.
    if (!CTradePageLogic::CanAccept(*route, *m_pCity) || m_pAcceptDlg) return;
    // The dialog gets the route's id and not the pointer, as the route may go while the dialog is
    // open.
    m_pAcceptDlg = new CDlgRouteAccept(this, *m_pCity, id);
    m_pAcceptDlg->show();
}

void CCityPropertyPageTrade::OnStop() {
    const int focused = m_pRoutes->GetFocusedItem();
    if (focused < 0) {
        Refuse("Select trade route.");
        return;
    }
    const std::string id = RowKey(m_pRoutes, focused);
    const CGameModel* model = Reg().m_pGameModel;
    // Checked before the question is asked, so the player is not asked about a route that no
    // longer exists.
    if (!model || !model->GetTradeRoute(id)) {
        FillRoutes();  // stopped elsewhere: the row goes
        return;
    }
    if (!platform::AskYesNo("Delete trade route?")) return;
    CCommandTradeRouteDelete command;
    command.SetTradeRouteId(id);
    command.StartCommand();
    // Filled from the city again, so the row goes only if the route really went.
    FillRoutes();
    UpdateControls();
}

// Lets a route change made outside this page's own buttons reach the list by message. Only the
// routes are filled again; other events go to the base class.
bool CCityPropertyPageTrade::event(QEvent* event) {
    if (IsUserMessage(event, UWM_TRADE_REFRESHROUTES)) {
        FillRoutes();
        UpdateControls();
        return true;
    }
    return CCityPropertyPage::event(event);
}

void CCityPropertyPageTrade::paintEvent(QPaintEvent* event) {
    CityDrawing d;
    d.Icon(14, m_nIconX, m_nIconY);
    m_pPainter->Paint(event, d);
}
