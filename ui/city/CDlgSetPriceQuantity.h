#pragma once
// "  Set Price and Quantity": the price and quantity of a sell offer or of a
// buy request, with the cost, held within the money of the buyer.

#include <QDialog>
#include <string>

#include "ui/city/CSetPriceQuantityLogic.h"

class CCityPainter;
class CUpDown;
class QLabel;

class CDlgSetPriceQuantity : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSetPriceQuantity(QWidget* parent = nullptr);
    ~CDlgSetPriceQuantity() override;

    // The caller's values, before the dialog runs.
    void Init(float price, std::int32_t quantity, float moneyLimit, std::int32_t available, const std::string& goods);

    CSetPriceQuantityLogic& Logic() { return m_Logic; }
    CUpDown* Price() const { return m_pPrice; }
    CUpDown* Quantity() const { return m_pQuantity; }
    QLabel* Cost() const { return m_pCost; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateControls();
    void OnPriceTyped(const QString& text);
    void OnQuantityTyped(const QString& text);

    CSetPriceQuantityLogic m_Logic;
    QLabel* m_pGoods;
    CUpDown* m_pPrice;
    CUpDown* m_pQuantity;
    QLabel* m_pCost;
    int m_nIconX = 0, m_nIconY = 0;
    std::unique_ptr<CCityPainter> m_pPainter;
};
