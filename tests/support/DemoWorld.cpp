/*
 * Generates the demo game from constant tables: a wrapped map with terrain and rivers, four
 * nations with cities, armies and fleets, and three turns of what the player knows of them. One
 * TurnMaker builds one turn; its steps run in a set order because sight comes from the placed
 * groups and cities, and the map, buildings and final filtering depend on that sight. The noise
 * uses fixed seeds, so the terrain comes out the same on each run. WriteDemoWorld writes turn 1 as
 * an opened game, the later turns as report files, then the settings and a help page.
 */
#include "DemoWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "RecordBuilder.h"
#include "SimulatedBattle.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "platform/IniProfile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = static_cast<int>(kDemoMapWidth);
constexpr int kH = static_cast<int>(kDemoMapHeight);
// Distances are measured in twelfths of a tile's width: a column is 4 units
// wide, a row 1 unit high, so that the world is as round as it is drawn.
constexpr int kUnitsW = 4 * kW;

// A tile position. The order is by column, then row, as in ForEachCell; std::map and std::set need
// it to use cells as keys.
struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
    bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
};

// Odd rows lie half a tile to the right, which is 2 of the 4 units of a column: cell (3, 4) is at
// 12 and cell (3, 5) at 14.
int Units(const Cell& c) {
    return 4 * c.x + 2 * (c.y & 1);
}

// The straight line between two cells on a map that wraps in both directions, with the half-tile
// shift of odd rows counted in. From (14, 32) to (16, 34) it is 8 units across and 2 down, so
// about 8.2.
double Distance(const Cell& a, const Cell& b) {
    int du = std::abs(Units(a) - Units(b));
    int dv = std::abs(a.y - b.y);
    // The shorter way round wins. Columns 0 and kW - 1 on an even row differ by 4 * kW - 4 units,
    // and this turns that into 4, one column.
    du = std::min(du, kUnitsW - du);
    dv = std::min(dv, kH - dv);
    return std::sqrt(double(du) * du + double(dv) * dv);
}

// The map's own steps, under a registry of the demo's map size.
Cell Step(const Cell& c, char letter) {
    CScopedRegistry geometry;
    geometry->m_nMapWidth = kW;
    geometry->m_nMapHeight = kH;
    short x = static_cast<short>(c.x), y = static_cast<short>(c.y);
    MoveToDirection(&x, &y, letter);
    return {x, y};
}

