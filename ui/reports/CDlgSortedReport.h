#pragma once
// What every advisor's report shares: one list with the columns of its string,
// no buttons (Esc, Enter and the close box end it), rows inserted sorted by
// the current column and direction, a heading click that resorts, a
// right-click that opens the focused row's popup, and a rebuild on UWM_REFRESH.
// Rows keep ids; the object is looked up when it is used.

#include <QDialog>

#include "ui/reports/SortedReport.h"

class CGameModel;
class CListCtrlColumns;

class CDlgSortedReport : public QDialog {
    Q_OBJECT
public:
    CDlgSortedReport(const char* caption, unsigned columns, int sortColumn, int lastSortable,
                     QWidget* parent = nullptr);
    int DoModal();

    void OnColumnclickList(int column);
    // The focused row's popup; nothing without a focused row.
    void OnRclickList();
    void OnRefresh();

    CListCtrlColumns* List() const { return m_pList; }
    const CSortedReport& Report() const { return m_Report; }

protected:
    // Empties the rows and inserts every listed object of the model.
    virtual void CreateSortingList(CGameModel& model) = 0;
    // The popup of the row's object; false when the object is gone.
    virtual bool ShowPopup(CGameModel& model, const ReportRow& row) = 0;
    bool event(QEvent* event) override;

    CSortedReport m_Report;

private:
    void OnInitDialog();
    void Rebuild();
    void FillList();

    unsigned m_nColumns;
    CListCtrlColumns* m_pList;
};
