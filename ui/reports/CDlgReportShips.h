#pragma once
// "  Ships": the player's ships with their crew, weapons, hull and upkeep.

#include "ui/reports/CDlgReportWarUnits.h"

class CDlgReportShips : public CDlgReportWarUnits {
    Q_OBJECT
public:
    explicit CDlgReportShips(QWidget* parent = nullptr)
        : CDlgReportWarUnits("  Ships", 61581, 15, ReportRows::UnitReport::War, parent) {}

protected:
    void CreateSortingList(CGameModel& model) override;
    bool ShowPopup(CGameModel& model, const ReportRow& row) override;
};
