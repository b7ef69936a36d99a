#pragma once
// "  Set Caravan Price": the caravan's name, home and cargo, the Keeping box
// and the sell price with its arrows. OK writes the price into the caravan;
// there is no Cancel button, Esc leaves the price as it was.

#include <QDialog>

#include "orders/forms/CDlgSetCaravanPriceLogic.h"

class CUpDown;
class QCheckBox;
class QLabel;
class QLineEdit;

class CDlgSetCaravanPrice : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSetCaravanPrice(QWidget* parent = nullptr);
    int DoModal();

    CDlgSetCaravanPriceLogic m_Logic;

private:
    void OnInitDialog();
    void OnPriceFinished();
    void OnOK();
    // The members into the controls.
    void ShowValues();

    QLabel* m_pName;
    QLabel* m_pOwner;
    QLabel* m_pCargo;
    QCheckBox* m_pKeeping;
    QLineEdit* m_pPrice;
    CUpDown* m_pSpin;
};

// The number in a price field; 0 for text that is no number.
float ParsePriceText(const QString& text);
