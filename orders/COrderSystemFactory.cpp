// The factory of command objects by order code and the titles of the codes:
// 61 codes with a class, and 46, which has a title only.

#include <array>
#include <utility>

#include "orders/CCommand.h"
#include "orders/commands/CCommandArmyAddPrisoners.h"
#include "orders/commands/CCommandArmyBattleOrder.h"
#include "orders/commands/CCommandArmyChangeBuildingName.h"
#include "orders/commands/CCommandArmyChangeName.h"
#include "orders/commands/CCommandArmyOrder.h"
#include "orders/commands/CCommandCargoRouteDelete.h"
#include "orders/commands/CCommandCargoRouteSet.h"
#include "orders/commands/CCommandFleetBattleOrder.h"
#include "orders/commands/CCommandFleetChangeName.h"
#include "orders/commands/CCommandTradeRouteAccept.h"
#include "orders/commands/CCommandTradeRouteDelete.h"
#include "orders/commands/CCommandTradeRouteRequest.h"
#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandFleetMove.h"
#include "orders/commands/CCommandGovernmentTrainSpy.h"
#include "orders/commands/CCommandUnitUnloadCaravan.h"
#include "orders/commands/CCommandBuildingChangeName.h"
#include "orders/commands/CCommandBuildingChangePeople.h"
#include "orders/commands/CCommandBuildingDestroy.h"
#include "orders/commands/CCommandBuildingSetProduction.h"
#include "orders/commands/CCommandBuildingSetScience.h"
#include "orders/commands/CCommandCityChangeName.h"
#include "orders/commands/CCommandCityDestroyResource.h"
#include "orders/commands/CCommandCityEatFood.h"
#include "orders/commands/CCommandCityRemove.h"
#include "orders/commands/CCommandCitySetBuyRequest.h"
#include "orders/commands/CCommandCitySetResearch.h"
#include "orders/commands/CCommandCitySetTrade.h"
#include "orders/commands/CCommandCityStartBuild.h"
#include "orders/commands/CCommandCityTax.h"
#include "orders/commands/CCommandGetOldReport.h"
#include "orders/commands/CCommandGovernmentMoneyCaravan.h"
#include "orders/commands/CCommandGovernmentSetDiplomacy.h"
#include "orders/commands/CCommandGovernmentSetLeaderName.h"
#include "orders/commands/CCommandGovernmentSetNationName.h"
#include "orders/commands/CCommandSetNewEMail.h"
#include "orders/commands/CCommandSetNewPassword.h"
#include "orders/commands/CCommandShipBreakFleet.h"
#include "orders/commands/CCommandShipChangeName.h"
#include "orders/commands/CCommandShipCreate.h"
#include "orders/commands/CCommandShipDisband.h"
#include "orders/commands/CCommandShipJoinFleet.h"
#include "orders/commands/CCommandShipSupportCity.h"
#include "orders/commands/CCommandShipTrainingExperience.h"
#include "orders/commands/CCommandUnitAddToCity.h"
#include "orders/commands/CCommandUnitBreakArmy.h"
#include "orders/commands/CCommandUnitBuyCaravan.h"
#include "orders/commands/CCommandUnitChangeName.h"
#include "orders/commands/CCommandUnitCreate.h"
#include "orders/commands/CCommandUnitCreateCaravan.h"
#include "orders/commands/CCommandUnitCreateCityCaravan.h"
#include "orders/commands/CCommandUnitDisband.h"
#include "orders/commands/CCommandUnitEstablishCity.h"
#include "orders/commands/CCommandUnitJoinArmy.h"
#include "orders/commands/CCommandUnitLoadShip.h"
#include "orders/commands/CCommandUnitSetCaravanPrice.h"
#include "orders/commands/CCommandUnitStartBuild.h"
#include "orders/commands/CCommandUnitSupportCity.h"
#include "orders/commands/CCommandUnitTrainingExperience.h"
#include "orders/commands/CCommandUnitUnloadShip.h"
#include "orders/commands/CCommandUnitUpgrade.h"
#include "orders/COrderSystem.h"
#include "platform/MessageBox.h"

