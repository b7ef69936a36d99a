/*
 * Offers a fixed list of science types. The constructor fills it from the logic's static rows; the
 * OK button and a double click each ask the logic, and the dialog closes when it agrees.
 */
#include "ui/orderdialogs/CDlgSelectScienceType.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/gamedialogs/DialogButtons.h"

CDlgSelectScienceType::CDlgSelectScienceType(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgSelectScienceTypeLogic::kCaption);
    m_pList = new QListWidget(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const CDlgSelectScienceTypeLogic::Row& row : CDlgSelectScienceTypeLogic::kRows)
        m_pList->addItem(row.label);
    m_pList->clearSelection();
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The row is passed directly, so this path does not go through OnOK or set m_nSelected
        // here.
        if (m_Logic.OnDoubleClick(m_pList->row(item))) accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addLayout(MakeButtonRow(
        this, "OK", "ok", [this] { OnOK(); }, ButtonRowAlign::Centre));
    const CDialogUnits units(*this);
    resize(units.ToPixels(112, 82).x(), units.ToPixels(112, 82).y());
}

int CDlgSelectScienceType::DoModal() {
    // Nothing is reset here, so running the same dialog object again keeps the row selected
    // before.
    return RunModal(*this);
}

void CDlgSelectScienceType::OnOK() {
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    // No selection is passed on as -1, leaving the logic to accept or refuse it.
    m_Logic.m_nSelected = selected.isEmpty() ? -1 : m_pList->row(selected.front());
    if (m_Logic.OnOK()) accept();
}
