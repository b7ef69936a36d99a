#include "ui/city/CDlgRouteTrade.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "model/objects/CGameCity.h"
#include "orders/commands/CCommandTradeRouteAccept.h"
#include "orders/commands/CCommandTradeRouteRequest.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/controls/CUpDown.h"

CDlgRouteTrade::CDlgRouteTrade(CCityPropertyPage* page, const CGameCity& city) : CDlgRoute(page, 183, 188) {
    setObjectName("CDlgRouteTrade");
    m_Logic.Init(city);
    setWindowTitle(ToQString(m_Logic.Caption()));
    auto label = [this](const char* text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(Rect(x, y, w, 9));
        return l;
    };
    auto quantity = [this](int y) {
        auto* q = new CUpDown(this);
        q->SetDigitsOnly(true);
        q->SetRange(0, 9999);
        q->SetWrap(true);
        q->setGeometry(Rect(130, y, 45, 12));
        return q;
    };
    label("City-Target of Request", 7, 7, 100);
    m_pPartner = new QComboBox(this);
    m_pPartner->setGeometry(Rect(7, 17, 168, 12));
    label("Resource from", 7, 36, 55);
    // The city names end before the quantity's title.
    m_pPartnerName[0] = label("", 62, 36, 66);
    m_pIncoming = new QComboBox(this);
    m_pIncoming->setGeometry(Rect(7, 46, 118, 12));
    label("Quantity", 130, 36, 45);
    m_pQuantityIn = quantity(46);
    m_pQuantityIn->setObjectName("QuantityIn");
    label("Resource from", 7, 64, 55);
    m_pCityName[0] = label("", 62, 64, 66);
    m_pOutgoing = new QComboBox(this);
    m_pOutgoing->setGeometry(Rect(7, 74, 118, 12));
    label("Quantity", 130, 64, 45);
    m_pQuantityOut = quantity(74);
    m_pQuantityOut->setObjectName("QuantityOut");
    label("Route for caravan", 7, 92, 70);
    m_pPartnerName[1] = label("", 80, 92, 45);
    m_pCityName[1] = label("", 130, 92, 45);
    m_pRoute1 = new QComboBox(this);
    m_pRoute1->setGeometry(Rect(7, 102, 118, 12));
    auto* newRoute1 = new QPushButton("New route", this);
    newRoute1->setGeometry(Rect(130, 101, 45, 14));
    label("Route for caravan", 7, 120, 70);
    m_pCityName[2] = label("", 80, 120, 45);
    m_pPartnerName[2] = label("", 130, 120, 45);
    m_pRoute2 = new QComboBox(this);
    m_pRoute2->setGeometry(Rect(7, 130, 118, 12));
    m_pNewRoute2 = new QPushButton("New route", this);
    m_pNewRoute2->setGeometry(Rect(130, 129, 45, 14));
    m_pDefault = new QPushButton("Default", this);
    m_pDefault->setGeometry(Rect(130, 146, 45, 14));
    auto* create = new QPushButton("Create trade route ", this);
    create->setGeometry(Rect(50, 167, 83, 14));

    FillCombo(m_pOutgoing, m_Logic.m_Outgoing, m_Logic.m_nOutgoing);
    FillCombo(m_pPartner, m_Logic.m_Partners, m_Logic.m_nPartner);
    ShowPartner();
    UpdateControls();

    connect(m_pPartner, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { OnPartner(index); });
    connect(m_pIncoming, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { m_Logic.m_nIncoming = i; });
    connect(m_pOutgoing, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { m_Logic.m_nOutgoing = i; });
    connect(m_pRoute1, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { m_Logic.m_nRoute1 = i; });
    connect(m_pRoute2, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { m_Logic.m_nRoute2 = i; });
    CUpDown* quantities[] = {m_pQuantityIn, m_pQuantityOut};
    std::int32_t* values[] = {&m_Logic.m_nQuantityIn, &m_Logic.m_nQuantityOut};
    for (int i = 0; i < 2; ++i) {
        CUpDown* q = quantities[i];
        std::int32_t* value = values[i];
        connect(q, &CUpDown::Edited, this, [this, i] { m_bTyped[i] = true; });
        connect(q, &CUpDown::Stepped, this, [this, value](int pos, int) {
            *value = pos;
            UpdateControls();
        });
        connect(q, &QAbstractSpinBox::editingFinished, this, [this, q, value, i] {
            if (!m_bTyped[i]) return;
            m_bTyped[i] = false;
            *value = WrapRouteQuantity(q->Text().toLongLong());
            UpdateControls();
        });
    }
    connect(newRoute1, &QPushButton::clicked, this, [this] { OnNewRoute(1); });
    connect(m_pNewRoute2, &QPushButton::clicked, this, [this] { OnNewRoute(2); });
    connect(m_pDefault, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(create, &QPushButton::clicked, this, [this] { OnCreate(); });
}

void CDlgRouteTrade::ShowNotices() {
    if (m_Logic.m_bWrongOwner) platform::ShowMessage(CRouteTradeLogic::kWrongOwner);
}

void CDlgRouteTrade::ShowPartner() {
    const QString partner = ToQString(m_Logic.PartnerName()), city = ToQString(m_Logic.CityName());
    m_pPartnerName[0]->setText(partner);
    m_pPartnerName[1]->setText("from " + partner);
    m_pCityName[0]->setText(city);
    m_pCityName[1]->setText("to " + city);
    m_pCityName[2]->setText("from " + city);
    m_pPartnerName[2]->setText("to " + partner);
    FillCombo(m_pIncoming, m_Logic.m_Incoming, m_Logic.m_nIncoming);
    FillCombo(m_pRoute1, m_Logic.m_Routes1, m_Logic.m_nRoute1);
    FillCombo(m_pRoute2, m_Logic.m_Routes2, m_Logic.m_nRoute2);
    m_pRoute2->setEnabled(m_Logic.Route2Enabled());
    m_pNewRoute2->setEnabled(m_Logic.Route2Enabled());
    m_pDefault->setEnabled(m_Logic.DefaultEnabled());
}

void CDlgRouteTrade::UpdateControls() {
    m_pQuantityIn->SetPos(m_Logic.m_nQuantityIn);
    m_pQuantityIn->SetText(QString::number(m_Logic.m_nQuantityIn));
    m_pQuantityOut->SetPos(m_Logic.m_nQuantityOut);
    m_pQuantityOut->SetText(QString::number(m_Logic.m_nQuantityOut));
}

void CDlgRouteTrade::OnPartner(int index) {
    if (!m_Logic.SelectPartner(index)) {
        m_pPartnerName[0]->clear();
        platform::ShowMessage("Select City.");
    } else {
        ShowPartner();
    }
    UpdateControls();
}

void CDlgRouteTrade::FillRoutes() {
    m_Logic.FillRoutes();
    ShowPartner();
}

void CDlgRouteTrade::OnNewRoute(int which) {
    const CGameCity* city = m_Logic.City();
    const CGameCity* partner = m_Logic.Partner();
    if (!city || !partner) {
        platform::ShowMessage("Select City");
        return;
    }
    if (which == 1)
        OpenAdvisor(*partner, *city, true);
    else
        OpenAdvisor(*city, *partner, true);
}

void CDlgRouteTrade::OnDefault() {
    if (!m_Logic.MakeDefault()) {
        platform::ShowMessage("Select City");
        return;
    }
    ShowPartner();
}

void CDlgRouteTrade::OnCreate() {
    const std::string refusal = m_Logic.Check();
    if (!refusal.empty()) {
        platform::ShowMessage(refusal);
        return;
    }
    const bool sameOwner = m_Logic.SameOwner();
    const std::uint16_t back = m_Logic.Route2();
    CCommandTradeRouteRequest request;
    request.SetParams(m_Logic.m_strCityId, m_Logic.Partner()->m_strId, m_Logic.OutgoingCode(), m_Logic.IncomingCode(),
                      static_cast<std::uint16_t>(m_Logic.m_nQuantityOut),
                      static_cast<std::uint16_t>(m_Logic.m_nQuantityIn), m_Logic.Route1());
    request.StartCommand();
    // Only a request that was made is accepted.
    if (sameOwner && !request.m_strTradeRouteId.empty()) {
        CCommandTradeRouteAccept accept;
        accept.SetParams(request.m_strTradeRouteId, back);
        accept.StartCommand();
    }
    SendUserMessage(m_pPage, UWM_TRADE_REFRESHROUTES);
    Finish();
}
