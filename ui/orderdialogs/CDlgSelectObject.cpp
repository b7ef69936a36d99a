/*
 * Lets the player pick one row of a choice list, with OK, Cancel and an optional Info button.
 * DoModal fills the controls from the logic, keeping its row order, so a row number in the list is
 * also an index into the logic's rows. OK and Info first copy the selection back through
 * ReadSelection.
 */
#include "ui/orderdialogs/CDlgSelectObject.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/QtText.h"

CDlgSelectObject::CDlgSelectObject(QWidget* parent) : QDialog(parent) {
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName("label");
    m_pList = new QListWidget(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pInfo = new QPushButton("Info", this);
    m_pInfo->setObjectName("info");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDlgSelectObject::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pInfo, &QPushButton::clicked, this, &CDlgSelectObject::OnInfo);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pInfo);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_pList, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    layout->addLayout(body);
    resize(320, 240);
}

int CDlgSelectObject::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgSelectObject::OnInitDialog() {
    // The flag and the title are read at each opening and not in the constructor, because the
    // caller can set them on m_Logic only once the dialog exists.
    m_pInfo->setVisible(m_Logic.m_bShowInfo);
    setWindowTitle(ToQString(m_Logic.m_strTitle));
    m_Logic.OnInitDialog();
    m_pList->clear();
    // Rows, selection and label are read after the logic's OnInitDialog, so what it prepares is
    // what shows.
    for (const ChoiceEntry* row : m_Logic.Rows()) m_pList->addItem(ToQString(row->m_strLabel));
    if (m_Logic.m_nSelected >= 0) m_pList->setCurrentRow(m_Logic.m_nSelected);
    m_pLabel->setText(ToQString(m_Logic.m_strLabel));
}

void CDlgSelectObject::ReadSelection() {
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    // With nothing selected the logic gets -1, even if the list still has a current row.
    m_Logic.m_nSelected = selected.isEmpty() ? -1 : m_pList->row(selected.front());
}

void CDlgSelectObject::OnOK() {
    ReadSelection();
    if (m_Logic.OnOK()) accept();
}

void CDlgSelectObject::OnInfo() {
    // No signal keeps the logic's selection up to date, so it must be read here before the logic
    // uses it.
    ReadSelection();
    m_Logic.OnInfo();
}
