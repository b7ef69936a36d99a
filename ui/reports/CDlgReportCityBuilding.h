#pragma once
// "  City buildings": the buildings inside the player's cities, neither
// science buildings nor fortifications nor the capital's.

#include <set>
#include <string>

#include "ui/reports/CDlgSortedReport.h"
#include "ui/reports/ReportRowBuilders.h"

class CDlgReportCityBuilding : public CDlgSortedReport {
    Q_OBJECT
public:
    explicit CDlgReportCityBuilding(QWidget* parent = nullptr)
        : CDlgReportCityBuilding("  City buildings", 61585, 6, ReportRows::BuildingReport::Buildings, parent) {}

protected:
    CDlgReportCityBuilding(const char* caption, unsigned columns, int lastSortable,
                           ReportRows::BuildingReport kind, QWidget* parent)
        : CDlgSortedReport(caption, columns, 0, lastSortable, parent), m_Kind(kind) {}
    void CreateSortingList(CGameModel& model) override;
    bool ShowPopup(CGameModel& model, const ReportRow& row) override;

private:
    ReportRows::BuildingReport m_Kind;
    // Buildings of a missing city, told once per opening.
    std::set<std::string> m_Reported;
};
