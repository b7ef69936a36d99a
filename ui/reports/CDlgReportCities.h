#pragma once
// "  Cities": the player's cities with their economy recomputed first; opens
// with the most populous first.

#include "ui/reports/CDlgSortedReport.h"

class CGameCity;

class CDlgReportCities : public CDlgSortedReport {
    Q_OBJECT
public:
    explicit CDlgReportCities(QWidget* parent = nullptr) : CDlgReportCities("  Cities", 61589, 1, 14, parent) {}

protected:
    CDlgReportCities(const char* caption, unsigned columns, int sortColumn, int lastSortable, QWidget* parent)
        : CDlgSortedReport(caption, columns, sortColumn, lastSortable, parent) {}
    virtual ReportRow MakeRow(const CGameCity& city) const;
    void CreateSortingList(CGameModel& model) override;
    bool ShowPopup(CGameModel& model, const ReportRow& row) override;
};
