#include "ui/city/CDlgSetPriceQuantity.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/city/CCityPainter.h"
#include "ui/controls/CUpDown.h"

CDlgSetPriceQuantity::CDlgSetPriceQuantity(QWidget* parent)
    : QDialog(parent), m_pPainter(std::make_unique<CCityPainter>(this)) {
    setObjectName("CDlgSetPriceQuantity");
    setWindowTitle("  Set Price and Quantity");
    setFont(CCityPainter::Font());
    const CDialogUnits u(*this);
    setFixedSize(u.ToPixelsX(116), u.ToPixelsY(95));
    auto rect = [&u](int x, int y, int w, int h) { return u.Rect(x, y, w, h); };
    auto label = [&](const char* text, int y) { (new QLabel(text, this))->setGeometry(rect(7, y, 35, 9)); };
    label("Goods", 9);
    m_pGoods = new QLabel(this);
    m_pGoods->setObjectName("Goods");
    m_pGoods->setGeometry(rect(45, 9, 65, 9));
    label("Price", 25);
    m_pPrice = new CUpDown(this);
    m_pPrice->setObjectName("Price");
    m_pPrice->SetRange(-1000000, 1000000);
    m_pPrice->setGeometry(rect(45, 23, 62, 12));
    label("Quantity", 41);
    m_pQuantity = new CUpDown(this);
    m_pQuantity->setObjectName("Quantity");
    m_pQuantity->SetDigitsOnly(true);
    m_pQuantity->SetRange(-1000000, 1000000);
    m_pQuantity->setGeometry(rect(45, 39, 62, 12));
    label("Cost", 59);
    m_pCost = new QLabel(this);
    m_pCost->setObjectName("Cost");
    m_pCost->setGeometry(rect(64, 59, 45, 9));
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(rect(33, 75, 50, 14));
    ok->setDefault(true);
    m_nIconX = u.ToPixelsX(48), m_nIconY = u.ToPixelsY(58);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pPrice, &CUpDown::Edited, this, [this](const QString& text) { OnPriceTyped(text); });
    connect(m_pQuantity, &CUpDown::Edited, this, [this](const QString& text) { OnQuantityTyped(text); });
    // Up adds a hundredth or one unit.
    connect(m_pPrice, &CUpDown::Stepped, this, [this](int, int steps) {
        m_Logic.StepPrice(-steps);
        UpdateControls();
    });
    connect(m_pQuantity, &CUpDown::Stepped, this, [this](int, int steps) {
        m_Logic.StepQuantity(-steps);
        UpdateControls();
    });
}

CDlgSetPriceQuantity::~CDlgSetPriceQuantity() = default;

void CDlgSetPriceQuantity::Init(float price, std::int32_t quantity, float moneyLimit, std::int32_t available,
                                const std::string& goods) {
    m_Logic.Init(price, quantity, moneyLimit, available);
    m_pGoods->setText(ToQString(goods));
    UpdateControls();
}

void CDlgSetPriceQuantity::UpdateControls() {
    m_pPrice->SetText(QString::number(static_cast<double>(m_Logic.m_fPrice), 'g', 7));
    m_pQuantity->SetText(QString::number(m_Logic.m_nQuantity));
    m_pCost->setText(ToQString(m_Logic.CostText()));
}

void CDlgSetPriceQuantity::OnPriceTyped(const QString& text) {
    bool number = false;
    const float price = text.trimmed().toFloat(&number);
    if (!number && !text.trimmed().isEmpty()) {
        platform::ShowMessage("Please enter a number.");
        UpdateControls();
        return;
    }
    m_Logic.SetPrice(number ? price : 0.0f);
    // What was typed stays while it stands, so that "7." can become "7.5".
    if (number && m_Logic.m_fPrice == price) {
        m_pQuantity->SetText(QString::number(m_Logic.m_nQuantity));
        m_pCost->setText(ToQString(m_Logic.CostText()));
        return;
    }
    UpdateControls();
}

void CDlgSetPriceQuantity::OnQuantityTyped(const QString& text) {
    const long long typed = text.trimmed().toLongLong();
    m_Logic.SetQuantity(typed);
    if (m_Logic.m_nQuantity == typed && !text.trimmed().isEmpty()) {
        m_pPrice->SetText(QString::number(static_cast<double>(m_Logic.m_fPrice), 'g', 7));
        m_pCost->setText(ToQString(m_Logic.CostText()));
        return;
    }
    UpdateControls();
}

void CDlgSetPriceQuantity::paintEvent(QPaintEvent* event) {
    CityDrawing d;
    d.Icon(14, m_nIconX, m_nIconY);
    m_pPainter->Paint(event, d);
}
