/*
 * Lets the player choose a fleet and then one of its ships for a unit to load onto. DoModal has
 * m_Logic prepare the unit, fleets and ships before the controls are filled. Choosing a fleet
 * makes the logic renew its ships, and the list is then rebuilt from them. On "Load" the selected
 * row goes back to the logic, which decides whether the dialog may close.
 */
#include "ui/orderdialogs/CDlgLoadShip.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "model/objects/CGameFleet.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"

CDlgLoadShip::CDlgLoadShip(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgLoadShipLogic::kCaption);
    m_pName = new QLabel(this);
    m_pName->setObjectName("name");
    m_pWeight = new QLabel(this);
    m_pWeight->setObjectName("weight");
    m_pFleets = new QComboBox(this);
    m_pFleets->setObjectName("fleets");
    m_pShips = new QListWidget(this);
    m_pShips->setObjectName("ships");
    auto* load = new QPushButton("Load", this);
    load->setObjectName("ok");
    load->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    connect(load, &QPushButton::clicked, this, &CDlgLoadShip::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated is emitted for the player's choice only, so filling the combo in OnInitDialog does
    // not call OnSelectFleet.
    connect(m_pFleets, &QComboBox::activated, this, &CDlgLoadShip::OnSelectFleet);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pName, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Unit Weight", this), 1, 0);
    grid->addWidget(m_pWeight, 1, 1);
    grid->addWidget(new QLabel("Fleets", this), 2, 0);
    grid->addWidget(m_pFleets, 2, 1);
    grid->addWidget(new QLabel("Ships", this), 3, 0, Qt::AlignTop);
    grid->addWidget(m_pShips, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(load);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
}

int CDlgLoadShip::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgLoadShip::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pName->setText(ToQString(m_Logic.m_strUnitName));
    m_pWeight->setText(QString::number(m_Logic.m_nWeight));
    m_pFleets->clear();
    for (const CGameFleet* fleet : m_Logic.m_Fleets) m_pFleets->addItem(ToQString(fleet->m_strName));
    m_pFleets->setCurrentIndex(m_Logic.m_nFleet);
    ShowShips();
}

void CDlgLoadShip::ShowShips() {
    m_pShips->clear();
    for (const auto& row : m_Logic.m_Ships) m_pShips->addItem(ToQString(row.m_strLabel));
    // A negative index leaves the fresh list with no row selected.
    if (m_Logic.m_nShip >= 0) m_pShips->setCurrentRow(m_Logic.m_nShip);
}

void CDlgLoadShip::OnSelectFleet(int index) {
    // The logic must go first, as ShowShips reads the m_Ships and m_nShip of the new fleet.
    m_Logic.OnSelectFleet(index);
    ShowShips();
}

void CDlgLoadShip::OnOK() {
    // Asks for the selection and not the current row, as a list can have a current row that is not
    // selected; with none selected the logic gets -1.
    const QList<QListWidgetItem*> selected = m_pShips->selectedItems();
    m_Logic.m_nShip = selected.isEmpty() ? -1 : m_pShips->row(selected.front());
    // When the logic refuses, the dialog stays open and the player can choose again or cancel.
    if (m_Logic.OnOK()) accept();
}