// Value noise that wraps with the map, so the seam does not show.
double Hash(int i, int j, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u +
                      static_cast<std::uint32_t>(j) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 24 bits and divides by 2 to the 24th, so the result is at least 0 and less
    // than 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Blends the hash values at the four corners of a lattice square. The scale is the square's side
// in units and has to divide the map's width in units and its height, or the last square is cut
// short at the seam. It must not exceed either, or the modulus becomes zero. The callers use 16
// and 8.
double Noise(const Cell& c, int scale, int seed) {
    const int nu = kUnitsW / scale, nv = kH / scale;
    const double fu = double(Units(c)) / scale, fv = double(c.y) / scale;
    const int iu = static_cast<int>(std::floor(fu)), iv = static_cast<int>(std::floor(fv));
    // This curve is flat at 0 and 1, so the slopes of neighbouring squares meet without a crease
    // on the lattice lines. At 0.5 it gives 0.5, at 0.25 about 0.16.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tu = smooth(fu - iu), tv = smooth(fv - iv);
    // Wraps lattice indices so that the column after the last is column 0 again. Adding nu before
    // the second modulus brings a negative remainder back into range.
    auto at = [&](int a, int b) { return Hash((a % nu + nu) % nu, (b % nv + nv) % nv, seed); };
    const double top = at(iu, iv) * (1 - tu) + at(iu + 1, iv) * tu;
    const double bottom = at(iu, iv + 1) * (1 - tu) + at(iu + 1, iv + 1) * tu;
    return top * (1 - tv) + bottom * tv;
}

// ---------------------------------------------------------------------------
// Nations, places and types.

struct Nation {
    const char* id;
    const char* nation;
    const char* leader;
    const char* ruler;
    const char* relation;  // towards the player
    std::uint32_t rgb;     // banner colour of the nation's flag
};

// The ids double as the first three letters of city, group and unit ids, which is how Owner finds
// the nation. Governments names id + "1" as the capital, so a new nation needs a city with that id
// in kCities.
const Nation kNations[] = {
    {"tel", "Telonia", "Queen Aurel", "a", "1", 0x2050C0},
    {"var", "Varnu League", "Doge Marcan", "b", "2", 0x20A040},
    {"orm", "Free Cities of Orm", "Archon Ilse", "c", "3", 0xE0E0E0},
    {"kha", "Khazar Horde", "Khan Temur", "d", "4", 0xC02020},
};

// A city is left out of the world's records before fromTurn, but the terrain is prepared for it in
// every turn, so the land does not change when it appears.
struct CityPlan {
    const char* id;
    const char* name;
    Cell at;
    std::int32_t population;
    std::uint32_t fromTurn = 1;
};

const CityPlan kCities[] = {
    {"tel1", "Telonia", {14, 32}, 24000},  {"tel2", "Avarna", {20, 46}, 15000},
    {"tel3", "Sunport", {8, 50}, 9000},    {"tel4", "Newhaven", {12, 62}, 1200, 2},
    {"tel5", "Ashford", {16, 28}, 90},  // a village small enough to be given up
    {"var1", "Varnu", {26, 22}, 21000},    {"var2", "Korsa", {27, 38}, 12000},
    {"var3", "Tessel", {26, 56}, 8000},    {"orm1", "Orm", {56, 26}, 18000},
    {"orm2", "Ilsby", {60, 40}, 7000},     {"orm3", "Farstrand", {34, 110}, 4000},
    {"kha1", "Karakhan", {46, 78}, 20000}, {"kha2", "Ordu", {52, 90}, 11000},
    {"kha3", "Sarai", {40, 94}, 9000},     {"***1", "Old Vessa", {18, 68}, 0},
    // A trading post of Orm among the player's cities, where he can buy.
    {"orm4", "Brask", {22, 40}, 3000},
};

// The land masses: centres and radii in distance units.
struct Blob {
    Cell at;
    double radius;
};

const Blob kBlobs[] = {
    {{16, 34}, 46}, {{22, 50}, 42},  {{24, 22}, 36},  {{14, 62}, 30}, {{30, 44}, 26}, {{46, 80}, 44},
    {{42, 96}, 36}, {{52, 68}, 30},  {{50, 92}, 28},  {{56, 28}, 30}, {{60, 40}, 22}, {{36, 8}, 12},
    {{4, 100}, 16}, {{34, 112}, 16}, {{58, 112}, 12}, {{30, 70}, 8},
};

// A move cost of -1 bars that kind of group: the sea has ground -1 and navy 1, the land rows have
// the -1 under navy. Lookups compare the second character of the code, so it has to differ from
// row to row.
struct SurfacePlan {
    const char* code;
    const char* name;
    std::int16_t ground, navy, defence, food, money, industrial, science;
    const char* description;
};

const SurfacePlan kSurfaces[] = {
    {"+0", "Sea", -1, 1, 0, 60, 40, 0, 20, "Open water: ships sail it, armies cannot."},
    {"+1", "Plains", 2, -1, 0, 100, 100, 100, 100, "Open grassy plains, easy to cross."},
    {"+2", "Grassland", 2, -1, 0, 130, 100, 80, 100, "Rich meadows that feed many."},
    {"+3", "Forest", 4, -1, 2, 60, 80, 130, 100, "Dense woods with timber and game."},
    {"+4", "Hills", 5, -1, 3, 70, 90, 140, 100, "Rolling hills, good for mines and forts."},
    {"+5", "Mountains", 8, -1, 5, 20, 60, 160, 100, "High peaks; slow going, rich in ore."},
    {"+6", "Desert", 4, -1, 1, 20, 120, 60, 100, "Dry sands crossed by caravans."},
    {"+7", "Swamp", 6, -1, 1, 50, 40, 40, 80, "Wet marshes, hard on armies."},
    {"+8", "Tundra", 3, -1, 0, 40, 60, 60, 80, "Cold open land near the poles."},
    {"+9", "Jungle", 6, -1, 2, 90, 60, 70, 90, "Hot, wet forest of the south."},
    {"+a", "Ice", 9, -1, 0, 0, 20, 10, 60, "Eternal ice."},
};

// A river cell keeps its terrain's second letter behind a minus sign.
const char kRiverTerrains[] = "123456789";

// Finds the name by the second character, so "+3" and "-3" are both Forest. The fallback is for a
// character without a row; the nine river terrains have one each.
const char* TerrainName(char second) {
    for (const SurfacePlan& s : kSurfaces)
        if (s.code[1] == second) return s.name;
    return "Land";
}

struct TypePlan {
    const char* code;
    const char* name;
    std::int16_t maxPeople, maintenance, level, moneyCost, costOfBuild;
    const char* description;
};

// Types looks at the first letter of a code: 'q' earns the wonder's bonuses and 'f' the need for
// stone. That is one row each here, and a new code with either letter would be treated the same
// way.
const TypePlan kBuildingTypes[] = {
    {"pf", "Farm", 500, 2, 3, 200, 40, "Fields and barns: food for the city."},
    {"dm", "Market", 300, 3, 4, 400, 60, "Stalls and counting houses: money for the city."},
    {"sa", "Academy", 200, 5, 2, 600, 80, "Scholars at work on new sciences."},
    {"fw", "City wall", 100, 4, 6, 800, 120, "Stone walls that strengthen the city's defence."},
    {"wk", "Weaponsmith", 200, 3, 2, 500, 70, "Forges that make swords and bows."},
    {"gm", "Mine", 300, 2, 3, 300, 50, "Shafts that bring ore and stone to the surface."},
    {"ys", "Lighthouse", 20, 1, 1, 200, 30, "A light that guides ships along the coast."},
    {"r1", "Road", 0, 0, 1, 50, 10, "A paved road: armies march faster on it."},
    {"b1", "Bridge", 0, 0, 1, 150, 30, "A bridge across a river or a strait."},
    {"h1", "Irrigation", 0, 0, 10, 120, 20, "Ditches that bring water to the fields: more food."},
    {"q1", "Great Library", 50, 8, 0, 3000, 400, "A wonder of the world: scholars and scrolls from every land."},
    // The capital's other buildings: one of every page of the city window.
    {"ns", "Granary", 150, 2, 2, 250, 50, "Dry lofts that keep the harvest through the winter."},
    {"mb", "Bank", 100, 4, 5, 900, 90, "Vaults and ledgers: interest for the city."},
    {"jp", "Palace", 50, 10, 4, 2000, 200, "The seat of the government: the nation's capital."},
    {"ia", "Iron works", 200, 4, 3, 700, 80, "Furnaces that smelt the ore of nearby mines."},
    {"vd", "Shipyard", 150, 3, 2, 600, 70, "Slips and cranes where hulls are built."},
    {"ab", "Armourer", 120, 2, 2, 400, 60, "Workshops of leather and mail."},
    {"es", "Stables", 100, 2, 2, 300, 40, "Horses bred and broken for the riders."},
    {"zt", "Toolmaker", 80, 1, 2, 200, 30, "Picks, shovels and saws."},
    {"cw", "Catapult works", 60, 3, 1, 800, 90, "Engines that throw stones at ships."},
};

struct ResourcePlan {
    const char* code;
    const char* name;
    std::int16_t attack, range, ammo, defence, speed, carrying, weight, cost, money, support;
    const char* description;
};

// A code that begins with 'v' is a hull: Types gives it 40 units of timber, "xw1", as its
// component. Cities and Map also refer to rows by code.
const ResourcePlan kResources[] = {
    {"xy1", "Gold", 0, 0, 0, 0, 0, 0, 1, 8, 20, 0, "Gold from the hills: coins for the treasury."},
    // The second letter of a mineral's code is the deposit it is mined from, and
    // an industry of the same second letter works those deposits.
    {"xa1", "Iron ore", 0, 0, 0, 0, 0, 0, 3, 3, 4, 0, "Ore for the smiths."},
    {"xp1", "Coal", 0, 0, 0, 0, 0, 0, 3, 2, 3, 0, "Fuel for forges and homes."},
    {"xw1", "Timber", 0, 0, 0, 0, 0, 0, 2, 1, 2, 0, "Logs from the forests."},
    {"xs1", "Marble", 0, 0, 0, 0, 0, 0, 4, 3, 6, 0, "Fine stone for walls and temples."},
    {"xg1", "Grain", 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, "The harvest of the fields."},
    {"xc1", "Copper", 0, 0, 0, 0, 0, 0, 3, 3, 5, 0, "Red metal for bronze and coins."},
    {"xt1", "Salt", 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, "Salt from the pans: meat kept through winter."},
    {"xs2", "Granite", 0, 0, 0, 0, 0, 0, 4, 2, 4, 0, "Hard grey stone for fortresses."},
    {"ppppp", "Food", 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, "Bread and people: what caravans of food carry."},
    // Money: a coin weighs 1 and is worth 1.
    {"ddddd", "Money", 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, "Coins of the treasury: what caravans of money carry."},
    {"ia1", "Iron", 0, 0, 0, 0, 0, 0, 3, 4, 6, 0, "Bars of iron smelted from the ore."},
    {"w1", "Sword", 6, 1, 0, 1, 0, 0, 1, 4, 6, 1, "A short iron sword."},
    {"w2", "Bow", 4, 4, 20, 0, 0, 0, 1, 3, 5, 1, "A yew bow with arrows."},
    {"a1", "Leather armour", 0, 0, 0, 3, 0, 0, 2, 2, 3, 1, "Boiled leather: light and cheap."},
    {"a2", "Chain mail", 0, 0, 0, 6, -1, 0, 4, 6, 9, 1, "Iron rings: heavy and strong."},
    {"e1", "Horse", 1, 0, 0, 0, 3, 2, 0, 5, 8, 2, "A riding horse: speed for scouts and lancers."},
    {"z1", "Tools", 2, 0, 0, 0, 0, 0, 2, 2, 4, 0, "Picks and shovels for builders."},
    {"v1", "Galley", 40, 0, 0, 2, 4, 20, 0, 60, 120, 4, "A fast oared warship."},
    {"v2", "Cog", 60, 0, 0, 3, 3, 60, 0, 80, 150, 3, "A round-bellied merchant ship."},
    {"c1", "Ship catapult", 8, 3, 10, 0, 0, 0, 6, 10, 20, 1, "Throws stones at enemy ships."},
};

// The three resource codes are told apart by position: Types puts the first into newResource, the
// second into newShipType and the third into newMineral. State 1 means known, and then
// pointsNeeded is written as 0 whatever stands here.
struct SciencePlan {
    const char* code;
    const char* name;
    std::int16_t cost;
    const char* building;
    std::array<const char*, 3> resources;  // the resource, ship and fourth codes
    std::int16_t state;
    std::int16_t pointsNeeded;
    const char* description;
};

// Each building type above is opened by one row of this table, so a new type needs a science as
// well. The row "sn2" is the one that changes with the turns: Types marks it known from turn 3.
const SciencePlan kSciences[] = {
    {"sn1", "Agriculture", 100, "pf", {"xg1", "ppppp", ""}, 1, 0, "Sowing and reaping in their seasons."},
    {"se1", "Trade", 150, "dm", {"xy1", "", ""}, 1, 0, "Weights, measures and fair prices."},
    {"ss1", "Writing", 150, "sa", {"", "", ""}, 1, 0, "Letters that keep knowledge."},
    {"sm1", "Bronze working", 200, "fw", {"w1", "a1", "xc1"}, 1, 0, "Casting blades and plates."},
    {"si1", "Mining", 200, "gm", {"xa1", "xp1", "xs1"}, 1, 0, "Shafts, pumps and props."},
    {"si2", "Engineering", 250, "r1", {"z1", "", ""}, 1, 0, "Roads that last a hundred years."},
    {"sv1", "Sailing", 250, "ys", {"v2", "v1", "xw1"}, 1, 0, "Sails, keels and the stars."},
    {"sm2", "Horse riding", 300, "wk", {"e1", "w2", ""}, 1, 0, "Saddles, bridles and the bow."},
    {"sn2", "Forestry", 200, "", {"xw1", "", ""}, 0, 120, "Woods cut and planted again."},
    {"si3", "Bridge building", 400, "b1", {"", "", ""}, 0, 400, "Arches of stone over water."},
    {"sv2", "Naval warfare", 500, "", {"c1", "a2", ""}, 0, 500, "Catapults at sea, mail on deck."},
    {"ss2", "Philosophy", 300, "", {"", "", ""}, 0, 250, "Questions about everything."},
    {"se2", "Banking", 350, "mb", {"", "", ""}, 0, 300, "Loans, interest and letters of credit."},
    {"sm3", "Iron working", 350, "ab", {"", "", ""}, 0, 300, "Forging iron into blades and rings."},
    // The types of the capital's other buildings and the deposits' minerals:
    // a report carries only the types that its sciences open.
    {"sn3", "Irrigation", 250, "h1", {"xt1", "", ""}, 1, 0, "Ditches and sluices that water the dry fields."},
    {"sn4", "Pottery", 120, "ns", {"", "", ""}, 1, 0, "Jars and lofts that keep the harvest."},
    {"ss3", "Monarchy", 250, "jp", {"", "", ""}, 1, 0, "A crown, a court and a palace to rule from."},
    {"ss4", "Literature", 400, "q1", {"", "", ""}, 1, 0, "Scrolls gathered from every land."},
    {"si4", "Smelting", 300, "ia", {"ia1", "", "xs2"}, 1, 0, "Furnaces hot enough to melt ore."},
    {"si5", "Toolmaking", 150, "zt", {"", "", ""}, 1, 0, "Picks, saws and chisels of good iron."},
    {"sv3", "Shipbuilding", 300, "vd", {"", "", ""}, 1, 0, "Slips, keels and ribs of oak."},
    {"sm4", "Horse breeding", 200, "es", {"", "", ""}, 1, 0, "Studs, paddocks and riders."},
    {"sv4", "Siege engines", 350, "cw", {"", "", ""}, 1, 0, "Engines that throw stones from a deck."},
};

// ---------------------------------------------------------------------------
// The map.

struct Terrain {
    std::vector<std::string> code;  // per cell, x * kH + y
    std::vector<double> height;
    std::string& At(const Cell& c) { return code[c.x * kH + c.y]; }
    const std::string& At(const Cell& c) const { return code[c.x * kH + c.y]; }
    double Height(const Cell& c) const { return height[c.x * kH + c.y]; }
    // River codes begin with a minus sign and count as land, so walks and rivers can run along
    // cells that already carry a river.
    bool Land(const Cell& c) const { return At(c) != "+0"; }
};

// Visits column by column. Searches that keep the first of several equal distances, and the
// running count of deposits in Map, depend on this order.
template <class F>
void ForEachCell(F f) {
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y) f(Cell{x, y});
}

