#pragma once
// The city window's "Money and Social" page: the money and social buildings,
// the city's turn money figures, and the city tax with its split between the
// city and the kingdom, set by the City Tax order.

#include <vector>

#include "ui/city/CCityPropertyPageBuildings.h"
#include "ui/city/CMoneyPageLogic.h"

class CUpDown;
class QLabel;
class QPushButton;
class QSlider;

class CCityPropertyPageMoney : public CCityPropertyPageBuildings {
    Q_OBJECT
public:
    static constexpr int kTaxId = 1056, kSpinId = 1076, kSetTaxId = 1069, kSliderId = 1155;
    static constexpr int kCityPartId = 1156, kKingdomPartId = 1157;

    CCityPropertyPageMoney();

    void OnSetActive() override;
    void UpdateControls() override;
    const CMoneyPageLogic& Logic() const { return m_Logic; }

    // Set Tax (1069).
    void OnSetTax();
    // Enter: the tax held in range; Esc does nothing.
    void OnOK();

protected:
    void OnInitDialog() override;
    CBuildingLine ProductionLine(const CGameBuilding& building) const override;
    void DrawPage(CityDrawing& drawing) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CMoneyPageLogic m_Logic;
    CUpDown* m_pTax = nullptr;
    QSlider* m_pSlider = nullptr;
    QLabel* m_pCityPart = nullptr;
    QLabel* m_pKingdomPart = nullptr;
    std::vector<CityPoint> m_Icons;
};
