#pragma once
// "  Add unit for simulation": edits the game's unit types and makes the
// type of a new simulation unit, with the experience it is to have.

#include <QDialog>

#include "ui/battle/CGroundBattleAddUnitForm.h"

class QComboBox;
class QLabel;
class QSpinBox;

class CDlgGroundBattleAddUnit : public QDialog {
    Q_OBJECT
public:
    explicit CDlgGroundBattleAddUnit(CGameModel& model, QWidget* parent = nullptr);
    int DoModal();

    CGroundBattleAddUnitForm& Form() { return m_Form; }
    void OnSave();
    void OnDelete();
    void OnAddUnit();

private:
    void OnInitDialog();
    void WriteControls();
    void FillNameCombo();

    CGroundBattleAddUnitForm m_Form;
    QComboBox* m_pName;
    QSpinBox* m_pPeople;
    QLabel* m_pAttack;
    QLabel* m_pRange;
    QLabel* m_pAmmo;
    QLabel* m_pDefence;
    QLabel* m_pSpeed;
    QComboBox* m_pItems[3];
    QComboBox* m_pExperience;
};