namespace {

// One row of the title table. The title points to a string literal, which lives as long as the
// program, so a row owns nothing and the whole table can be a compile-time constant.
struct CommandTitle {
    std::uint32_t code;
    const char* title;
};

// The size is written out and has to grow with each new row: too many rows do not compile, but too
// few leave trailing rows with code 0 and a null title, and GetCommandName(0) would then build a
// string from a null pointer. Row order is free, and of two rows with the same code the first
// would win. The table is separate from the titles the commands carry themselves;
// CCommandFleetMove, for one, passes its own "Fleet Move" to its base, so a changed title has to
// be changed in both places.
constexpr std::array<CommandTitle, 62> kTitles{{
    {1, "Army Change Name"},
    {2, "Army Move"},
    {3, "Army Battle Order"},
    {4, "Army Order"},
    {5, "Add Prisoners to City"},
    {6, "Army Change BuildingName"},
    {11, "Fleet Change Name"},
    {12, "Fleet Move"},
    {13, "Fleet Battle Order"},
    {21, "Unit Change Name"},
    {22, "Break Army"},
    {23, "Disband Unit"},
    {24, "Unit Start Build"},
    {25, "Establish City"},
    {26, "Join Army"},
    {27, "Create Unit"},
    {28, "Upgrade Unit"},
    {29, "Unit Support City"},
    {30, "Load Ship"},
    {31, "Unload Ship"},
    {32, "Unload Caravan"},
    {33, "Add to City"},
    {34, "Create City Caravan"},
    {35, "Create Caravan"},
    {37, "Training Unit Experience"},
    {38, "Set Caravan Price"},
    {39, "Buy Caravan"},
    {41, "Ship Change Name"},
    {42, "Break Fleet"},
    {43, "Disband Ship"},
    {44, "Join Fleet"},
    {45, "Create Ship"},
    {46, "Repair Ship"},
    {47, "Ship Support City"},
    {48, "Training Ship Experience"},
    {51, "City Tax"},
    {52, "Eat Food"},
    {53, "City Change Name"},
    {54, "Set Research"},
    {55, "City Start Build"},
    {56, "Set Trade"},
    {57, "Set Buy Request"},
    {58, "Destroy Resource"},
    {59, "City Remove"},
    {71, "Building Change Name"},
    {72, "Change People"},
    {73, "Destroy Building"},
    {74, "Set Production"},
    {75, "Set Building Science"},
    {81, "Set Diplomacy"},
    {83, "Set Your Nation Name"},
    {84, "Set Your Leader Name"},
    {85, "Money Caravan"},
    {86, "Train Spy"},
    {101, "Set New e-Mail"},
    {102, "Set New Password"},
    {103, "Get Old Report"},
    {111, "TradeRoute Request"},
    {112, "TradeRoute Accept"},
    {113, "TradeRoute Delete"},
    {121, "CargoRoute Set"},
    {122, "CargoRoute Delete"},
}};

// The command classes that exist, one case per order code; a class joins the
// factory with one line here.
std::unique_ptr<CCommand> MakeCommand(std::uint32_t code) {
    // Each label is the kCode constant of the class it creates, so the number is kept in the class
    // and not repeated here. Two classes with the same kCode would give two equal case labels,
    // which the compiler rejects. The cases need no numeric order, and a new one can go anywhere
    // before the default. A new class also needs its include above and a row in kTitles; without
    // the row the command works, but GetCommandName answers with its fallback text.
    switch (code) {
        case CCommandArmyMove::kCode:
            return std::make_unique<CCommandArmyMove>();
        case CCommandFleetMove::kCode:
            // No fleet is handed over at this point, as with the other commands made here: the
            // factory knows a code and nothing about the object. The order item carries the
            // object's id in m_strParam0, and CCommandFleetMove::Find can turn an id into a fleet
            // of the model.
            return std::make_unique<CCommandFleetMove>();
        case CCommandUnitUnloadCaravan::kCode:
            return std::make_unique<CCommandUnitUnloadCaravan>();
        case CCommandGovernmentTrainSpy::kCode:
            return std::make_unique<CCommandGovernmentTrainSpy>();
        case CCommandArmyAddPrisoners::kCode:
            return std::make_unique<CCommandArmyAddPrisoners>();
        case CCommandArmyBattleOrder::kCode:
            return std::make_unique<CCommandArmyBattleOrder>();
        case CCommandArmyChangeBuildingName::kCode:
            return std::make_unique<CCommandArmyChangeBuildingName>();
        case CCommandArmyChangeName::kCode:
            return std::make_unique<CCommandArmyChangeName>();
        case CCommandArmyOrder::kCode:
            return std::make_unique<CCommandArmyOrder>();
        case CCommandCargoRouteDelete::kCode:
            return std::make_unique<CCommandCargoRouteDelete>();
        case CCommandCargoRouteSet::kCode:
            return std::make_unique<CCommandCargoRouteSet>();
        case CCommandFleetBattleOrder::kCode:
            return std::make_unique<CCommandFleetBattleOrder>();
        case CCommandFleetChangeName::kCode:
            return std::make_unique<CCommandFleetChangeName>();
        case CCommandTradeRouteAccept::kCode:
            return std::make_unique<CCommandTradeRouteAccept>();
        case CCommandTradeRouteDelete::kCode:
            return std::make_unique<CCommandTradeRouteDelete>();
        case CCommandTradeRouteRequest::kCode:
            return std::make_unique<CCommandTradeRouteRequest>();
        case CCommandCitySetTrade::kCode:
            return std::make_unique<CCommandCitySetTrade>();
        case CCommandCitySetBuyRequest::kCode:
            return std::make_unique<CCommandCitySetBuyRequest>();
        case CCommandGovernmentSetDiplomacy::kCode:
            return std::make_unique<CCommandGovernmentSetDiplomacy>();
        case CCommandGovernmentSetNationName::kCode:
            return std::make_unique<CCommandGovernmentSetNationName>();
        case CCommandGovernmentSetLeaderName::kCode:
            return std::make_unique<CCommandGovernmentSetLeaderName>();
        case CCommandGovernmentMoneyCaravan::kCode:
            return std::make_unique<CCommandGovernmentMoneyCaravan>();
        case CCommandBuildingChangeName::kCode:
            return std::make_unique<CCommandBuildingChangeName>();
        case CCommandBuildingChangePeople::kCode:
            return std::make_unique<CCommandBuildingChangePeople>();
        case CCommandBuildingDestroy::kCode:
            return std::make_unique<CCommandBuildingDestroy>();
        case CCommandBuildingSetProduction::kCode:
            return std::make_unique<CCommandBuildingSetProduction>();
        case CCommandBuildingSetScience::kCode:
            return std::make_unique<CCommandBuildingSetScience>();
        case CCommandCityChangeName::kCode:
            return std::make_unique<CCommandCityChangeName>();
        case CCommandCityDestroyResource::kCode:
            return std::make_unique<CCommandCityDestroyResource>();
        case CCommandCityEatFood::kCode:
            return std::make_unique<CCommandCityEatFood>();
        case CCommandCityRemove::kCode:
            return std::make_unique<CCommandCityRemove>();
        case CCommandCitySetResearch::kCode:
            return std::make_unique<CCommandCitySetResearch>();
        case CCommandCityStartBuild::kCode:
            return std::make_unique<CCommandCityStartBuild>();
        case CCommandCityTax::kCode:
            return std::make_unique<CCommandCityTax>();
        // This case and the next two serve the account requests, titled 101 to 103 in kTitles.
        // GiveBackAccountRequests reaches them through CreateCommand to apply each request again
        // after a replay; if a case were missing, the request would still be put back in the order
        // list but not applied, and a message would appear.
        case CCommandSetNewEMail::kCode:
            return std::make_unique<CCommandSetNewEMail>();
        case CCommandSetNewPassword::kCode:
            return std::make_unique<CCommandSetNewPassword>();
        case CCommandGetOldReport::kCode:
            return std::make_unique<CCommandGetOldReport>();
        case CCommandShipBreakFleet::kCode:
            return std::make_unique<CCommandShipBreakFleet>();
        case CCommandShipJoinFleet::kCode:
            return std::make_unique<CCommandShipJoinFleet>();
        case CCommandShipChangeName::kCode:
            return std::make_unique<CCommandShipChangeName>();
        case CCommandShipDisband::kCode:
            return std::make_unique<CCommandShipDisband>();
        case CCommandShipSupportCity::kCode:
            return std::make_unique<CCommandShipSupportCity>();
        case CCommandShipCreate::kCode:
            return std::make_unique<CCommandShipCreate>();
        case CCommandUnitCreate::kCode:
            return std::make_unique<CCommandUnitCreate>();
        case CCommandUnitCreateCaravan::kCode:
            return std::make_unique<CCommandUnitCreateCaravan>();
        case CCommandUnitBuyCaravan::kCode:
            return std::make_unique<CCommandUnitBuyCaravan>();
        case CCommandUnitJoinArmy::kCode:
            return std::make_unique<CCommandUnitJoinArmy>();
        case CCommandUnitLoadShip::kCode:
            return std::make_unique<CCommandUnitLoadShip>();
        case CCommandUnitSetCaravanPrice::kCode:
            return std::make_unique<CCommandUnitSetCaravanPrice>();
        case CCommandUnitUnloadShip::kCode:
            return std::make_unique<CCommandUnitUnloadShip>();
        case CCommandShipTrainingExperience::kCode:
            return std::make_unique<CCommandShipTrainingExperience>();
        case CCommandUnitAddToCity::kCode:
            return std::make_unique<CCommandUnitAddToCity>();
        case CCommandUnitBreakArmy::kCode:
            return std::make_unique<CCommandUnitBreakArmy>();
        case CCommandUnitChangeName::kCode:
            return std::make_unique<CCommandUnitChangeName>();
        case CCommandUnitCreateCityCaravan::kCode:
            return std::make_unique<CCommandUnitCreateCityCaravan>();
        case CCommandUnitDisband::kCode:
            return std::make_unique<CCommandUnitDisband>();
        case CCommandUnitEstablishCity::kCode:
            return std::make_unique<CCommandUnitEstablishCity>();
        case CCommandUnitStartBuild::kCode:
            return std::make_unique<CCommandUnitStartBuild>();
        case CCommandUnitSupportCity::kCode:
            return std::make_unique<CCommandUnitSupportCity>();
        case CCommandUnitTrainingExperience::kCode:
            return std::make_unique<CCommandUnitTrainingExperience>();
        case CCommandUnitUpgrade::kCode:
            return std::make_unique<CCommandUnitUpgrade>();
        default:
            // Null is returned quietly, because whether an unknown code deserves a message is left
            // to CreateCommand. Code 46 ends up here although it has a title, and so do the gaps
            // in the numbering, such as 36 or 82.
            return nullptr;
    }
}

// Holds the one installed factory for the whole process. As a static inside a function it is built
// on first use, so it is ready even if another file's static initialiser asks for a command. It
// starts as an empty function, which means that only the built-in cases apply. The reference lets
// InstallCommandFactory replace the value in place. Swapping takes no lock, so a factory should
// not be installed while another thread creates commands.
COrderSystem::CommandFactory& InstalledFactory() {
    static COrderSystem::CommandFactory factory;
    return factory;
}

}  // namespace

