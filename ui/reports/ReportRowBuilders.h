#pragma once
// The rows of the advisors' sortable reports: for each listed object the cells
// it shows and the key of every column. Objects are looked up without
// messages: a missing army, city, resource or type only changes a cell to its
// fallback text. A row keeps the object's id (a building row: the building's).

#include <string>
#include <vector>

#include "ui/reports/SortedReport.h"

class CGameBuilding;
class CGameCargoRoute;
class CGameTradeRoute;
class CGameCity;
class CGameModel;
class CGameShip;
class CGameUnit;

namespace ReportRows {

ReportRow City(const CGameCity& city);
ReportRow CityMoney(const CGameCity& city);

enum class BuildingReport { Buildings, Fortifications, Science };
// Whether an own city building belongs in the report.
bool Lists(BuildingReport report, const CGameBuilding& building);
// city: the building's city, null when the model has none.
ReportRow Building(BuildingReport report, const CGameBuilding& building, const CGameCity* city,
                   const CGameModel& model);

enum class UnitReport { War, Civil, Caravans, Spies };
bool Lists(UnitReport report, const CGameUnit& unit);
ReportRow Unit(UnitReport report, const CGameUnit& unit, const CGameModel& model);
ReportRow Ship(const CGameShip& ship, const CGameModel& model);

ReportRow CargoRoute(const CGameCargoRoute& route, const CGameModel& model);
ReportRow TradeRoute(const CGameTradeRoute& route, const CGameModel& model);
// The city's food row, then one row per entry of its resource list; each row
// keeps the city's id and the resource's code.
std::vector<ReportRow> CityResources(CGameCity& city, const CGameModel& model);

}  // namespace ReportRows
