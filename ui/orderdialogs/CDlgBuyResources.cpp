/*
 * Lets the player pick a seller's goods and place or delete buy requests, with the state kept in
 * m_Logic and copied into the controls. DoModal has the logic fill itself, shows all parts and
 * runs the dialog. Each handler tells m_Logic what happened and then calls the Show methods for
 * the parts that may have changed, ending with ShowValues, which also enables the buttons.
 * Requests are made while the dialog is open, so closing it neither confirms nor cancels them
 * here. A new handler needs the same order, logic first and display after, or the controls show
 * old values.
 */
#include "ui/orderdialogs/CDlgBuyResources.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/orderdialogs/MoneyIcon.h"

namespace {

// Fixed notation with a point, so 1.5 becomes "1.50". QString::number ignores the system's locale,
// as toFloat does in the price handler, so the text shown can be read back.
QString TwoDecimals(float value) {
    return QString::number(static_cast<double>(value), 'f', 2);
}

}  // namespace

CDlgBuyResources::CDlgBuyResources(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgBuyResourcesLogic::kCaption);
    const CDialogUnits units(*this);
    // The titles are a line high, clear of the controls below them.
    units.Label(this, "City-Seller", 7, 1, 60, nullptr, 8);
    m_pSellers = new QComboBox(this);
    m_pSellers->setObjectName("sellers");
    units.Place(m_pSellers, 7, 10, 120, 12);
    m_pGoods = new CListCtrlColumns(this);
    m_pGoods->setObjectName("goods");
    units.Place(m_pGoods, 7, 26, 120, 176);

    units.Label(this, "City-Buyer", 255, 1, 60, nullptr, 8);
    m_pBuyers = new QComboBox(this);
    m_pBuyers->setObjectName("buyers");
    units.Place(m_pBuyers, 255, 10, 70, 12);
    units.Label(this, "Left", 344, 1, 34, nullptr, 8);
    m_pMoneyLeft = units.Label(this, "", 344, 10, 34);
    m_pMoneyLeft->setObjectName("moneyLeft");
    m_pRequests = new CListCtrlColumns(this);
    m_pRequests->setObjectName("requests");
    units.Place(m_pRequests, 255, 26, 123, 176);

    m_pResourceName = units.Label(this, "", 135, 26, 112);
    m_pResourceName->setObjectName("resourceName");
    units.Label(this, "Price", 135, 44, 40);
    m_pPrice = new CUpDown(this);
    m_pPrice->setObjectName("price");
    m_pPrice->SetRange(-1, 1);  // steps only say up or down; the price steps itself
    m_pPrice->SetWrap(true);
    units.Place(m_pPrice, 180, 42, 60, 12);
    units.Label(this, "Quantity", 135, 62, 40);
    m_pQuantity = new CUpDown(this);
    m_pQuantity->setObjectName("quantity");
    m_pQuantity->SetDigitsOnly(true);
    // As with the price, the range does not limit the quantity: the Stepped handler passes the
    // steps on, and the number shown comes from m_Logic.
    m_pQuantity->SetRange(-1, 1);
    m_pQuantity->SetWrap(true);
    units.Place(m_pQuantity, 180, 60, 60, 12);
    units.Label(this, "Money Need", 152, 109, 45);
    m_pMoneyNeed = units.Label(this, "", 198, 109, 45);
    m_pMoneyNeed->setObjectName("moneyNeed");
    m_pBuy = new QPushButton("Buy request", this);
    m_pBuy->setObjectName("buy");
    units.Place(m_pBuy, 150, 130, 80, 14);
    m_pDelete = new QPushButton("Delete", this);
    m_pDelete->setObjectName("delete");
    units.Place(m_pDelete, 150, 150, 80, 14);
    m_pInfo = new QPushButton("Info", this);
    m_pInfo->setObjectName("info");
    units.Place(m_pInfo, 150, 170, 80, 14);
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // it. All three start disabled until ShowValues sets them from the logic's flags.
    for (QPushButton* button : {m_pBuy, m_pDelete, m_pInfo}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    setFixedSize(units.ToPixels(385, 209).x(), units.ToPixels(385, 209).y());
    m_IconPoints[0] = units.ToPixels(328, 9);
    m_IconPoints[1] = units.ToPixels(135, 109);

    // A new seller means other offers, so the goods list is rebuilt; the requests are left as they
    // are.
    connect(m_pSellers, &QComboBox::activated, this, [this](int index) {
        m_Logic.OnSellerSelected(index);
        ShowGoods();
        ShowValues();
    });
    connect(m_pBuyers, &QComboBox::activated, this, [this](int index) {
        m_Logic.OnBuyerSelected(index);
        ShowValues();
    });
    connect(m_pGoods, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) {
        m_Logic.OnGoodsClick(m_pGoods->GetFocusedItem());
        ShowValues();
    });
    // Clicking a request can move the logic to another seller and buyer, so the combos and the
    // goods are reloaded too, not just the values.
    connect(m_pRequests, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) {
        m_Logic.OnRequestClick(m_pRequests->GetFocusedItem());
        ShowCombos();
        ShowGoods();
        ShowValues();
    });
    connect(m_pPrice, &CUpDown::Edited, this, [this](const QString& text) {
        // Text that is not a number, such as an emptied field, reaches the logic as 0.
        m_Logic.OnPriceEdited(text.toFloat());
        // The field being typed in is left alone. Typing "1." would otherwise turn into "1.00"
        // after the point and put the next digit in the wrong place.
        ShowValues(m_pPrice);
    });
    // Once typing ends, the field is rewritten from the logic: "1.5" becomes "1.50" if the logic
    // kept that price.
    connect(m_pPrice, &QAbstractSpinBox::editingFinished, this, [this] { ShowValues(); });
    connect(m_pQuantity, &CUpDown::Edited, this, [this](const QString& text) {
        m_Logic.OnQuantityEdited(text.toInt());
        ShowValues(m_pQuantity);
    });
    connect(m_pQuantity, &QAbstractSpinBox::editingFinished, this, [this] { ShowValues(); });
    connect(m_pPrice, &CUpDown::Stepped, this, [this](int, int steps) {
        m_Logic.OnPriceStep(steps);
        ShowValues();
    });
    connect(m_pQuantity, &CUpDown::Stepped, this, [this](int, int steps) {
        m_Logic.OnQuantityStep(steps);
        ShowValues();
    });
    // Buying and deleting change the list of requests, so it is rebuilt before the values; the
    // goods list is not reloaded.
    connect(m_pBuy, &QPushButton::clicked, this, [this] {
        m_Logic.OnBuyRequest();
        ShowRequests();
        ShowValues();
    });
    connect(m_pDelete, &QPushButton::clicked, this, [this] {
        m_Logic.OnDelete();
        ShowRequests();
        ShowValues();
    });
    connect(m_pInfo, &QPushButton::clicked, this, [this] { m_Logic.OnInfo(); });
}

