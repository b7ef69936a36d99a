/*
 * Lets the player set an offer for a caravan, with m_Logic holding the values and the controls
 * showing them. DoModal loads the logic, fills the controls and then runs the dialog. A chosen
 * buyer, an arrow step or a finished edit goes to m_Logic first, and ShowValues then rewrites
 * money, price, quantity and cost together, so that none of them lags behind the logic. OK first
 * takes in typed text that is still pending; the offer then stands in m_Logic.
 */
#include "ui/orderdialogs/CDlgBuyCaravan.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "model/CRegistry.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CUpDown.h"
#include "ui/orderdialogs/CDlgSetCaravanPrice.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// The money icon: a cell of the first system sheet.
const QRect kMoneyIcon(14, 0, 14, 14);

}  // namespace

CDlgBuyCaravan::CDlgBuyCaravan(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgBuyCaravanLogic::kCaption);
    const CDialogUnits units(*this);
    auto* group = new QGroupBox("Caravan", this);
    units.Place(group, 7, 4, 143, 72);
    // The labels are siblings of the box, not its children, so the box is kept at the bottom of
    // the stack, where it cannot cover them.
    group->lower();
    const char* captions[] = {"Name", "Owner", "Cargo", "Price", "Quantity"};
    const char* names[] = {"name", "owner", "cargo", "caravanPrice", "caravanQuantity"};
    QLabel* values[5];
    // Rows are 12 dialog units apart: i = 0 gives y = 16 and i = 4 gives y = 64, inside the box,
    // which ends at 4 + 72 = 76.
    for (int i = 0; i < 5; ++i) {
        units.Label(this, captions[i], 14, 16 + 12 * i, 40);
        values[i] = units.Label(this, "", 56, 16 + 12 * i, 90, names[i]);
    }
    m_pName = values[0];
    m_pOwner = values[1];
    m_pCargo = values[2];
    m_pCaravanPrice = values[3];
    m_pCaravanQuantity = values[4];

    units.Label(this, "Buyer", 7, 80, 30);
    m_pBuyer = new QComboBox(this);
    m_pBuyer->setObjectName("buyer");
    units.Place(m_pBuyer, 40, 78, 110, 12);
    units.Label(this, "Money", 7, 91, 40);
    m_pMoney = units.Label(this, "", 82, 91, 68, "money");

    const auto numberEdit = [&](const char* name, int y) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        units.Place(edit, 40, y, 60, 12);
        return edit;
    };
    const auto arrows = [&](const char* name, int y) {
        auto* spin = new CUpDown(this);
        spin->setObjectName(name);
        // The position within this range is not read: the handlers below use just the sign of the
        // step, and m_Logic holds the price and the quantity.
        spin->SetRange(-1000000, 1000000);
        spin->SetWrap(true);
        units.Place(spin, 101, y, 10, 12);
        return spin;
    };
    units.Label(this, "Price", 7, 105, 30);
    m_pPrice = numberEdit("price", 103);
    // Up to three decimals can be typed. The C locale fixes the point as the decimal sign,
    // whatever the system's locale is.
    auto* priceValidator = new QDoubleValidator(0.0, 99999.0, 3, m_pPrice);
    priceValidator->setNotation(QDoubleValidator::StandardNotation);
    priceValidator->setLocale(QLocale::c());
    m_pPrice->setValidator(priceValidator);
    m_pPriceSpin = arrows("priceSpin", 103);
    units.Label(this, "Quantity", 7, 120, 30);
    m_pQuantity = numberEdit("quantity", 118);
    m_pQuantity->setValidator(new QIntValidator(0, 99999999, m_pQuantity));
    m_pQuantitySpin = arrows("quantitySpin", 118);
    units.Label(this, "Cost", 7, 142, 40);
    m_pCost = units.Label(this, "", 82, 142, 68, "cost");

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    units.Place(ok, 53, 156, 50, 14);
    setFixedSize(units.ToPixels(157, 174).x(), units.ToPixels(157, 174).y());
    m_IconPoints[0] = units.ToPixels(66, 89);
    m_IconPoints[1] = units.ToPixels(66, 140);

    // The activated signal comes from the player's choice alone, so the setCurrentIndex in
    // OnInitDialog does not run this.
    connect(m_pBuyer, &QComboBox::activated, this, [this](int index) {
        m_Logic.OnSelectBuyer(index);
        ShowValues();
    });
    connect(m_pPriceSpin, &CUpDown::Stepped, this, [this](int, int steps) {
        m_Logic.OnPriceSpin(steps > 0);
        ShowValues();
    });
    connect(m_pQuantitySpin, &CUpDown::Stepped, this, [this](int, int steps) {
        m_Logic.OnQuantitySpin(steps > 0);
        ShowValues();
    });
    connect(m_pPrice, &QLineEdit::editingFinished, this, &CDlgBuyCaravan::OnPriceFinished);
    connect(m_pQuantity, &QLineEdit::editingFinished, this, &CDlgBuyCaravan::OnQuantityFinished);
    connect(ok, &QPushButton::clicked, this, &CDlgBuyCaravan::OnOK);
}

