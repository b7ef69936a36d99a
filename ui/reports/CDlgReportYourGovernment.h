#pragma once
// "  Your government": the player's banner, nation, leader, title and capital,
// the turn's totals from summary.dat, the coming turn's money as the model
// reckons it, this turn's extra spending, and the legend of the race, which
// the player edits.

#include <QDialog>
#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "ui/city/CityDrawing.h"
#include "ui/reports/CGovernmentFigures.h"

class CCityPainter;
class CGameGovernment;
class CListCtrlColumns;
class QLabel;
class QPlainTextEdit;

class CDlgReportYourGovernment : public QDialog {
    Q_OBJECT
public:
    explicit CDlgReportYourGovernment(QWidget* parent = nullptr);
    ~CDlgReportYourGovernment() override;
    int DoModal();

    // Figures and spending again, as after an order from the spy popup.
    void OnRefresh();
    void OnRclickList();
    void OnOK();
    CListCtrlColumns* List() const { return m_pList; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    CGameGovernment* Government() const;

    std::string m_strGovernmentId;
    std::vector<std::string> m_RowUnits;  // the unit of each spending row
    QLabel* m_pNation;
    QLabel* m_pLeader;
    QLabel* m_pLevel;
    QLabel* m_pCapital;
    QLabel* m_pAvailable;
    QLabel* m_pIncome;
    QLabel* m_pBalance;
    CGovernmentFigures m_Figures;
    CListCtrlColumns* m_pList;
    QPlainTextEdit* m_pLegend;
    // In pixels: the banner's corner, and the money and science icons.
    QPoint m_Banner;
    CityDrawing m_Icons;
    std::unique_ptr<CCityPainter> m_pPainter;
};