int CDlgBuyResources::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

// Fill must come first, since the Show methods read the lists, indexes and flags it leaves in
// m_Logic.
void CDlgBuyResources::OnInitDialog() {
    m_Logic.Fill();
    ShowCombos();
    ShowGoods();
    ShowRequests();
    ShowValues();
}

// Safe to call from a handler of the lists: the combos are connected through activated, which
// clearing, adding and setCurrentIndex do not emit, so no selection runs back into the logic.
void CDlgBuyResources::ShowCombos() {
    m_pSellers->clear();
    for (const auto& entry : m_Logic.m_Sellers) m_pSellers->addItem(ToQString(entry.text));
    m_pSellers->setCurrentIndex(m_Logic.m_nSellerIndex);
    m_pBuyers->clear();
    for (const auto& entry : m_Logic.m_Buyers) m_pBuyers->addItem(ToQString(entry.text));
    m_pBuyers->setCurrentIndex(m_Logic.m_nBuyerIndex);
}

// Row i of the control is entry i of m_Goods. The click handler passes the focused row straight to
// the logic, so the two orders must stay the same.
void CDlgBuyResources::ShowGoods() {
    m_pGoods->SetColumnsText(CDlgBuyResourcesLogic::kGoodsColumns);
    for (std::size_t i = 0; i < m_Logic.m_Goods.size(); ++i)
        for (std::size_t column = 0; column < m_Logic.m_Goods[i].cells.size(); ++column)
            m_pGoods->AddItem(static_cast<int>(i), static_cast<int>(column), ToQString(m_Logic.m_Goods[i].cells[column]));
}

// Rows keep the order of m_Requests for the same reason: OnRequestClick gets the row number as its
// index.
void CDlgBuyResources::ShowRequests() {
    m_pRequests->SetColumnsText(CDlgBuyResourcesLogic::kRequestColumns);
    for (std::size_t i = 0; i < m_Logic.m_Requests.size(); ++i)
        for (std::size_t column = 0; column < m_Logic.m_Requests[i].cells.size(); ++column)
            m_pRequests->AddItem(static_cast<int>(i), static_cast<int>(column),
                                 ToQString(m_Logic.m_Requests[i].cells[column]));
}

void CDlgBuyResources::ShowValues(const QWidget* typing) {
    m_pResourceName->setText(ToQString(m_Logic.m_strResourceName));
    // With typing null, as after a step or a click, neither test holds a field back and both are
    // rewritten.
    if (typing != m_pPrice) m_pPrice->SetText(TwoDecimals(m_Logic.m_fPrice));
    if (typing != m_pQuantity) m_pQuantity->SetText(QString::number(m_Logic.m_nQuantity));
    m_pMoneyLeft->setText(QString::number(m_Logic.m_nMoneyLeft));
    m_pMoneyNeed->setText(TwoDecimals(m_Logic.m_fMoneyNeed));
    m_pBuy->setEnabled(m_Logic.m_bBuyEnabled);
    m_pDelete->setEnabled(m_Logic.m_bDeleteEnabled);
    m_pInfo->setEnabled(m_Logic.m_bInfoEnabled);
}

// An edit lets Enter pass on to the dialog, where QDialog would look for a default button. Other
// keys go to QDialog, which is how Esc still closes the window.
void CDlgBuyResources::keyPressEvent(QKeyEvent* event) {
    // The dialog has no default button: Enter must not end it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDlgBuyResources::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    PaintMoneyIcons(*this, m_IconPoints);
}
