/*
 * Inserts a row for each trade route of the model, without an owner test. ShowPopup finds the
 * route again by the row's id; false for a missing one makes the base rebuild the list.
 */
#include "ui/reports/CDlgReportTradeRoutes.h"

#include "model/CGameModel.h"
#include "model/objects/CGameTradeRoute.h"
#include "ui/reports/ReportPopups.h"
#include "ui/reports/ReportRowBuilders.h"

void CDlgReportTradeRoutes::CreateSortingList(CGameModel& model) {
    for (const CGameTradeRoute* route : model.m_MapTradeRoute) m_Report.Insert(ReportRows::TradeRoute(*route, model));
}

bool CDlgReportTradeRoutes::ShowPopup(CGameModel& model, const ReportRow& row) {
    CGameTradeRoute* route = model.GetTradeRoute(row.m_strId);
    if (!route) return false;
    ReportPopups::TradeRoute(route, this);
    return true;
}
