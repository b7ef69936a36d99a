/*
 * The row comes whole from the ReportRows::CityMoney builder, so its contents are changed there.
 */
#include "dialogs/CDlgReportCityMoney.h"

#include "dialogs/ReportRowBuilders.h"

ReportRow CDlgReportCityMoney::MakeRow(const CGameCity& city) const {
    return ReportRows::CityMoney(city);
}
