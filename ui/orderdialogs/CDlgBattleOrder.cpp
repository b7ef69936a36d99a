/*
 * Feeds the entries and the selection of m_Logic to the list dialog before the modal loop runs,
 * and on OK passes the chosen index back.
 */
#include "ui/orderdialogs/CDlgBattleOrder.h"

#include "ui/ModalRun.h"
#include "ui/QtText.h"

CDlgBattleOrder::CDlgBattleOrder(QWidget* parent) : CDlgOrderList(CDlgBattleOrderLogic::kCaption, parent) {}

int CDlgBattleOrder::DoModal() {
    m_Logic.OnInitDialog();
    QStringList entries;
    for (const std::string& entry : m_Logic.Entries()) entries << ToQString(entry);
    ShowEntries(entries, m_Logic.Selected());
    return RunModal(*this);
}

bool CDlgBattleOrder::OnOK(int selected) {
    m_Logic.OnOK(selected);
    return true;
}
