#pragma once
// "  Cite Zone": the cell under the map cursor assessed as the site of a new
// city; the tactical view hands in each cell with UWM_CITEZONE_POINT.

#include <QPointer>
#include <memory>

#include "ui/tools/CDlgCiteZoneLogic.h"
#include "ui/tools/CToolWindow.h"

class CGameCity;
class CViewTactic;
class QLabel;

class CDlgCiteZone : public CToolWindow {
    Q_OBJECT
public:
    CDlgCiteZone(CViewTactic* view, int x, int y, QWidget* parent = nullptr);
    ~CDlgCiteZone() override;

    void EvaluatePoint();
    const CDlgCiteZoneLogic::Texts& GetTexts() const { return m_Texts; }
    QLabel* GetMineralLabel() const { return m_pMinerals; }

protected:
    void OnCreate() override { EvaluatePoint(); }
    void OnDestroy() override;
    bool event(QEvent* event) override;

private:
    QPointer<CViewTactic> m_pView;
    CDlgCiteZoneLogic::Texts m_Texts;
    std::unique_ptr<CGameCity> m_pSiteCity;
    QLabel *m_pCoordinates, *m_pFood, *m_pMoney, *m_pIndustrial, *m_pScience, *m_pDefence, *m_pStatus,
        *m_pMinerals;
};
