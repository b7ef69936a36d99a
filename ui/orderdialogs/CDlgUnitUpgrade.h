#pragma once
// "  Unit Upgrade": the unit's picture composed from its items, its figures,
// the people (edit and spin), and the city's weapons, armor and equipment
// with what would be left of each; "Upgrade" confirms, Esc or the close box
// cancels.

#include <QDialog>

#include "orders/forms/CDlgUnitUpgradeLogic.h"

class CListCtrlColumns;
class CUpDown;
class QLabel;
class QPushButton;

class CDlgUnitUpgrade : public QDialog {
    Q_OBJECT
public:
    explicit CDlgUnitUpgrade(QWidget* parent = nullptr);
    // QDialog::Accepted with m_Logic.m_Unit edited, or QDialog::Rejected.
    int DoModal();

    CDlgUnitUpgradeLogic m_Logic;
    // Where the 48 x 36 picture stands.
    QPoint PicturePoint() const { return m_PicturePoint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void OnPick(CDlgUnitUpgradeLogic::Slot slot, int row);
    void OnPeopleTyped(const QString& text);
    void OnUpgrade();
    void FillList(CDlgUnitUpgradeLogic::Slot slot);
    void ShowValues();

    CListCtrlColumns* m_pLists[3];
    CUpDown* m_pPeople;
    QLabel* m_pName;
    QLabel* m_pExperience;
    QLabel* m_pValues[12];
    QPushButton* m_pInfo;
    QPoint m_PicturePoint;
    bool m_bFilling = false;
};
