#pragma once
// The command ids of the object popups: one table says each entry's text,
// the object it acts on, how it is enabled and the maker of its command; the
// popups are lists of these ids with separators.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "ui/frame/FrameCommands.h"

class CCommand;
class CGameObject;

namespace frame {

enum PopupCommandId : int {
    ID_ARMY_CHANGEBUILDINGNAME = 116,
    ID_CARAVAN_SETPRICE = 118,
    ID_CARAVAN_BUY = 119,
    ID_ARMY_SEND = 120,
    ID_FLEET_SEND = 121,
    ID_ARMY_TRAINING = 122,
    ID_FLEET_TRAINING = 123,
    ID_BUILDING_OPENCITY = 124,
    ID_ARMY_MOVE = 32830,
    ID_ARMY_BATTLEORDER = 32831,
    ID_ARMY_CHANGENAME = 32832,
    ID_UNIT_CHANGENAME = 32833,
    ID_UNIT_BREAKARMY = 32834,
    ID_UNIT_JOINARMY = 32835,
    ID_UNIT_ESTABLISHCITY = 32836,
    ID_UNIT_BUILD = 32837,
    ID_UNIT_DISBAND = 32838,
    ID_UNIT_SUPPORTCITY = 32839,
    ID_UNIT_UPGRADE = 32840,
    ID_BUILDING_CHANGENAME = 32841,
    ID_BUILDING_DESTROY = 32842,
    ID_BUILDING_SETPRODUCTION = 32843,
    ID_BUILDING_CHANGEPEOPLE = 32844,
    ID_SCIENCE_SETRESEARCH = 32845,
    ID_FLEET_MOVE = 32847,
    ID_FLEET_BATTLEORDER = 32848,
    ID_FLEET_CHANGENAME = 32849,
    ID_SHIP_JOINFLEET = 32850,
    ID_SHIP_BREAKFLEET = 32851,
    ID_SHIP_REPAIR = 32852,
    ID_SHIP_SUPPORTCITY = 32854,
    ID_SHIP_CHANGENAME = 32855,
    ID_SHIP_DISBAND = 32856,
    ID_BUILDING_SETHULL = 32857,
    ID_UNIT_LOADSHIP = 32860,
    ID_UNIT_UNLOADSHIP = 32862,
    ID_UNIT_UNLOADCARAVAN = 32866,
    ID_UNIT_ADDTOCITY = 32868,
    ID_SUPPORT_SUPPORTCITY = 32870,
    ID_SUPPORT_DISBAND = 32871,
    ID_RESOURCE_KEEP = 32872,
    ID_UNIT_INFO = 32883,
    ID_SHIP_INFO = 32884,
    ID_ARMY_INFO = 32889,
    ID_FLEET_INFO = 32890,
    ID_BUILDING_INFO_WONDERS = 32891,
    ID_BUILDING_INFO = 32892,
    ID_BUILDING_INFO_HULL = 32893,
    ID_BUILDING_SETSCIENCE = 32894,
    ID_SUPPORT_INFO = 32895,
    ID_RESOURCE_INFO = 32896,
    ID_ARMY_ENEMYVIEW = 32897,
    ID_FLEET_ENEMYVIEW = 32899,
    ID_ARMY_ORDER = 32906,
    ID_ARMY_ADDPRISONERS = 32917,
    ID_GOVERNMENT_COPY = 32939,
    ID_TRADEROUTE_STOP = 32948,
    ID_CARGOROUTE_STOP = 32949,
    ID_CITY_RENAME = 32958,
    ID_CITY_REMOVE = 32959,
    ID_CITY_OPEN = 32960,
};

// The object an entry acts on: the popup's object (sel), its secondary
// object (sub), or neither.
enum class PopupTarget { Sel, Sub, None };
// How an entry is enabled: by a test command, always, or never.
enum class PopupEnable { Test, Always, Never };

// Makes the entry's command for the object (param: the science field or the
// resource of the popup); null when the object is of a kind the command
// takes no part in.
using CommandMaker = std::unique_ptr<CCommand> (*)(CGameObject* object, std::intptr_t param);

struct PopupCommand {
    int id;
    const char* text;
    PopupTarget target;
    PopupEnable enable;
    // Empty while the command's class is not there yet: the entry answers
    // "Under Construction".
    CommandMaker make;
};

// The city window's page that "Open city" shows for a building, by the first
// letter of its type code.
int CityPageOf(const std::string& typeCode);

std::span<const PopupCommand> PopupCommands();
const PopupCommand* FindPopupCommand(int id);

// The popups, as lines of ids (an empty text is the table's own).
std::span<const MenuLine> SupportPopup();      // 283
std::span<const MenuLine> ProductionPopup();   // 284
std::span<const MenuLine> BuildingPopup();     // 285
std::span<const MenuLine> SciencePopup();      // 286
std::span<const MenuLine> ShipInfoPopup();     // 289
std::span<const MenuLine> ClipboardPopup();    // the government's
std::span<const MenuLine> ShipHullPopup();     // 291
std::span<const MenuLine> UnitInfoPopup();     // 322
std::span<const MenuLine> ResourcePopup();     // 323
std::span<const MenuLine> TypeSciencePopup();  // 335
std::span<const MenuLine> SecurityPopup();     // 354
std::span<const MenuLine> DefencerPopup();     // 393
std::span<const MenuLine> CargoRoutePopup();   // 409
std::span<const MenuLine> TradeRoutePopup();   // 410
std::span<const MenuLine> CityPopup();         // 416
std::span<const MenuLine> OpenCityLines();     // appended to the building popups on request

// The menus built at run time; the group popups end with their submenu of
// units or ships. A spy group reads "Set Spy Mission" for "Set Army Order".
std::span<const MenuLine> ArmyPopup();
std::span<const MenuLine> FleetPopup();
std::span<const MenuLine> ShipLines();
std::span<const MenuLine> AboardLines();
std::span<const MenuLine> SpyLines();
std::span<const MenuLine> CaravanLines();
std::span<const MenuLine> LandUnitLines();

}  // namespace frame
