/*
 * Lists the player's city buildings that match m_Kind, which derived reports set through the
 * constructor, and opens the popup that suits the chosen building.
 */
#include "ui/reports/CDlgReportCityBuilding.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "platform/MessageBox.h"
#include "ui/reports/ReportPopups.h"

void CDlgReportCityBuilding::CreateSortingList(CGameModel& model) {
    const std::string player = GetIDPlayer();
    for (CGameBuilding* building : model.m_MapBuilding) {
        if (building->IsNonCityBuilding() || building->GetOwnerId() != player) continue;
        if (!ReportRows::Lists(m_Kind, *building)) continue;
        const CGameCity* city = model.GetCity(building->m_strCityId);
        // The id is inserted only when the city is missing, so a refill of the list does not
        // repeat the message. The building still gets its row, built with a null city.
        if (!city && m_Reported.insert(building->m_strId).second)
            platform::ShowMessage("Error, CDlgReportCityBuilding::CreateSortingList() - wrog city of " +
                                  building->m_strId);
        m_Report.Insert(ReportRows::Building(m_Kind, *building, city, model));
    }
}

bool CDlgReportCityBuilding::ShowPopup(CGameModel& model, const ReportRow& row) {
    CGameBuilding* building = model.GetBuilding(row.m_strId);
    if (!building) return false;
    // The size test guards the read of the second character, and a one-letter type gets the
    // ordinary building popup.
    const bool typeScience = m_Kind == ReportRows::BuildingReport::Science && building->m_strType.size() > 1 &&
                             building->m_strType[1] == 'a';
    if (typeScience)
        ReportPopups::TypeScience(building, this);
    else
        ReportPopups::Building(building, this);
    return true;
}
