#pragma once
// "  Your government": the player's banner, nation, leader, title and capital,
// the turn's totals from summary.dat, the coming turn's money as the model
// reckons it, this turn's extra spending, and the legend of the race, which
// the player edits.

#include <QDialog>
#include <string>
#include <vector>

class CGameGovernment;
class CGovernmentFigures;
class CListCtrlColumns;
class QLabel;
class QPlainTextEdit;

class CDlgReportYourGovernment : public QDialog {
    Q_OBJECT
public:
    explicit CDlgReportYourGovernment(QWidget* parent = nullptr);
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
    QWidget* m_pBanner;
    QLabel* m_pNation;
    QLabel* m_pLeader;
    QLabel* m_pLevel;
    QLabel* m_pCapital;
    QLabel* m_pAvailable;
    QLabel* m_pIncome;
    QLabel* m_pBalance;
    CGovernmentFigures* m_pFigures;
    CListCtrlColumns* m_pList;
    QPlainTextEdit* m_pLegend;
};
