#pragma once
// "  Load Ship": the unit with its weight, the player's fleets around it and
// the ships of the chosen fleet; Load takes the selected ship when it has
// room for the unit.

#include <QDialog>

#include "orders/forms/CDlgLoadShipLogic.h"

class QComboBox;
class QLabel;
class QListWidget;

class CDlgLoadShip : public QDialog {
    Q_OBJECT
public:
    explicit CDlgLoadShip(QWidget* parent = nullptr);
    int DoModal();

    CDlgLoadShipLogic m_Logic;

private:
    void OnInitDialog();
    void OnSelectFleet(int index);
    void OnOK();
    void ShowShips();

    QLabel* m_pName;
    QLabel* m_pWeight;
    QComboBox* m_pFleets;
    QListWidget* m_pShips;
};
