/*
 * Trains spies one after another from a modal form. m_Logic supplies the cities, the sums and the
 * first name, and does the training; the code here converts between it and the widgets. OK and a
 * double click both end in OnTrain, which refreshes the sums and leaves the dialog open, so Cancel
 * or Esc ends it.
 */
#include "ui/orderdialogs/CDlgTrainSpies.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/gamedialogs/CLimitValidator.h"
#include "ui/orderdialogs/MoneyIcon.h"

CDlgTrainSpies::CDlgTrainSpies(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgTrainSpiesLogic::kCaption);
    const CDialogUnits units(*this);
    units.Label(this, "Government money", 3, 6, 69);
    units.Label(this, "Training Cost", 3, 18, 69);
    units.Label(this, "Support Cost", 3, 30, 69);
    units.Label(this, "without overhead", 3, 42, 116);
    m_pMoney = units.Label(this, "", 89, 6, 34);
    m_pMoney->setObjectName("money");
    m_pTrainingCost = units.Label(this, "", 89, 18, 34);
    m_pTrainingCost->setObjectName("trainingCost");
    m_pSupportCost = units.Label(this, "", 89, 30, 34);
    m_pSupportCost->setObjectName("supportCost");
    for (QLabel* value : {m_pMoney, m_pTrainingCost, m_pSupportCost}) value->setAlignment(Qt::AlignRight);

    m_pCities = new QListWidget(this);
    m_pCities->setObjectName("cities");
    units.Place(m_pCities, 7, 54, 112, 40);
    connect(m_pCities, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // OnTrain takes the city from the list's selection, so the clicked one has to be selected
        // first.
        m_pCities->setCurrentItem(item);
        OnTrain();
    });
    units.Label(this, "Name", 7, 98, 26);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("name");
    units.Place(m_pName, 35, 96, 84, 12);
    // No pointer is kept: OnInitDialog finds the validator again through CLimitValidator::Of and
    // sets the name through it.
    new CLimitValidator(m_pName, static_cast<int>(CDlgTrainSpiesLogic::kMaxNameLength));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    units.Place(ok, 7, 112, 50, 14);
    connect(ok, &QPushButton::clicked, this, [this] { OnTrain(); });
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    units.Place(cancel, 69, 112, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(units.ToPixels(126, 129).x(), units.ToPixels(126, 129).y());
    // Rows 6, 18 and 30, the same as the three sums, a little left of their values at 89.
    for (int i = 0; i < 3; ++i) m_IconPoints[i] = units.ToPixels(73, 6 + 12 * i);
}

int CDlgTrainSpies::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgTrainSpies::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pCities->clear();
    // Added in the order of m_Cities and not sorted, so a list row is also the index of its city.
    for (const CGameCity* city : m_Logic.m_Cities) m_pCities->addItem(ToQString(city->m_strName));
    // With a first city selected, OK works without a click in the list.
    if (m_pCities->count() > 0) m_pCities->setCurrentRow(0);
    CLimitValidator::Of(m_pName)->SetText(ToQString(m_Logic.m_strName));
    m_pName->setFocus();
    ShowValues();
}

void CDlgTrainSpies::ShowValues() {
    m_pMoney->setText(QString::number(m_Logic.m_nMoney));
    m_pTrainingCost->setText(QString::number(m_Logic.m_nTrainingCost));
    m_pSupportCost->setText(QString::number(m_Logic.m_nSupportCost));
}

void CDlgTrainSpies::OnTrain() {
    const QList<QListWidgetItem*> selected = m_pCities->selectedItems();
    std::string name;
    const bool encoded = FromQString(m_pName->text(), name);
    // The city goes over as a row number, -1 when none is selected. A name that FromQString cannot
    // convert goes over as nullopt, so m_Logic can tell it from an empty one.
    m_Logic.Train(selected.isEmpty() ? -1 : m_pCities->row(selected.front()),
                  encoded ? std::optional(name) : std::nullopt);
    ShowValues();
}

void CDlgTrainSpies::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    PaintMoneyIcons(*this, m_IconPoints);
}
