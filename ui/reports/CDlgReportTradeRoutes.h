#pragma once
// "  Trade routes": every trade route of the turn with both sides.

#include "ui/reports/CDlgSortedReport.h"

class CDlgReportTradeRoutes : public CDlgSortedReport {
    Q_OBJECT
public:
    explicit CDlgReportTradeRoutes(QWidget* parent = nullptr)
        : CDlgSortedReport("  Trade routes", 61582, 1, 8, parent) {}

protected:
    void CreateSortingList(CGameModel& model) override;
    bool ShowPopup(CGameModel& model, const ReportRow& row) override;
};
