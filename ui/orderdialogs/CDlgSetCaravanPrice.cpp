/*
 * Puts a caravan's price form on screen and passes each control's event to m_Logic, which holds
 * the values. Every handler changes m_Logic first and then calls ShowValues, so the controls show
 * what m_Logic settled on and not what was typed. DoModal fills the controls before the modal loop
 * starts, and OnOK takes in a price still being typed before m_Logic finishes.
 */
#include "ui/orderdialogs/CDlgSetCaravanPrice.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CUpDown.h"

// QString::toFloat reads the C locale whatever the system's language: " 2.5 " gives 2.5, while
// "2,5" is no number and gives 0.
float ParsePriceText(const QString& text) {
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok ? value : 0.0f;
}

CDlgSetCaravanPrice::CDlgSetCaravanPrice(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgSetCaravanPriceLogic::kCaption);
    m_pName = new QLabel(this);
    m_pName->setObjectName("name");
    m_pOwner = new QLabel(this);
    m_pOwner->setObjectName("owner");
    m_pCargo = new QLabel(this);
    m_pCargo->setObjectName("cargo");
    m_pKeeping = new QCheckBox("Keeping", this);
    m_pKeeping->setObjectName("keeping");
    m_pPrice = new QLineEdit(this);
    m_pPrice->setObjectName("price");
    auto* validator = new QDoubleValidator(0.0, 99999.0, 3, m_pPrice);
    validator->setNotation(QDoubleValidator::StandardNotation);
    // Has to agree with ParsePriceText: under a locale with decimal commas the field would accept
    // text that the parser turns into 0.
    validator->setLocale(QLocale::c());
    m_pPrice->setValidator(validator);
    m_pSpin = new CUpDown(this);
    m_pSpin->setObjectName("spin");
    // The position is never read; the Stepped handler looks only at the sign of the step.
    m_pSpin->SetRange(-1000000, 1000000);
    m_pSpin->SetWrap(true);
    m_pSpin->setFixedWidth(18);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);

    // clicked comes from the user alone, so the setChecked in ShowValues does not call this again.
    connect(m_pKeeping, &QCheckBox::clicked, this, [this] {
        m_Logic.OnKeeping();
        ShowValues();
    });
    connect(m_pSpin, &CUpDown::Stepped, this, [this](int, int steps) {
        m_Logic.OnSpin(steps > 0);
        ShowValues();
    });
    connect(m_pPrice, &QLineEdit::editingFinished, this, &CDlgSetCaravanPrice::OnPriceFinished);
    connect(ok, &QPushButton::clicked, this, &CDlgSetCaravanPrice::OnOK);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Name", this), 0, 0);
    grid->addWidget(m_pName, 0, 1, 1, 2);
    grid->addWidget(new QLabel("Owner", this), 1, 0);
    grid->addWidget(m_pOwner, 1, 1, 1, 2);
    grid->addWidget(new QLabel("Cargo", this), 2, 0);
    grid->addWidget(m_pCargo, 2, 1, 1, 2);
    grid->addWidget(m_pKeeping, 3, 0, 1, 3);
    grid->addWidget(new QLabel("Sell price", this), 4, 0);
    grid->addWidget(m_pPrice, 4, 1);
    grid->addWidget(m_pSpin, 4, 2);
    grid->addWidget(ok, 5, 1, 1, 2);
}

int CDlgSetCaravanPrice::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgSetCaravanPrice::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pName->setText(ToQString(m_Logic.m_strName));
    m_pOwner->setText(ToQString(m_Logic.m_strOwner));
    m_pCargo->setText(ToQString(m_Logic.m_strCargo));
    ShowValues();
}

void CDlgSetCaravanPrice::ShowValues() {
    m_pKeeping->setChecked(m_Logic.m_bKeeping);
    m_pPrice->setText(m_Logic.m_bKeeping ? QString("0") : ToQString(m_Logic.PriceText()));
    m_pPrice->setEnabled(!m_Logic.m_bKeeping);
    m_pSpin->setEnabled(!m_Logic.m_bKeeping);
}

void CDlgSetCaravanPrice::OnPriceFinished() {
    // Only typing sets the modified flag, and setText clears it. An untouched field, or the "0"
    // shown while keeping, is therefore not read back as a price.
    if (m_Logic.m_bKeeping || !m_pPrice->isModified()) return;
    m_pPrice->setModified(false);
    m_Logic.OnPriceEntered(ParsePriceText(m_pPrice->text()));
    ShowValues();
}

void CDlgSetCaravanPrice::OnOK() {
    // Does nothing if editingFinished has already taken the text in, because the flag is cleared
    // by then.
    OnPriceFinished();
    m_Logic.OnOK();
    accept();
}
