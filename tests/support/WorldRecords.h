#pragma once
// Descriptions of the records of the template, game and turn files, and their
// encoders. Each description is a plain struct named after its record, with
// defaults so that a fixture sets only what it cares about; RecordBytes gives
// the bytes of one record, written field by field at the record's offsets
// (little-endian, every byte not described written as zero), independent of
// the readers under test. Turn reports carry the same records; the texts and
// pictures that a report lays behind a record are fields of its description,
// and the record holds their lengths (0 in a turn file written without them).
//
// Text fields take at most their field's width: a text of exactly the width
// fills the field without a terminator (a hostile record); a longer one
// throws std::invalid_argument, since it is a mistake in the fixture.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Fixtures name only the fields they care about with designated initializers,
// and GCC 12 warns about every field left to its default there. The warning
// is meant for positional initializers, which these structs are not made for;
// it is off in every file that includes this one.
class RecordBuilder;

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace rec {

using Bytes = std::vector<std::uint8_t>;

// Writes a text field of the given width at offset; see above on widths.
void PutText(RecordBuilder& r, std::size_t offset, std::size_t width, const std::string& text);

// One cell record of map.dat and visible.dat.
struct MapCell {
    static constexpr std::size_t kRecordSize = 8;
    std::int16_t x = 0, y = 0;
    std::string surface;  // surface type code, at most 3 characters
};

// map.dat and visible.dat: a header of width and height, then the cells.
struct MapFile {
    std::uint32_t width = 130, height = 130;
    std::vector<MapCell> cells;
};

// minerals.dat of the game and of the turn.
struct Mineral {
    static constexpr std::size_t kRecordSize = 36;
    std::string code;  // resource code of the deposit
    std::int16_t x = 0, y = 0;
    std::int16_t amount = 0;
};

// Head of a surface.dat entry; the description text follows it.
struct SurfaceType {
    static constexpr std::size_t kHeadSize = 64;
    std::string code;
    std::int16_t groundMoveCost = 1, navyMoveCost = -1;  // -1 impassable
    std::int16_t defence = 0;
    std::string name;
    std::int16_t food = 0, money = 0, industrial = 0, science = 0;  // production percentages
    std::string description;
    // Set to announce another length than the description has (a damaged file).
    std::optional<std::uint32_t> descriptionLength;
};

// Short list of codes and names: buildtp.dat and resource.dat of the
// template and the game folder.
struct BaseType {
    static constexpr std::size_t kRecordSize = 32;
    std::string code, name;
};

// buildtp.dat of the turn.
struct BuildingType {
    static constexpr std::size_t kRecordSize = 84;
    std::string code, name;
    std::int16_t maxPeople = 0, maintenance = 0, level = 0, moneyCost = 0, costOfBuild = 0;
    std::int16_t buildResourceQuantity = 0;
    std::string buildResource;  // resource code
    std::array<std::uint16_t, 4> further{};
    // Carried by a report behind the record; their lengths are at 60 and 64.
    std::string description;
    Bytes picture;
    // Set to announce other lengths than the blobs have (a damaged report).
    std::optional<std::uint32_t> descriptionLength, pictureLength;
};

// resource.dat of the turn. The figures are named after their meaning; the
// carrying capacity (figure 7) lies before the weight (figure 6) in the record.
struct Resource {
    static constexpr std::size_t kRecordSize = 84;
    std::string code, name;
    std::int16_t attack = 0, range = 0, ammo = 0, defence = 0, speed = 0;
    std::int16_t carryingCapacity = 0, weight = 0;
    std::int16_t costOfProduction = 0, moneyCost = 0, supportCost = 0;
    std::string componentCode;
    std::int16_t componentQuantity = 0;
    // Carried by a report behind the record; their lengths are at 60 and 64.
    std::string description;
    Bytes picture;
    // Set to announce other lengths than the blobs have (a damaged report).
    std::optional<std::uint32_t> descriptionLength, pictureLength;
};

// science.dat of the turn.
struct Science {
    static constexpr std::size_t kRecordSize = 84;
    std::string code, name;
    std::int16_t costOfResearch = 0;
    std::string newResource, newBuildingType, newShipType, newMineral;
    std::int16_t state = 0;  // 0 not yet known, 1 known
    std::int16_t pointsNeeded = 0;
    // Carried by a report behind the record; its length is at 64.
    std::string description;
    std::optional<std::uint32_t> descriptionLength;  // set to announce another length
};

// unittps.dat of the game.
struct UnitType {
    static constexpr std::size_t kRecordSize = 62;
    std::string name;
    std::uint16_t people = 0;
    std::string weapon, armor, equipment;
};

// shiptps.dat of the game.
struct ShipType {
    static constexpr std::size_t kRecordSize = 56;
    std::string name, hull;
    std::uint16_t weaponCount = 0;
    std::string weapon;
};

// gvrnmnt.dat, gvrnmnts.dat and the body of an intelligence entry.
struct Government {
    static constexpr std::size_t kRecordSize = 196;
    std::string id;  // 3 characters
    std::string email, nation, leader;
    std::string ruler;  // letter 'a'..'h'
    std::string capital;
    std::int32_t citiesMoney = 0, governmentMoney = 0;
    std::uint32_t population = 0, peopleInUnits = 0;
    std::string relation = "3";
    std::int16_t cities = 0, scienceLevel = 0, spyTrainingCost = 0, spySupportCost = 0;
    std::uint32_t furtherValue = 0;
    std::int16_t caravans = 0, ships = 0, spies = 0, units = 0;
    // Carried by a report behind the record; their lengths are at 188 and 192.
    std::string legend;
    Bytes banner;
    std::optional<std::uint32_t> legendLength, bannerLength;  // set to announce other lengths
};

// intgvrn.dat: the turn of the entry, then a government record.
struct Intelligence {
    static constexpr std::size_t kRecordSize = 200;
    std::uint32_t turn = 0;
    Government government;
};

// routes.dat of the game.
struct Route {
    static constexpr std::size_t kRecordSize = 108;
    std::uint16_t number = 0;
    std::string name;
    std::uint16_t startX = 0, startY = 0, finishX = 0, finishY = 0;
    std::int32_t type = 0;
    std::string path;  // direction letters, at most 67
};

// armies.dat (and the side records of a battle file).
struct Army {
    static constexpr std::size_t kRecordSize = 78;
    std::string id, name;
    std::int16_t speed = 0, x = 0, y = 0;
    std::string battleOrder = "b";
    std::uint16_t prisoners = 0;
    std::string sideText;
    std::string mission = "s";
    std::uint16_t route = 0;
};

// fleets.dat.
struct Fleet {
    static constexpr std::size_t kRecordSize = 64;
    std::string id, name;
    std::int16_t speed = 0, x = 0, y = 0;
    std::string battleOrder = "a";
    std::uint16_t route = 0;
};

// units.dat (and the fighter records of a battle file).
struct Unit {
    static constexpr std::size_t kRecordSize = 120;
    std::string id, carrier, building, supportCity, name;
    std::uint16_t people = 0;
    std::int16_t attack = 0, defence = 0, range = 0, ammo = 0;
    std::uint16_t support = 0;
    std::int16_t productivity = 0;  // a spy's skill
    std::int16_t speed = 0, experience = 0;
    std::string weapon, armor, equipment;  // armor: a caravan's cargo
    float price = 0.0f;
};

// ships.dat.
struct Ship {
    static constexpr std::size_t kRecordSize = 104;
    std::string id, fleet, hull, supportCity, name;
    std::int16_t hullStrength = 0, capacity = 0;
    std::uint16_t crew = 0, weaponCount = 0;
    std::string weapon;
    std::int16_t attack = 0, range = 0, ammo = 0, speed = 0;
    std::uint16_t support = 0;
    std::int16_t experience = 0;
    std::uint16_t furtherValue = 0;
};

// cities.dat.
struct City {
    static constexpr std::size_t kRecordSize = 144;
    std::string id, name;
    std::int16_t x = 0, y = 0;
    std::int32_t population = 0;
    std::int32_t peopleInScience = 0, peopleInFood = 0, peopleInOther = 0;
    std::int32_t money = 0;
    std::int16_t taxRate = 0, kingdomShare = 0, productivity = 0, health = 0;
    std::int32_t food = 0;
    std::int16_t ration = 0;
    std::uint32_t value = 0;  // the 32-bit city value
    std::int16_t zoneScience = 0, zoneProduction = 0, zoneFood = 0, zoneMoney = 0;
    std::int16_t defence = 0;
    std::string researchNatural, researchSocial, researchEconomic, researchEngineering, researchMilitary,
        researchNavy;
};

// cityall.dat: a city remembered from an earlier turn.
struct CityMemory {
    static constexpr std::size_t kRecordSize = 68;
    std::int32_t infoTurn = 0;
    std::string id, name;
    std::int16_t x = 0, y = 0;
    std::int32_t population = 0;
    std::int16_t defence = 0;
};

// cityres.dat.
struct CityResource {
    static constexpr std::size_t kRecordSize = 34;
    std::string city, resource;
    std::int16_t stock = 0;
};

// citytrd.dat.
struct CityTrade {
    static constexpr std::size_t kRecordSize = 40;
    std::string city, resource;
    std::int16_t quantity = 0;
    float price = 0.0f;
};

// builds.dat.
struct Building {
    static constexpr std::size_t kRecordSize = 102;
    std::string id, type, name;
    std::string city;        // "" outside cities
    std::string production;  // resource code
    std::int16_t people = 0, x = 0, y = 0;
    std::int16_t finished = 1, buildCost = 0;
    std::string builder;  // unit id
    std::uint16_t level = 0;
    std::array<std::uint16_t, 4> further{};
};

// ncbuilds.dat: a building outside cities remembered from an earlier turn,
// its building record 4 bytes further on.
struct BuildingMemory {
    static constexpr std::size_t kRecordSize = 108;
    std::int32_t infoTurn = 0;
    Building building;
};

// cargorts.dat.
struct CargoRoute {
    static constexpr std::size_t kRecordSize = 54;
    std::string id, fromCity, toCity, resource;
    std::uint16_t quantity = 0, route = 0;
};

// traderts.dat.
struct TradeRoute {
    static constexpr std::size_t kRecordSize = 68;
    struct Side {
        std::string city, resource;
        std::uint16_t quantity = 0, route = 0;
    };
    std::string id;
    std::uint16_t state = 1;
    Side a, b;
};

// events_t.dat of the turn.
struct Event {
    static constexpr std::size_t kRecordSize = 56;
    std::uint32_t code = 0;
    std::string id1, id2, id3;
    std::uint16_t number1 = 0, number2 = 0;
    std::uint16_t x = 0xFFFF, y = 0xFFFF;  // 0xFFFF: no place
};

// summary.dat: the 52-byte header and the text.
struct Summary {
    static constexpr std::size_t kHeaderSize = 52;
    std::uint32_t score = 0, fullScore = 0, population = 0, governmentMoney = 0;
    std::int16_t science = 0, cities = 0, ships = 0, units = 0, caravans = 0, spies = 0;
    std::uint32_t citiesMoney = 0;
    std::int32_t credit = 0;  // hundredths
    std::string currency;     // "" unlimited credit
    std::uint32_t sciencePoints = 0;
    std::int16_t place = 0;
    std::string text;
    // Set to announce another length than the text has.
    std::optional<std::uint32_t> textLength;
};

// bitmaps.dat: a picture's short name and its file name without extension.
struct Bitmap {
    static constexpr std::size_t kRecordSize = 15;
    std::string key, file;
};

// A Windows bitmap file, 24 bits per pixel: the top-left pixel (the colour
// key) in keyRgb, every other pixel in rgb; colours as 0xRRGGBB.
struct Picture {
    std::string name;  // file name without ".bmp"
    std::int32_t width = 48, height = 36;
    std::uint32_t keyRgb = 0xFF00FF, rgb = 0x808080;
    // When set, the whole file as it stands (a drawn picture); the fields above are then not used.
    Bytes file;
};

Bytes MapHeaderBytes(std::uint32_t width, std::uint32_t height);
Bytes RecordBytes(const MapCell&);
Bytes RecordBytes(const Mineral&);
Bytes RecordBytes(const SurfaceType&);  // head and description text
Bytes RecordBytes(const BaseType&);
Bytes RecordBytes(const BuildingType&);
Bytes RecordBytes(const Resource&);
Bytes RecordBytes(const Science&);
Bytes RecordBytes(const UnitType&);
Bytes RecordBytes(const ShipType&);
Bytes RecordBytes(const Government&);
Bytes RecordBytes(const Intelligence&);
Bytes RecordBytes(const Route&);
Bytes RecordBytes(const Army&);
Bytes RecordBytes(const Fleet&);
Bytes RecordBytes(const Unit&);
Bytes RecordBytes(const Ship&);
Bytes RecordBytes(const City&);
Bytes RecordBytes(const CityMemory&);
Bytes RecordBytes(const CityResource&);
Bytes RecordBytes(const CityTrade&);
Bytes RecordBytes(const Building&);
Bytes RecordBytes(const BuildingMemory&);
Bytes RecordBytes(const CargoRoute&);
Bytes RecordBytes(const TradeRoute&);
Bytes RecordBytes(const Event&);
Bytes RecordBytes(const Summary&);  // header and text
Bytes RecordBytes(const Bitmap&);
Bytes PictureBytes(const Picture&);

// The map file: header, then every cell.
Bytes FileBytes(const MapFile& map);

// The records one after another, as a file holds them.
template <class T>
Bytes FileBytes(const std::vector<T>& records) {
    Bytes bytes;
    for (const T& r : records) {
        Bytes one = RecordBytes(r);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

}  // namespace rec
