#pragma once
// "  Select building for build": the buildings a unit may go on with and the
// types it may start on its cell, what the selected one costs its support
// city (beside the money icons), the city's building materials and the name
// of the building.

#include <QDialog>

#include "orders/forms/CDlgSelectNoneCityBuildingLogic.h"

class CListCtrlColumns;
class QLabel;
class QLineEdit;
class QListWidget;

class CDlgSelectNoneCityBuilding : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSelectNoneCityBuilding(QWidget* parent = nullptr);
    // QDialog::Accepted with m_Logic.m_pPicked and m_strBuildingName set, or QDialog::Rejected.
    int DoModal();

    CDlgSelectNoneCityBuildingLogic m_Logic;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void OnSelchange();
    void OnInfo();
    void OnOK();
    void ReadSelection();
    // The building name from its edit; false when it cannot be written in the game's letters.
    bool ReadName();
    void ShowValues();

    QLabel* m_pLabel;
    QLineEdit* m_pName;
    QLabel* m_pCost;
    QLabel* m_pResource;
    QLabel* m_pQuantity;
    QLabel* m_pCity;
    QLabel* m_pMoney;
    QListWidget* m_pList;
    CListCtrlColumns* m_pMaterials;
    QPoint m_IconPoints[2];
};
