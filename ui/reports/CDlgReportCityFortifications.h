#pragma once
// "  City fortifications": the fortifications and capital buildings of the player's cities.

#include "ui/reports/CDlgReportCityBuilding.h"

class CDlgReportCityFortifications : public CDlgReportCityBuilding {
    Q_OBJECT
public:
    explicit CDlgReportCityFortifications(QWidget* parent = nullptr)
        : CDlgReportCityBuilding("  City fortifications", 61586, 5, ReportRows::BuildingReport::Fortifications,
                                 parent) {}
};
