/*
 * Holds the main frame's menus as constant tables and hands them out as spans. The command table
 * gives each id its text and its rule for being enabled; the two layout tables give only the order
 * and nesting of the entries, as a flat list in which a Popup line opens a level and an End line
 * closes it. A reader of a layout walks it from front to back, keeps track of the open level, and
 * looks up the id of each Item with FindCommand for what the line leaves out.
 */
#include "ui/frame/FrameCommands.h"

#include <algorithm>
#include <iterator>

namespace frame {
namespace {

// One row per command, found by id and not by position, so the order is free but an id must not
// appear twice: FindCommand would return the first row and ignore the second. An ampersand marks
// the mnemonic letter of a text. Rows with Enable::Never stay in the full menu as entries that
// can't be chosen. An id placed in a layout needs a row here, or its lookup gives null.
constexpr CommandInfo kCommands[] = {
    {ID_GAME_LOADREPORT, "Load &Report", Enable::Always},
    {ID_GAME_LOADTURN, "Open &Turn from TurnBase", Enable::Always},
    {ID_GAME_LOADALLREPORTS, "Load All Reports One-by-one", Enable::Always},
    {ID_GAME_LOADORDER, "&Load Order", Enable::Always},
    {ID_GAME_SAVEORDER, "&Save Order", Enable::WhileUnsaved},
    {ID_GAME_NEWGAME, "New Game", Enable::Always},
    {ID_GAME_SETTINGS, "Teloni Settings", Enable::Always},
    {ID_GAME_CHANGEEMAIL, "Change your e-mail", Enable::Always},
    {ID_GAME_REPORTSETTINGS, "Report settings", Enable::Always},
    {ID_GAME_RECEIVEOLDTURN, "Receive old turn", Enable::Always},
    {ID_APP_EXIT, "E&xit", Enable::Always},
    {ID_ORDERS_VIEWORDER, "View Order ", Enable::WhileOrderHasItems},
    {ID_VIEW_SMALLSIZE, "Small size", Enable::CheckMark},
    {ID_VIEW_NORMALSIZE, "Normal size", Enable::CheckMark},
    {ID_VIEW_LARGESIZE, "Large size", Enable::CheckMark},
    {ID_VIEW_WARARMIES, "War Armies", Enable::CheckMark},
    {ID_VIEW_CIVILARMIES, "Civil Armies", Enable::CheckMark},
    {ID_VIEW_CARAVANS, "Caravans", Enable::CheckMark},
    {ID_VIEW_SPIES, "Spies", Enable::CheckMark},
    {ID_VIEW_FLEETS, "Fleets", Enable::CheckMark},
    {ID_VIEW_TACTICTIP, "Tactic Tip", Enable::CheckMark},
    {ID_VIEW_SURFACETIP, "Surface Tip", Enable::CheckMark},
    {ID_VIEW_TACTICGRID, "Tactic Grid", Enable::CheckMark},
    {ID_GOVERNMENT_YOURS, "Your Government", Enable::WithGovernment},
    {ID_GOVERNMENT_NATIONNAME, "Set Your Nation Name", Enable::WithGovernment},
    {ID_GOVERNMENT_LEADERNAME, "Set Your Leader Name", Enable::WithGovernment},
    {ID_GOVERNMENT_BANNER, "Set Your Banner", Enable::WithGovernment},
    {ID_GOVERNMENT_RESIGN, "Resign", Enable::Never},
    {ID_ADVISORS_WARUNITS, "War units", Enable::Always},
    {ID_ADVISORS_CIVILUNITS, "Civil units", Enable::Always},
    {ID_ADVISORS_SHIPS, "Ships", Enable::Always},
    {ID_ADVISORS_TRAINSPY, "Train New Spy", Enable::ByCommand},
    {ID_ADVISORS_SPIES, "Spies", Enable::Always},
    {ID_ADVISORS_DIPLOMACY, "Diplomacy Status", Enable::Always},
    {ID_ADVISORS_DIPLOMACYMAIL, "Diplomacy Mail", Enable::Always},
    {ID_ADVISORS_MONEYCARAVAN, "Government Money Caravan", Enable::ByCommand},
    {ID_ADVISORS_BUYGOODS, "Buy Goods in Cities", Enable::WithGovernment},
    {ID_ADVISORS_CARAVANS, "Caravans", Enable::Always},
    {ID_ADVISORS_CARGOROUTES, "Cargo routes", Enable::Always},
    {ID_ADVISORS_TRADEROUTES, "Trade routes", Enable::Always},
    {ID_ADVISORS_CITIES, "Cities", Enable::Always},
    {ID_ADVISORS_BUILDINGS, "Buildings", Enable::Always},
    {ID_ADVISORS_SCIENCEBUILDINGS, "Science buildings", Enable::Always},
    {ID_ADVISORS_FORTIFICATIONS, "Fortifications", Enable::Always},
    {ID_ADVISORS_RESOURCES, "Resources", Enable::Always},
    {ID_ADVISORS_MONEY, "Money balance", Enable::Always},
    {ID_ADVISORS_SCIENCE, "Science Advisor", Enable::Never},
    {ID_ADVISORS_NEWCITY, "New City Advisor", Enable::Always},
    {ID_ADVISORS_MINERAL, "Mineral Advisor", Enable::Always},
    {ID_ADVISORS_ROUTE, "Route Advisor", Enable::Always},
    {ID_ADVISORS_CREATEMAP, "Create Map", Enable::Always},
    {ID_ADVISORS_OPENMAP, "Open Map", Enable::Always},
    {ID_BATTLE_GROUND, "Ground Battle Simulation", Enable::Always},
    {ID_BATTLE_SEA, "Sea Battle Simulation", Enable::Never},
    {ID_REPORTS_SUMMARY, "Turn Summary", Enable::Always},
    {ID_LEXARIUM_PLANET, "Natural of the Planet", Enable::Always},
    {ID_LEXARIUM_CIVILIZATION, "Civilization", Enable::Always},
    {ID_LEXARIUM_RULES, "Game Rules", Enable::Always},
    {ID_LEXARIUM_WEBSITE, "Web Site", Enable::WithWebSite},
    {ID_APP_ABOUT, "About Teloni", Enable::Always},
};

using L = MenuLine;
// The shorter layout, with one submenu. Its New Game line carries its own text, "&New Game", which
// takes the place of the table's "New Game" here and leaves the full menu's entry as it is. Load
// Report and Exit have no text, so theirs come from the table.
constexpr L kStartMenu[] = {
    {L::Popup, 0, "&Game"},
    {L::Item, ID_GAME_NEWGAME, "&New Game"},
    {L::Separator},
    {L::Item, ID_GAME_LOADREPORT},
    {L::Separator},
    {L::Item, ID_APP_EXIT},
    {L::End},
};

// Each Popup needs its own End, or all later lines land one level too deep. Report Settings, for
// example, opens inside Game: the level goes from 1 to 2, its End brings it back to 1, and the
// separator and Exit that follow belong to Game again. Advisors ends with two End lines, the first
// for Cartographer and the second for Advisors itself. The Science entry stands directly in
// Advisors, because City Status is closed just before it.
constexpr L kFullMenu[] = {
    {L::Popup, 0, "&Game"},
    {L::Item, ID_GAME_LOADREPORT},
    {L::Item, ID_GAME_LOADTURN},
    {L::Item, ID_GAME_LOADALLREPORTS},
    {L::Separator},
    {L::Item, ID_GAME_LOADORDER},
    {L::Item, ID_GAME_SAVEORDER},
    {L::Separator},
    {L::Item, ID_GAME_NEWGAME},
    {L::Item, ID_GAME_SETTINGS},
    {L::Popup, 0, "Report Settings"},
    {L::Item, ID_GAME_CHANGEEMAIL},
    {L::Item, ID_GAME_REPORTSETTINGS},
    {L::Item, ID_GAME_RECEIVEOLDTURN},
    {L::End},
    {L::Separator},
    {L::Item, ID_APP_EXIT},
    {L::End},

    {L::Popup, 0, "&Orders"},
    {L::Item, ID_ORDERS_VIEWORDER},
    {L::End},

    {L::Popup, 0, "&View"},
    {L::Item, ID_VIEW_SMALLSIZE},
    {L::Item, ID_VIEW_NORMALSIZE},
    {L::Item, ID_VIEW_LARGESIZE},
    {L::Separator},
    {L::Item, ID_VIEW_WARARMIES},
    {L::Item, ID_VIEW_CIVILARMIES},
    {L::Item, ID_VIEW_CARAVANS},
    {L::Item, ID_VIEW_SPIES},
    {L::Item, ID_VIEW_FLEETS},
    {L::Separator},
    {L::Item, ID_VIEW_TACTICTIP},
    {L::Item, ID_VIEW_SURFACETIP},
    {L::Item, ID_VIEW_TACTICGRID},
    {L::End},

    {L::Popup, 0, "Gover&nment"},
    {L::Item, ID_GOVERNMENT_YOURS},
    {L::Item, ID_GOVERNMENT_NATIONNAME},
    {L::Item, ID_GOVERNMENT_LEADERNAME},
    {L::Item, ID_GOVERNMENT_BANNER},
    {L::Separator},
    {L::Item, ID_GOVERNMENT_RESIGN},
    {L::End},

    {L::Popup, 0, "&Advisors"},
    {L::Popup, 0, "Defence  Minister"},
    {L::Item, ID_ADVISORS_WARUNITS},
    {L::Item, ID_ADVISORS_CIVILUNITS},
    {L::Item, ID_ADVISORS_SHIPS},
    {L::End},
    {L::Popup, 0, "Secret Service"},
    {L::Item, ID_ADVISORS_TRAINSPY},
    {L::Separator},
    {L::Item, ID_ADVISORS_SPIES},
    {L::End},
    {L::Popup, 0, "Foreign Minister"},
    {L::Item, ID_ADVISORS_DIPLOMACY},
    {L::Item, ID_ADVISORS_DIPLOMACYMAIL},
    {L::End},
    {L::Popup, 0, "Trade Minister"},
    {L::Item, ID_ADVISORS_MONEYCARAVAN},
    {L::Item, ID_ADVISORS_BUYGOODS},
    {L::Separator},
    {L::Item, ID_ADVISORS_CARAVANS},
    {L::Separator},
    {L::Item, ID_ADVISORS_CARGOROUTES},
    {L::Item, ID_ADVISORS_TRADEROUTES},
    {L::End},
    {L::Popup, 0, "City Status"},
    {L::Item, ID_ADVISORS_CITIES},
    {L::Separator},
    {L::Item, ID_ADVISORS_BUILDINGS},
    {L::Item, ID_ADVISORS_SCIENCEBUILDINGS},
    {L::Item, ID_ADVISORS_FORTIFICATIONS},
    {L::Separator},
    {L::Item, ID_ADVISORS_RESOURCES},
    {L::Separator},
    {L::Item, ID_ADVISORS_MONEY},
    {L::End},
    {L::Item, ID_ADVISORS_SCIENCE},
    {L::Popup, 0, "Cartographer"},
    {L::Item, ID_ADVISORS_NEWCITY},
    {L::Item, ID_ADVISORS_MINERAL},
    {L::Item, ID_ADVISORS_ROUTE},
    {L::Separator},
    {L::Item, ID_ADVISORS_CREATEMAP},
    {L::Item, ID_ADVISORS_OPENMAP},
    {L::End},
    {L::End},

    {L::Popup, 0, "&Battle"},
    {L::Item, ID_BATTLE_GROUND},
    {L::Item, ID_BATTLE_SEA},
    {L::End},

    {L::Popup, 0, "&Reports"},
    {L::Item, ID_REPORTS_SUMMARY},
    {L::End},

    {L::Popup, 0, "&Lexarium"},
    {L::Item, ID_LEXARIUM_PLANET},
    {L::Item, ID_LEXARIUM_CIVILIZATION},
    {L::Separator},
    {L::Item, ID_LEXARIUM_RULES},
    {L::Separator},
    {L::Item, ID_LEXARIUM_WEBSITE},
    {L::Item, ID_APP_ABOUT},
    {L::End},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it and need not free anything.
std::span<const CommandInfo> Commands() {
    return kCommands;
}

// A linear search, which is enough for a table of this size. The id 0 that Popup, Separator and
// End lines carry matches no row, so it gives null like any unknown id; test the result before
// use.
const CommandInfo* FindCommand(int id) {
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [id](const CommandInfo& command) { return command.id == id; });
    // The end position is one past the last row and must not be read, so it is turned into null
    // here.
    return found == std::end(kCommands) ? nullptr : found;
}

// This and FullMenu return views of constant tables. What changes while the program runs, such as
// check marks and enabled states, has to be kept by whoever builds the menu.
std::span<const MenuLine> StartMenu() {
    return kStartMenu;
}
std::span<const MenuLine> FullMenu() {
    return kFullMenu;
}

}  // namespace frame
