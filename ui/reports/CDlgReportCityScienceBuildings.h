#pragma once
// "  City science buildings": the science buildings of the player's cities
// with the research of their branch.

#include "ui/reports/CDlgReportCityBuilding.h"

class CDlgReportCityScienceBuildings : public CDlgReportCityBuilding {
    Q_OBJECT
public:
    explicit CDlgReportCityScienceBuildings(QWidget* parent = nullptr)
        : CDlgReportCityBuilding("  City science buildings", 61587, 6, ReportRows::BuildingReport::Science,
                                 parent) {}
};
