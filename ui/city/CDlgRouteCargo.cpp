#include "ui/city/CDlgRouteCargo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "model/objects/CGameCity.h"
#include "orders/commands/CCommandCargoRouteSet.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/controls/CUpDown.h"

CDlgRouteCargo::CDlgRouteCargo(CCityPropertyPage* page, const CGameCity& city) : CDlgRoute(page, 168, 121) {
    setObjectName("CDlgRouteCargo");
    m_Logic.Init(city);
    setWindowTitle(ToQString(m_Logic.Caption()));
    auto label = [this](const char* text, int x, int y, int w) { (new QLabel(text, this))->setGeometry(Rect(x, y, w, 9)); };
    label("Resource", 7, 9, 50);
    m_pResource = new QComboBox(this);
    m_pResource->setGeometry(Rect(60, 7, 100, 12));
    label("Quantity", 7, 26, 50);
    m_pQuantity = new CUpDown(this);
    m_pQuantity->setObjectName("Quantity");
    m_pQuantity->SetDigitsOnly(true);
    m_pQuantity->SetRange(0, 9999);
    m_pQuantity->SetWrap(true);
    m_pQuantity->setGeometry(Rect(60, 24, 50, 12));
    label("Destination", 7, 43, 50);
    m_pDestination = new QComboBox(this);
    m_pDestination->setGeometry(Rect(60, 41, 100, 12));
    label("Route for caravan", 7, 60, 70);
    m_pRoute = new QComboBox(this);
    m_pRoute->setGeometry(Rect(7, 71, 100, 12));
    auto* newRoute = new QPushButton("New route", this);
    newRoute->setGeometry(Rect(112, 70, 48, 14));
    auto* create = new QPushButton("Create cargo route ", this);
    create->setGeometry(Rect(44, 98, 80, 14));

    FillCombo(m_pResource, m_Logic.m_Resources, m_Logic.m_nResource);
    FillCombo(m_pDestination, m_Logic.m_Destinations, m_Logic.m_nDestination);
    FillCombo(m_pRoute, m_Logic.m_Routes, m_Logic.m_nRoute);
    UpdateControls();

    connect(m_pResource, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { m_Logic.SelectResource(index); });
    connect(m_pRoute, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { m_Logic.SelectRoute(index); });
    connect(m_pDestination, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { OnDestination(index); });
    connect(m_pQuantity, &CUpDown::Stepped, this, [this](int pos, int) {
        m_Logic.m_nQuantity = pos;
        UpdateControls();
    });
    connect(m_pQuantity, &CUpDown::Edited, this, [this] { m_bTyped = true; });
    connect(m_pQuantity, &QAbstractSpinBox::editingFinished, this, [this] { OnQuantityFinished(); });
    connect(newRoute, &QPushButton::clicked, this, [this] { OnNewRoute(); });
    connect(create, &QPushButton::clicked, this, [this] { OnCreate(); });
}

void CDlgRouteCargo::UpdateControls() {
    m_pQuantity->SetPos(m_Logic.m_nQuantity);
    m_pQuantity->SetText(QString::number(m_Logic.m_nQuantity));
}

void CDlgRouteCargo::OnQuantityFinished() {
    if (!m_bTyped) return;
    m_bTyped = false;
    m_Logic.QuantityFinished(m_pQuantity->Text().toLongLong());
    UpdateControls();
}

void CDlgRouteCargo::OnDestination(int index) {
    if (!m_Logic.SelectDestination(index)) {
        platform::ShowMessage("Select City.");
    } else {
        FillCombo(m_pRoute, m_Logic.m_Routes, m_Logic.m_nRoute);
    }
    UpdateControls();
}

void CDlgRouteCargo::FillRoutes() {
    m_Logic.FillRoutes();
    FillCombo(m_pRoute, m_Logic.m_Routes, m_Logic.m_nRoute);
}

void CDlgRouteCargo::OnNewRoute() {
    const CGameCity* city = m_Logic.City();
    const CGameCity* destination = m_Logic.Destination();
    if (!city || !destination) {
        platform::ShowMessage("Select City");
        return;
    }
    OpenAdvisor(*city, *destination, true);
}

void CDlgRouteCargo::OnCreate() {
    // Typing that the focus has not left yet counts as finished.
    OnQuantityFinished();
    const std::string refusal = m_Logic.Check();
    if (!refusal.empty()) {
        platform::ShowMessage(refusal);
        return;
    }
    CCommandCargoRouteSet command;
    command.SetParams(m_Logic.m_strCityId, m_Logic.Destination()->m_strId, m_Logic.ResourceCode(),
                      static_cast<std::uint16_t>(m_Logic.m_nQuantity), m_Logic.RouteNumber());
    command.StartCommand();
    SendUserMessage(m_pPage, UWM_CARGO_REFRESHROUTES);
    Finish();
}
