#pragma once
// "  City resources": per city of the player its food, then each resource in
// its stock with what it is made from.

#include "ui/reports/CDlgSortedReport.h"

class CDlgReportCityResources : public CDlgSortedReport {
    Q_OBJECT
public:
    explicit CDlgReportCityResources(QWidget* parent = nullptr)
        : CDlgSortedReport("  City resources", 61584, 0, 5, parent) {}

protected:
    void CreateSortingList(CGameModel& model) override;
    bool ShowPopup(CGameModel& model, const ReportRow& row) override;
};