// Computes the whole map from the tables and fixed noise seeds. Each cell gets a land value that
// decides between sea and shore, then height, moisture and latitude pick the kind of ground. The
// turn plays no part, so each TurnMaker arrives at the same terrain.
Terrain MakeTerrain() {
    Terrain t;
    t.code.resize(std::size_t{kW} * kH);
    t.height.resize(std::size_t{kW} * kH);
    ForEachCell([&](const Cell& c) {
        double land = -1;
        // 1 at the centre of a mass, 0 on its rim and negative beyond; where masses overlap the
        // strongest counts, not the sum. In a mass of radius 46, a cell 23 units from the centre
        // gets 0.5.
        for (const Blob& b : kBlobs) land = std::max(land, 1 - Distance(c, b.at) / b.radius);
        // Roughens the coast: the coarse noise shifts the value by up to 0.25 either way and the
        // fine noise by up to 0.125.
        land += 0.5 * (Noise(c, 16, 1) - 0.5) + 0.25 * (Noise(c, 8, 2) - 0.5);
        // Lifts the ground within 6 units of a city to at least 0.45, above the 0.25 that counts
        // as sea, so the noise cannot drown a city or its nearest surroundings.
        for (const CityPlan& city : kCities)
            if (Distance(c, city.at) < 6) land = std::max(land, 0.45);
        const double height = land + 0.4 * (Noise(c, 16, 7) - 0.3) + 0.4 * (Noise(c, 8, 9) - 0.5);
        const double moisture = 0.5 * Noise(c, 16, 11) + 0.5 * Noise(c, 8, 13);
        const double latitude = std::abs(c.y - kH / 2) / double(kH / 2);
        std::string code;
        // The order of the tests decides: sea first, then the cold belts, then height, and
        // moisture last. A mountain near the pole therefore becomes ice or tundra. A cell with
        // latitude 0.5, height 0.7 and moisture 0.7 gets "+3", since at that moisture only ground
        // below 0.5 turns to swamp.
        if (land <= 0.25)
            code = "+0";
        else if (latitude > 0.9)
            code = "+a";
        else if (latitude > 0.78)
            code = "+8";
        else if (height > 1.05)
            code = "+5";
        else if (height > 0.85)
            code = "+4";
        else if (latitude < 0.22)
            code = moisture > 0.6 ? "+9" : moisture < 0.4 ? "+6" : "+1";
        else if (moisture > 0.66)
            code = height < 0.5 ? "+7" : "+3";
        else if (moisture > 0.5)
            code = "+3";
        else if (moisture > 0.34)
            code = "+2";
        else
            code = "+1";
        t.At(c) = code;
        t.height[c.x * kH + c.y] = land <= 0.25 ? land - 1 : height;
    });
    // Changes the ground under a city: mountain, ice, swamp and sea become grassland. It runs
    // after the loop over cells because that loop would overwrite the change.
    for (const CityPlan& city : kCities) {
        std::string& code = t.At(city.at);
        if (code == "+5" || code == "+a" || code == "+7" || code == "+0") code = "+2";
    }
    return t;
}

// The shortest walk from a to b over cells that pass (b always passes), as
// direction letters; empty when there is none.
std::string Walk(const Cell& a, const Cell& b, const std::function<bool(const Cell&)>& passes) {
    // A breadth-first search. For each reached cell, from holds the cell it was reached from and
    // the letter of that step; the start refers to itself. The result has the fewest steps, with
    // no regard to move costs. If a and b are the same cell the walk is empty, just as when there
    // is no way.
    std::map<Cell, std::pair<Cell, char>> from{{a, {a, 0}}};
    std::vector<Cell> queue{a};
    for (std::size_t i = 0; i < queue.size() && !from.contains(b); ++i)
        for (const char* l = kDirectionOrder; *l; ++l) {
            // The queue grows inside this loop, so its elements are read by index; a reference
            // kept across push_back could dangle.
            const Cell n = Step(queue[i], *l);
            // The target is exempt from the test, which lets a river search over land end on a sea
            // cell. A cell seen before is skipped, since its first visit came by a way at least as
            // short.
            if (from.contains(n) || (!(n == b) && !passes(n))) continue;
            from[n] = {queue[i], *l};
            queue.push_back(n);
        }
    if (!from.contains(b)) return "";
    std::string steps;
    for (Cell c = b; !(c == a); c = from[c].first) steps.insert(steps.begin(), from[c].second);
    return steps;
}

// Rivers run from their springs in the hills by the shortest way to the sea.
void AddRivers(Terrain& t) {
    const Cell springs[] = {{18, 38}, {24, 56}, {22, 28}, {46, 86}, {50, 74}, {58, 32}};
    for (const Cell& spring : springs) {
        Cell sea = spring;
        double nearest = 1e9;
        ForEachCell([&](const Cell& c) {
            // A strict comparison keeps the first of several sea cells at equal distance, so the
            // river's mouth does not vary between runs.
            if (!t.Land(c) && Distance(c, spring) < nearest) {
                nearest = Distance(c, spring);
                sea = c;
            }
        });
        // A spring that lies in the sea is its own nearest sea cell; the walk is then empty and no
        // river is drawn.
        const Cell source = t.Land(spring) ? spring : sea;
        const std::string steps = Walk(source, sea, [&](const Cell& c) { return t.Land(c); });
        Cell c = source;
        for (char letter : steps) {
            std::string& code = t.At(c);
            // Changes a cell before leaving it, so the sea cell at the end stays as it is. "+3"
            // becomes "-3"; a cell that is a river already keeps its code, and ice, "+a", is not
            // in the list and is passed over unchanged.
            if (code.size() == 2 && std::string(kRiverTerrains).find(code[1]) != std::string::npos)
                code = std::string("-") + code[1];
            c = Step(c, letter);
        }
    }
}

// Returns the cells of a walk with both ends: a walk of 5 letters gives 6 cells, an empty one just
// the start.
std::vector<Cell> Cells(const Cell& start, const std::string& steps) {
    std::vector<Cell> cells{start};
    for (char l : steps) cells.push_back(Step(cells.back(), l));
    return cells;
}

// Looks at the whole table, not at the turn, so "tel4" has a cell even in turn 1. An unknown id
// throws, which shows a typing mistake in the tables at once.
Cell CityCell(const std::string& id) {
    for (const CityPlan& c : kCities)
        if (id == c.id) return c.at;
    throw std::invalid_argument("no demo city " + id);
}

// ---------------------------------------------------------------------------
// Groups: where each stands in each turn.

struct UnitPlan {
    std::string id, name;
    std::uint16_t people;
    // Ammunition is not part of the plan: where range is above 1, Unit gives 20 and Battle gives
    // 3.
    std::int16_t attack, defence, range, speed, experience;
    std::string weapon, armor, equipment;
    std::string building;  // what the unit builds
};

// The planned cells are wishes: Groups moves an army to the nearest land if its cell is sea. An
// army takes its speed from its first unit, and its units share the support city.
struct ArmyPlan {
    std::string id, name;
    std::array<Cell, 3> at;  // turns 1, 2, 3
    std::string mission = "s", order = "b";
    std::uint16_t route = 0;
    std::vector<UnitPlan> units;
    std::string supportCity;
};

struct ShipPlan {
    std::string id, name, hull;
    std::int16_t hullStrength, capacity, attack, speed;
    std::uint16_t crew, weapons;
    std::string weapon;
};

// Has to hold at least one ship, because the fleet's speed and the carrier of its cargo come from
// the first. Groups moves the planned cells to the nearest sea.
struct FleetPlan {
    std::string id, name;
    std::array<Cell, 3> at;
    std::string order = "a";
    std::vector<ShipPlan> ships;
    std::string supportCity;
    std::vector<UnitPlan> cargo;  // units aboard the first ship
};

// The road under construction in turns 1 and 2, with its builders beside it.
constexpr Cell kRoadSite{17, 37};
// Shared by the builders' unit plan and by the building record in Buildings, which has to carry
// the same id for the two to belong together.
constexpr char kRoadSiteId[] = "tel900";

UnitPlan Soldier(const std::string& id, const std::string& name, std::uint16_t people, int experience = 20) {
    return {id, name, people, 6, 4, 1, 2, static_cast<std::int16_t>(experience), "w1", "a1", ""};
}

UnitPlan Rider(const std::string& id, std::uint16_t people) {
    return {id, "Lancers", people, 5, 3, 4, 5, 40, "w2", "a1", "e1"};
}

// The load travels in fields meant for soldiers: the quantity stands in people and the cargo's
// code in armor.
UnitPlan Caravan(const std::string& id, const std::string& cargo, std::uint16_t quantity) {
    return {id, "Caravan", quantity, 0, 1, 0, 3, 0, "", cargo, ""};
}

