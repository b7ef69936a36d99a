#pragma once
// "  GroundBattle Simulation": both sides' army, battle order, surface and
// building defence bonus, the candidate units, and the battle fought into the
// simulation's file, shown as a result or replayed.

#include <QDialog>

#include "ui/battle/CGroundBattleSimForm.h"

class CClampSpinBox;
class CListCtrlColumns;
class QComboBox;
class QLabel;
class QPushButton;

class CDlgGroundBattleSimulation : public QDialog {
    Q_OBJECT
public:
    explicit CDlgGroundBattleSimulation(CGameModel& model, QWidget* parent = nullptr);
    int DoModal();

    CGroundBattleSimForm& Form() { return m_Form; }
    void OnSimulation();
    void OnViewBattle();
    void OnAddUnit(CGroundBattleSimForm::Side side);

private:
    struct SideWidgets {
        QComboBox* m_pArmy = nullptr;
        QComboBox* m_pOrder = nullptr;
        QComboBox* m_pSurface = nullptr;
        QLabel* m_pSpeed = nullptr;
        QLabel* m_pWarriors = nullptr;
        QLabel* m_pTotal = nullptr;
        CListCtrlColumns* m_pUnits = nullptr;
        CClampSpinBox* m_pBonus = nullptr;
    };

    QWidget* MakeSide(CGroundBattleSimForm::Side side, const char* title);
    void OnInitDialog();
    void FillCombos(CGroundBattleSimForm::Side side);
    void FillUnits(CGroundBattleSimForm::Side side);
    void WriteControls();
    void UpdateButtons();

    CGameModel& m_Model;
    CGroundBattleSimForm m_Form;
    SideWidgets m_Sides[2];
    QPushButton* m_pSimulation;
    QPushButton* m_pViewBattle;
};
