/*
 * Lays a World out on disk as a program folder and builds one large, repeatable World in memory.
 * LayerWriter fills one folder and leaves out the names in that layer's missing set. WriteProgram
 * works out the paths, then runs the layer writers: template, game folder, turn directory and,
 * when the world remembers something, the memory files of the turn before. UseProgram hands those
 * same paths and the world's values to a registry. LargeWorld touches no files; it derives ids
 * from counters and positions from a fixed number sequence.
 */
#include "WorldBuilder.h"

#include "model/CRegistry.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "RecordBuilder.h"

namespace fs = std::filesystem;

namespace {

// Writes the files of one folder. The missing set is held by reference, so it must outlive the
// writer; here it belongs to the World that the calling function was given.
class LayerWriter {
public:
    LayerWriter(const fs::path& dir, const std::set<std::string>& missing) : m_Dir(dir), m_Missing(missing) {
        // The folder is made even when each of its files is left out. An existing folder is no
        // error, so two writers may work on the same one, as in WriteGameBase.
        fs::create_directories(dir);
    }

    void Write(const std::string& name, const rec::Bytes& bytes) const {
        // A skipped name is simply not written: a file of that name from an earlier run stays in
        // the folder.
        if (!m_Missing.contains(name)) WriteBytes(m_Dir / name, bytes);
    }

    template <class T>
    void Records(const std::string& name, const std::vector<T>& records) const {
        // The name is tested before encoding, so the records of a left-out file are not turned
        // into bytes at all. With Write the caller has already encoded them.
        if (!m_Missing.contains(name)) WriteBytes(m_Dir / name, rec::FileBytes(records));
    }

private:
    fs::path m_Dir;
    const std::set<std::string>& m_Missing;
};

// The type files and pictures that a new game copies from the template.
void WriteCopiedFiles(const World& world, const fs::path& dir, const std::set<std::string>& missing) {
    LayerWriter files(dir, missing);
    files.Records("bitmaps.dat", world.bitmaps);
    files.Records("buildtp.dat", world.baseBuildingTypes);
    files.Records("resource.dat", world.baseResources);
    files.Records("surface.dat", world.surfaces);
    // The pictures share the missing set of the folder above and are matched by bare file name
    // with extension, so "00arm.bmp" leaves a picture out and "00arm" does not.
    LayerWriter pictures(dir / "Bitmaps", missing);
    for (const rec::Picture& p : world.pictures) pictures.Write(p.name + ".bmp", rec::PictureBytes(p));
}

// The number is not padded: turn 2 gives "Turn2" and turn 10 gives "Turn10".
fs::path TurnDir(const fs::path& gameDir, std::uint32_t turn) {
    return gameDir / ("Turn" + std::to_string(turn));
}

}  // namespace

// Key and file are the same text, so a record's file name plus ".bmp" names the picture that
// DefaultPictures makes for it.
std::vector<rec::Bitmap> World::DefaultBitmaps() {
    std::vector<rec::Bitmap> bitmaps;
    for (const char* name : {"00arm", "00ct", "00eng", "00eqp", "00nct", "00nwp", "00shp", "00tls", "00wpn"})
        bitmaps.push_back({.key = name, .file = name});
    return bitmaps;
}

std::vector<rec::Picture> World::DefaultPictures() {
    std::vector<rec::Picture> pictures;
    // Taken from the default list and not from a world's own bitmaps: a world that replaces
    // bitmaps must also set the matching pictures.
    for (const rec::Bitmap& b : DefaultBitmaps()) pictures.push_back({.name = b.file});
    for (int i = 1; i <= 9; ++i) pictures.push_back({.name = "sys" + std::to_string(i)});
    return pictures;
}

void WriteTemplate(const World& world, const fs::path& exeDir) {
    WriteCopiedFiles(world, exeDir / "Template", world.missingTemplateFiles);
}

void WriteGameBase(const World& world, const fs::path& gameDir) {
    // The same content as the template but under the game's own missing set, so a file can be
    // absent from one folder and present in the other.
    WriteCopiedFiles(world, gameDir, world.missingGameFiles);
    LayerWriter files(gameDir, world.missingGameFiles);
    // The map is a header plus cells rather than a plain record list, so it goes through Write.
    // visible.dat in WriteTurn has the same form.
    files.Write("map.dat", rec::FileBytes(world.map));
    files.Records("minerals.dat", world.minerals);
    files.Records("gvrnmnts.dat", world.governments);
    files.Records("intgvrn.dat", world.intelligence);
    files.Records("routes.dat", world.routes);
    files.Records("unittps.dat", world.unitTypes);
    files.Records("shiptps.dat", world.shipTypes);
}

