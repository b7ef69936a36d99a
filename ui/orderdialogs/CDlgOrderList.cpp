/*
 * Base of dialogs that offer one list with OK and Cancel. A derived class fills it with
 * ShowEntries and judges the chosen index in its OnOK; the button and a double click both pass
 * through OnAccept, so they get the same check.
 */
#include "ui/orderdialogs/CDlgOrderList.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "ui/DialogUnits.h"
#include "ui/gamedialogs/DialogButtons.h"

CDlgOrderList::CDlgOrderList(const char* caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    m_pList = new QListWidget(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_pList->setCurrentItem(item);
        OnAccept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addLayout(MakeButtonRow(this, "OK", "ok", [this] { OnAccept(); }, ButtonRowAlign::Centre));
    // The template's size: 112 x 76 dialog units.
    const CDialogUnits units(*this);
    resize(units.ToPixelsX(112), units.ToPixelsY(76));
}

void CDlgOrderList::ShowEntries(const QStringList& entries, int selected) {
    m_pList->clear();
    m_pList->addItems(entries);
    // An index outside the list counts as no selection: with 3 entries, 0 to 2 select a row, while
    // 3 or -1 selects nothing.
    if (selected >= 0 && selected < m_pList->count()) {
        m_pList->setCurrentRow(selected);
    } else {
        m_pList->setCurrentRow(-1);
        m_pList->clearSelection();
    }
}

int CDlgOrderList::SelectedEntry() const {
    // The selection is read, not the current row, because a list can have a current row that is
    // not selected.
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->row(selected.front());
}

void CDlgOrderList::OnAccept() {
    if (OnOK(SelectedEntry())) accept();
}
