#pragma once
// The city window's "City Defence and Wonders" page: the fortifications,
// capital buildings and wonders, and the tree of the armies that defend the
// city with their units, from which their orders and information open.

#include "ui/city/CCityPropertyPageBuildings.h"
#include "ui/city/CDefencePageLogic.h"

class CTreeObject;

class CCityPropertyPageDefence : public CCityPropertyPageBuildings {
    Q_OBJECT
public:
    static constexpr int kTreeId = 1491;

    CCityPropertyPageDefence();

    void OnSetActive() override;
    CTreeObject* Tree() const { return m_pTree; }
    // The right button in the tree at a point of its viewport.
    void OnRclickTree(const QPoint& pos);

protected:
    void OnInitDialog() override;
    CBuildingLine ProductionLine(const CGameBuilding& building) const override;
    bool PeopleOnlyInConstruction() const override { return true; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillTree();

    CDefencePageLogic m_Logic;
    CTreeObject* m_pTree = nullptr;
};
