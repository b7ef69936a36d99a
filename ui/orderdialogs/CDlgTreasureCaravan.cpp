/*
 * Makes money caravans one after another from a name and an amount. Typing and stepping both pass
 * through m_Logic.OnAmountEdited, and ShowValues then brings the treasury, the range and the
 * amount back into the controls. OnCreate hands the form to m_Logic and closes the dialog only on
 * the outcome Close; otherwise it shows the new figures and waits for the next caravan.
 */
#include "ui/orderdialogs/CDlgTreasureCaravan.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CUpDown.h"
#include "ui/gamedialogs/CLimitValidator.h"
#include "ui/orderdialogs/MoneyIcon.h"

CDlgTreasureCaravan::CDlgTreasureCaravan(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgTreasureCaravanLogic::kCaption);
    const CDialogUnits units(*this);
    // A frame of lines only: the money icon is painted inside it, under it.
    auto* group = new QFrame(this);
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    units.Place(group, 7, 3, 184, 24);
    units.Label(this, "Your Government Treasure", 14, 12, 100);
    m_pTreasure = units.Label(this, "", 134, 12, 50, "treasure");
    units.Label(this, "Name", 14, 33, 40);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("name");
    units.Place(m_pName, 60, 31, 124, 12);
    new CLimitValidator(m_pName, static_cast<int>(CDlgTreasureCaravanLogic::kMaxNameLength));
    units.Label(this, "Treasure", 14, 48, 40);
    m_pAmount = new CUpDown(this);
    m_pAmount->setObjectName("amount");
    m_pAmount->SetDigitsOnly(true);
    m_pAmount->SetWrap(true);
    units.Place(m_pAmount, 77, 46, 50, 12);
    auto* create = new QPushButton("Create ", this);
    create->setObjectName("create");
    create->setDefault(true);
    units.Place(create, 134, 45, 50, 14);
    setFixedSize(units.ToPixels(198, 71).x(), units.ToPixels(198, 71).y());
    m_IconPoints[0] = units.ToPixels(117, 12);
    m_IconPoints[1] = units.ToPixels(60, 46);

    connect(create, &QPushButton::clicked, this, &CDlgTreasureCaravan::OnCreate);
    connect(m_pAmount, &CUpDown::Edited, this, [this](const QString& text) {
        m_Logic.OnAmountEdited(text.toInt());
        // Rewrites the text only where it differs from the accepted amount: if 500 is typed and
        // m_Logic settles on 300, the field turns to 300, and "007" becomes "7". An empty field
        // counts as 0 but stays empty, so the player can clear it and type anew.
        ShowValues(QString::number(m_Logic.m_nAmount) != text && !text.isEmpty());
    });
    connect(m_pAmount, &CUpDown::Stepped, this, [this](int pos, int) {
        m_Logic.OnAmountEdited(pos);
        ShowValues();
    });
}

int CDlgTreasureCaravan::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgTreasureCaravan::OnInitDialog() {
    m_Logic.OnInitDialog();
    CLimitValidator::Of(m_pName)->SetText(ToQString(m_Logic.m_strName));
    ShowValues();
}

void CDlgTreasureCaravan::ShowValues(bool amountText) {
    m_pTreasure->setText(QString::number(m_Logic.m_nTreasure));
    // The range goes first, so that the position is set against the present maximum.
    m_pAmount->SetRange(0, m_Logic.m_nMaximum);
    m_pAmount->SetPos(m_Logic.m_nAmount);
    if (amountText) m_pAmount->SetText(QString::number(m_Logic.m_nAmount));
}

void CDlgTreasureCaravan::OnCreate() {
    std::string name;
    const bool encoded = FromQString(m_pName->text(), name);
    // The amount is read from the field itself; toInt gives 0 for empty text.
    const auto outcome = m_Logic.OnCreate(encoded ? std::optional(name) : std::nullopt, m_pAmount->Text().toInt());
    if (outcome == CDlgTreasureCaravanLogic::Outcome::Close) {
        // Ends with the same result as Esc. Caravans made earlier were already handed to m_Logic,
        // so nothing is left to confirm.
        reject();
        return;
    }
    ShowValues();
}

void CDlgTreasureCaravan::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    PaintMoneyIcons(*this, m_IconPoints);
}
