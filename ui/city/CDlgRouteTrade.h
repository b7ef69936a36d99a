#pragma once
// "  Trade route request from ...": this city offers a quantity of one
// resource against a quantity of another from a partner city; between two
// cities of the player the request is accepted at once with the way back.

#include "ui/city/CDlgRoute.h"
#include "ui/city/CRouteTradeLogic.h"

class CUpDown;
class QLabel;
class QPushButton;

class CDlgRouteTrade : public CDlgRoute {
    Q_OBJECT
public:
    CDlgRouteTrade(CCityPropertyPage* page, const CGameCity& city);
    // The "wrong city onwer" notice, once for this opening.
    void ShowNotices();

    void OnPartner(int index);
    void OnNewRoute(int which);  // 1: partner to city, 2: city to partner
    void OnDefault();
    void OnCreate();

    CRouteTradeLogic& Logic() { return m_Logic; }
    QComboBox* Partners() const { return m_pPartner; }
    QComboBox* Incoming() const { return m_pIncoming; }
    QComboBox* Outgoing() const { return m_pOutgoing; }
    QComboBox* Route1() const { return m_pRoute1; }
    QComboBox* Route2() const { return m_pRoute2; }
    QPushButton* DefaultButton() const { return m_pDefault; }
    QPushButton* NewRoute2Button() const { return m_pNewRoute2; }

protected:
    void FillRoutes() override;

private:
    void ShowPartner();
    void UpdateControls();

    CRouteTradeLogic m_Logic;
    QComboBox* m_pPartner;
    QComboBox* m_pIncoming;
    QComboBox* m_pOutgoing;
    CUpDown* m_pQuantityIn;
    CUpDown* m_pQuantityOut;
    QComboBox* m_pRoute1;
    QComboBox* m_pRoute2;
    QPushButton* m_pNewRoute2;
    QPushButton* m_pDefault;
    // The partner's and this city's names: the resource rows, then the two route
    // rows ("from" the one "to" the other, route 2 the other way round).
    QLabel* m_pPartnerName[3];
    QLabel* m_pCityName[3];
    bool m_bTyped[2] = {false, false};
};
