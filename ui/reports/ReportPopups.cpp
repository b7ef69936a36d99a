/*
 * Forwards a click on a report row to the matching menu of the main frame. Each function wraps its
 * object and the report in a lambda, and AtCursor supplies the frame and the screen position. The
 * objects are passed on unchecked.
 */
#include "ui/reports/ReportPopups.h"

#include <QCursor>

#include "model/CRegistry.h"
#include "model/objects/CGameUnit.h"
#include "ui/frame/CMainFrame.h"

// Each popup opens at the cursor, where the report's row was clicked.
namespace ReportPopups {

namespace {
// Calls show before it returns, which is why the callers' lambdas may capture their parameters by
// reference.
template <class Show>
void AtCursor(Show show) {
    CMainFrame* frame = Reg().m_pMainFrame;
    // With no main frame registered the click does nothing.
    if (!frame) return;
    // Read once, so that x and y belong to the same cursor position; these are screen coordinates,
    // not the report's own.
    const QPoint at = QCursor::pos();
    show(*frame, at.x(), at.y());
}
}  // namespace

void City(CGameCity* city, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowCityMenu(city, x, y, report); });
}
void Building(CGameBuilding* building, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowBuildingMenu(building, x, y, report, true); });
}
void TypeScience(CGameBuilding* building, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowTypeScienceMenu(building, x, y, report, true); });
}
void Unit(CGameUnit* unit, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowUnitMenu(unit, x, y, report); });
}
void Ship(CGameShip* ship, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowShipMenu(ship, x, y, report); });
}
void CargoRoute(CGameCargoRoute* route, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowCargoRouteMenu(route, x, y, report); });
}
void TradeRoute(CGameTradeRoute* route, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowTradeRouteMenu(route, x, y, report); });
}
// Needs the city as well as the resource, since the menu call takes both.
void Resource(CGameCity* city, CGameResource* resource, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowResourceMenu(city, resource, x, y, report); });
}
void Security(CGameUnit* spy, QWidget* report) {
    AtCursor([&](CMainFrame& f, int x, int y) { f.ShowSecurityMenu(spy, x, y, report); });
}

}  // namespace ReportPopups
