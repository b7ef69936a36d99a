#pragma once
// "  Order": the player's order as a table, with Delete, Save, Clear All and
// Recalculate&Quit. The logic works on the main frame through this dialog.

#include <QDialog>
#include <filesystem>

#include "orders/forms/COrderListLogic.h"

class CListCtrlColumns;
class CMainFrame;
class QPushButton;

class CDlgOrder : public QDialog, public IOrderListHost {
    Q_OBJECT
public:
    explicit CDlgOrder(CMainFrame& frame);
    int DoModal();

    // Esc and the close box.
    void reject() override;

    bool WriteWorkingCopy() override;
    bool Recalculate(bool withFile) override;
    void SaveOrder() override;
    void Refill() override;

    CListCtrlColumns* List() const { return m_pList; }

private:
    void Finish(COrderListLogic::Result result);
    std::filesystem::path WorkingCopy() const;

    CMainFrame& m_Frame;
    COrderListLogic m_Logic;
    CListCtrlColumns* m_pList;
    QPushButton* m_pDelete;
    QPushButton* m_pSave;
    QPushButton* m_pClearAll;
    QPushButton* m_pRecalculate;
};
