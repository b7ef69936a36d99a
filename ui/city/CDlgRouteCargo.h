#pragma once
// "  Set cargo route from ...": a quantity of one resource of the city sent
// every turn to another of the player's cities along a path route.

#include "ui/city/CDlgRoute.h"
#include "ui/city/CRouteCargoLogic.h"

class CUpDown;
class QPushButton;

class CDlgRouteCargo : public CDlgRoute {
    Q_OBJECT
public:
    CDlgRouteCargo(CCityPropertyPage* page, const CGameCity& city);

    void OnDestination(int index);
    void OnNewRoute();
    void OnCreate();

    CRouteCargoLogic& Logic() { return m_Logic; }
    QComboBox* Resources() const { return m_pResource; }
    QComboBox* Destinations() const { return m_pDestination; }
    QComboBox* Routes() const { return m_pRoute; }
    CUpDown* Quantity() const { return m_pQuantity; }

protected:
    void FillRoutes() override;

private:
    void UpdateControls();
    // The wrap of a typed quantity, once the entry is finished.
    void OnQuantityFinished();

    CRouteCargoLogic m_Logic;
    QComboBox* m_pResource;
    QComboBox* m_pDestination;
    QComboBox* m_pRoute;
    CUpDown* m_pQuantity;
    bool m_bTyped = false;
};