// Built at the first call and then shared by the turns; only the index into at changes. Battle
// looks up "telg1", "telg2", "khag1" and "khag2" by id and does not check that they were found, so
// these four have to stay.
const std::vector<ArmyPlan>& Armies() {
    static const std::vector<ArmyPlan> armies = [] {
        std::vector<ArmyPlan> a;
        a.push_back({"telg1",
                     "First Legion",
                     {{{18, 40}, {22, 52}, {24, 60}}},
                     "s",
                     "c",
                     0,
                     {Soldier("telu1", "Legionaries", 400, 120),
                      Soldier("telu2", "Legionaries", 350),
                      {"telu3", "Archers", 200, 4, 2, 4, 2, 60, "w2", "a1", ""}},
                     "tel1"});
        a.push_back({"telg2",
                     "Horse Guard",
                     {{{16, 52}, {18, 58}, {20, 64}}},
                     "s",
                     "b",
                     0,
                     {Rider("telu4", 150), Rider("telu5", 120)},
                     "tel2"});
        // Reaches (12, 62) in turn 2, the cell and the turn in which "tel4" first appears.
        a.push_back({"telg3",
                     "Settlers",
                     {{{12, 56}, {12, 62}, {14, 66}}},
                     "s",
                     "b",
                     0,
                     {{"telu6", "Colonists", 600, 0, 0, 0, 2, 0, "", "ppppp", ""}},
                     "tel1"});
        // Stands on the building site for two turns and leaves in turn 3, when Buildings no longer
        // lists the unfinished road.
        a.push_back({"telg4",
                     "Road builders",
                     {{kRoadSite, kRoadSite, {18, 42}}},
                     "s",
                     "b",
                     0,
                     {{"telu7", "Builders", 200, 0, 1, 0, 2, 10, "", "", "z1", kRoadSiteId}},
                     "tel1"});
        a.push_back({"telg5",
                     "Grain caravan",
                     {{{14, 32}, {16, 38}, {18, 42}}},
                     "s",
                     "b",
                     1,
                     {Caravan("telc8", "xg1", 20), Caravan("telc9", "xg1", 20)},
                     "tel1"});
        a.push_back({"teln6",
                     "Night owls",
                     {{{24, 42}, {26, 36}, {28, 38}}},
                     "m",
                     "b",
                     0,
                     {{"teln10", "Spy", 1, 0, 0, 0, 4, 30, "", "", ""}},
                     "tel1"});
        a.push_back({"telg7",
                     "City guard",
                     {{{14, 32}, {14, 32}, {14, 32}}},
                     "d",
                     "a",
                     0,
                     {Soldier("telu11", "Guards", 300)},
                     "tel1"});
        // Spies watching over the capital: the security branch of its defence page.
        a.push_back({"teln11",
                     "Watchmen",
                     {{{14, 32}, {14, 32}, {14, 32}}},
                     "j",
                     "a",
                     0,
                     {{"teln12", "Watcher", 1, 0, 0, 0, 4, 30, "", "", ""}},
                     "tel1"});
        // A recruit, an elite and a caravan: the units submenu shows three experience icons.
        a.push_back({"telg8",
                     "Mixed company",
                     {{{16, 34}, {16, 34}, {16, 34}}},
                     "s",
                     "b",
                     0,
                     {Soldier("telu13", "Recruits", 120, 0), Soldier("telu14", "Elite guards", 80, 40),
                      Caravan("telc15", "xg1", 10)},
                     "tel1"});
        // Caravans resting in the capital beside its guard: a right click there offers the cell's tree.
        a.push_back({"telg9",
                     "Market caravans",
                     {{{14, 32}, {14, 32}, {14, 32}}},
                     "s",
                     "b",
                     0,
                     {Caravan("telc16", "xg1", 10), Caravan("telc17", "xg1", 10)},
                     "tel1"});
        a.push_back({"varg1",
                     "Varnu Pikes",
                     {{{26, 30}, {28, 36}, {28, 44}}},
                     "s",
                     "b",
                     0,
                     {Soldier("varu1", "Pikemen", 500)},
                     "var1"});
        a.push_back({"varg2",
                     "Salt traders",
                     {{{24, 40}, {22, 44}, {20, 46}}},
                     "s",
                     "b",
                     0,
                     {Caravan("varc2", "xs1", 15)},
                     "var2"});
        // Meets "telg1" on (24, 60) in turn 3; Battle pits the same two armies against each other
        // that turn.
        a.push_back({"khag1",
                     "Horde of Temur",
                     {{{28, 66}, {26, 62}, {24, 60}}},
                     "s",
                     "c",
                     0,
                     {Rider("khau1", 600), Soldier("khau2", "Axemen", 400)},
                     "kha1"});
        a.push_back({"khag2",
                     "Steppe riders",
                     {{{38, 72}, {32, 66}, {22, 64}}},
                     "s",
                     "c",
                     0,
                     {Rider("khau3", 300)},
                     "kha1"});
        a.push_back({"khan3",
                     "Khan's eyes",
                     {{{22, 48}, {20, 44}, {16, 36}}},
                     "m",
                     "b",
                     0,
                     {{"khan4", "Spy", 1, 0, 0, 0, 4, 50, "", "", ""}},
                     "kha1"});
        a.push_back({"ormg1",
                     "Orm marines",
                     {{{56, 28}, {56, 30}, {54, 32}}},
                     "s",
                     "a",
                     0,
                     {Soldier("ormu1", "Marines", 250)},
                     "orm1"});
        return a;
    }();
    return armies;
}

// Built once like the armies, and placed on the nearest sea by Groups. Only "telf2" has cargo, and
// its soldiers name the ship "tels3" as their carrier, not the fleet.
const std::vector<FleetPlan>& Fleets() {
    static const std::vector<FleetPlan> fleets = [] {
        std::vector<FleetPlan> f;
        f.push_back({"telf1",
                     "Western Fleet",
                     {{{5, 48}, {4, 56}, {6, 66}}},
                     "c",
                     {{"tels1", "Sea Hawk", "v1", 40, 20, 8, 4, 60, 2, "c1"},
                      {"tels2", "Storm", "v1", 40, 20, 8, 4, 60, 2, "c1"}},
                     "tel3"});
        f.push_back({"telf2",
                     "Merchantmen",
                     {{{7, 52}, {9, 58}, {10, 64}}},
                     "a",
                     {{"tels3", "Fat Margit", "v2", 60, 60, 0, 3, 30, 0, ""}},
                     "tel1",
                     {Soldier("telu12", "Marines", 100)}});
        f.push_back({"varf1",
                     "Varnu Traders",
                     {{{4, 40}, {4, 46}, {4, 54}}},
                     "a",
                     {{"vars1", "Gull", "v2", 60, 60, 0, 3, 30, 0, ""}},
                     "var3"});
        f.push_back({"khaf1",
                     "Black Sails",
                     {{{34, 68}, {30, 64}, {4, 64}}},
                     "c",
                     {{"khas1", "Raven", "v1", 40, 20, 8, 4, 60, 2, "c1"}},
                     "kha1"});
        f.push_back({"ormf1",
                     "Orm Explorers",
                     {{{44, 30}, {36, 34}, {6, 40}}},
                     "e",
                     {{"orms1", "Wanderer", "v2", 60, 60, 0, 3, 30, 0, ""}},
                     "orm1"});
        return f;
    }();
    return fleets;
}

// Ownership is read from the first three letters of an id, for cities, groups, units, ships and
// buildings alike, so an id with another prefix changes sides. The ruin "***1" gives "***", which
// matches no nation.
std::string Owner(const std::string& id) {
    return id.substr(0, 3);
}
bool Own(const std::string& id) {
    return Owner(id) == kDemoPlayer;
}

// ---------------------------------------------------------------------------
// The turn.

class TurnMaker {
public:
    // Keeps a reference to the painter, so the painter has to outlive this object. The rivers go
    // in here, before any step of Make looks at the terrain or walks over it.
    TurnMaker(std::uint32_t turn, const DemoPainter& paint) : m_nTurn(turn), m_Paint(paint) {
        // Turns count from 1. A turn of 0 would wrap around in T(), and a turn past the third
        // would read beyond the arrays of three cells.
        if (turn < 1 || turn > kDemoLastTurn) throw std::invalid_argument("the demo has turns 1 to 3");
        m_Terrain = MakeTerrain();
        AddRivers(m_Terrain);
    }

    // Cities and Groups record positions that Sight turns into visible and known cells. Map needs
    // those for its cells and deposits, Buildings needs the deposits for the mine, and Routes
    // needs the road that Buildings walked. Keep comes after these, so that each step can work
    // with the full lists. The result is moved out, so an object serves for one call.
    DemoTurn Make() {
        World& w = m_Turn.world;
        w.game = kDemoGame;
        w.turn = m_nTurn;
        w.player = kDemoPlayer;
        Types();
        Governments();
        Groups();  // before the sight, which they extend
        Cities();
        Sight();
        Map();
        Buildings();
        Routes();
        Summary();
        Keep();
        Events();
        return std::move(m_Turn);
    }

private:
    std::size_t T() const { return m_nTurn - 1; }
    bool Visible(const Cell& c) const { return m_Visible.contains(c); }

    rec::Bytes Paint(DemoPicture::Kind kind, const std::string& name, std::uint32_t rgb = 0) {
        return m_Paint(DemoPicture{kind, name, rgb});
    }

    void Types() {
        World& w = m_Turn.world;
        for (const SurfacePlan& s : kSurfaces)
            w.surfaces.push_back({.code = s.code,
                                  .groundMoveCost = s.ground,
                                  .navyMoveCost = s.navy,
                                  .defence = s.defence,
                                  .name = s.name,
                                  .food = s.food,
                                  .money = s.money,
                                  .industrial = s.industrial,
                                  .science = s.science,
                                  .description = s.description});
        // A river makes its terrain a little harder to cross and richer in food. Forest with
        // ground 4, defence 2 and food 60 becomes 5, 3 and 80. Each character has to have a row in
        // kSurfaces, because land is used without a test for null.
        for (const char* second = kRiverTerrains; *second; ++second) {
            const SurfacePlan* land = nullptr;
            for (const SurfacePlan& s : kSurfaces)
                if (s.code[1] == *second) land = &s;
            w.surfaces.push_back({.code = std::string("-") + *second,
                                  .groundMoveCost = static_cast<std::int16_t>(land->ground + 1),
                                  .navyMoveCost = -1,
                                  .defence = static_cast<std::int16_t>(land->defence + 1),
                                  .name = std::string(TerrainName(*second)) + " river",
                                  .food = static_cast<std::int16_t>(land->food + 20),
                                  .money = land->money,
                                  .industrial = land->industrial,
                                  .science = land->science,
                                  .description = "A river winds through the land."});
        }
        for (const TypePlan& t : kBuildingTypes) {
            w.baseBuildingTypes.push_back({.code = t.code, .name = t.name});
            w.buildingTypes.push_back({.code = t.code,
                                       .name = t.name,
                                       .maxPeople = t.maxPeople,
                                       .maintenance = t.maintenance,
                                       .level = t.level,
                                       .moneyCost = t.moneyCost,
                                       .costOfBuild = t.costOfBuild,
                                       .description = t.description,
                                       .picture = Paint(DemoPicture::Kind::BuildingType, t.code)});
            // The wonder's food, money, production and science bonuses; the wall needs stone.
            if (t.code[0] == 'q') w.buildingTypes.back().further = {20, 0, 10, 50};
            if (t.code[0] == 'f') w.buildingTypes.back().buildResource = "xs1", w.buildingTypes.back().buildResourceQuantity = 30;
        }
        for (const ResourcePlan& r : kResources) {
            w.baseResources.push_back({.code = r.code, .name = r.name});
            w.resources.push_back({.code = r.code,
                                   .name = r.name,
                                   .attack = r.attack,
                                   .range = r.range,
                                   .ammo = r.ammo,
                                   .defence = r.defence,
                                   .speed = r.speed,
                                   .carryingCapacity = r.carrying,
                                   .weight = r.weight,
                                   .costOfProduction = r.cost,
                                   .moneyCost = r.money,
                                   .supportCost = r.support,
                                   .description = r.description,
                                   .picture = Paint(DemoPicture::Kind::Resource, r.code)});
            // Hulls are built of timber.
            if (r.code[0] == 'v') w.resources.back().componentCode = "xw1", w.resources.back().componentQuantity = 40;
        }
        for (const SciencePlan& s : kSciences) {
            // Research finishes as the turns go by.
            std::int16_t state = s.state;
            // Forestry is finished in turn 3, the turn in which Events reports "sn2" with code
            // 102. Its pointsNeeded then drops from 120 to 0.
            if (m_nTurn >= 3 && std::string(s.code) == "sn2") state = 1;
            w.sciences.push_back({.code = s.code,
                                  .name = s.name,
                                  .costOfResearch = s.cost,
                                  .newResource = s.resources[0],
                                  .newBuildingType = s.building,
                                  .newShipType = s.resources[1],
                                  .newMineral = s.resources[2],
                                  .state = state,
                                  .pointsNeeded = static_cast<std::int16_t>(state ? 0 : s.pointsNeeded),
                                  .description = s.description});
        }
        // Replaces whatever pictures a new World brings. The default bitmap names are kept and get
        // images from the painter; the sheets sys1 to sys9 follow.
        w.pictures.clear();
        for (const rec::Bitmap& b : World::DefaultBitmaps())
            w.pictures.push_back({.name = b.file, .file = Paint(DemoPicture::Kind::Placeholder, b.file)});
        for (int i = 1; i <= 9; ++i) {
            const std::string name = "sys" + std::to_string(i);
            w.pictures.push_back({.name = name, .file = Paint(DemoPicture::Kind::Sheet, name)});
        }
        w.unitTypes = {{.name = "Legionaries", .people = 100, .weapon = "w1", .armor = "a1"},
                       {.name = "Lancers", .people = 50, .weapon = "w2", .armor = "a1", .equipment = "e1"}};
        w.shipTypes = {{.name = "War galley", .hull = "v1", .weaponCount = 2, .weapon = "c1"},
                       {.name = "Merchant cog", .hull = "v2"}};
    }

