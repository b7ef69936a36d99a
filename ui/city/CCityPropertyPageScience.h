#pragma once
// The city window's "Science" page: the science buildings, and what the city
// researches in each of the six fields with its progress; the field badges
// open the research menu, an academy the menu of the field it serves.

#include <array>

#include "ui/city/CCityPropertyPageBuildings.h"
#include "ui/city/CSciencePageLogic.h"

class CCityPropertyPageScience : public CCityPropertyPageBuildings {
    Q_OBJECT
public:
    CCityPropertyPageScience();

    void OnSetActive() override;
    void UpdateControls() override;
    const CSciencePageLogic& Logic() const { return m_Logic; }
    // The right button at a point of the page (screen point global).
    void OnRightClick(const QPoint& at, const QPoint& global);

protected:
    void OnInitDialog() override;
    CBuildingLine ProductionLine(const CGameBuilding& building) const override;
    void DrawPage(CityDrawing& drawing) override;
    void OnRightButton(CGameBuilding* building, const QPoint& at) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CSciencePageLogic m_Logic;
    std::array<ScienceFieldTexts, CSciencePageLogic::kFields> m_Fields;
};
