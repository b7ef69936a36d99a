#pragma once
// "  Trade Route Accept in ...": the acceptance of a request that another
// city made to this one, with the path route of this city's caravans.

#include "ui/city/CDlgRoute.h"
#include "ui/city/CRouteAcceptLogic.h"

class CDlgRouteAccept : public CDlgRoute {
    Q_OBJECT
public:
    CDlgRouteAccept(CCityPropertyPage* page, const CGameCity& city, const std::string& tradeRouteId);

    void OnNewRoute();
    void OnAccept();

    CRouteAcceptLogic& Logic() { return m_Logic; }
    QComboBox* Routes() const { return m_pRoute; }

protected:
    void FillRoutes() override;

private:
    CRouteAcceptLogic m_Logic;
    QComboBox* m_pRoute;
};
