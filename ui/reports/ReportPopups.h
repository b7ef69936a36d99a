#pragma once
// The main frame's popups of the objects in the advisors' reports, opened at
// the cursor with the report as the window to refresh after an order.

class CGameBuilding;
class CGameCargoRoute;
class CGameCity;
class CGameResource;
class CGameShip;
class CGameTradeRoute;
class CGameUnit;
class QWidget;

namespace ReportPopups {

void City(CGameCity* city, QWidget* report);
void Building(CGameBuilding* building, QWidget* report);
void TypeScience(CGameBuilding* building, QWidget* report);
void Unit(CGameUnit* unit, QWidget* report);
void Ship(CGameShip* ship, QWidget* report);
void CargoRoute(CGameCargoRoute* route, QWidget* report);
void TradeRoute(CGameTradeRoute* route, QWidget* report);
void Resource(CGameCity* city, CGameResource* resource, QWidget* report);
void Security(CGameUnit* spy, QWidget* report);

}  // namespace ReportPopups