    // Writes the four nations. The sums grow by a fixed amount each turn: cities hold 13500 in
    // turn 1, 15000 in turn 2 and 16500 in turn 3, the same for each nation.
    void Governments() {
        World& w = m_Turn.world;
        for (const Nation& n : kNations) {
            rec::Government g{.id = n.id,
                              .email = std::string(n.id) + "@players.example",
                              .nation = n.nation,
                              .leader = n.leader,
                              .ruler = n.ruler,
                              .capital = std::string(n.id) + "1",
                              .citiesMoney = 12000 + 1500 * static_cast<std::int32_t>(m_nTurn),
                              .governmentMoney = 30000 + 2000 * static_cast<std::int32_t>(m_nTurn),
                              .population = 48000 + 1000 * m_nTurn,
                              .peopleInUnits = 2500,
                              .relation = n.relation,
                              .cities = 3,
                              .scienceLevel = static_cast<std::int16_t>(7 + m_nTurn),
                              .spyTrainingCost = 500,
                              .spySupportCost = 20,
                              .caravans = 2,
                              .ships = 3,
                              .spies = 1,
                              .units = 9,
                              .legend = std::string("The banner of ") + n.nation + ".",
                              .banner = Paint(DemoPicture::Kind::Banner, n.id, n.rgb)};
            // The Khazars declare war in turn 3; until then they keep the peace.
            if (std::string(n.id) == "kha" && m_nTurn < 3) g.relation = "3";
            // The player's own government is kept apart from the foreign ones; WriteFirstTurn
            // joins the two lists again for the game folder.
            if (Own(n.id))
                w.turnGovernments.push_back(g);
            else
                w.governments.push_back(g);
        }
    }

    // The cell nearest to c that is land (or sea).
    Cell Nearest(const Cell& c, bool land) const {
        // A cell that fits already is at distance 0 and comes back unchanged. Of several equally
        // near cells the first in column order wins, and if no cell fits the result is c.
        Cell best = c;
        double nearest = 1e9;
        ForEachCell([&](const Cell& n) {
            if (m_Terrain.Land(n) == land && Distance(n, c) < nearest) {
                nearest = Distance(n, c);
                best = n;
            }
        });
        return best;
    }

    // Adds the groups of all nations, whether seen or not, and notes each position in m_Groups.
    // Sight picks the player's own from there, and Keep later removes foreign groups out of sight.
    void Groups() {
        World& w = m_Turn.world;
        for (const ArmyPlan& a : Armies()) {
            const Cell at = Nearest(a.at[T()], true);
            m_Groups.push_back({a.id, at});
            w.armies.push_back({.id = a.id,
                                .name = a.name,
                                .speed = a.units.empty() ? std::int16_t{0} : a.units.front().speed,
                                .x = static_cast<std::int16_t>(at.x),
                                .y = static_cast<std::int16_t>(at.y),
                                .battleOrder = a.order,
                                .mission = a.mission,
                                .route = a.route});
            for (const UnitPlan& u : a.units) w.units.push_back(Unit(u, a.id, a.supportCity));
        }
        for (const FleetPlan& f : Fleets()) {
            const Cell at = Nearest(f.at[T()], false);
            m_Groups.push_back({f.id, at});
            w.fleets.push_back({.id = f.id,
                                .name = f.name,
                                .speed = f.ships.front().speed,
                                .x = static_cast<std::int16_t>(at.x),
                                .y = static_cast<std::int16_t>(at.y),
                                .battleOrder = f.order});
            // A ship shoots only if it has an attack value: the galleys with 8 get range 3 and 10
            // shots, the cogs with 0 get neither.
            for (const ShipPlan& s : f.ships)
                w.ships.push_back({.id = s.id,
                                   .fleet = f.id,
                                   .hull = s.hull,
                                   .supportCity = f.supportCity,
                                   .name = s.name,
                                   .hullStrength = s.hullStrength,
                                   .capacity = s.capacity,
                                   .crew = s.crew,
                                   .weaponCount = s.weapons,
                                   .weapon = s.weapon,
                                   .attack = s.attack,
                                   .range = static_cast<std::int16_t>(s.attack ? 3 : 0),
                                   .ammo = static_cast<std::int16_t>(s.attack ? 10 : 0),
                                   .speed = s.speed,
                                   .support = 3,
                                   .experience = 10});
            for (const UnitPlan& u : f.cargo) w.units.push_back(Unit(u, f.ships.front().id, f.supportCity));
        }
    }

    // Turns a plan into a record. Ammunition follows from range: archers with 4 get 20, swordsmen
    // with 1 get none. Productivity is 3 for units named exactly "Spy", so the "Watcher" gets 1.
    static rec::Unit Unit(const UnitPlan& u, const std::string& carrier, const std::string& supportCity) {
        return {.id = u.id,
                .carrier = carrier,
                .building = u.building,
                .supportCity = supportCity,
                .name = u.name,
                .people = u.people,
                .attack = u.attack,
                .defence = u.defence,
                .range = u.range,
                .ammo = static_cast<std::int16_t>(u.range > 1 ? 20 : 0),
                .support = 2,
                .productivity = static_cast<std::int16_t>(u.name == "Spy" ? 3 : 1),
                .speed = u.speed,
                .experience = u.experience,
                .weapon = u.weapon,
                .armor = u.armor,
                .equipment = u.equipment,
                // The salt traders offer their salt to whoever bids.
                .price = u.id == "varc2" ? 4.0f : 0.0f};
    }

    void Cities() {
        World& w = m_Turn.world;
        for (const CityPlan& c : kCities) {
            if (c.fromTurn > m_nTurn) continue;
            const std::string id = c.id;
            const bool ruin = Owner(id) == "***";
            rec::City city{.id = id,
                           .name = c.name,
                           .x = static_cast<std::int16_t>(c.at.x),
                           .y = static_cast<std::int16_t>(c.at.y)};
            if (!ruin) {
                // Grows by 400 a turn from the city's first turn: "tel1" has 24000, 24400 and
                // 24800 people, "tel4" has 1200 in turn 2 and 1600 in turn 3. Cities from later
                // turns were skipped above, so the unsigned difference cannot wrap.
                const std::int32_t people =
                    c.population + 400 * static_cast<std::int32_t>(m_nTurn - c.fromTurn);
                city.population = people;
                // Whole-number division: 24000 people give 1200 in science, 8000 in food and 4800
                // in other work.
                city.peopleInScience = people / 20;
                city.peopleInFood = people / 3;
                city.peopleInOther = people / 5;
                city.money = people / 2;
                city.taxRate = 30;
                city.kingdomShare = 20;
                city.productivity = 80;
                city.health = 85;
                city.food = people * 2;
                city.ration = 2;
                city.value = static_cast<std::uint32_t>(people) / 10;
                city.zoneScience = 4;
                city.zoneProduction = 5;
                city.zoneFood = 6;
                city.zoneMoney = 4;
                city.defence = id == "tel1" ? 6 : 2;
                if (Own(id)) {
                    city.researchNatural = "sn2";
                    city.researchEngineering = "si3";
                    city.researchNavy = "sv2";
                }
                if (id == "tel1") {
                    city.researchSocial = "ss2";
                    city.researchEconomic = "se2";
                    city.researchMilitary = "sm3";
                }
            }
            // Noted before the test for ownership, so m_Cities holds foreign cities and ruins as
            // well; Sight filters them.
            m_Cities.push_back({id, c.at});
            w.cities.push_back(city);
            if (!Own(id)) continue;
            // The comparison adds 10 for grain only, so "xg1" starts with 30 and the other two
            // with 20.
            for (const char* res : {"xg1", "xw1", "xa1"})
                w.cityResources.push_back({.city = id,
                                           .resource = res,
                                           .stock = static_cast<std::int16_t>(20 + 10 * (res[1] == 'g'))});
            // What the recruiting, ship and caravan pages equip with.
            const std::pair<const char*, std::int16_t> arms[] = {{"w1", 30}, {"w2", 12}, {"a1", 20}, {"e1", 12},
                                                                  {"z1", 15}, {"v1", 2},   {"v2", 1},  {"c1", 6}};
            for (const auto& [res, stock] : arms)
                w.cityResources.push_back({.city = id, .resource = res, .stock = stock});
            // The capital's workshops have filled its stores: the production page lists them.
            if (id == "tel1") w.cityResources.push_back({.city = id, .resource = "a2", .stock = 12});
        }
        w.cityTrades = {{.city = "tel1", .resource = "xg1", .quantity = 10, .price = 1.5f},
                        {.city = "tel2", .resource = "xa1", .quantity = 5, .price = 3.25f},
                        // The market of the neutral and allied neighbours.
                        {.city = "orm1", .resource = "xw1", .quantity = 40, .price = 2.75f},
                        {.city = "orm1", .resource = "ppppp", .quantity = 300, .price = 0.8f},
                        {.city = "orm4", .resource = "xa1", .quantity = 25, .price = 4.1f},
                        {.city = "var2", .resource = "xg1", .quantity = 60, .price = 1.2f}};
    }

