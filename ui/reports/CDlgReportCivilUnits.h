#pragma once
// "  Civil units": the player's units that neither fight, trade nor spy.

#include "ui/reports/CDlgReportWarUnits.h"

class CDlgReportCivilUnits : public CDlgReportWarUnits {
    Q_OBJECT
public:
    explicit CDlgReportCivilUnits(QWidget* parent = nullptr)
        : CDlgReportWarUnits("  Civil units", 61578, 9, ReportRows::UnitReport::Civil, parent) {}
};
