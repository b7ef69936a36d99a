/*
 * Describes the popup menus of game objects as constant tables and turns a chosen entry into the
 * command that carries it out. The layouts list ids in display order; the command table gives each
 * id its text, its target, its rule for being enabled and a maker function. A caller finds the row
 * by id, picks the object the target column names and calls the maker, if there is one, with that
 * object and an extra number. The maker checks the object's kind and returns a new command owned
 * by the caller, or null if the object doesn't fit.
 */
#include "ui/frame/PopupCommands.h"

#include <algorithm>
#include <iterator>

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/CCommand.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameTradeRoute.h"
#include "orders/commands/CCommandArmyAddPrisoners.h"
#include "orders/commands/CCommandArmyBattleOrder.h"
#include "orders/commands/CCommandArmyChangeBuildingName.h"
#include "orders/commands/CCommandArmyChangeName.h"
#include "orders/commands/CCommandArmyOrder.h"
#include "orders/commands/CCommandArmySend.h"
#include "orders/commands/CCommandCargoRouteDelete.h"
#include "orders/commands/CCommandFleetBattleOrder.h"
#include "orders/commands/CCommandFleetChangeName.h"
#include "orders/commands/CCommandFleetSend.h"
#include "orders/commands/CCommandTradeRouteDelete.h"
#include "orders/commands/CCommandUnitUnloadCaravan.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "orders/commands/CCommandBuildingChangeName.h"
#include "orders/commands/CCommandBuildingChangePeople.h"
#include "orders/commands/CCommandBuildingDestroy.h"
#include "orders/commands/CCommandBuildingSetProduction.h"
#include "orders/commands/CCommandBuildingSetScience.h"
#include "orders/commands/CCommandCityChangeName.h"
#include "orders/commands/CCommandCityDestroyResource.h"
#include "orders/commands/CCommandCityRemove.h"
#include "orders/commands/CCommandCitySetEconomicScience.h"
#include "orders/commands/CCommandCitySetEngineeringScience.h"
#include "orders/commands/CCommandCitySetMilitaryScience.h"
#include "orders/commands/CCommandCitySetNaturalScience.h"
#include "orders/commands/CCommandCitySetNavyScience.h"
#include "orders/commands/CCommandCitySetSocialScience.h"
#include "orders/commands/CCommandShipBreakFleet.h"
#include "orders/commands/CCommandShipChangeName.h"
#include "orders/commands/CCommandShipDisband.h"
#include "orders/commands/CCommandShipJoinFleet.h"
#include "orders/commands/CCommandShipSupportCity.h"
#include "orders/commands/CCommandShipTraining.h"
#include "orders/commands/CCommandUnitAddToCity.h"
#include "orders/commands/CCommandUnitBreakArmy.h"
#include "orders/commands/CCommandUnitBuyCaravan.h"
#include "orders/commands/CCommandUnitChangeName.h"
#include "orders/commands/CCommandUnitDisband.h"
#include "orders/commands/CCommandUnitEstablishCity.h"
#include "orders/commands/CCommandUnitJoinArmy.h"
#include "orders/commands/CCommandUnitLoadShip.h"
#include "orders/commands/CCommandUnitSetCaravanPrice.h"
#include "orders/commands/CCommandUnitStartBuild.h"
#include "orders/commands/CCommandUnitSupportCity.h"
#include "orders/commands/CCommandUnitTraining.h"
#include "orders/commands/CCommandUnitUnloadShip.h"
#include "orders/commands/CCommandUnitUpgrade.h"

