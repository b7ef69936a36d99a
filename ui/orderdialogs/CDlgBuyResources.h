#pragma once
// "  Buy Resources": the cities that sell, the chosen seller's offers, the
// player's buy requests, and the price and quantity of the next request for
// the chosen buyer. It has no OK or Cancel: Esc or the close box end it and
// Enter does nothing.

#include <QDialog>

#include "orders/forms/CDlgBuyResourcesLogic.h"

class CListCtrlColumns;
class CUpDown;
class QComboBox;
class QLabel;
class QPushButton;

class CDlgBuyResources : public QDialog {
    Q_OBJECT
public:
    explicit CDlgBuyResources(QWidget* parent = nullptr);
    int DoModal();

    CDlgBuyResourcesLogic m_Logic;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void ShowCombos();
    void ShowGoods();
    void ShowRequests();
    // The members into the controls; the edit the player is typing in keeps its text.
    void ShowValues(const QWidget* typing = nullptr);

    QComboBox* m_pSellers;
    QComboBox* m_pBuyers;
    CListCtrlColumns* m_pGoods;
    CListCtrlColumns* m_pRequests;
    QLabel* m_pResourceName;
    QLabel* m_pMoneyLeft;
    QLabel* m_pMoneyNeed;
    CUpDown* m_pPrice;
    CUpDown* m_pQuantity;
    QPushButton* m_pBuy;
    QPushButton* m_pDelete;
    QPushButton* m_pInfo;
    QPoint m_IconPoints[2];
};
