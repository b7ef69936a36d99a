#pragma once
// "  War units": the player's fighting units; the base of the civil unit,
// caravan, spy and ship reports.

#include "ui/reports/CDlgSortedReport.h"
#include "ui/reports/ReportRowBuilders.h"

class CDlgReportWarUnits : public CDlgSortedReport {
    Q_OBJECT
public:
    explicit CDlgReportWarUnits(QWidget* parent = nullptr)
        : CDlgReportWarUnits("  War units", 61577, 14, ReportRows::UnitReport::War, parent) {}

protected:
    CDlgReportWarUnits(const char* caption, unsigned columns, int lastSortable, ReportRows::UnitReport kind,
                       QWidget* parent)
        : CDlgSortedReport(caption, columns, 0, lastSortable, parent), m_Kind(kind) {}
    void CreateSortingList(CGameModel& model) override;
    bool ShowPopup(CGameModel& model, const ReportRow& row) override;

private:
    ReportRows::UnitReport m_Kind;
};
