#pragma once
// "  Battle Order": how an army or a fleet fights.

#include "orders/forms/CDlgBattleOrderLogic.h"
#include "ui/orderdialogs/CDlgOrderList.h"

class CDlgBattleOrder : public CDlgOrderList {
    Q_OBJECT
public:
    explicit CDlgBattleOrder(QWidget* parent = nullptr);
    // Shows the entries of m_Logic.m_pObject; after OK m_Logic.m_strResult is the letter.
    int DoModal();

    CDlgBattleOrderLogic m_Logic;

protected:
    bool OnOK(int selected) override;
};
