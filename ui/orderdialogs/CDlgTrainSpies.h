#pragma once
// "  Train Spies": the player's cities, the government's money and spy costs
// (each marked with the money icon), and a name; OK or a double click on a
// city trains a spy there and the dialog stays open for the next one.

#include <QDialog>

#include "orders/forms/CDlgTrainSpiesLogic.h"

class QLabel;
class QLineEdit;
class QListWidget;

class CDlgTrainSpies : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTrainSpies(QWidget* parent = nullptr);
    int DoModal();

    CDlgTrainSpiesLogic m_Logic;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void OnTrain();
    // The members into the controls.
    void ShowValues();

    QListWidget* m_pCities;
    QLabel* m_pMoney;
    QLabel* m_pTrainingCost;
    QLabel* m_pSupportCost;
    QLineEdit* m_pName;
    QPoint m_IconPoints[3];
};
