/*
 * Replaces only the row contents; listing and popup come from CDlgReportCities.
 */
#include "ui/reports/CDlgReportCityMoney.h"

#include "ui/reports/ReportRowBuilders.h"

ReportRow CDlgReportCityMoney::MakeRow(const CGameCity& city) const {
    return ReportRows::CityMoney(city);
}
