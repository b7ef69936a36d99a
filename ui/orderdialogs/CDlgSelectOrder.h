#pragma once
// "  Army Order": the mission of an army or a spy group.

#include "orders/forms/CDlgSelectOrderLogic.h"
#include "ui/orderdialogs/CDlgOrderList.h"

class CDlgSelectOrder : public CDlgOrderList {
    Q_OBJECT
public:
    explicit CDlgSelectOrder(QWidget* parent = nullptr);
    // Shows the missions of m_Logic.m_pArmy; after OK m_Logic.m_strResult is the letter.
    int DoModal();

    CDlgSelectOrderLogic m_Logic;

protected:
    bool OnOK(int selected) override;
};
