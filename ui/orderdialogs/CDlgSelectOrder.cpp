/*
 * Fills the shared order list with the logic's entries and passes the chosen index back to the
 * logic, whose answer decides whether the dialog closes.
 */
#include "ui/orderdialogs/CDlgSelectOrder.h"

#include "ui/ModalRun.h"
#include "ui/QtText.h"

CDlgSelectOrder::CDlgSelectOrder(QWidget* parent) : CDlgOrderList(CDlgSelectOrderLogic::kCaption, parent) {}

int CDlgSelectOrder::DoModal() {
    m_Logic.OnInitDialog();
    QStringList entries;
    for (const CDlgSelectOrderLogic::Entry& entry : m_Logic.Entries()) entries << ToQString(entry.strName);
    ShowEntries(entries, m_Logic.Selected());
    return RunModal(*this);
}

bool CDlgSelectOrder::OnOK(int selected) {
    return m_Logic.OnOK(selected);
}
