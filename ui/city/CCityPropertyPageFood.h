#pragma once
// The city window's "Food and Health" page: the food and health buildings,
// the city's turn food figures, and the ration each inhabitant eats, set by
// the Eat Food order.

#include <vector>

#include "ui/city/CCityPropertyPageBuildings.h"
#include "ui/city/CFoodPageLogic.h"

class CUpDown;

class CCityPropertyPageFood : public CCityPropertyPageBuildings {
    Q_OBJECT
public:
    static constexpr int kRationId = 1072, kSpinId = 1076, kSetEatId = 1074;

    CCityPropertyPageFood();

    void OnSetActive() override;
    void UpdateControls() override;
    const CFoodPageLogic& Logic() const { return m_Logic; }

    // Set Eat (1074).
    void OnSetEat();
    // Enter: the ration held in range; Esc does nothing.
    void OnOK();

protected:
    void OnInitDialog() override;
    CBuildingLine ProductionLine(const CGameBuilding& building) const override;
    void DrawPage(CityDrawing& drawing) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CFoodPageLogic m_Logic;
    CUpDown* m_pRation = nullptr;
    std::vector<CityPoint> m_Icons;
};
