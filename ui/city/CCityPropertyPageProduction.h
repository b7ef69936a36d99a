#pragma once
// The city window's "Production" page: the industrial buildings with what
// each makes, and the city's production resources with what production
// consumes or what deposits an industry works.

#include <vector>

#include "ui/city/CCityPropertyPageBuildings.h"
#include "ui/city/CProductionPageLogic.h"

class CListCtrlColumns;

class CCityPropertyPageProduction : public CCityPropertyPageBuildings {
    Q_OBJECT
public:
    static constexpr int kListId = 1051;

    CCityPropertyPageProduction();

    void OnSetActive() override;
    void UpdateControls() override;
    CListCtrlColumns* List() const { return m_pList; }
    // The right button in the resources list, at a screen point.
    void OnRclickList(const QPoint& global);

protected:
    void OnInitDialog() override;
    CBuildingLine ProductionLine(const CGameBuilding& building) const override;
    void DrawPage(CityDrawing& drawing) override;
    void OnRightButton(CGameBuilding* building, const QPoint& at) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CListCtrlColumns* m_pList = nullptr;
    std::vector<CityPoint> m_Icons;
};
