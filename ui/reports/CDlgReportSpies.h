#pragma once
// "  Spies": the player's spies with their experience and mission.

#include "ui/reports/CDlgReportWarUnits.h"

class CDlgReportSpies : public CDlgReportWarUnits {
    Q_OBJECT
public:
    explicit CDlgReportSpies(QWidget* parent = nullptr)
        : CDlgReportWarUnits("  Spies", 61580, 4, ReportRows::UnitReport::Spies, parent) {}
};
