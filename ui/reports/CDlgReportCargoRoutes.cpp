/*
 * Fills the report with one row per cargo route in the model, without filtering by owner, and
 * opens the popup of a chosen row.
 */
#include "ui/reports/CDlgReportCargoRoutes.h"

#include "model/CGameModel.h"
#include "model/objects/CGameCargoRoute.h"
#include "ui/reports/ReportPopups.h"
#include "ui/reports/ReportRowBuilders.h"

void CDlgReportCargoRoutes::CreateSortingList(CGameModel& model) {
    for (const CGameCargoRoute* route : model.m_MapCargoRoute) m_Report.Insert(ReportRows::CargoRoute(*route, model));
}

bool CDlgReportCargoRoutes::ShowPopup(CGameModel& model, const ReportRow& row) {
    // The row keeps only the id, so the route is looked up again and may be missing.
    CGameCargoRoute* route = model.GetCargoRoute(row.m_strId);
    if (!route) return false;
    ReportPopups::CargoRoute(route, this);
    return true;
}