    // What the player's cities and groups see this turn, and what he has seen before.
    void Sight() {
        std::vector<Cell> eyes;
        for (const auto& [id, at] : m_Cities)
            if (Own(id)) eyes.push_back(at);
        for (const auto& [id, at] : m_Groups)
            if (Own(id)) eyes.push_back(at);
        ForEachCell([&](const Cell& c) {
            double nearest = 1e9;
            for (const Cell& e : eyes) nearest = std::min(nearest, Distance(c, e));
            // The first journeys mapped the home continent and its coasts.
            const double explored = Distance(c, {16, 46}) < 62 || Distance(c, {50, 30}) < 30;
            // Visible cells are a subset of the known ones: both tests use the same 26 units, and
            // the second adds the explored circles around (16, 46) and (50, 30), which do not
            // depend on the turn.
            if (nearest < 26) m_Visible.insert(c);
            if (nearest < 26 || explored) m_Known.insert(c);
        });
    }

    void Map() {
        World& w = m_Turn.world;
        w.map = {.width = kDemoMapWidth, .height = kDemoMapHeight};
        w.visible = {.width = kDemoMapWidth, .height = kDemoMapHeight};
        ForEachCell([&](const Cell& c) {
            const rec::MapCell cell{.x = static_cast<std::int16_t>(c.x),
                                    .y = static_cast<std::int16_t>(c.y),
                                    .surface = m_Terrain.At(c)};
            if (m_Known.contains(c)) w.map.cells.push_back(cell);
            if (Visible(c)) w.visible.cells.push_back(cell);
        });
        // A deposit goes into the game's list in any case and into the turn's list only when its
        // cell is in sight.
        auto deposit = [&](const Cell& c, const char* code, std::int16_t amount) {
            const rec::Mineral m{.code = code,
                                 .x = static_cast<std::int16_t>(c.x),
                                 .y = static_cast<std::int16_t>(c.y),
                                 .amount = amount};
            w.minerals.push_back(m);
            if (Visible(c)) w.turnMinerals.push_back(m);
        };
        // Deposits where the ground holds them.
        int n = 0;
        ForEachCell([&](const Cell& c) {
            // About nine of a hundred known cells pass. The hash depends on the cell alone, so a
            // known cell gives the same answer in each turn.
            if (!m_Known.contains(c) || Hash(c.x, c.y, 21) > 0.09) return;
            const std::string& code = m_Terrain.At(c);
            const char second = code[1];
            const double pick = Hash(c.x, c.y, 22);
            // Only the second character is read, so a river cell holds what its terrain holds. The
            // second hash splits the kinds: in the mountains a value below 0.4 is iron ore, from
            // there to 0.7 copper and the rest gold. Terrain without a line here gives null and no
            // deposit.
            const char* resource = second == '5'   ? (pick < 0.4 ? "xa1" : pick < 0.7 ? "xc1" : "xy1")
                                   : second == '4' ? (pick < 0.4 ? "xp1" : pick < 0.7 ? "xs1" : "xs2")
                                   : second == '3' ? "xw1"
                                   : second == '2' ? (pick < 0.8 ? "xg1" : "xt1")
                                   : second == '6' ? "xy1"
                                                   : nullptr;
            // The counter advances only when a deposit is placed. The amounts run 75, 100, 125,
            // 150, 175, 200, 50 and then start over.
            if (resource) deposit(c, resource, static_cast<std::int16_t>(50 + 25 * (++n % 7)));
        });
        // The ore that the capital's iron works smelt, beside the city.
        const auto held = [&](const Cell& c) {
            return std::any_of(w.minerals.begin(), w.minerals.end(),
                               [&](const rec::Mineral& m) { return Cell{m.x, m.y} == c; });
        };
        // Takes the first neighbour of the capital that is land and still without a deposit, and
        // stops there. If none fits, no ore is added.
        for (const char* l = kDirectionOrder; *l; ++l) {
            const Cell c = Step(CityCell("tel1"), *l);
            if (!m_Terrain.Land(c) || held(c)) continue;
            deposit(c, "xa1", 100);
            break;
        }
    }

    // Adds the player's buildings in his cities, then roads, mine, lighthouse and building site in
    // the open, and at the end drops foreign ones out of sight.
    void Buildings() {
        World& w = m_Turn.world;
        // Builds the id from the city's owner and a number, so two calls for one nation must not
        // use the same number. The building stands on its city's cell.
        auto add = [&](const std::string& number, const std::string& city, const char* type, const char* name,
                       std::int16_t people, const char* production = "") {
            const Cell at = CityCell(city);
            w.buildings.push_back({.id = Owner(city) + number,
                                   .type = type,
                                   .name = name,
                                   .city = city,
                                   .production = production,
                                   .people = people,
                                   .x = static_cast<std::int16_t>(at.x),
                                   .y = static_cast<std::int16_t>(at.y),
                                   .level = 3});
        };
        add("1", "tel1", "pf", "Royal farms", 400, "xg1");
        add("2", "tel1", "dm", "Grand market", 250);
        // The academy has to stay the third entry: the change for turn 1 below reaches it as
        // buildings[2].
        add("3", "tel1", "sa", "Academy of Telonia", 150, "sn2");
        add("4", "tel1", "fw", "Walls of Telonia", 80);
        add("5", "tel2", "pf", "Avarna fields", 300, "xg1");
        add("6", "tel2", "wk", "Avarna forge", 150, "w1");
        add("7", "tel3", "pf", "Sunport farms", 200, "xg1");
        add("8", "tel3", "dm", "Harbour market", 120);
        if (m_nTurn >= 2) add("9", "tel4", "pf", "New fields", 100, "xg1");
        // The academy's new wing is finished in turn 2.
        if (m_nTurn == 1) w.buildings[2].finished = 0, w.buildings[2].buildCost = 40;
        // The capital has a building of every page, more workshops than its
        // production page shows at once, and a bank nobody works on yet.
        add("10", "tel1", "ns", "Royal granary", 120);
        add("11", "tel1", "mb", "Bank of Telonia", 0);
        // Applies to the bank just added, so no other call may come between.
        w.buildings.back().finished = 0, w.buildings.back().buildCost = 90;
        add("12", "tel1", "jp", "Palace", 20);
        add("13", "tel1", "q1", "Great Library", 30);
        add("14", "tel1", "ia", "Iron works", 60, "ia1");
        add("15", "tel1", "vd", "Royal shipyard", 40, "v1");
        add("16", "tel1", "wk", "Royal forge", 80, "w1");
        add("17", "tel1", "wk", "Bowyers", 60, "w2");
        add("18", "tel1", "ab", "Armourer", 50, "a1");
        add("19", "tel1", "ab", "Mail makers", 40, "a2");
        add("20", "tel1", "es", "Stables", 40, "e1");
        add("21", "tel1", "zt", "Toolmaker", 30, "z1");
        add("22", "tel1", "cw", "Catapult works", 20, "c1");

        // One counter serves both nations, so numbers run on across owners. It starts at 50, above
        // the numbers 1 to 22 used in the cities.
        int number = 50;
        auto outside = [&](const Cell& at, const char* type, const char* name, std::int16_t finished,
                           const std::string& owner = kDemoPlayer) {
            w.buildings.push_back({.id = owner + std::to_string(number++),
                                   .type = type,
                                   .name = name,
                                   .people = 0,
                                   .x = static_cast<std::int16_t>(at.x),
                                   .y = static_cast<std::int16_t>(at.y),
                                   .finished = finished,
                                   .level = 1});
        };
        // Lays a finished piece of road on each cell between two cities and returns the walk. The
        // walk crosses land by the fewest steps, whatever the ground costs.
        auto road = [&](const std::string& from, const std::string& to, const std::string& owner) {
            const std::string steps =
                Walk(CityCell(from), CityCell(to), [&](const Cell& c) { return m_Terrain.Land(c); });
            const std::vector<Cell> cells = Cells(CityCell(from), steps);
            // Skips the first and last cell, which are the cities themselves: a walk of 5 letters
            // lays 4 pieces. Without a walk there is one cell and the loop does nothing.
            for (std::size_t i = 1; i + 1 < cells.size(); ++i) outside(cells[i], "r1", "Road", 1, owner);
            return steps;
        };
        m_RoadSteps = road("tel1", "tel2", "tel");
        road("tel2", "tel3", "tel");
        road("var1", "var2", "var");
        // A mine on the deposit nearest the capital, a lighthouse on the coast
        // by Sunport, and the road the builders of "telg4" work on, on their cell.
        const rec::Mineral* deposit = nullptr;
        // Finds the nearest deposit outside the capital's own cell. The pointer leads into
        // w.minerals, so nothing may be added to that list until the mine is placed.
        for (const rec::Mineral& m : w.minerals)
            if (!deposit ||
                Distance({m.x, m.y}, CityCell("tel1")) < Distance({deposit->x, deposit->y}, CityCell("tel1")))
                if (!(Cell{m.x, m.y} == CityCell("tel1"))) deposit = &m;
        if (deposit) outside({deposit->x, deposit->y}, "gm", "Iron mine", 1);
        // Goes from Sunport to the nearest sea cell, one step 'N' from there, and then to the
        // nearest land.
        outside(Nearest(Step(Nearest(CityCell("tel3"), false), 'N'), true), "ys", "Sunport light", 1);
        // The same call as for the builders in Groups, so road and builders end up on one cell
        // even if the planned cell is water.
        const Cell site = Nearest(kRoadSite, true);
        rec::Building work{.id = kRoadSiteId,
                           .type = "r1",
                           .name = "New road",
                           .people = 200,
                           .x = static_cast<std::int16_t>(site.x),
                           .y = static_cast<std::int16_t>(site.y),
                           .finished = 0,
                           .buildCost = 30,
                           .builder = "telu7",
                           .level = 1};
        if (m_nTurn < 3) w.buildings.push_back(work);
        // Only what the player sees: his own buildings and what lies in sight.
        std::erase_if(w.buildings, [&](const rec::Building& b) {
            // A building in a city belongs to the city's owner; one in the open has no city and is
            // judged by its own id.
            const std::string owner = b.city.empty() ? Owner(b.id) : Owner(b.city);
            return owner != kDemoPlayer && !Visible({b.x, b.y});
        });
    }