// Asks the installed factory first and the built-in cases second, and the first command obtained
// wins. Every call makes a new object that belongs to the caller, so no state is carried from one
// order to the next through a built-in command. The result can be null and has to be tested before
// use, as GiveBackAccountRequests does.
std::unique_ptr<CCommand> COrderSystem::CreateCommand(std::uint32_t code) {
    std::unique_ptr<CCommand> command;
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    if (InstalledFactory()) command = InstalledFactory()(code);
    // This covers both the case with no installed factory and the one where it declined the code.
    // If a test's factory answers only for 12, then code 12 yields the test's command and code 2
    // still yields a CCommandArmyMove.
    if (command == nullptr) command = MakeCommand(code);
    // Reached only when both sources gave nothing. The message box does not stop the call, which
    // still returns null, and the text does not name the code. A caller that runs through many
    // codes gets one box for each unknown one, so GetCommandName is the better choice when only a
    // title is wanted.
    if (command == nullptr)
        platform::ShowMessage("Error COrderSystem::CreateCommand().", {}, platform::MbButtons::Ok);
    return command;
}

// Looks up the title without creating a command, so it shows no message and ignores an installed
// factory. It can therefore name a code that CreateCommand cannot serve: 46 gives "Repair Ship"
// here and null there.
std::string COrderSystem::GetCommandName(std::uint32_t code) {
    // A plain scan from the top that stops at the first match; code 12 is found at the eighth row.
    // It does not rely on the rows being sorted.
    for (const CommandTitle& entry : kTitles) {
        if (entry.code == code) return entry.title;
    }
    // The result is never empty, so a caller cannot detect an unknown code by testing for an empty
    // string; code 36, for example, gives this text.
    return "Not response command";
}

// The replacement holds for every later CreateCommand call in the process until another one is
// installed. A test should keep the returned factory and install it again when it ends, or its
// commands leak into the tests that follow. Passing an empty function switches back to the
// built-in cases alone.
COrderSystem::CommandFactory COrderSystem::InstallCommandFactory(CommandFactory factory) {
    // std::exchange moves the old factory out before the new one is moved in, so the previous one
    // reaches the caller whole and neither is copied.
    return std::exchange(InstalledFactory(), std::move(factory));
}
