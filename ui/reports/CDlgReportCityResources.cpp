/*
 * Lists the resources of the player's cities, where one city can give several rows, and opens the
 * popup for a city and resource pair.
 */
#include "ui/reports/CDlgReportCityResources.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "ui/reports/ReportPopups.h"
#include "ui/reports/ReportRowBuilders.h"

void CDlgReportCityResources::CreateSortingList(CGameModel& model) {
    const std::string player = GetIDPlayer();
    for (CGameCity* city : model.m_MapCity)
        if (city->GetOwnerId() == player)
            for (ReportRow& row : ReportRows::CityResources(*city, model)) m_Report.Insert(std::move(row));
}

bool CDlgReportCityResources::ShowPopup(CGameModel& model, const ReportRow& row) {
    CGameCity* city = model.GetCity(row.m_strId);
    // The city id alone does not identify a row here, so the resource code is needed too; a row
    // with an empty code opens no popup.
    CGameResource* resource = row.m_strCode.empty() ? nullptr : model.m_MapResource.Lookup(row.m_strCode);
    if (!city || !resource) return false;
    ReportPopups::Resource(city, resource, this);
    return true;
}
