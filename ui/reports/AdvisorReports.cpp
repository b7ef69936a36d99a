/*
 * Turns a menu command into the matching report dialog and runs it modally. MakeReport chooses the
 * class, and OpenAdvisorReport handles the result through the common base CDlgSortedReport, so a
 * new report needs only its include and a case in the switch. The dialog lives just for the one
 * call.
 */
#include "ui/reports/AdvisorReports.h"

#include <memory>

#include "ui/frame/FrameCommands.h"
#include "ui/reports/CDlgReportCaravans.h"
#include "ui/reports/CDlgReportCargoRoutes.h"
#include "ui/reports/CDlgReportCities.h"
#include "ui/reports/CDlgReportCityBuilding.h"
#include "ui/reports/CDlgReportCityFortifications.h"
#include "ui/reports/CDlgReportCityMoney.h"
#include "ui/reports/CDlgReportCityResources.h"
#include "ui/reports/CDlgReportCityScienceBuildings.h"
#include "ui/reports/CDlgReportCivilUnits.h"
#include "ui/reports/CDlgReportShips.h"
#include "ui/reports/CDlgReportSpies.h"
#include "ui/reports/CDlgReportTradeRoutes.h"
#include "ui/reports/CDlgReportWarUnits.h"

namespace {

std::unique_ptr<CDlgSortedReport> MakeReport(int commandId, QWidget* parent) {
    using namespace frame;
    switch (commandId) {
        case ID_ADVISORS_CITIES: return std::make_unique<CDlgReportCities>(parent);
        // Derives from CDlgReportCities and replaces only the making of a row.
        case ID_ADVISORS_MONEY: return std::make_unique<CDlgReportCityMoney>(parent);
        case ID_ADVISORS_BUILDINGS: return std::make_unique<CDlgReportCityBuilding>(parent);
        // Shares its listing and popup code with the buildings report; the kind passed to the base
        // constructor selects the buildings.
        case ID_ADVISORS_FORTIFICATIONS: return std::make_unique<CDlgReportCityFortifications>(parent);
        case ID_ADVISORS_SCIENCEBUILDINGS: return std::make_unique<CDlgReportCityScienceBuildings>(parent);
        case ID_ADVISORS_RESOURCES: return std::make_unique<CDlgReportCityResources>(parent);
        case ID_ADVISORS_WARUNITS: return std::make_unique<CDlgReportWarUnits>(parent);
        case ID_ADVISORS_CIVILUNITS: return std::make_unique<CDlgReportCivilUnits>(parent);
        case ID_ADVISORS_SHIPS: return std::make_unique<CDlgReportShips>(parent);
        case ID_ADVISORS_SPIES: return std::make_unique<CDlgReportSpies>(parent);
        // A CDlgReportWarUnits set up with the Caravans kind.
        case ID_ADVISORS_CARAVANS: return std::make_unique<CDlgReportCaravans>(parent);
        case ID_ADVISORS_CARGOROUTES: return std::make_unique<CDlgReportCargoRoutes>(parent);
        case ID_ADVISORS_TRADEROUTES: return std::make_unique<CDlgReportTradeRoutes>(parent);
        // Null is an expected answer here, which OpenAdvisorReport turns into false.
        default: return nullptr;
    }
}

}  // namespace

bool OpenAdvisorReport(int commandId, QWidget* parent) {
    std::unique_ptr<CDlgSortedReport> report = MakeReport(commandId, parent);
    if (!report) return false;
    report->DoModal();
    // True means that the command had a report, whatever the user did in it; the dialog is
    // destroyed on return.
    return true;
}
