#pragma once
// "  Diplomacy": every nation with its status and the stance asked of it this
// turn; "Alliance", "Peace" and "War" ask for a stance toward the chosen row
// ("You": toward all), "Info" opens the nation's report.

#include <QDialog>

#include "orders/forms/CDlgDiplomacyLogic.h"

class CListCtrlColumns;
class QPushButton;

class CDlgDiplomacy : public QDialog {
    Q_OBJECT
public:
    explicit CDlgDiplomacy(QWidget* parent = nullptr);
    int DoModal();

    CDlgDiplomacyLogic m_Logic;

private:
    void OnInitDialog();
    void OnStance(char code);
    // The third column of every row from the logic.
    void ShowRequests();

    CListCtrlColumns* m_pList;
    QPushButton* m_pStances[3];
};
