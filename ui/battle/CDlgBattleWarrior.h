#pragma once
// A fighter's panel beside the battle replay: its values, items and morale,
// its picture with the mark of its last action. A tool window of its own that
// follows the replay; it has no caption text but the fighter's.

#include <QDialog>
#include <QPoint>

#include "ui/battle/BattleWarriorTexts.h"
#include "ui/battle/CBattleReplay.h"

class QLabel;

class CDlgBattleWarrior : public QDialog {
    Q_OBJECT
public:
    explicit CDlgBattleWarrior(QWidget* parent = nullptr);

    void SetFighter(const CBattleReplay::Panel& panel) { m_Panel = panel; }
    // Rewrites the texts from the fighter and repaints.
    void UpdateWarrior();
    const BattleWarriorTexts& Texts() const { return m_Texts; }
    // The panel's picture as it is painted (tests and screenshots).
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* AddRow(class QGridLayout* grid, int row, const char* label, const char* name);

    CBattleReplay::Panel m_Panel;
    BattleWarriorTexts m_Texts;
    QPoint m_PicturePoint;
    QLabel* m_pPeopleLabel;
    QLabel* m_pPeople;
    QLabel* m_pAttack;
    QLabel* m_pDefence;
    QLabel* m_pRange;
    QLabel* m_pAmmo;
    QLabel* m_pSpeed;
    QLabel* m_pExperience;
    QLabel* m_pItemLabel;
    QLabel* m_pItem1;
    QLabel* m_pItem2;
    QLabel* m_pItem3;
};
