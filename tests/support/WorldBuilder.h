#pragma once
// A declarative world and the writers that lay it out as the program finds
// it on disk: the template folder, a game folder and a turn directory, byte
// by byte from the record layouts (WorldRecords.h), independent of the
// readers under test.
//
//     World w;
//     w.player = "abc";
//     w.cities.push_back({.id = "abc1", .name = "Rome", .x = 4, .y = 6});
//     ProgramPaths paths = WriteProgram(w, tmp.path());
//
// Every file of a layer is written, empty (or header only) when its list is
// empty, except the files named in that layer's missing set.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "WorldRecords.h"

class CRegistry;

struct World {
    std::string game = "GAME";  // the game folder's name
    std::uint32_t turn = 1;
    // The player's government id: when turnGovernments is empty, gvrnmnt.dat
    // holds one record of this id with the relation "1" (nothing when empty).
    std::string player = "abc";

    // Template folder, copied into the game folder by a new game: short type
    // lists, terrain, the picture list and the pictures of both Bitmaps folders.
    std::vector<rec::BaseType> baseBuildingTypes, baseResources;
    std::vector<rec::SurfaceType> surfaces;
    std::vector<rec::Bitmap> bitmaps = DefaultBitmaps();
    std::vector<rec::Picture> pictures = DefaultPictures();

    // Game folder.
    rec::MapFile map;                             // map.dat
    std::vector<rec::Mineral> minerals;           // minerals.dat of the game
    std::vector<rec::Government> governments;     // gvrnmnts.dat
    std::vector<rec::Intelligence> intelligence;  // intgvrn.dat
    std::vector<rec::Route> routes;
    std::vector<rec::UnitType> unitTypes;
    std::vector<rec::ShipType> shipTypes;

    // Turn directory.
    rec::MapFile visible;                    // visible.dat
    std::vector<rec::Mineral> turnMinerals;  // minerals.dat of the turn
    std::vector<rec::Science> sciences;
    std::vector<rec::BuildingType> buildingTypes;
    std::vector<rec::Resource> resources;
    std::vector<rec::Government> turnGovernments;  // gvrnmnt.dat; see player
    std::vector<rec::Building> buildings;
    std::vector<rec::City> cities;
    std::vector<rec::CityResource> cityResources;
    std::vector<rec::CityTrade> cityTrades;
    std::vector<rec::Unit> units;
    std::vector<rec::Ship> ships;
    std::vector<rec::Army> armies;
    std::vector<rec::Fleet> fleets;
    std::vector<rec::CargoRoute> cargoRoutes;
    std::vector<rec::TradeRoute> tradeRoutes;
    rec::Summary summary;
    // The memory files of a turn directory (cityall.dat, ncbuilds.dat), read
    // when the next turn is opened.
    std::vector<rec::CityMemory> cityMemory;
    std::vector<rec::BuildingMemory> buildingMemory;

    // File names (e.g. "fleets.dat") that a writer leaves out.
    std::set<std::string> missingTemplateFiles, missingGameFiles, missingTurnFiles;

    // The nine department pictures with key = file name.
    static std::vector<rec::Bitmap> DefaultBitmaps();
    // The pictures a new game copies from the template: "00arm" .. "00wpn",
    // "sys1" .. "sys9".
    static std::vector<rec::Picture> DefaultPictures();
};

struct ProgramPaths {
    std::filesystem::path exeDir, gameDir, turnDir;
};

// <exeDir>/Template: bitmaps.dat, buildtp.dat, resource.dat, surface.dat
// and Bitmaps/ with the pictures.
void WriteTemplate(const World& world, const std::filesystem::path& exeDir);
// The game-level files: the template's files as a new game copies them
// (with Bitmaps/), map.dat, minerals.dat, gvrnmnts.dat, intgvrn.dat,
// routes.dat, unittps.dat, shiptps.dat.
void WriteGameBase(const World& world, const std::filesystem::path& gameDir);
// Every per-turn record file except the memory files.
void WriteTurn(const World& world, const std::filesystem::path& turnDir);
// cityall.dat and ncbuilds.dat.
void WriteTurnMemory(const World& world, const std::filesystem::path& turnDir);
// A whole program folder: Template, <game>/ with Battle, BattleSim, Bitmaps,
// Order and Report, <game>/Turn<n>/, and, from turn 2 on when the world
// remembers anything, the memory files in <game>/Turn<n-1>/ where turn n
// reads them.
ProgramPaths WriteProgram(const World& world, const std::filesystem::path& exeDir);
// Points the registry at a folder WriteProgram made: its folders and the
// world's game, turn and player, as the main frame sets them.
void UseProgram(CRegistry& registry, const World& world, const ProgramPaths& paths);

// Drops the last n bytes of a file (a record cut short).
void CutFile(const std::filesystem::path& path, std::size_t n);

// A deterministic world for benchmarks: every cell of a width x height map
// known, the left half visible this turn, objectsPerKind objects of every
// turn kind (armies, fleets, units, ships, cities, buildings, city resources
// and trades, cargo and trade routes, minerals, remembered cities and
// buildings on unseen cells), routes and types in their own ranges. Turn 2,
// player "aaa"; the ids of every kind fit their id tables.
World LargeWorld(std::uint32_t width, std::uint32_t height, std::size_t objectsPerKind);