    // Draws routes between cities. Armies, cargo routes and trade routes refer to them by number,
    // so a number cannot change on its own. When each walk is found, the list runs 1, 3, 4, 2.
    void Routes() {
        World& w = m_Turn.world;
        const Cell a = CityCell("tel1"), b = CityCell("tel2");
        w.routes.push_back({.number = 1,
                            .name = "Grain road",
                            .startX = static_cast<std::uint16_t>(a.x),
                            .startY = static_cast<std::uint16_t>(a.y),
                            .finishX = static_cast<std::uint16_t>(b.x),
                            .finishY = static_cast<std::uint16_t>(b.y),
                            .type = 0,
                            .path = m_RoadSteps});
        // An older road between the same two cities: the Route Advisor picks the later one.
        w.routes.push_back(w.routes.back());
        w.routes.back().number = 3;
        w.routes.back().name = "Old grain road";
        // The way back from Palmgrove to the capital.
        const std::string back = Walk(b, a, [&](const Cell& c) { return m_Terrain.Land(c); });
        // The walk back is searched anew and may take other cells than the road. Without one the
        // route is left out.
        if (!back.empty())
            w.routes.push_back({.number = 4,
                                .name = "Grain road back",
                                .startX = static_cast<std::uint16_t>(b.x),
                                .startY = static_cast<std::uint16_t>(b.y),
                                .finishX = static_cast<std::uint16_t>(a.x),
                                .finishY = static_cast<std::uint16_t>(a.y),
                                .type = 0,
                                .path = back});
        // The cities stand on land, so the lane runs between the sea cells nearest to them.
        const Cell port = Nearest(CityCell("tel3"), false), tessel = Nearest(CityCell("var3"), false);
        // The test is turned round for ships: the search passes over sea only. Type is 1 here and
        // 0 for the land routes.
        const std::string lane = Walk(port, tessel, [&](const Cell& c) { return !m_Terrain.Land(c); });
        if (!lane.empty())
            w.routes.push_back({.number = 2,
                                .name = "Tessel sea lane",
                                .startX = static_cast<std::uint16_t>(port.x),
                                .startY = static_cast<std::uint16_t>(port.y),
                                .finishX = static_cast<std::uint16_t>(tessel.x),
                                .finishY = static_cast<std::uint16_t>(tessel.y),
                                .type = 1,
                                .path = lane});
        w.cargoRoutes = {{.id = "tel1",
                          .fromCity = "tel1",
                          .toCity = "tel2",
                          .resource = "xg1",
                          .quantity = 20,
                          .route = 1}};
        if (m_nTurn >= 2)
            w.cargoRoutes.push_back(
                {.id = "tel2", .fromCity = "tel2", .toCity = "tel4", .resource = "xa1", .quantity = 5});
        // The first entry moves from state 1 to 3 in turn 2; the other two stay at 1. Its goods
        // from "tel3" use route 2, the sea lane.
        w.tradeRoutes = {{.id = "tel1",
                          .state = static_cast<std::uint16_t>(m_nTurn >= 2 ? 3 : 1),
                          .a = {.city = "tel3", .resource = "xg1", .quantity = 10, .route = 2},
                          .b = {.city = "var3", .resource = "xs1", .quantity = 6}},
                         // Requests to the capital: from a foreign city and from another own city.
                         {.id = "var1",
                          .state = 1,
                          .a = {.city = "var3", .resource = "xs1", .quantity = 8},
                          .b = {.city = "tel1", .resource = "xg1", .quantity = 12}},
                         {.id = "tel2",
                          .state = 1,
                          .a = {.city = "tel2", .resource = "xa1", .quantity = 5, .route = 1},
                          .b = {.city = "tel1", .resource = "xw1", .quantity = 4}}};
    }

    void Summary() {
        rec::Summary& s = m_Turn.world.summary;
        // These figures come from formulas and constants, not from counting the lists, so a change
        // in the tables does not reach them. The score is 1350, 1500 and 1650 over the three
        // turns.
        s.score = 1200 + 150 * m_nTurn;
        s.fullScore = 5000;
        s.population = 49200 + 1000 * m_nTurn;
        s.governmentMoney = 32000;
        s.science = static_cast<std::int16_t>(7 + m_nTurn);
        s.cities = static_cast<std::int16_t>(m_nTurn >= 2 ? 4 : 3);
        s.ships = 3;
        s.units = 9;
        s.caravans = 2;
        s.spies = 1;
        s.citiesMoney = 13500;
        s.sciencePoints = 900 + 100 * m_nTurn;
        s.place = 2;
        s.text = "Turn " + std::to_string(m_nTurn) +
                 " of the demo game. Telonia holds the west; the Khazar Horde gathers in the south.";
    }

    // Only what the player sees: his own objects and the foreign ones in sight.
    void Keep() {
        World& w = m_Turn.world;
        // Collects the ids of cities, armies and fleets that stay. Foreign units and ships are
        // judged by whether the group that carries them is among these.
        std::set<std::string> seen;
        // Records the id as a side effect, so the groups have to be filtered before the units and
        // ships that look it up.
        auto keep = [&](const std::string& id, std::int16_t x, std::int16_t y) {
            const bool kept = Own(id) || Visible({x, y});
            if (kept) seen.insert(id);
            return kept;
        };
        std::erase_if(w.cities, [&](const rec::City& c) { return !keep(c.id, c.x, c.y); });
        std::erase_if(w.armies, [&](const rec::Army& a) { return !keep(a.id, a.x, a.y); });
        std::erase_if(w.fleets, [&](const rec::Fleet& f) { return !keep(f.id, f.x, f.y); });
        std::erase_if(w.units, [&](const rec::Unit& u) { return !Own(u.id) && !seen.contains(u.carrier); });
        std::erase_if(w.ships, [&](const rec::Ship& s) { return !Own(s.id) && !seen.contains(s.fleet); });
        // Files a copy of each foreign government under this turn, if it has any population.
        for (const rec::Government& g : w.governments)
            if (g.population > 0) w.intelligence.push_back({.turn = m_nTurn, .government = g});
    }

    void Events() {
        Report& r = m_Turn.report;
        // Fills an event from one or two ids and up to two numbers. The cell is optional; without
        // one x and y keep their defaults.
        auto event = [&](std::uint32_t code, std::string id1, std::string id2 = "", std::uint16_t n1 = 0,
                         std::uint16_t n2 = 0, std::optional<Cell> at = std::nullopt) {
            rec::Event e{
                .code = code, .id1 = std::move(id1), .id2 = std::move(id2), .number1 = n1, .number2 = n2};
            if (at) {
                e.x = static_cast<std::uint16_t>(at->x);
                e.y = static_cast<std::uint16_t>(at->y);
            }
            r.events.push_back(e);
        };
        // One battle cell for each turn, used both for event 801 and for the battle record, so the
        // two agree.
        const Cell battle[] = {{22, 50}, {22, 58}, {22, 62}};
        if (m_nTurn == 1) {
            event(101, "sv1");
            event(100, "sn2");
            event(500, "telu6");
            event(600, "tels3", "", 0, 0, Cell{7, 52});
            event(3, "var");
            event(400, "tel3");
        } else if (m_nTurn == 2) {
            event(200, "tel4", "", 0, 0, CityCell("tel4"));
            event(207, "tel3", "tel1");
            event(302, "r1");
            event(401, "xg1", "tel3");
            event(504, "telu2");
            event(2, "kha");
        } else {
            event(1, "kha");
            event(102, "sn2");
            event(300, "tel9");
            event(204, "tel2");
            event(705, "teln10");
            event(403, "xs1", "tel3");
        }
        event(801, "", "", 0, 0, battle[T()]);
        r.battles.push_back(Battle(battle[T()]));
    }

