#pragma once
// "  City money": the money figures of the player's cities; opens A to Z.

#include "ui/reports/CDlgReportCities.h"

class CDlgReportCityMoney : public CDlgReportCities {
    Q_OBJECT
public:
    explicit CDlgReportCityMoney(QWidget* parent = nullptr) : CDlgReportCities("  City money", 61588, 0, 11, parent) {}

protected:
    ReportRow MakeRow(const CGameCity& city) const override;
};
