/*
 * Each entry point ignores its arguments and shows one shared message box through NotYet, so a
 * null object or parent is never dereferenced here.
 */
#include "dialogs/ReportPopups.h"

#include "platform/MessageBox.h"

// The object popups come with the main frame's popup menus.
namespace ReportPopups {

namespace {
void NotYet() {
    platform::ShowMessage("Under Construction");
}
}  // namespace

void City(CGameCity*, QWidget*) { NotYet(); }
void Building(CGameBuilding*, QWidget*) { NotYet(); }
void TypeScience(CGameBuilding*, QWidget*) { NotYet(); }
void Unit(CGameUnit*, QWidget*) { NotYet(); }
void Ship(CGameShip*, QWidget*) { NotYet(); }
void CargoRoute(CGameCargoRoute*, QWidget*) { NotYet(); }
void TradeRoute(CGameTradeRoute*, QWidget*) { NotYet(); }
void Resource(CGameCity*, CGameResource*, QWidget*) { NotYet(); }
void Security(CGameUnit*, QWidget*) { NotYet(); }

}  // namespace ReportPopups