    // The turn's battle, fought by the simulator from the armies that met
    // there, each grown to eight fighters with auxiliaries that did not live
    // to see the turn.
    BattleFileBuilder Battle(const Cell& at) const {
        // Turn 3 brings "telg1" against "khag1"; the earlier turns use "telg2" against "khag2".
        const bool war = m_nTurn == 3;
        auto side = [](const std::string& armyId, const char* auxiliary, std::int16_t strength) {
            // The search result is used without a test, so the id has to be in Armies().
            const ArmyPlan& army = *std::find_if(Armies().begin(), Armies().end(),
                                                 [&](const ArmyPlan& a) { return a.id == armyId; });
            // Takes the first letter of the order, which therefore must not be empty.
            SimulatedSide s{.armyId = army.id, .name = army.name, .order = army.order[0]};
            const std::string owner = armyId.substr(0, 3);
            auto add = [&](const UnitPlan& u) {
                // Fighters enter with 3 shots if their range is above 1, where the unit's record
                // in the turn has 20. People narrows to a signed 16-bit value, so it has to stay
                // below 32768.
                s.fighters.push_back({.id = u.id,
                                      .ownerId = owner,
                                      .supportCityId = army.supportCity,
                                      .name = u.name,
                                      .people = static_cast<std::int16_t>(u.people),
                                      .attack = u.attack,
                                      .defence = u.defence,
                                      .range = u.range,
                                      .ammo = static_cast<std::int16_t>(u.range > 1 ? 3 : 0),
                                      .speed = u.speed,
                                      .experience = u.experience,
                                      .weapon = u.weapon,
                                      .armor = u.armor,
                                      .equipment = u.equipment});
            };
            for (const UnitPlan& u : army.units) add(u);
            // Ends when the side has eight fighters and adds none to a larger army. "telg1" has
            // three, so i runs from 0 to 4: the ids end in u40 to u44 and the sizes are 60, 75,
            // 90, 105 and 120.
            for (int i = 0; s.fighters.size() < 8; ++i) {
                // Each third auxiliary, at i = 2, 5 and so on, is an archer with attack 3 and
                // range 4; the others take the given strength and range 1.
                const bool archers = i % 3 == 2;
                add({owner + "u4" + std::to_string(i), auxiliary, static_cast<std::uint16_t>(60 + 15 * i),
                     static_cast<std::int16_t>(archers ? 3 : strength), 2, static_cast<std::int16_t>(archers ? 4 : 1),
                     2, static_cast<std::int16_t>(8 * i), archers ? "w2" : "w1", "a1", ""});
            }
            return s;
        };
        SimulatedSide a = side(war ? "telg1" : "telg2", "Auxiliaries", 4);
        SimulatedSide b = side(war ? "khag1" : "khag2", "Raiders", 4);
        a.bonus = 1;
        return SimulatedBattle(a, b, static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 12,
                               static_cast<std::uint16_t>(6 + m_nTurn));
    }

    std::uint32_t m_nTurn;
    const DemoPainter& m_Paint;
    Terrain m_Terrain;
    DemoTurn m_Turn;
    std::vector<std::pair<std::string, Cell>> m_Groups, m_Cities;
    // Filled by Sight; before that, Visible answers false for any cell.
    std::set<Cell> m_Visible, m_Known;
    // The walk from "tel1" to "tel2", empty until Buildings has run and read by Routes.
    std::string m_RoadSteps;
};

// ---------------------------------------------------------------------------
// The files an import and the first opening leave beside those of WriteProgram.

void WriteDescriptions(const World& w, const fs::path& turnDir) {
    // Joins the descriptions of sciences, building types and resources into one run of records.
    // There is no count and no end mark, so a reader has to go from record to record by the
    // lengths.
    rec::Bytes bytes;
    auto add = [&](const std::string& code, const std::string& text) {
        if (text.empty()) return;
        // The head is 12 bytes: the code at 0 and the text's length at 8, which leaves 8 bytes for
        // the code. "Ore for the smiths." has 19 characters, so its record takes 31 bytes.
        RecordBuilder head(12);
        head.Record().Text(0, code).U32(8, static_cast<std::uint32_t>(text.size()));
        bytes.insert(bytes.end(), head.Bytes().begin(), head.Bytes().end());
        bytes.insert(bytes.end(), text.begin(), text.end());
    };
    for (const rec::Science& s : w.sciences) add(s.code, s.description);
    for (const rec::BuildingType& t : w.buildingTypes) add(t.code, t.description);
    for (const rec::Resource& r : w.resources) add(r.code, r.description);
    WriteBytes(turnDir / "descrpt.dat", bytes);
}

// Writes turn 1 as an opened game: the base files through WriteProgram, then pictures,
// descriptions, events and battles. WriteProgram comes first because it returns the folders the
// rest goes into.
void WriteFirstTurn(const DemoTurn& first, const fs::path& folder) {
    const World& w = first.world;
    // A copy, because its government list is about to grow while w has to keep the turn's own
    // state.
    World game = w;
    // The game folder knows every government, the player's too.
    game.governments.insert(game.governments.begin(), w.turnGovernments.begin(), w.turnGovernments.end());
    const ProgramPaths paths = WriteProgram(game, folder);

    // The pictures the import registered: type pictures and banners.
    std::vector<rec::Bitmap> bitmaps = w.bitmaps;
    // Lists a picture and writes its file in one step. If the painter returned no bytes, neither
    // happens.
    auto picture = [&](const std::string& name, const rec::Bytes& bytes) {
        if (bytes.empty()) return;
        bitmaps.push_back({.key = name, .file = name});
        WriteBytes(paths.gameDir / "Bitmaps" / (name + ".bmp"), bytes);
    };
    // The template keeps the type pictures too, as files only: its bitmaps.dat
    // lists what a new game copies, and a new game's reports bring their own.
    auto typePicture = [&](const std::string& code, const rec::Bytes& bytes) {
        picture(code, bytes);
        if (!bytes.empty()) WriteBytes(folder / "Template" / "Bitmaps" / (code + ".bmp"), bytes);
    };
    for (const rec::BuildingType& t : w.buildingTypes) typePicture(t.code, t.picture);
    for (const rec::Resource& r : w.resources) typePicture(r.code, r.picture);
    for (const rec::Government& g : game.governments) picture(g.id, g.banner);
    // Comes after the picture calls above, since each of them may add an entry.
    WriteBytes(paths.gameDir / "bitmaps.dat", rec::FileBytes(bitmaps));

    WriteDescriptions(w, paths.turnDir);
    WriteBytes(paths.turnDir / "events_t.dat", rec::FileBytes(first.report.events));
    for (std::size_t i = 0; i < first.report.battles.size(); ++i)
        first.report.battles[i].WriteTo(paths.turnDir / ("GB" + std::to_string(i + 1) + ".btl"));
}

// The page of Game > Game Rules in the program folder.
void WriteHelpPage(const fs::path& folder) {
    const std::string page =
        "<html>\n<head><title>Teloni Varnu Pbem - the demo game</title></head>\n<body>\n"
        "<h1>The demo game</h1>\n"
        "<p>You rule Telonia (tel) on a world of two continents. Varnu is your ally, Orm keeps the "
        "peace and the Khazar Horde is your enemy.</p>\n"
        "<h2>A turn</h2>\n"
        "<p>Each turn the game master sends you a turn report. Load it with Game &gt; Load Report "
        "(the reports of turns 2 and 3 wait in the game's Report folder), give your orders on the "
        "map, in the city windows and in the menus, and save them with Game &gt; Save Order: the "
        "order file in the game's Order folder is what you send back.</p>\n"
        "<h2>Moving</h2>\n"
        "<p>A turn has 20 time units. Click an army or a fleet, then the cells it is to walk, and "
        "press Enter; each step costs the move cost of the cell divided by the group's speed.</p>\n"
        "<h2>Cities</h2>\n"
        "<p>Open a city with a click. Its people work in its buildings, pay taxes and eat its food; "
        "high taxes lower the morale, and low morale lowers what the buildings make.</p>\n"
        "</body>\n</html>\n";
    WriteBytes(folder / "help.htm", rec::Bytes(page.begin(), page.end()));
}

// Writes two sections: "Settings" with the name of the last game, and one named after that game
// with its turn and player. UseDemoFolders follows the same path, from the name to the section.
void WriteSettings(const fs::path& folder) {
    const fs::path ini = folder / "teloni.ini";
    const std::pair<const char*, const char*> settings[] = {
        {"LastGameName", kDemoGame}, {"StartupEvents", "0"},   {"StartupGrid", "0"},
        {"StartupTip", "1"},         {"StartupTipPoint", "1"},
    };
    for (const auto& [key, value] : settings) platform::WriteProfileString(ini, "Settings", key, value);
    const std::pair<const char*, std::string> game[] = {
        {"StartTurn", "1"}, {"LastTurn", "1"}, {"TurnNumber", "1"}, {"IDPlayer", kDemoPlayer}};
    for (const auto& [key, value] : game) platform::WriteProfileString(ini, kDemoGame, key, value);
}

}  // namespace

// Each call builds its turn from nothing, so turns can be made in any order and share no state but
// the constant tables. The TurnMaker lives to the end of the statement, while the painter it
// refers to still exists.
DemoTurn DemoWorldTurn(std::uint32_t turn, const DemoPainter& painter) {
    return TurnMaker(turn, painter).Make();
}

fs::path DemoReportPath(const fs::path& folder, std::uint32_t turn) {
    return folder / kDemoGame / "Report" / (std::string(kDemoPlayer) + std::to_string(turn) + ".rpt");
}

// Turn 1 becomes an opened game and the later turns wait as report files. The folder is created
// before the first file goes into it.
void WriteDemoWorld(const fs::path& folder, const DemoPainter& painter) {
    fs::create_directories(folder);
    WriteFirstTurn(DemoWorldTurn(1, painter), folder);
    for (std::uint32_t turn = 2; turn <= kDemoLastTurn; ++turn) {
        const DemoTurn t = DemoWorldTurn(turn, painter);
        WriteReport(t.world, t.report, DemoReportPath(folder, turn));
    }
    WriteSettings(folder);
    WriteHelpPage(folder);
}

// Sets a registry up from the settings file that WriteSettings writes: the last game's name picks
// the section with turn and player. Missing entries fall back to "Template", turn 0 and "000".
void UseDemoFolders(CRegistry& registry, const std::filesystem::path& folder) {
    const std::filesystem::path ini = folder / "teloni.ini";
    const std::string game = platform::GetProfileString(ini, "Settings", "LastGameName", "Template");
    registry.m_strExeDir = folder;
    registry.m_strGameName = game;
    registry.m_nTurnNumber = static_cast<std::uint32_t>(platform::GetProfileInt(ini, game, "TurnNumber", 0));
    registry.m_strIDPlayer = platform::GetProfileString(ini, game, "IDPlayer", "000");
    registry.m_strGameDir = folder / game;
    // Built from the game folder and turn number set above, so it has to come after them. Turn 1
    // gives the folder Turn1 inside the game's folder.
    registry.m_strTurnDir = registry.m_strGameDir / ("Turn" + std::to_string(registry.m_nTurnNumber));
}
