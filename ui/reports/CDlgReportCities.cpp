/*
 * Lists the player's cities and opens a city's popup. Derived reports reuse both and override only
 * MakeRow.
 */
#include "ui/reports/CDlgReportCities.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/reports/ReportPopups.h"
#include "ui/reports/ReportRowBuilders.h"

ReportRow CDlgReportCities::MakeRow(const CGameCity& city) const {
    return ReportRows::City(city);
}

void CDlgReportCities::CreateSortingList(CGameModel& model) {
    const std::string player = GetIDPlayer();
    // A separate pass first, so that no row is made until all of the player's cities have been
    // recalculated.
    for (CGameCity* city : model.m_MapCity)
        if (city->GetOwnerId() == player) model.RecalcCity(city);
    for (CGameCity* city : model.m_MapCity)
        if (city->GetOwnerId() == player) m_Report.Insert(MakeRow(*city));
}

bool CDlgReportCities::ShowPopup(CGameModel& model, const ReportRow& row) {
    CGameCity* city = model.GetCity(row.m_strId);
    if (!city) return false;
    ReportPopups::City(city, this);
    return true;
}
