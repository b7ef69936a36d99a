#pragma once
// The demo world: four nations on a 64 x 128 map of two continents and a few
// islands, with rivers, roads and deposits. The player is Telonia ("tel");
// Varnu ("var") is allied, Orm ("orm") neutral and the Khazar Horde ("kha") an
// enemy. Turn 1 lies in the game folder as an import and a first opening leave
// it; the reports of turns 2 and 3 wait in the game's Report folder.
//
//     WriteDemoWorld(folder, painter);   // folder/teloni.ini, Template, DEMO
//
// Everything is written by the world builder, byte by byte, independent of the
// readers. No Qt: the pictures come from the painter the caller hands in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ReportBuilder.h"
#include "WorldBuilder.h"
#include "WorldRecords.h"

inline constexpr char kDemoGame[] = "DEMO";
inline constexpr char kDemoPlayer[] = "tel";
inline constexpr std::uint32_t kDemoMapWidth = 64;
inline constexpr std::uint32_t kDemoMapHeight = 128;
inline constexpr std::uint32_t kDemoLastTurn = 3;

// A picture the demo needs, by what it shows.
struct DemoPicture {
    enum class Kind {
        Sheet,         // "sys1" .. "sys9"
        Placeholder,   // "00arm" .. "00wpn", "00ct" among them
        BuildingType,  // the picture of a building type, named by its code
        Resource,      // the picture of a resource, named by its code
        Banner,        // a government's banner, named by its id
    };
    Kind kind = Kind::Sheet;
    std::string name;       // the file name without ".bmp"
    std::uint32_t rgb = 0;  // a banner's colour, 0xRRGGBB
};

// The bytes of the .bmp file of a picture.
class CRegistry;

using DemoPainter = std::function<rec::Bytes(const DemoPicture&)>;

struct DemoTurn {
    World world;    // what the player's turn holds
    Report report;  // what only the report carries: battles and events
};

// The player's view of turn 1 .. kDemoLastTurn.
DemoTurn DemoWorldTurn(std::uint32_t turn, const DemoPainter& painter);
// The report of a turn in the game's Report folder: the player id and the
// turn ("tel2.rpt"), the three-letter prefix that Load All Reports One-by-one
// takes apart from the turn.
std::filesystem::path DemoReportPath(const std::filesystem::path& folder, std::uint32_t turn);
// The whole program folder: teloni.ini (the demo game at turn 1), Template,
// DEMO with turn 1 and the reports of turns 2 and 3. Files already in the
// folder are overwritten.
void WriteDemoWorld(const std::filesystem::path& folder, const DemoPainter& painter);
// Sets the registry's game, player, turn and folders from the program folder's
// teloni.ini, as the main frame builds them.
void UseDemoFolders(CRegistry& registry, const std::filesystem::path& folder);