namespace frame {
namespace {

// A command made for an object of one kind; any other object gets none.
template <class TCommand, class TObject, std::uint32_t Kind>
std::unique_ptr<CCommand> For(CGameObject* object, std::intptr_t /*param*/) {
    // The kind test has to come before the cast: static_cast checks nothing at run time, so a ship
    // passed to an army's maker would otherwise be read as an army. The parameter is ignored, but
    // stays in the signature so that this template and the makers that do use it fit the same
    // table column.
    if (object == nullptr || object->m_nKind != Kind) return nullptr;
    return std::make_unique<TCommand>(static_cast<TObject*>(object));
}

// Each of these constants ties an object class to its kind, so a table row names only the command.
// Class and kind must belong together, because the kind is all that justifies the cast in For. The
// prefix follows the object and not the command's name: ForArmy<CCommandUnitTraining> makes the
// training command from an army, and ForFleet<CCommandShipTraining> makes one from a fleet.
template <class TCommand>
constexpr CommandMaker ForArmy = For<TCommand, CGameArmy, KIND_ARMY>;
template <class TCommand>
constexpr CommandMaker ForFleet = For<TCommand, CGameFleet, KIND_FLEET>;
template <class TCommand>
constexpr CommandMaker ForUnit = For<TCommand, CGameUnit, KIND_UNIT>;
template <class TCommand>
constexpr CommandMaker ForShip = For<TCommand, CGameShip, KIND_SHIP>;
template <class TCommand>
constexpr CommandMaker ForBuilding = For<TCommand, CGameBuilding, KIND_BUILDING>;
// City commands that need nothing besides the city use this; SetResearch and KeepResource are
// written out because they also read the parameter.
template <class TCommand>
constexpr CommandMaker ForCity = For<TCommand, CGameCity, KIND_CITY>;

// The science field 1..6 of the popup chooses the branch's launcher.
std::unique_ptr<CCommand> SetResearch(CGameObject* object, std::intptr_t field) {
    // The city is checked first, so a wrong object gives null whatever the field is.
    if (object == nullptr || object->m_nKind != KIND_CITY) return nullptr;
    auto* city = static_cast<CGameCity*>(object);
    // Each branch has a command class of its own, so the number has to select a type and can't
    // simply be passed on. Field 4 on a city, for instance, makes the engineering command.
    switch (field) {
        case 1:
            return std::make_unique<CCommandCitySetNaturalScience>(city);
        case 2:
            return std::make_unique<CCommandCitySetSocialScience>(city);
        case 3:
            return std::make_unique<CCommandCitySetEconomicScience>(city);
        case 4:
            return std::make_unique<CCommandCitySetEngineeringScience>(city);
        case 5:
            return std::make_unique<CCommandCitySetMilitaryScience>(city);
        case 6:
            return std::make_unique<CCommandCitySetNavyScience>(city);
        // A field outside 1 to 6, including a 0 from a caller that has no field to give, makes no
        // command.
        default:
            return nullptr;
    }
}

// The resource popup's city keeps the resource of the popup.
std::unique_ptr<CCommand> KeepResource(CGameObject* object, std::intptr_t resource) {
    // The object is the city and not the resource; the resource arrives through the second
    // parameter.
    if (object == nullptr || object->m_nKind != KIND_CITY) return nullptr;
    auto command = std::make_unique<CCommandCityDestroyResource>(static_cast<CGameCity*>(object));
    // The number is a CGameResource pointer carried as an integer, which std::intptr_t is wide
    // enough to hold. The caller must have converted it from that very pointer type, as nothing
    // here can check it; an id or an index passed instead would become a wild pointer.
    command->SetResource(reinterpret_cast<CGameResource*>(resource));
    return command;
}

// The route deletions take the route's id.
std::unique_ptr<CCommand> StopCargoRoute(CGameObject* object, std::intptr_t /*param*/) {
    // These two makers can't use For, since their commands are built without an object and get the
    // route's id afterwards.
    if (object == nullptr || object->m_nKind != KIND_CARGO_ROUTE) return nullptr;
    auto command = std::make_unique<CCommandCargoRouteDelete>();
    // The id is set before the command is returned, so the caller never holds one without its
    // route.
    command->SetCargoRouteId(static_cast<CGameCargoRoute*>(object)->m_strId);
    return command;
}

// The same steps for a trade route. The two kinds are distinct, so a cargo route passed here gives
// null.
std::unique_ptr<CCommand> StopTradeRoute(CGameObject* object, std::intptr_t /*param*/) {
    if (object == nullptr || object->m_nKind != KIND_TRADE_ROUTE) return nullptr;
    auto command = std::make_unique<CCommandTradeRouteDelete>();
    command->SetTradeRouteId(static_cast<CGameTradeRoute*>(object)->m_strId);
    return command;
}

// A unit gets the unit's command, a ship the ship's.
template <class TUnitCommand, class TShipCommand>
std::unique_ptr<CCommand> ForUnitOrShip(CGameObject* object, std::intptr_t param) {
    // Only a unit is picked out here. Null and all other kinds go on to the ship's maker, which
    // makes the same checks itself and returns null for anything but a ship, so no third case is
    // needed.
    if (object != nullptr && object->m_nKind == KIND_UNIT) return ForUnit<TUnitCommand>(object, param);
    return ForShip<TShipCommand>(object, param);
}

using T = PopupTarget;
using E = PopupEnable;

// Rows are found by id, so their order is free but each id must be unique. Two ids may share a
// maker: Set production and Set hull production both make CCommandBuildingSetProduction and differ
// in id and text. A null maker means that no command can be made from the row, as for the Info
// entries, so test it before the call. A maker can return null as well, even in a row marked
// Always: Stop trade route does so for an object that isn't a trade route.
constexpr PopupCommand kPopupCommands[] = {
    {ID_ARMY_CHANGEBUILDINGNAME, "Change Building Name", T::Sel, E::Test, ForArmy<CCommandArmyChangeBuildingName>},
    {ID_CARAVAN_SETPRICE, "Set Sell Price", T::Sub, E::Test, ForUnit<CCommandUnitSetCaravanPrice>},
    {ID_CARAVAN_BUY, "Buy Goods from this Caravan", T::Sub, E::Test, ForUnit<CCommandUnitBuyCaravan>},
    {ID_ARMY_SEND, "Send Army", T::Sel, E::Test, ForArmy<CCommandArmySend>},
    {ID_FLEET_SEND, "Send Fleet", T::Sel, E::Test, ForFleet<CCommandFleetSend>},
    {ID_ARMY_TRAINING, "Training Experience", T::Sel, E::Test, ForArmy<CCommandUnitTraining>},
    {ID_FLEET_TRAINING, "Training Experience", T::Sel, E::Test, ForFleet<CCommandShipTraining>},
    {ID_BUILDING_OPENCITY, "Open city", T::Sel, E::Always, nullptr},
    {ID_ARMY_MOVE, "Move Army", T::Sel, E::Test, ForArmy<CCommandArmyMove>},
    {ID_ARMY_BATTLEORDER, "Set Battle Order", T::Sel, E::Test, ForArmy<CCommandArmyBattleOrder>},
    {ID_ARMY_CHANGENAME, "Change Name", T::Sel, E::Test, ForArmy<CCommandArmyChangeName>},
    {ID_UNIT_CHANGENAME, "Change Name", T::Sub, E::Test, ForUnit<CCommandUnitChangeName>},
    {ID_UNIT_BREAKARMY, "Break Army", T::Sub, E::Test, ForUnit<CCommandUnitBreakArmy>},
    {ID_UNIT_JOINARMY, "Join Army", T::Sub, E::Test, ForUnit<CCommandUnitJoinArmy>},
    {ID_UNIT_ESTABLISHCITY, "Establish City", T::Sub, E::Test, ForUnit<CCommandUnitEstablishCity>},
    {ID_UNIT_BUILD, "Build", T::Sub, E::Test, ForUnit<CCommandUnitStartBuild>},
    {ID_UNIT_DISBAND, "Disband", T::Sub, E::Test, ForUnit<CCommandUnitDisband>},
    {ID_UNIT_SUPPORTCITY, "Support City", T::Sub, E::Test, ForUnit<CCommandUnitSupportCity>},
    {ID_UNIT_UPGRADE, "Upgrade", T::Sub, E::Test, ForUnit<CCommandUnitUpgrade>},
    {ID_BUILDING_CHANGENAME, "Change name", T::Sel, E::Test, ForBuilding<CCommandBuildingChangeName>},
    {ID_BUILDING_DESTROY, "Destroy", T::Sel, E::Test, ForBuilding<CCommandBuildingDestroy>},
    {ID_BUILDING_SETPRODUCTION, "Set production", T::Sel, E::Test, ForBuilding<CCommandBuildingSetProduction>},
    {ID_BUILDING_CHANGEPEOPLE, "Change people", T::Sel, E::Test, ForBuilding<CCommandBuildingChangePeople>},
    // The maker chooses the command by the science field.
    {ID_SCIENCE_SETRESEARCH, "Set research", T::Sel, E::Test, SetResearch},
    {ID_FLEET_MOVE, "Move Fleet", T::Sel, E::Test, ForFleet<CCommandFleetMove>},
    {ID_FLEET_BATTLEORDER, "Set Battle Order", T::Sel, E::Test, ForFleet<CCommandFleetBattleOrder>},
    {ID_FLEET_CHANGENAME, "Change Name", T::Sel, E::Test, ForFleet<CCommandFleetChangeName>},
    {ID_SHIP_JOINFLEET, "Join Fleet", T::Sub, E::Test, ForShip<CCommandShipJoinFleet>},
    {ID_SHIP_BREAKFLEET, "Break Fleet", T::Sub, E::Test, ForShip<CCommandShipBreakFleet>},
    {ID_SHIP_REPAIR, "Repair/Upgrade Ship", T::None, E::Never, nullptr},
    {ID_SHIP_SUPPORTCITY, "Support City", T::Sub, E::Test, ForShip<CCommandShipSupportCity>},
    {ID_SHIP_CHANGENAME, "Change Name", T::Sub, E::Test, ForShip<CCommandShipChangeName>},
    {ID_SHIP_DISBAND, "Disband", T::Sub, E::Test, ForShip<CCommandShipDisband>},
    {ID_BUILDING_SETHULL, "Set hull production", T::Sel, E::Test, ForBuilding<CCommandBuildingSetProduction>},
    {ID_UNIT_LOADSHIP, "Load Ship", T::Sub, E::Test, ForUnit<CCommandUnitLoadShip>},
    {ID_UNIT_UNLOADSHIP, "Unload Ship", T::Sub, E::Test, ForUnit<CCommandUnitUnloadShip>},
    {ID_UNIT_UNLOADCARAVAN, "Unload Caravan", T::Sub, E::Test, ForUnit<CCommandUnitUnloadCaravan>},
    {ID_UNIT_ADDTOCITY, "Add to City", T::Sub, E::Test, ForUnit<CCommandUnitAddToCity>},
    {ID_SUPPORT_SUPPORTCITY, "Support city", T::Sub, E::Test,
     ForUnitOrShip<CCommandUnitSupportCity, CCommandShipSupportCity>},
    {ID_SUPPORT_DISBAND, "Disband", T::Sub, E::Test, ForUnitOrShip<CCommandUnitDisband, CCommandShipDisband>},
    {ID_RESOURCE_KEEP, "Keep resources", T::Sel, E::Always, KeepResource},
    {ID_UNIT_INFO, "Unit Info", T::Sub, E::Always, nullptr},
    {ID_SHIP_INFO, "Ship Info", T::Sub, E::Always, nullptr},
    {ID_ARMY_INFO, "Army Info", T::Sel, E::Always, nullptr},
    {ID_FLEET_INFO, "Fleet Info", T::Sel, E::Always, nullptr},
    {ID_BUILDING_INFO_WONDERS, "Building info", T::Sel, E::Always, nullptr},
    {ID_BUILDING_INFO, "Building info", T::Sel, E::Always, nullptr},
    {ID_BUILDING_INFO_HULL, "Building info", T::Sel, E::Always, nullptr},
    {ID_BUILDING_SETSCIENCE, "Set type science", T::Sel, E::Test, ForBuilding<CCommandBuildingSetScience>},
    {ID_SUPPORT_INFO, "Info", T::Sub, E::Always, nullptr},
    {ID_RESOURCE_INFO, "Info", T::Sel, E::Always, nullptr},
    // Enabled for a foreign army only (the frame decides).
    {ID_ARMY_ENEMYVIEW, "Enemy View", T::Sel, E::Test, nullptr},
    {ID_FLEET_ENEMYVIEW, "Enemy View", T::None, E::Always, nullptr},
    // Made for the army of a unit (the frame finds it).
    {ID_ARMY_ORDER, "Set Army Order", T::Sel, E::Test, ForArmy<CCommandArmyOrder>},
    {ID_ARMY_ADDPRISONERS, "Add Prisoners in City", T::Sel, E::Test, ForArmy<CCommandArmyAddPrisoners>},
    {ID_GOVERNMENT_COPY, "Copy", T::Sub, E::Always, nullptr},
    {ID_TRADEROUTE_STOP, "Stop trade route", T::Sub, E::Always, StopTradeRoute},
    {ID_CARGOROUTE_STOP, "Stop cargo route", T::Sub, E::Always, StopCargoRoute},
    {ID_CITY_RENAME, "Rename city", T::Sel, E::Test, ForCity<CCommandCityChangeName>},
    {ID_CITY_REMOVE, "Remove city", T::Sel, E::Test, ForCity<CCommandCityRemove>},
    {ID_CITY_OPEN, "Open city", T::Sel, E::Always, nullptr},
};

using L = MenuLine;
// One separator shared by the layouts below. These layouts hold only items and separators, with no
// Popup or End lines, so each is the content of a single menu level.
constexpr L kSep{L::Separator};

// Serves units and ships alike: its first two ids go through ForUnitOrShip, which picks the
// command by the object's kind.
constexpr L kSupport[] = {{L::Item, ID_SUPPORT_SUPPORTCITY}, kSep, {L::Item, ID_SUPPORT_DISBAND}, kSep,
                          {L::Item, ID_SUPPORT_INFO}};
// This layout, kShipHull and kTypeScience have the same shape and differ in the second entry,
// which sets production, hull production or the type of science. A change to the common entries
// has to be made in all three, and in kBuilding too.
constexpr L kProduction[] = {{L::Item, ID_BUILDING_CHANGEPEOPLE}, {L::Item, ID_BUILDING_SETPRODUCTION},
                             {L::Item, ID_BUILDING_CHANGENAME},   kSep,
                             {L::Item, ID_BUILDING_DESTROY},      kSep,
                             {L::Item, ID_BUILDING_INFO}};
// The building layout without a second entry to set something. Its info entry has an id of its
// own, as the hull layout's has, so a handler for building info must know three ids.
constexpr L kBuilding[] = {{L::Item, ID_BUILDING_CHANGEPEOPLE}, {L::Item, ID_BUILDING_CHANGENAME}, kSep,
                           {L::Item, ID_BUILDING_DESTROY},      kSep,
                           {L::Item, ID_BUILDING_INFO_WONDERS}};
// A single entry for all six fields. Which field is meant isn't part of the layout; it has to
// reach SetResearch as the parameter.
constexpr L kScience[] = {{L::Item, ID_SCIENCE_SETRESEARCH}};
// The text here replaces the table's "Ship Info" in this popup only; kShip shows the same id with
// the table's text.
constexpr L kShipInfo[] = {{L::Item, ID_SHIP_INFO, "Ship info"}};
constexpr L kClipboard[] = {{L::Item, ID_GOVERNMENT_COPY}};
// Ends in ID_BUILDING_INFO_HULL where the production layout has ID_BUILDING_INFO.
constexpr L kShipHull[] = {{L::Item, ID_BUILDING_CHANGEPEOPLE}, {L::Item, ID_BUILDING_SETHULL},
                           {L::Item, ID_BUILDING_CHANGENAME},   kSep,
                           {L::Item, ID_BUILDING_DESTROY},      kSep,
                           {L::Item, ID_BUILDING_INFO_HULL}};
constexpr L kUnitInfo[] = {{L::Item, ID_UNIT_INFO, "Unit info"}};
// The first entry needs two things from the caller, the city as object and the resource as
// parameter; see KeepResource.
constexpr L kResource[] = {{L::Item, ID_RESOURCE_KEEP}, kSep, {L::Item, ID_RESOURCE_INFO}};
constexpr L kTypeScience[] = {{L::Item, ID_BUILDING_CHANGEPEOPLE}, {L::Item, ID_BUILDING_SETSCIENCE},
                              {L::Item, ID_BUILDING_CHANGENAME},   kSep,
                              {L::Item, ID_BUILDING_DESTROY},      kSep,
                              {L::Item, ID_BUILDING_INFO}};
// ID_ARMY_ORDER appears under three texts: "Set spy order" here, "Set order" in kDefencer and the
// table's "Set Army Order" in kArmy. The maker is the same for all and accepts only an army, so a
// popup opened on a unit must pass the unit's army. Disband, in contrast, takes the unit or ship
// itself.
constexpr L kSecurity[] = {{L::Item, ID_ARMY_ORDER, "Set spy order"}, kSep, {L::Item, ID_SUPPORT_DISBAND}, kSep,
                           {L::Item, ID_SUPPORT_INFO}};
constexpr L kDefencer[] = {{L::Item, ID_ARMY_ORDER, "Set order"}, kSep, {L::Item, ID_SUPPORT_INFO}};
// The object for this entry and the next layout's is the route itself, not a city or a caravan;
// the makers return null for anything else.
constexpr L kCargo[] = {{L::Item, ID_CARGOROUTE_STOP}};
constexpr L kTrade[] = {{L::Item, ID_TRADEROUTE_STOP}};
constexpr L kCity[] = {{L::Item, ID_CITY_OPEN}, kSep, {L::Item, ID_CITY_RENAME}, {L::Item, ID_CITY_REMOVE}};
// Starts with a separator because it is added below the entries of another popup.
constexpr L kOpenCity[] = {kSep, {L::Item, ID_BUILDING_OPENCITY}};

// A spy group's "Set Spy Mission" is set by the frame.
constexpr L kArmy[] = {{L::Item, ID_ARMY_MOVE},         {L::Item, ID_ARMY_SEND},       kSep,
                       {L::Item, ID_ARMY_ORDER},        {L::Item, ID_ARMY_BATTLEORDER}, {L::Item, ID_ARMY_TRAINING},
                       {L::Item, ID_ARMY_CHANGENAME},   kSep,                           {L::Item, ID_ARMY_ADDPRISONERS},
                       {L::Item, ID_ARMY_CHANGEBUILDINGNAME}, kSep,                     {L::Item, ID_ARMY_ENEMYVIEW},
                       {L::Item, ID_ARMY_INFO},         kSep};

// Ends with a separator, as kArmy does, to set off the submenu of ships or units that is appended
// after it. Move, Send and the entries in the second group act on the whole fleet; what concerns
// one ship is in kShip.
constexpr L kFleet[] = {{L::Item, ID_FLEET_MOVE},       {L::Item, ID_FLEET_SEND},     kSep,
                        {L::Item, ID_FLEET_BATTLEORDER}, {L::Item, ID_FLEET_TRAINING}, {L::Item, ID_FLEET_CHANGENAME},
                        kSep,                            {L::Item, ID_FLEET_ENEMYVIEW}, {L::Item, ID_FLEET_INFO},
                        kSep};
// ID_SHIP_REPAIR has no maker and is never enabled, so it holds its place in the menu without a
// command behind it.
constexpr L kShip[] = {{L::Item, ID_SHIP_JOINFLEET},   {L::Item, ID_SHIP_BREAKFLEET}, kSep,
                       {L::Item, ID_SHIP_REPAIR},      {L::Item, ID_SHIP_SUPPORTCITY}, {L::Item, ID_SHIP_CHANGENAME},
                       kSep,                           {L::Item, ID_SHIP_DISBAND},     kSep,
                       {L::Item, ID_SHIP_INFO}};
// For a unit on a ship: Unload Ship comes first, and joining or leaving an army, loading, building
// and upgrading are left out.
constexpr L kAboard[] = {{L::Item, ID_UNIT_UNLOADSHIP}, kSep, {L::Item, ID_UNIT_CHANGENAME},
                         {L::Item, ID_UNIT_SUPPORTCITY}, kSep, {L::Item, ID_UNIT_DISBAND},
                         kSep,                           {L::Item, ID_UNIT_INFO}};
// Offers neither joining nor leaving an army, and no Support City, unlike the land unit's layout.
constexpr L kSpy[] = {{L::Item, ID_UNIT_LOADSHIP}, kSep, {L::Item, ID_UNIT_CHANGENAME}, kSep,
                      {L::Item, ID_UNIT_DISBAND},  kSep, {L::Item, ID_UNIT_INFO}};
// Has two unload-related neighbours to keep apart: ID_UNIT_LOADSHIP puts the caravan on a ship,
// while ID_UNIT_UNLOADCARAVAN makes CCommandUnitUnloadCaravan and isn't the counterpart, which is
// ID_UNIT_UNLOADSHIP in kAboard. The price and buy entries appear in this layout alone.
constexpr L kCaravan[] = {{L::Item, ID_UNIT_JOINARMY},   {L::Item, ID_UNIT_BREAKARMY},     kSep,
                          {L::Item, ID_UNIT_LOADSHIP},   {L::Item, ID_UNIT_UNLOADCARAVAN}, kSep,
                          {L::Item, ID_CARAVAN_SETPRICE}, {L::Item, ID_CARAVAN_BUY},        kSep,
                          {L::Item, ID_UNIT_CHANGENAME}, kSep,                             {L::Item, ID_UNIT_DISBAND},
                          kSep,                          {L::Item, ID_UNIT_INFO}};
// The fullest of the unit layouts, and the only one with Add to City, Establish City, Build and
// Upgrade. Whether a given unit can do these isn't decided by the layout but by the enable column,
// which is Test for each of them.
constexpr L kLandUnit[] = {{L::Item, ID_UNIT_JOINARMY},      {L::Item, ID_UNIT_BREAKARMY}, kSep,
                           {L::Item, ID_UNIT_LOADSHIP},      {L::Item, ID_UNIT_ADDTOCITY}, kSep,
                           {L::Item, ID_UNIT_ESTABLISHCITY}, {L::Item, ID_UNIT_BUILD},     kSep,
                           {L::Item, ID_UNIT_CHANGENAME},    {L::Item, ID_UNIT_SUPPORTCITY}, {L::Item, ID_UNIT_UPGRADE},
                           kSep,                             {L::Item, ID_UNIT_DISBAND},   kSep,
                           {L::Item, ID_UNIT_INFO}};

}  // namespace

int CityPageOf(const std::string& typeCode) {
    // Only the first character counts, and case matters: "s2" gives page 1, while "S2" falls to
    // the default. An empty code is replaced by 0, which matches no case and so gives page 2 as
    // well.
    switch (typeCode.empty() ? 0 : typeCode[0]) {
        case 'd':
        case 'm':
            return 0;  // Money and Social
        case 's':
            return 1;  // Science
        case 'n':
        case 'p':
            return 3;  // Food and Health
        case 'f':
        case 'j':
            return 4;  // City Defence and Wonders
        // Any letter not listed lands on Production, so a new building type shows up there until
        // it gets a case of its own.
        default:
            return 2;  // Production
    }
}

// Like the layouts below, a view of constant data that stays valid for the whole run.
std::span<const PopupCommand> PopupCommands() { return kPopupCommands; }

// Returns null for an unknown id, including the 0 carried by separator lines, so a caller walking
// a layout should handle separators before looking up ids.
const PopupCommand* FindPopupCommand(int id) {
    const auto found = std::find_if(std::begin(kPopupCommands), std::end(kPopupCommands),
                                    [id](const PopupCommand& command) { return command.id == id; });
    // Dereferencing and taking the address turns the iterator into a plain pointer into the table;
    // it is done only after the end has been ruled out.
    return found == std::end(kPopupCommands) ? nullptr : &*found;
}

// Each function from here on exposes one layout, and the span carries its length, so adding or
// removing a line above needs no change here.
std::span<const MenuLine> SupportPopup() { return kSupport; }
std::span<const MenuLine> ProductionPopup() { return kProduction; }
std::span<const MenuLine> BuildingPopup() { return kBuilding; }
std::span<const MenuLine> SciencePopup() { return kScience; }
std::span<const MenuLine> ShipInfoPopup() { return kShipInfo; }
std::span<const MenuLine> ClipboardPopup() { return kClipboard; }
std::span<const MenuLine> ShipHullPopup() { return kShipHull; }
std::span<const MenuLine> UnitInfoPopup() { return kUnitInfo; }
std::span<const MenuLine> ResourcePopup() { return kResource; }
std::span<const MenuLine> TypeSciencePopup() { return kTypeScience; }
std::span<const MenuLine> SecurityPopup() { return kSecurity; }
std::span<const MenuLine> DefencerPopup() { return kDefencer; }
std::span<const MenuLine> CargoRoutePopup() { return kCargo; }
std::span<const MenuLine> TradeRoutePopup() { return kTrade; }
std::span<const MenuLine> CityPopup() { return kCity; }
// Not a popup by itself: these lines go after another layout's, as the leading separator shows.
std::span<const MenuLine> OpenCityLines() { return kOpenCity; }
std::span<const MenuLine> ArmyPopup() { return kArmy; }
std::span<const MenuLine> FleetPopup() { return kFleet; }
// From here on the lists fill the submenu of one ship or unit. The caller chooses among them by
// the object's type and situation, since nothing in the lists records whom they suit.
std::span<const MenuLine> ShipLines() { return kShip; }
std::span<const MenuLine> AboardLines() { return kAboard; }
std::span<const MenuLine> SpyLines() { return kSpy; }
std::span<const MenuLine> CaravanLines() { return kCaravan; }
std::span<const MenuLine> LandUnitLines() { return kLandUnit; }

}  // namespace frame