void WriteTurn(const World& world, const fs::path& turnDir) {
    LayerWriter files(turnDir, world.missingTurnFiles);
    files.Write("visible.dat", rec::FileBytes(world.visible));
    files.Records("minerals.dat", world.turnMinerals);
    files.Records("science.dat", world.sciences);
    files.Records("buildtp.dat", world.buildingTypes);
    files.Records("resource.dat", world.resources);
    // The player's record is made up only when the list is empty. A world that lists turn
    // governments gets exactly that list, so it must include the player itself. With no list and
    // no player the other branch writes the empty list.
    if (world.turnGovernments.empty() && !world.player.empty())
        files.Records("gvrnmnt.dat", std::vector<rec::Government>{{.id = world.player, .relation = "1"}});
    else
        files.Records("gvrnmnt.dat", world.turnGovernments);
    files.Records("builds.dat", world.buildings);
    files.Records("cities.dat", world.cities);
    files.Records("cityres.dat", world.cityResources);
    files.Records("citytrd.dat", world.cityTrades);
    files.Records("units.dat", world.units);
    files.Records("ships.dat", world.ships);
    files.Records("armies.dat", world.armies);
    files.Records("fleets.dat", world.fleets);
    files.Records("cargorts.dat", world.cargoRoutes);
    files.Records("traderts.dat", world.tradeRoutes);
    files.Write("summary.dat", rec::RecordBytes(world.summary));
}

void WriteTurnMemory(const World& world, const fs::path& turnDir) {
    // The names come from missingTurnFiles, the set WriteTurn uses too, although the two usually
    // write to different turn directories.
    LayerWriter files(turnDir, world.missingTurnFiles);
    files.Records("cityall.dat", world.cityMemory);
    files.Records("ncbuilds.dat", world.buildingMemory);
}

ProgramPaths WriteProgram(const World& world, const fs::path& exeDir) {
    // Filled in the member order of ProgramPaths: program folder, game folder, turn directory.
    // With game "GAME" and turn 1 the last is GAME/Turn1 below exeDir.
    ProgramPaths paths{exeDir, exeDir / world.game, TurnDir(exeDir / world.game, world.turn)};
    WriteTemplate(world, exeDir);
    WriteGameBase(world, paths.gameDir);
    for (const char* folder : {"Battle", "BattleSim", "Bitmaps", "Order", "Report"})
        fs::create_directories(paths.gameDir / folder);
    WriteTurn(world, paths.turnDir);
    // The turn test also guards the unsigned subtraction: turn 0 would wrap to 4294967295. In turn
    // 1 any remembered cities and buildings are silently not written.
    if (world.turn >= 2 && (!world.cityMemory.empty() || !world.buildingMemory.empty()))
        WriteTurnMemory(world, TurnDir(paths.gameDir, world.turn - 1));
    return paths;
}

void CutFile(const fs::path& path, std::size_t n) {
    const std::uintmax_t size = fs::file_size(path);
    // Tested before the subtraction, which is unsigned and would wrap to a huge new size. Cutting
    // 10 bytes from 100 leaves 90; cutting exactly the file's size leaves an empty file.
    if (n > size) throw std::invalid_argument("cut beyond the start of " + path.string());
    fs::resize_file(path, size - n);
}

namespace {

// A fixed-sequence generator, so that a large world is the same on every run.
class Sequence {
public:
    // Returns a value from 0 to n - 1; n must not be 0. Each call advances the state, so an added,
    // removed or moved call changes the values that later calls return.
    std::uint32_t Below(std::uint32_t n) {
        // Unsigned arithmetic wraps modulo 2^64 by definition, which keeps the sequence equal on
        // every platform.
        m_nState = m_nState * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 31 bits, because the low bits of such a generator repeat after
        // short periods.
        return static_cast<std::uint32_t>((m_nState >> 33) % n);
    }

private:
    std::uint64_t m_nState = 1;
};

// Three lowercase letters for government k.
std::string GovernmentId(std::size_t k) {
    std::string id(3, 'a');
    // Base 26 from the last letter backwards: 0 gives "aaa", 1 gives "aab" and 27 gives "abb".
    // From 17576 (26 cubed) on, the ids repeat.
    for (int i = 2; i >= 0; --i, k /= 26) id[i] = static_cast<char>('a' + k % 26);
    return id;
}

}  // namespace

