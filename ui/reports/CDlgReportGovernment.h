#pragma once
// What the player knows of a foreign government: banner, nation, leader and
// title of this turn, the nine figures of a turn on which intelligence about
// it arrived, its race legend and the player's own note on it.

#include <QDialog>
#include <QPoint>
#include <memory>

#include "ui/city/CityDrawing.h"
#include "ui/reports/CGovernmentFigures.h"
#include "ui/reports/GovernmentIntelligence.h"

class CCityPainter;
class CGameGovernment;
class QComboBox;
class QLabel;
class QPlainTextEdit;

class CDlgReportGovernment : public QDialog {
    Q_OBJECT
public:
    explicit CDlgReportGovernment(const CGameGovernment& government, QWidget* parent = nullptr);
    ~CDlgReportGovernment() override;
    int DoModal();

    void OnSelchangeTurn();
    void OnOK();

    GovernmentIntelligence::Figures m_Figures;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void WriteFigures();

    const CGameGovernment& m_Government;
    std::vector<GovernmentIntelligence::Entry> m_Entries;
    QComboBox* m_pTurn;
    CGovernmentFigures m_FigureLabels;
    QPlainTextEdit* m_pLegend;
    QPlainTextEdit* m_pNotes;
    // In pixels: the banner's corner, and the money and science icons.
    QPoint m_Banner;
    CityDrawing m_Icons;
    std::unique_ptr<CCityPainter> m_pPainter;
};
