/*
 * Inserts a row for each ship the player owns. ShowPopup finds the ship again by the row's id and
 * returns false once it is gone, so the base rebuilds the list.
 */
#include "ui/reports/CDlgReportShips.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameShip.h"
#include "ui/reports/ReportPopups.h"

void CDlgReportShips::CreateSortingList(CGameModel& model) {
    const std::string player = GetIDPlayer();
    for (CGameShip* ship : model.m_MapShip)
        if (ship->GetOwnerId() == player) m_Report.Insert(ReportRows::Ship(*ship, model));
}

bool CDlgReportShips::ShowPopup(CGameModel& model, const ReportRow& row) {
    CGameShip* ship = model.GetShip(row.m_strId);
    if (!ship) return false;
    ReportPopups::Ship(ship, this);
    return true;
}
