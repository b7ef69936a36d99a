#pragma once
// "  Caravans": the player's caravans with their cargo, price and owner.

#include "ui/reports/CDlgReportWarUnits.h"

class CDlgReportCaravans : public CDlgReportWarUnits {
    Q_OBJECT
public:
    explicit CDlgReportCaravans(QWidget* parent = nullptr)
        : CDlgReportWarUnits("  Caravans", 61579, 7, ReportRows::UnitReport::Caravans, parent) {}
};