World LargeWorld(std::uint32_t width, std::uint32_t height, std::size_t objectsPerKind) {
    // The lower bound keeps Below from dividing by zero; the upper one is the largest value a
    // signed 16-bit coordinate holds.
    if (width < 1 || height < 1 || width > 32767 || height > 32767)
        throw std::invalid_argument("map size outside the 16-bit cells");
    const std::size_t n = objectsPerKind;
    // Numbers per owner stay at or below 250, inside the smallest id tables.
    const std::size_t owners = n / 250 + 2;
    const std::size_t types = 100;
    const std::size_t sciences = 300;
    // With n = 0 this is 0, but the remainder by routes further down is taken only inside the loop
    // over n, which then does not run.
    const std::size_t routes = std::min<std::size_t>(n, 511);
    const std::uint32_t seenWidth = width / 2;  // columns 0 .. seenWidth-1 are visible this turn
    Sequence seq;
    World w;
    w.game = "BENCH";
    // Turn 2 is the first turn for which WriteProgram writes the memory files, here into Turn1.
    w.turn = 2;
    w.player = GovernmentId(0);

    // Objects are dealt out in rounds, one per owner, and the number rises after each round, so
    // the pair is unique per index. With 6 owners, object 13 gets "aab" and 3, hence city "aab3".
    auto owner = [&](std::size_t i) { return GovernmentId(i % owners); };
    auto number = [&](std::size_t i) { return std::to_string(i / owners + 1); };
    auto anyX = [&] { return static_cast<std::int16_t>(seq.Below(width)); };
    auto anyY = [&] { return static_cast<std::int16_t>(seq.Below(height)); };
    // Columns from seenWidth to width - 1. A width of 5 gives seenWidth 2 and columns 2 to 4; a
    // width of 1 gives column 0, since nothing is visible then.
    auto unseenX = [&] { return static_cast<std::int16_t>(seenWidth + seq.Below(width - seenWidth)); };

    const char* surfaceCodes[] = {"-0", "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9"};
    // Only the code that starts with '-' gets a navy move cost of 1; the g codes get -1. The
    // ground cost is 2 throughout.
    for (const char* code : surfaceCodes)
        w.surfaces.push_back({.code = code,
                              .groundMoveCost = 2,
                              .navyMoveCost = static_cast<std::int16_t>(code[0] == '-' ? 1 : -1),
                              .defence = 1,
                              .name = std::string("Terrain ") + code,
                              .food = 100,
                              .money = 100,
                              .industrial = 100,
                              .science = 100,
                              .description = "Plain land."});
    for (std::size_t t = 0; t < types; ++t) {
        const std::string code = "p" + std::to_string(t);
        // The full list of the turn and the short list of the game get the same codes and names
        // and must stay in step.
        w.buildingTypes.push_back({.code = code,
                                   .name = "Type " + code,
                                   .maxPeople = 100,
                                   .maintenance = -2,
                                   .level = 10,
                                   .moneyCost = 50,
                                   .costOfBuild = 20});
        w.baseBuildingTypes.push_back({.code = code, .name = "Type " + code});
    }
    // Added after the numbered types, at index 100, so that picking a type with i % types does not
    // hit the road.
    w.buildingTypes.push_back({.code = "r1", .name = "Road", .level = 9});
    w.baseBuildingTypes.push_back({.code = "r1", .name = "Road"});
    for (std::size_t t = 0; t < types; ++t) {
        const std::string code = "xa" + std::to_string(t);
        w.resources.push_back({.code = code, .name = "Stone " + code, .weight = 2, .costOfProduction = 3});
        w.baseResources.push_back({.code = code, .name = "Stone " + code});
    }
    for (std::size_t s = 0; s < sciences; ++s) {
        // Six branches take turns: science 13 has branch 's' and number 2, hence "ss2". Because 6
        // is even, s % 2 below gives each branch a single state throughout.
        const char branch = "nseimv"[s % 6];
        w.sciences.push_back({.code = std::string("s") + branch + std::to_string(s / 6),
                              .name = "Science " + std::to_string(s),
                              .costOfResearch = 100,
                              .state = static_cast<std::int16_t>(s % 2),
                              .pointsNeeded = 50});
    }
    for (std::size_t t = 0; t < types; ++t) {
        w.unitTypes.push_back(
            {.name = "Design " + std::to_string(t), .people = 100, .weapon = "w1", .armor = "a1"});
        w.shipTypes.push_back(
            {.name = "Hull " + std::to_string(t), .hull = "v1", .weaponCount = 2, .weapon = "c1"});
    }
    for (std::size_t k = 0; k < owners; ++k) {
        rec::Government g{.id = GovernmentId(k),
                          .nation = "Nation " + std::to_string(k),
                          .capital = GovernmentId(k) + "1",
                          .population = 100000};
        // Government 0 is the player. It goes to the turn's list, which also keeps WriteTurn from
        // making up a bare record; the others go to the game's list.
        if (k == 0) {
            g.relation = "1";
            w.turnGovernments.push_back(g);
        } else {
            // Relations cycle through '2' to '4': government 1 gets '3', 2 gets '4' and 3 gets
            // '2'.
            g.relation = std::string(1, static_cast<char>('2' + k % 3));
            w.governments.push_back(g);
        }
    }
    for (std::size_t r = 0; r < routes; ++r) {
        // The draws are separate declarators, so x is drawn before y. Braced initializers below
        // are evaluated left to right too, which keeps the sequence fixed.
        const std::uint16_t x = static_cast<std::uint16_t>(anyX()), y = static_cast<std::uint16_t>(anyY());
        // Sets both the path length and the finish column, which wraps at the map's edge: on a
        // width of 100, a start at 95 finishes at 5. The path field holds at most 68 letters.
        const std::size_t steps = 10;
        w.routes.push_back({.number = static_cast<std::uint16_t>(r + 1),
                            .name = "Route " + std::to_string(r + 1),
                            .startX = x,
                            .startY = y,
                            .finishX = static_cast<std::uint16_t>((x + steps) % width),
                            .finishY = y,
                            .path = std::string(steps, 'E')});
    }

    // Every cell known, column by column; the left half seen this turn.
    w.map = {.width = width, .height = height};
    // The header gives the full map size although only the left half gets cells.
    w.visible = {.width = width, .height = height};
    w.map.cells.reserve(std::size_t{width} * height);
    for (std::uint32_t x = 0; x < width; ++x) {
        for (std::uint32_t y = 0; y < height; ++y) {
            rec::MapCell cell{.x = static_cast<std::int16_t>(x),
                              .y = static_cast<std::int16_t>(y),
                              .surface = surfaceCodes[seq.Below(std::size(surfaceCodes))]};
            w.map.cells.push_back(cell);
            // The same cell goes into both files, so the terrain seen this turn agrees with the
            // known map.
            if (x < seenWidth) w.visible.cells.push_back(cell);
        }
    }

    // Reads the resource list filled above and wraps after 100 codes, so any index is valid.
    auto resourceCode = [&](std::size_t i) { return w.resources[i % types].code; };
    for (std::size_t i = 0; i < n; ++i) {
        // City, building, cargo route and trade route of one index share this id text; armies,
        // fleets, units and ships put a letter between owner and number, as in "aabg3".
        const std::string own = owner(i), num = number(i);
        const std::string cityId = own + num;
        w.minerals.push_back({.code = resourceCode(i), .x = anyX(), .y = anyY(), .amount = 10});
        // One code further than the game's mineral of the same index, so the two lists differ in
        // code as well as in place.
        w.turnMinerals.push_back({.code = resourceCode(i + 1), .x = anyX(), .y = anyY(), .amount = 20});
        w.cities.push_back({.id = cityId,
                            .name = "City " + cityId,
                            .x = anyX(),
                            .y = anyY(),
                            .population = 10000,
                            .peopleInScience = 100,
                            .peopleInFood = 2000,
                            .peopleInOther = 500,
                            .money = 5000,
                            .taxRate = 33,
                            .kingdomShare = 20,
                            .productivity = 75,
                            .health = 75,
                            .food = 30000,
                            .ration = 2,
                            .zoneScience = 5,
                            .zoneProduction = 5,
                            .zoneFood = 5,
                            .zoneMoney = 5,
                            .defence = 1,
                            .researchNatural = w.sciences[0].code});
        // Remembered numbers start at 501, above the 250 that live cities stay within, so a
        // remembered city does not share an id with a present one.
        w.cityMemory.push_back({.infoTurn = 1,
                                .id = own + std::to_string(i / owners + 501),
                                .name = "Old city",
                                .x = unseenX(),
                                .y = anyY(),
                                .population = 500,
                                .defence = 1});
        // Made before the unit and ship of this index, which name them as carrier and fleet: one
        // unit per army and one ship per fleet.
        const std::string armyId = own + "g" + num, fleetId = own + "f" + num;
        w.armies.push_back({.id = armyId, .name = "Army " + armyId, .speed = 3, .x = anyX(), .y = anyY()});
        w.fleets.push_back({.id = fleetId, .name = "Fleet " + fleetId, .speed = 4, .x = anyX(), .y = anyY()});
        w.units.push_back({.id = own + "u" + num,
                           .carrier = armyId,
                           .supportCity = cityId,
                           .name = "Unit",
                           .people = 100,
                           .attack = 5,
                           .defence = 3,
                           .support = 2,
                           .productivity = 1,
                           .speed = 3,
                           .experience = 10,
                           .weapon = "w1",
                           .armor = "a1"});
        w.ships.push_back({.id = own + "s" + num,
                           .fleet = fleetId,
                           .hull = "v1",
                           .supportCity = cityId,
                           .name = "Ship",
                           .hullStrength = 50,
                           .capacity = 10,
                           .crew = 5,
                           .weaponCount = 2,
                           .weapon = "c1",
                           .attack = 4,
                           .speed = 4,
                           .support = 3});
        rec::Building b{.id = own + num, .name = "Building", .people = 10, .level = 10};
        // Even indexes stand in their city and have no cell set; odd ones are roads on a map cell
        // with no city set. Only the even-numbered types p0, p2 up to p98 are therefore used.
        if (i % 2 == 0) {
            b.type = w.buildingTypes[i % types].code;
            b.city = cityId;
        } else {
            b.type = "r1";
            b.x = anyX();
            b.y = anyY();
        }
        w.buildings.push_back(b);
        w.buildingMemory.push_back(
            {.infoTurn = 1,
             .building = {.type = "r1", .name = "Old road", .x = unseenX(), .y = anyY(), .level = 9}});
        // The code follows the city's number within its owner, and the offer below uses the next
        // code, so a city does not offer what it stocks. With 6 owners, city 13 stocks "xa2" and
        // offers "xa3".
        w.cityResources.push_back({.city = cityId, .resource = resourceCode(i / owners), .stock = 40});
        w.cityTrades.push_back(
            {.city = cityId, .resource = resourceCode(i / owners + 1), .quantity = 5, .price = 1.25f});
        // The next index belongs to another government. With 6 owners, index 13 leads to "aac3"
        // and index 17 to "aaa4".
        const std::string otherCity = owner(i + 1) + number(i + 1);
        w.cargoRoutes.push_back({.id = own + num,
                                 .fromCity = cityId,
                                 .toCity = otherCity,
                                 .resource = resourceCode(i),
                                 .quantity = 10,
                                 .route = static_cast<std::uint16_t>(i % routes + 1)});
        w.tradeRoutes.push_back(
            {.id = own + num,
             .state = 3,
             .a = {.city = cityId, .resource = resourceCode(i), .quantity = 4, .route = 1},
             .b = {.city = otherCity, .resource = resourceCode(i + 2), .quantity = 6}});
    }
    return w;
}

// Sets registry fields only and reads nothing from disk. World and paths must belong together,
// since the game name and turn number come from one and the folders from the other.
void UseProgram(CRegistry& registry, const World& world, const ProgramPaths& paths) {
    registry.m_strExeDir = paths.exeDir;
    registry.m_strGameName = world.game;
    registry.m_strGameDir = paths.gameDir;
    registry.m_strTurnDir = paths.turnDir;
    registry.m_nTurnNumber = world.turn;
    registry.m_strIDPlayer = world.player;
}
