#pragma once
// "  Battle Result": both sides' army, civilians, casualties and prisoners as
// the player sees them, and the result line. No buttons: Esc or the close box.

#include <QDialog>

#include "ui/battle/CBattleReplay.h"

class QLabel;

class CDlgGroundBattleResult : public QDialog {
    Q_OBJECT
public:
    explicit CDlgGroundBattleResult(const CBattleReplay::ResultTexts& texts, QWidget* parent = nullptr);
    int DoModal();

    // The result line from the code.
    void SetResultText();

    CBattleReplay::ResultTexts m_Texts;
    std::string m_strResult;

private:
    QLabel* m_pResult;
};
