/*
 * Shows one requested trade route and lets the player choose a caravan route and accept it. The
 * texts are read once from m_Logic in the constructor; only the route combo is refilled later,
 * after the advisor closes. Accepting runs the check, the command, the page's refresh and the
 * closing in that order.
 */
#include "ui/city/CDlgRouteAccept.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "model/objects/CGameCity.h"
#include "orders/commands/CCommandTradeRouteAccept.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPropertyPage.h"

CDlgRouteAccept::CDlgRouteAccept(CCityPropertyPage* page, const CGameCity& city, const std::string& tradeRouteId)
    : CDlgRoute(page, 183, 156) {
    setObjectName("CDlgRouteAccept");
    // Must come before the caption and labels, which copy their texts from m_Logic.
    m_Logic.Init(city, tradeRouteId);
    setWindowTitle(ToQString(m_Logic.Caption()));
    auto label = [this](const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(Rect(x, y, w, 9));
        return l;
    };
    label("City-Target of Request", 7, 7, 100);
    label(ToQString(m_Logic.m_strPartnerName), 7, 18, 168)->setObjectName("Partner");
    label("Resource from your city", 7, 34, 100);
    label(ToQString(m_Logic.m_strResourceOut), 7, 45, 118)->setObjectName("ResourceOut");
    label(ToQString(m_Logic.m_strQuantityOut), 130, 45, 45);
    label("Resource in your city", 7, 61, 100);
    label(ToQString(m_Logic.m_strResourceIn), 7, 72, 118)->setObjectName("ResourceIn");
    label(ToQString(m_Logic.m_strQuantityIn), 130, 72, 45);
    label("Route for your caravan", 7, 90, 100);
    label("from " + ToQString(m_Logic.m_strPartnerName), 7, 100, 80);
    label("in " + ToQString(m_Logic.m_strCityName), 90, 100, 85);
    m_pRoute = new QComboBox(this);
    m_pRoute->setGeometry(Rect(7, 111, 118, 12));
    auto* newRoute = new QPushButton("New route", this);
    newRoute->setGeometry(Rect(130, 110, 45, 14));
    auto* accept = new QPushButton("Accept trade route", this);
    accept->setGeometry(Rect(50, 135, 83, 14));
    FillCombo(m_pRoute, m_Logic.m_Routes, m_Logic.m_nRoute);
    // Keeps m_nRoute equal to the combo's index when the user picks a route, ready for Check and
    // RouteNumber.
    connect(m_pRoute, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { m_Logic.m_nRoute = i; });
    connect(newRoute, &QPushButton::clicked, this, [this] { OnNewRoute(); });
    connect(accept, &QPushButton::clicked, this, [this] { OnAccept(); });
}

// Called by the base class before the windows are shown again, so the combo already holds a newly
// made route.
void CDlgRouteAccept::FillRoutes() {
    m_Logic.FillRoutes();
    FillCombo(m_pRoute, m_Logic.m_Routes, m_Logic.m_nRoute);
}

void CDlgRouteAccept::OnNewRoute() {
    const CGameCity* partner = m_Logic.Partner();
    const CGameCity* city = m_Logic.City();
    if (!partner || !city) {
        platform::ShowMessage("Error!!!");
        return;
    }
    // The path runs from the partner to this city, as the labels say. With false, no new path is
    // requested at once.
    OpenAdvisor(*partner, *city, false);
}

void CDlgRouteAccept::OnAccept() {
    // An empty string means the route can be accepted; otherwise the text is shown and the dialog
    // stays open for another choice.
    const std::string refusal = m_Logic.Check();
    if (!refusal.empty()) {
        platform::ShowMessage(refusal);
        return;
    }
    CCommandTradeRouteAccept command;
    command.SetParams(m_Logic.m_strTradeRouteId, m_Logic.RouteNumber());
    command.StartCommand();
    // The page is told after the command has run, so its route list is read again with the
    // outcome. Finish comes last because it closes and deletes the dialog.
    SendUserMessage(m_pPage, UWM_TRADE_REFRESHROUTES);
    Finish();
}
