#pragma once
// "  Turn Summary": the nation's totals, its scores by field, its rating
// place, its game credit and the game master's text for the turn.

#include <QDialog>

#include "ui/reports/TurnSummaryTexts.h"

class CDlgTurnSummary : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTurnSummary(QWidget* parent = nullptr);
    int DoModal();

    TurnSummaryTexts m_Texts;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();

    QWidget* m_pBanner;
};
