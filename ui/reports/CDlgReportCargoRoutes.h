/*
 * Declares the cargo route report, which gives CDlgSortedReport its rows and the popup for a row,
 * and leaves the rest to it.
 */
#pragma once
// "  Cargo routes": every cargo route of the turn.

#include "ui/reports/CDlgSortedReport.h"

class CDlgReportCargoRoutes : public CDlgSortedReport {
    Q_OBJECT
public:
    explicit CDlgReportCargoRoutes(QWidget* parent = nullptr)
        : CDlgSortedReport("  Cargo routes", 61583, 0, 4, parent) {}

protected:
    void CreateSortingList(CGameModel& model) override;
    bool ShowPopup(CGameModel& model, const ReportRow& row) override;
};