int CDlgBuyCaravan::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgBuyCaravan::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pBuyer->clear();
    for (const auto& buyer : m_Logic.m_Buyers) m_pBuyer->addItem(ToQString(buyer.m_strLabel));
    m_pBuyer->setCurrentIndex(m_Logic.m_nBuyer);
    m_pName->setText(ToQString(m_Logic.m_strName));
    m_pOwner->setText(ToQString(m_Logic.m_strOwner));
    m_pCargo->setText(ToQString(m_Logic.m_strCargo));
    m_pCaravanPrice->setText(ToQString(m_Logic.m_strCaravanPrice));
    m_pCaravanQuantity->setText(ToQString(m_Logic.m_strCaravanQuantity));
    ShowValues();
}

void CDlgBuyCaravan::ShowValues() {
    m_pMoney->setText(QString::number(m_Logic.m_nMoney));
    m_pPrice->setText(ToQString(m_Logic.PriceText()));
    m_pQuantity->setText(QString::number(m_Logic.m_nQuantity));
    m_pCost->setText(ToQString(m_Logic.CostText()));
}

void CDlgBuyCaravan::OnPriceFinished() {
    // setText clears the modified flag, so text written by ShowValues is not parsed back as if
    // typed. The early return also matters to OnOK: a ShowValues here would overwrite a quantity
    // that is typed but not yet read.
    if (!m_pPrice->isModified()) return;
    m_pPrice->setModified(false);
    m_Logic.OnPriceEntered(ParsePriceText(m_pPrice->text()));
    ShowValues();
}

void CDlgBuyCaravan::OnQuantityFinished() {
    if (!m_pQuantity->isModified()) return;
    m_pQuantity->setModified(false);
    // An emptied field counts as 0, since toInt gives 0 for text that is no number.
    m_Logic.OnQuantityEntered(m_pQuantity->text().toInt());
    ShowValues();
}

// Reads both fields before accepting, so typed text that editingFinished has not reported still
// enters the offer; text already taken in is no longer modified and is skipped.
void CDlgBuyCaravan::OnOK() {
    OnPriceFinished();
    OnQuantityFinished();
    accept();
}

void CDlgBuyCaravan::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    const CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    // Without the sheet the dialog is drawn with no icons and otherwise works as usual.
    if (pictures == nullptr || pictures->m_pSys1 == nullptr) return;
    QPainter painter(this);
    // The target has the size of the source cell, 14 by 14 pixels, so the icon is not scaled.
    for (const QPoint& point : m_IconPoints)
        painter.drawImage(QRect(point, kMoneyIcon.size()), pictures->m_pSys1->KeyedImage(), kMoneyIcon);
}
