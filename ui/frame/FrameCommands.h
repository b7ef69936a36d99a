#pragma once
// The command ids of the main frame's menus: one table says each entry's text
// and how it is enabled; the start menu and the full menu are built from it.

#include <span>

namespace frame {

enum CommandId : int {
    ID_GAME_LOADREPORT = 32929,
    ID_GAME_LOADTURN = 32918,
    ID_GAME_LOADALLREPORTS = 32873,
    ID_GAME_LOADORDER = 32812,
    ID_GAME_SAVEORDER = 32786,
    ID_GAME_NEWGAME = 32966,
    ID_GAME_SETTINGS = 32931,
    ID_GAME_CHANGEEMAIL = 32910,
    ID_GAME_REPORTSETTINGS = 32911,
    ID_GAME_RECEIVEOLDTURN = 32914,
    ID_APP_EXIT = 57665,
    ID_ORDERS_VIEWORDER = 32811,
    ID_VIEW_SMALLSIZE = 32903,
    ID_VIEW_NORMALSIZE = 32904,
    ID_VIEW_LARGESIZE = 32905,
    ID_VIEW_WARARMIES = 32969,
    ID_VIEW_CIVILARMIES = 32970,
    ID_VIEW_CARAVANS = 32971,
    ID_VIEW_SPIES = 32972,
    ID_VIEW_FLEETS = 32973,
    ID_VIEW_TACTICTIP = 32919,
    ID_VIEW_SURFACETIP = 32974,
    ID_VIEW_TACTICGRID = 32921,
    ID_GOVERNMENT_YOURS = 32926,
    ID_GOVERNMENT_NATIONNAME = 32863,
    ID_GOVERNMENT_LEADERNAME = 32864,
    ID_GOVERNMENT_BANNER = 32912,
    ID_GOVERNMENT_RESIGN = 32920,
    ID_ADVISORS_WARUNITS = 32933,
    ID_ADVISORS_CIVILUNITS = 32936,
    ID_ADVISORS_SHIPS = 32934,
    ID_ADVISORS_TRAINSPY = 32915,
    ID_ADVISORS_SPIES = 32937,
    ID_ADVISORS_DIPLOMACY = 32876,
    ID_ADVISORS_DIPLOMACYMAIL = 32877,
    ID_ADVISORS_MONEYCARAVAN = 32878,
    ID_ADVISORS_BUYGOODS = 32879,
    ID_ADVISORS_CARAVANS = 32935,
    ID_ADVISORS_CARGOROUTES = 32942,
    ID_ADVISORS_TRADEROUTES = 32941,
    ID_ADVISORS_CITIES = 32955,
    ID_ADVISORS_BUILDINGS = 32951,
    ID_ADVISORS_SCIENCEBUILDINGS = 32953,
    ID_ADVISORS_FORTIFICATIONS = 32954,
    ID_ADVISORS_RESOURCES = 32950,
    ID_ADVISORS_MONEY = 32952,
    ID_ADVISORS_SCIENCE = 32797,
    ID_ADVISORS_NEWCITY = 32908,
    ID_ADVISORS_MINERAL = 32909,
    ID_ADVISORS_ROUTE = 32928,
    ID_ADVISORS_CREATEMAP = 32943,
    ID_ADVISORS_OPENMAP = 32944,
    ID_BATTLE_GROUND = 32816,
    ID_BATTLE_SEA = 32818,
    ID_REPORTS_SUMMARY = 32861,
    ID_LEXARIUM_PLANET = 32822,
    ID_LEXARIUM_CIVILIZATION = 32823,
    ID_LEXARIUM_RULES = 32858,
    ID_LEXARIUM_WEBSITE = 32962,
    ID_APP_ABOUT = 57664,
};

// How an entry is enabled when its menu opens.
// ByCommand: the IsEnabled of the command the entry starts; WithGovernment:
// while the model holds the player's government; WithWebSite: while the
// settings name a web site.
enum class Enable { Always, Never, WhileUnsaved, WhileOrderHasItems, CheckMark, ByCommand, WithGovernment, WithWebSite };

// One line of a menu: a submenu opens (Popup, with its text), an entry (its
// id; text empty = the command's own), a separator, or the submenu closes.
struct MenuLine {
    enum Kind { Popup, Item, Separator, End } kind;
    int id = 0;
    const char* text = "";
};

struct CommandInfo {
    int id;
    const char* text;
    Enable enable;
};

std::span<const CommandInfo> Commands();
const CommandInfo* FindCommand(int id);
std::span<const MenuLine> StartMenu();
std::span<const MenuLine> FullMenu();

}  // namespace frame
