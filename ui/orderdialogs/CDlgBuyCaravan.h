#pragma once
// "  Buy Caravan": the caravan for sale, the buyer, its money, the price and
// quantity offered with their wrapping arrows, and the cost; the money icon
// stands beside the money and the cost. OK gives the offer; Esc cancels.

#include <QDialog>

#include "orders/forms/CDlgBuyCaravanLogic.h"

class CUpDown;
class QComboBox;
class QLabel;
class QLineEdit;

class CDlgBuyCaravan : public QDialog {
    Q_OBJECT
public:
    explicit CDlgBuyCaravan(QWidget* parent = nullptr);
    int DoModal();

    CDlgBuyCaravanLogic m_Logic;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void OnPriceFinished();
    void OnQuantityFinished();
    void OnOK();
    // The members into the controls.
    void ShowValues();

    QLabel* m_pName;
    QLabel* m_pOwner;
    QLabel* m_pCargo;
    QLabel* m_pCaravanPrice;
    QLabel* m_pCaravanQuantity;
    QComboBox* m_pBuyer;
    QLabel* m_pMoney;
    QLineEdit* m_pPrice;
    CUpDown* m_pPriceSpin;
    QLineEdit* m_pQuantity;
    CUpDown* m_pQuantitySpin;
    QLabel* m_pCost;
    QPoint m_IconPoints[2];
};
