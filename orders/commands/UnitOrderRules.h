#pragma once
// What the orders on one unit or ship share: the letters of ids and carrier
// ids, the government the unit belongs to, and how a unit or ship leaves its
// group for a new one of its own and what becomes of the group it left.

#include <cstdint>
#include <string>
#include <string_view>

class CGameArmy;
class CGameFleet;
class CGameGovernment;
class CGameModel;
class CGameShip;
class CGameUnit;

namespace orders {

// The fourth character of an id: 'u' unit, 'c' caravan, 'n' spy; of a
// carrier id: 'g' land army, 'n' spy group, 's' ship.
char KindLetter(const std::string& id);
bool IsAboardShip(const CGameUnit& unit);
bool IsInLandArmy(const CGameUnit& unit);

// The player's unit or ship; ready also needs its ready flag.
bool IsPlayersObject(const CGameUnit* unit);
bool IsPlayersReadyUnit(const CGameUnit* unit);
bool IsPlayersObject(const CGameShip* ship);

// The player's government when it exists and has its capital; else null.
CGameGovernment* PlayersGovernmentWithCapital();

// The unit or ship leaves its group for a new one of id newId on the group's
// cell, out of the information view and back in. Null, with the old carrier
// id kept, when the new group cannot be made.
CGameArmy* MoveUnitToNewArmy(CGameModel& model, CGameUnit& unit, CGameArmy& army, const std::string& newId);
CGameFleet* MoveShipToNewFleet(CGameModel& model, CGameShip& ship, CGameFleet& fleet, const std::string& newId);
// A group that lost a member: its speed again; without members it leaves the
// information view and the model, else its label and picture are redrawn.
void RefreshArmyAfterLoss(CGameModel& model, CGameArmy* army);
void RefreshFleetAfterLoss(CGameModel& model, CGameFleet* fleet);

// The stamp of an order given with timeLeft of the turn (clamped to 0..20).
std::int16_t StampOf(std::int32_t timeLeft);

// A new id read from an order line: 1..8 characters.
bool IsNewIdField(std::string_view field);
// A count of people, crew or goods read from an order line: 1..65535, never cut.
bool ParseCount(std::string_view field, std::uint16_t& count);

}  // namespace orders
