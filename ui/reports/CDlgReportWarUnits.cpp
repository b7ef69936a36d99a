/*
 * Inserts a row for each unit that the player owns and that ReportRows::Lists accepts for m_Kind,
 * so one loop serves several reports. ShowPopup looks the unit up again by the row's id.
 */
#include "ui/reports/CDlgReportWarUnits.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameUnit.h"
#include "ui/reports/ReportPopups.h"

void CDlgReportWarUnits::CreateSortingList(CGameModel& model) {
    const std::string player = GetIDPlayer();
    for (CGameUnit* unit : model.m_MapUnit)
        if (unit->GetOwnerId() == player && ReportRows::Lists(m_Kind, *unit))
            m_Report.Insert(ReportRows::Unit(m_Kind, *unit, model));
}

bool CDlgReportWarUnits::ShowPopup(CGameModel& model, const ReportRow& row) {
    CGameUnit* unit = model.GetUnit(row.m_strId);
    if (!unit) return false;
    ReportPopups::Unit(unit, this);
    return true;
}
