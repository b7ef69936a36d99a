#pragma once
// "  Treasure Caravan": the treasury of the player's government, a name and
// an amount; "Create " (or Enter) makes a money caravan in the capital and the
// dialog stays open for the next one; an amount of 0 closes it.

#include <QDialog>

#include "orders/forms/CDlgTreasureCaravanLogic.h"

class CUpDown;
class QLabel;
class QLineEdit;

class CDlgTreasureCaravan : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTreasureCaravan(QWidget* parent = nullptr);
    int DoModal();

    CDlgTreasureCaravanLogic m_Logic;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void OnCreate();
    // The members into the controls; the amount's text too unless the player is typing it.
    void ShowValues(bool amountText = true);

    QLabel* m_pTreasure;
    QLineEdit* m_pName;
    CUpDown* m_pAmount;
    QPoint m_IconPoints[2];
};
