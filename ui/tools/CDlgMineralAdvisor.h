#pragma once
// "  Mineral Advisor": which mineral amounts the tactical map labels (the
// list) and which of food, money, science, stone and wood it shows.

#include <QPointer>

#include "ui/tools/CToolWindow.h"
#include "ui/tools/CDlgMineralAdvisorLogic.h"

class CViewTactic;
class QCheckBox;
class QComboBox;

class CDlgMineralAdvisor : public CToolWindow {
    Q_OBJECT
public:
    explicit CDlgMineralAdvisor(CViewTactic* view, QWidget* parent = nullptr);

    QComboBox* GetMineralList() const { return m_pMineralList; }
    QCheckBox* GetCheck(int which) const { return m_pChecks[which]; }

    int m_bFood = 1, m_bMoney = 1, m_bScience = 1, m_bStone = 1, m_bWood = 1;
    char m_cMineralFilter = '*';

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnCheck(int which);
    void OnSelchangeMinerals(int index);
    int* SwitchField(int which);

    QPointer<CViewTactic> m_pView;
    QComboBox* m_pMineralList = nullptr;
    QCheckBox* m_pChecks[CDlgMineralAdvisorLogic::kSwitchCount] = {};
};
