#pragma once
// The city window's "Trade" page: the city's sell offers, the buy requests of
// the player's government and cities to it, and its trade routes with the
// windows that request and accept them.

#include <QPointer>
#include <memory>
#include <string>

#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CDlgRouteAccept.h"
#include "ui/city/CDlgRouteTrade.h"
#include "ui/city/CTradePageLogic.h"

class CCityPainter;
class CListCtrlColumns;
class QComboBox;
class QLabel;
class QPushButton;

class CCityPropertyPageTrade : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageTrade();
    ~CCityPropertyPageTrade() override;

    void OnSetActive() override;
    void UpdateControls() override;

    void OnClickResources();
    void OnClickRequests();
    void OnBuyer(int index);
    void OnSetSell();
    void OnBuyRequest();
    void OnInfo();
    void OnNew();
    void OnAccept();
    void OnStop();

    CTradePageLogic& Logic() { return m_Logic; }
    CListCtrlColumns* Resources() const { return m_pResources; }
    CListCtrlColumns* Requests() const { return m_pRequests; }
    CListCtrlColumns* Routes() const { return m_pRoutes; }
    QComboBox* Buyers() const { return m_pBuyer; }
    QLabel* Left() const { return m_pLeft; }
    CDlgRouteTrade* TradeDialog() const { return m_pTradeDlg; }
    CDlgRouteAccept* AcceptDialog() const { return m_pAcceptDlg; }

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FillResources();
    void FillRequests();
    void FillRoutes();
    void FillBuyers();
    std::string RowKey(CListCtrlColumns* list, int row) const;

    CTradePageLogic m_Logic;
    std::string m_strSelected;  // resource code of Info and Buy request
    CListCtrlColumns* m_pResources = nullptr;
    CListCtrlColumns* m_pRequests = nullptr;
    CListCtrlColumns* m_pRoutes = nullptr;
    QComboBox* m_pBuyer = nullptr;
    QLabel* m_pLeft = nullptr;
    QPushButton* m_pInfo = nullptr;
    int m_nIconX = 0, m_nIconY = 0;
    QPointer<CDlgRouteTrade> m_pTradeDlg;
    QPointer<CDlgRouteAccept> m_pAcceptDlg;
    std::unique_ptr<CCityPainter> m_pPainter;
};
