#pragma once
// Writes a whole turn report from a world description, byte by byte from the
// report layout, independent of the importer: the 156-byte header, the
// section table and every section.
//
//     World w;                       // what the turn holds
//     Report r;                      // what only a report carries, and damage
//     r.battles.push_back(battle);
//     WriteReport(w, r, tmp.path() / "t1.rpt");
//
// Header: magic "Varnu 1.0" and its NUL, the game name (world.game, at most 6
// bytes), the turn, the player id (world.player), the map width and height
// (world.visible's), 20 bytes not read, then 26 section offsets. The sections
// follow back to back from byte 156:
//    0 summary          world.summary, header and text
//    1 sciences         each science, its description, then the types it opens
//                       (building type at byte 40 from world.buildingTypes; the
//                       codes at 34, 46 and 52 from world.resources), each type
//                       followed by its description and picture
//    2 visible cells    world.visible.cells (no width and height prefix)
//    3 minerals         world.turnMinerals
//    4 .. 11            armies, fleets, buildings, cities, city resources, city
//                       trades, units, ships
//   12 governments      the gvrnmnt.dat records WriteTurn writes (the player's),
//                       then world.governments; each followed by its legend and
//                       banner
//   13, 14              cargo routes, trade routes
//   15 battles          report.battles, whole battle files back to back
//   16 .. 24            report.unread (empty by default)
//   25 events           report.events, to the end of the file
// A science code that names no type of the world throws std::invalid_argument
// (a fixture mistake); the type is looked up by code, so a hostile code (six
// characters with no NUL, "..", a slash) reaches the report as the type's own
// code, and a hostile government id as the banner's name.
//
// The damage fields below make a bad report. They are applied in this order:
// cut sections (the table follows the shortened sections), table overrides,
// header overrides, then the cut of the whole file. A record announces other
// blob lengths than it carries through its own description (descriptionLength,
// legendLength, ...), a battle another length through its header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BattleFileBuilder.h"
#include "WorldBuilder.h"
#include "WorldRecords.h"

struct Report {
    static constexpr std::size_t kHeaderSize = 156;
    static constexpr std::size_t kSectionCount = 26;
    static constexpr std::size_t kTableOffset = 52;
    // Section numbers of the table.
    enum Section : std::size_t {
        kSummary = 0,
        kSciences = 1,
        kVisible = 2,
        kMinerals = 3,
        kArmies = 4,
        kFleets = 5,
        kBuildings = 6,
        kCities = 7,
        kCityResources = 8,
        kCityTrades = 9,
        kUnits = 10,
        kShips = 11,
        kGovernments = 12,
        kCargoRoutes = 13,
        kTradeRoutes = 14,
        kBattles = 15,
        kFirstUnread = 16,
        kLastUnread = 24,
        kEvents = 25,
    };

    // Contents only a report carries.
    std::vector<BattleFileBuilder> battles;
    std::vector<rec::Event> events;
    std::array<rec::Bytes, 9> unread;  // sections 16 .. 24
    rec::Bytes headerUnread;           // bytes 32 .. 51, at most 20 (zero by default)

    // Damage.
    std::optional<std::string> magic;  // the 10 bytes at 0 ("Varnu 1.0X": no NUL at byte 9)
    std::optional<std::string> game;   // the name at byte 10 in place of world.game, at most 6 bytes
    std::optional<std::uint32_t> mapWidth, mapHeight;
    std::map<std::size_t, std::size_t> cutSections;     // section -> bytes dropped from its end
    std::map<std::size_t, std::uint32_t> tableEntries;  // section -> offset written in the table
    std::optional<std::size_t> fileLength;              // the file cut to this many bytes
};

// The bytes of one section as the builder lays it out, before any damage.
rec::Bytes ReportSectionBytes(const World& world, const Report& report, std::size_t section);
// The table as written: the section offsets after the cut sections, before
// the table overrides.
std::array<std::uint32_t, Report::kSectionCount> ReportTable(const World& world, const Report& report = {});
// The whole report, damage applied.
rec::Bytes ReportBytes(const World& world, const Report& report = {});
void WriteReport(const World& world, const Report& report, const std::filesystem::path& path);
inline void WriteReport(const World& world, const std::filesystem::path& path) {
    WriteReport(world, Report{}, path);
}
