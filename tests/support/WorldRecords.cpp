/*
 * Encodes the descriptions of a world as the bytes of its record files. Each RecordBytes overload
 * starts one record in a RecordBuilder, puts fields at fixed offsets from the record's start and
 * takes the bytes out with Done. Texts pass through PutText, which refuses one wider than its
 * field, so a field cannot spill into the next. Governments and buildings occur in two kinds of
 * record and share a helper with a base offset. PictureBytes and the map's FileBytes build whole
 * files instead of single records.
 */
#include "WorldRecords.h"

#include <stdexcept>

#include "RecordBuilder.h"

namespace rec {

// A text may fill its field completely, which leaves no room for a closing zero: nine characters
// are accepted in a field of 9, ten throw. The test comes first, so a refused text writes nothing.
void PutText(RecordBuilder& r, std::size_t offset, std::size_t width, const std::string& text) {
    if (text.size() > width)
        throw std::invalid_argument("text \"" + text + "\" is wider than its field of " +
                                    std::to_string(width));
    r.Text(offset, text);
}

namespace {

void Text(RecordBuilder& r, std::size_t offset, std::size_t width, const std::string& text) {
    PutText(r, offset, width, text);
}

// The announced length of a blob: its own unless the description sets another.
template <class Blob>
std::uint32_t Length(const Blob& blob, const std::optional<std::uint32_t>& announced) {
    // An announced length changes only the number in the record, not the data. A blob of 5 bytes
    // with an announced 100 is recorded as 100.
    return announced.value_or(static_cast<std::uint32_t>(blob.size()));
}

Bytes Done(RecordBuilder& r) {
    // Moves the buffer out of the builder, so this must be the last use of it.
    return std::move(r.Bytes());
}

// The government fields, starting at base (0 in its own record, 4 in an
// intelligence entry).
void PutGovernment(RecordBuilder& r, std::size_t base, const Government& g) {
    // The texts up to the capital lie back to back and end at 132, where the numbers begin.
    // Changing one width would shift the fields after it.
    Text(r, base + 0, 4, g.id);
    Text(r, base + 4, 65, g.email);
    Text(r, base + 69, 26, g.nation);
    Text(r, base + 95, 26, g.leader);
    Text(r, base + 121, 2, g.ruler);
    Text(r, base + 123, 9, g.capital);
    r.I32(base + 132, g.citiesMoney);
    r.I32(base + 136, g.governmentMoney);
    r.U32(base + 140, g.population);
    r.U32(base + 144, g.peopleInUnits);
    Text(r, base + 148, 2, g.relation);
    r.I16(base + 150, g.cities);
    r.I16(base + 152, g.scienceLevel);
    r.I16(base + 154, g.spyTrainingCost);
    r.I16(base + 156, g.spySupportCost);
    // Starts at 160, not 158, which keeps the 32-bit value on a multiple of four. Bytes 158-159
    // and 172-187 are not set here.
    r.U32(base + 160, g.furtherValue);
    r.I16(base + 164, g.caravans);
    r.I16(base + 166, g.ships);
    r.I16(base + 168, g.spies);
    r.I16(base + 170, g.units);
    // Only the two lengths belong to the fixed part. The legend and banner themselves are not put
    // into the record.
    r.U32(base + 188, Length(g.legend, g.legendLength));
    r.U32(base + 192, Length(g.banner, g.bannerLength));
}

// The building fields, starting at base (0 in builds.dat, 4 in ncbuilds.dat).
void PutBuilding(RecordBuilder& r, std::size_t base, const Building& b) {
    Text(r, base + 0, 9, b.id);
    Text(r, base + 9, 6, b.type);
    Text(r, base + 15, 26, b.name);
    Text(r, base + 41, 9, b.city);
    Text(r, base + 50, 6, b.production);
    r.I16(base + 56, b.people);
    r.I16(base + 58, b.x);
    r.I16(base + 60, b.y);
    r.I16(base + 62, b.finished);
    r.I16(base + 64, b.buildCost);
    Text(r, base + 66, 10, b.builder);
    r.U16(base + 76, b.level);
    // Two bytes each directly after the level: the first value at 78, the second at 80, counted
    // from base.
    for (std::size_t i = 0; i < b.further.size(); ++i) r.U16(base + 78 + 2 * i, b.further[i]);
}

void Append(Bytes& to, const std::string& text) {
    to.insert(to.end(), text.begin(), text.end());
}

}  // namespace

// The sizes are taken as given and not compared with the cells that follow, so a header can
// disagree with its map.
Bytes MapHeaderBytes(std::uint32_t width, std::uint32_t height) {
    RecordBuilder r(8);
    r.Record().U32(0, width).U32(4, height);
    return Done(r);
}

Bytes RecordBytes(const MapCell& c) {
    RecordBuilder r(MapCell::kRecordSize);
    r.Record().I16(0, c.x).I16(2, c.y);
    Text(r, 4, 4, c.surface);
    return Done(r);
}

Bytes RecordBytes(const Mineral& m) {
    RecordBuilder r(Mineral::kRecordSize);
    r.Record();
    Text(r, 0, 6, m.code);
    // The amount is at 16, not directly after y; bytes 10 to 15 are not set.
    r.I16(6, m.x).I16(8, m.y).I16(16, m.amount);
    return Done(r);
}

Bytes RecordBytes(const SurfaceType& s) {
    // The builder covers the fixed head only. The description follows it, so these records differ
    // in length and the length at 60 tells where the next one starts.
    RecordBuilder r(SurfaceType::kHeadSize);
    r.Record();
    Text(r, 0, 4, s.code);
    r.I16(4, s.groundMoveCost).I16(6, s.navyMoveCost).I16(8, s.defence);
    Text(r, 10, 26, s.name);
    r.I16(36, s.food).I16(38, s.money).I16(40, s.industrial).I16(42, s.science);
    r.U32(60, s.descriptionLength.value_or(static_cast<std::uint32_t>(s.description.size())));
    Bytes bytes = Done(r);
    // Appends the real description whatever length was announced. This must come after Done, which
    // takes the bytes out of the builder.
    Append(bytes, s.description);
    return bytes;
}

// Code and name have the places and widths they have in the full building type and resource
// records.
Bytes RecordBytes(const BaseType& t) {
    RecordBuilder r(BaseType::kRecordSize);
    r.Record();
    Text(r, 0, 6, t.code);
    Text(r, 6, 26, t.name);
    return Done(r);
}

Bytes RecordBytes(const BuildingType& t) {
    RecordBuilder r(BuildingType::kRecordSize);
    r.Record();
    Text(r, 0, 6, t.code);
    Text(r, 6, 26, t.name);
    r.I16(32, t.maxPeople)
        .I16(34, t.maintenance)
        .I16(36, t.level)
        .I16(38, t.moneyCost)
        .I16(40, t.costOfBuild);
    r.I16(42, t.buildResourceQuantity);
    Text(r, 44, 6, t.buildResource);
    // There is room for five values between 50 and 60; a sixth would land on the description
    // length.
    for (std::size_t i = 0; i < t.further.size(); ++i) r.U16(50 + 2 * i, t.further[i]);
    r.U32(60, Length(t.description, t.descriptionLength)).U32(64, Length(t.picture, t.pictureLength));
    return Done(r);
}

Bytes RecordBytes(const Resource& t) {
    RecordBuilder r(Resource::kRecordSize);
    r.Record();
    Text(r, 0, 6, t.code);
    Text(r, 6, 26, t.name);
    r.I16(32, t.attack).I16(34, t.range).I16(36, t.ammo).I16(38, t.defence).I16(40, t.speed);
    r.I16(42, t.carryingCapacity).I16(44, t.weight);
    r.I16(46, t.costOfProduction).I16(48, t.moneyCost).I16(50, t.supportCost);
    Text(r, 52, 6, t.componentCode);
    r.I16(58, t.componentQuantity);
    // The lengths are at 60 and 64, as in a building type. Here too the description and picture
    // are only announced, not added.
    r.U32(60, Length(t.description, t.descriptionLength)).U32(64, Length(t.picture, t.pictureLength));
    return Done(r);
}

Bytes RecordBytes(const Science& s) {
    RecordBuilder r(Science::kRecordSize);
    r.Record();
    Text(r, 0, 6, s.code);
    Text(r, 6, 26, s.name);
    r.I16(32, s.costOfResearch);
    Text(r, 34, 6, s.newResource);
    Text(r, 40, 6, s.newBuildingType);
    Text(r, 46, 6, s.newShipType);
    Text(r, 52, 6, s.newMineral);
    // The length starts at 64, leaving bytes 62 and 63 unset after the points.
    r.I16(58, s.state).I16(60, s.pointsNeeded).U32(64, Length(s.description, s.descriptionLength));
    return Done(r);
}

Bytes RecordBytes(const UnitType& t) {
    RecordBuilder r(UnitType::kRecordSize);
    r.Record();
    Text(r, 0, 26, t.name);
    r.U16(26, t.people);
    Text(r, 28, 6, t.weapon);
    Text(r, 34, 6, t.armor);
    Text(r, 40, 6, t.equipment);
    return Done(r);
}

Bytes RecordBytes(const ShipType& t) {
    RecordBuilder r(ShipType::kRecordSize);
    r.Record();
    Text(r, 0, 26, t.name);
    Text(r, 26, 6, t.hull);
    r.U16(32, t.weaponCount);
    Text(r, 34, 6, t.weapon);
    return Done(r);
}

Bytes RecordBytes(const Government& g) {
    RecordBuilder r(Government::kRecordSize);
    r.Record();
    PutGovernment(r, 0, g);
    return Done(r);
}

Bytes RecordBytes(const Intelligence& e) {
    RecordBuilder r(Intelligence::kRecordSize);
    r.Record().U32(0, e.turn);
    // The turn takes the first four bytes, so every government field moves up by 4: the id to 4,
    // the legend length from 188 to 192.
    PutGovernment(r, 4, e.government);
    return Done(r);
}

Bytes RecordBytes(const Route& t) {
    RecordBuilder r(Route::kRecordSize);
    r.Record().U16(0, t.number);
    Text(r, 2, 26, t.name);
    r.U16(28, t.startX).U16(30, t.startY).U16(32, t.finishX).U16(34, t.finishY).I32(36, t.type);
    // The path may have at most 68 characters; a longer one throws instead of being cut.
    Text(r, 40, 68, t.path);
    return Done(r);
}

Bytes RecordBytes(const Army& a) {
    RecordBuilder r(Army::kRecordSize);
    r.Record();
    Text(r, 0, 9, a.id);
    Text(r, 9, 27, a.name);
    r.I16(36, a.speed).I16(38, a.x).I16(40, a.y);
    Text(r, 42, 2, a.battleOrder);
    r.U16(44, a.prisoners);
    Text(r, 46, 9, a.sideText);
    Text(r, 55, 3, a.mission);
    r.U16(58, a.route);
    return Done(r);
}

// Equal to an army record up to the battle order. After that the route stands at 44, where an army
// has its prisoners.
Bytes RecordBytes(const Fleet& f) {
    RecordBuilder r(Fleet::kRecordSize);
    r.Record();
    Text(r, 0, 9, f.id);
    Text(r, 9, 27, f.name);
    r.I16(36, f.speed).I16(38, f.x).I16(40, f.y);
    Text(r, 42, 2, f.battleOrder);
    r.U16(44, f.route);
    return Done(r);
}

Bytes RecordBytes(const Unit& u) {
    RecordBuilder r(Unit::kRecordSize);
    r.Record();
    Text(r, 0, 9, u.id);
    Text(r, 9, 9, u.carrier);
    Text(r, 18, 9, u.building);
    Text(r, 27, 9, u.supportCity);
    Text(r, 36, 26, u.name);
    r.U16(62, u.people).I16(64, u.attack).I16(66, u.defence).I16(68, u.range).I16(70, u.ammo);
    r.U16(72, u.support).I16(74, u.productivity).I16(76, u.speed).I16(78, u.experience);
    Text(r, 80, 6, u.weapon);
    Text(r, 86, 6, u.armor);
    Text(r, 92, 6, u.equipment);
    // A 32-bit float on a multiple of four; the equipment code ends at 98, so two bytes before it
    // stay unset.
    r.F32(100, u.price);
    return Done(r);
}

Bytes RecordBytes(const Ship& s) {
    RecordBuilder r(Ship::kRecordSize);
    r.Record();
    Text(r, 0, 9, s.id);
    Text(r, 9, 9, s.fleet);
    Text(r, 18, 6, s.hull);
    Text(r, 24, 9, s.supportCity);
    // A ship's name field is 27 wide, one more than a unit's, and the hull code stands between
    // fleet and city.
    Text(r, 33, 27, s.name);
    r.I16(60, s.hullStrength).I16(62, s.capacity).U16(64, s.crew).U16(66, s.weaponCount);
    Text(r, 68, 6, s.weapon);
    r.I16(74, s.attack).I16(76, s.range).I16(78, s.ammo).I16(80, s.speed);
    r.U16(82, s.support).I16(84, s.experience).U16(86, s.furtherValue);
    return Done(r);
}

Bytes RecordBytes(const City& c) {
    RecordBuilder r(City::kRecordSize);
    r.Record();
    Text(r, 0, 9, c.id);
    Text(r, 9, 27, c.name);
    r.I16(36, c.x).I16(38, c.y);
    r.I32(40, c.population).I32(44, c.peopleInScience).I32(48, c.peopleInFood).I32(52, c.peopleInOther);
    r.I32(56, c.money);
    r.I16(60, c.taxRate).I16(62, c.kingdomShare).I16(64, c.productivity).I16(66, c.health);
    // The value starts at 76 because the ration ends at 74 and a 32-bit field begins on a multiple
    // of four.
    r.I32(68, c.food).I16(72, c.ration).U32(76, c.value);
    r.I16(80, c.zoneScience).I16(82, c.zoneProduction).I16(84, c.zoneFood).I16(86, c.zoneMoney);
    r.I16(88, c.defence);
    Text(r, 90, 6, c.researchNatural);
    Text(r, 96, 6, c.researchSocial);
    Text(r, 102, 6, c.researchEconomic);
    Text(r, 108, 6, c.researchEngineering);
    Text(r, 114, 6, c.researchMilitary);
    Text(r, 120, 6, c.researchNavy);
    return Done(r);
}

Bytes RecordBytes(const CityMemory& c) {
    RecordBuilder r(CityMemory::kRecordSize);
    r.Record().I32(0, c.infoTurn);
    Text(r, 4, 9, c.id);
    Text(r, 13, 27, c.name);
    // Up to the population the fields are those of a city record moved up by the 4 bytes of
    // infoTurn. The defence then follows directly at 48 instead of after the city's other numbers.
    r.I16(40, c.x).I16(42, c.y).I32(44, c.population).I16(48, c.defence);
    return Done(r);
}

Bytes RecordBytes(const CityResource& c) {
    RecordBuilder r(CityResource::kRecordSize);
    r.Record();
    Text(r, 0, 9, c.city);
    // The code field is 7 wide here and in the trade and cargo records, against 6 in the type
    // lists, so that the number after it starts at an even offset.
    Text(r, 9, 7, c.resource);
    r.I16(16, c.stock);
    return Done(r);
}

Bytes RecordBytes(const CityTrade& c) {
    RecordBuilder r(CityTrade::kRecordSize);
    r.Record();
    Text(r, 0, 9, c.city);
    Text(r, 9, 7, c.resource);
    // The price is at 20, not 18, so that the float lies on a multiple of four.
    r.I16(16, c.quantity).F32(20, c.price);
    return Done(r);
}

Bytes RecordBytes(const Building& b) {
    RecordBuilder r(Building::kRecordSize);
    r.Record();
    PutBuilding(r, 0, b);
    return Done(r);
}

Bytes RecordBytes(const BuildingMemory& m) {
    RecordBuilder r(BuildingMemory::kRecordSize);
    r.Record().I32(0, m.infoTurn);
    // The same fields as in builds.dat, 4 bytes later: x moves from 58 to 62.
    PutBuilding(r, 4, m.building);
    return Done(r);
}

Bytes RecordBytes(const CargoRoute& c) {
    RecordBuilder r(CargoRoute::kRecordSize);
    r.Record();
    Text(r, 0, 9, c.id);
    Text(r, 9, 9, c.fromCity);
    Text(r, 18, 9, c.toCity);
    Text(r, 27, 7, c.resource);
    r.U16(34, c.quantity).U16(36, c.route);
    return Done(r);
}

Bytes RecordBytes(const TradeRoute& t) {
    RecordBuilder r(TradeRoute::kRecordSize);
    r.Record();
    // The id field is 10 wide, one more than a cargo route's, so that the state starts at an even
    // offset.
    Text(r, 0, 10, t.id);
    r.U16(10, t.state);
    const TradeRoute::Side* sides[] = {&t.a, &t.b};
    for (std::size_t i = 0; i < 2; ++i) {
        // A side takes 20 bytes: 9 for the city, 7 for the resource and two 16-bit numbers. Side a
        // starts at 12 and side b at 32.
        const std::size_t base = 12 + 20 * i;
        Text(r, base, 9, sides[i]->city);
        Text(r, base + 9, 7, sides[i]->resource);
        r.U16(base + 16, sides[i]->quantity).U16(base + 18, sides[i]->route);
    }
    return Done(r);
}

Bytes RecordBytes(const Event& e) {
    RecordBuilder r(Event::kRecordSize);
    r.Record().U32(0, e.code);
    Text(r, 4, 9, e.id1);
    Text(r, 13, 9, e.id2);
    // The third id field is 10 wide, the other two 9, which brings the numbers to offset 32.
    Text(r, 22, 10, e.id3);
    r.U16(32, e.number1).U16(34, e.number2).U16(36, e.x).U16(38, e.y);
    return Done(r);
}

Bytes RecordBytes(const Summary& s) {
    RecordBuilder r(Summary::kHeaderSize);
    r.Record().U32(0, s.score).U32(4, s.fullScore).U32(8, s.population).U32(12, s.governmentMoney);
    r.I16(16, s.science).I16(18, s.cities).I16(20, s.ships).I16(22, s.units).I16(24, s.caravans);
    r.I16(26, s.spies).U32(28, s.citiesMoney).I32(32, s.credit);
    Text(r, 36, 4, s.currency);
    r.U32(40, s.sciencePoints).I16(44, s.place);
    // Counts the text appended after the header, unless another length is announced. Bytes 46 and
    // 47 before it are not set.
    r.U32(48, s.textLength.value_or(static_cast<std::uint32_t>(s.text.size())));
    Bytes bytes = Done(r);
    Append(bytes, s.text);
    return bytes;
}

Bytes RecordBytes(const Bitmap& b) {
    RecordBuilder r(Bitmap::kRecordSize);
    r.Record();
    Text(r, 0, 6, b.key);
    // The name is stored without an extension; the picture's file on disk gets ".bmp" added.
    Text(r, 6, 9, b.file);
    return Done(r);
}

Bytes PictureBytes(const Picture& p) {
    // Ready-made file bytes are passed on unchanged and before the size test, so such a picture
    // needs no width or height.
    if (!p.file.empty()) return p.file;
    if (p.width < 1 || p.height < 1) throw std::invalid_argument("picture without pixels");
    // Three bytes per pixel, rounded up to a multiple of four as the BMP format requires. A width
    // of 5 has 15 bytes and takes 16; a width of 4 has 12 and needs no padding.
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(p.width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(p.height);
    // File header (14 bytes) and info header (40 bytes), then the rows bottom-up.
    RecordBuilder r(54);
    // The file size is at 2 and the start of the pixels at 10. A picture of 5 by 2 has 32 pixel
    // bytes and a file of 86.
    r.Record().Text(0, "BM").U32(2, 54 + pixelBytes).U32(10, 54);
    r.U32(14, 40).I32(18, p.width).I32(22, p.height).U16(26, 1).U16(28, 24).U32(30, 0).U32(34, pixelBytes);
    r.I32(38, 2835).I32(42, 2835);
    Bytes bytes = Done(r);
    // The added bytes are zero, and the padding at the end of each row stays so because the loop
    // below sets only pixels.
    bytes.resize(54 + pixelBytes, 0);
    for (std::int32_t row = 0; row < p.height; ++row) {
        for (std::int32_t col = 0; col < p.width; ++col) {
            // A positive height means that the rows are stored from the bottom, so the top row is
            // the last one. A picture of one pixel shows keyRgb only.
            const bool topLeft = row == p.height - 1 && col == 0;
            const std::uint32_t rgb = topLeft ? p.keyRgb : p.rgb;
            // A color such as 0xFF8000 is stored as 00, 80, FF, since the format puts blue first.
            std::uint8_t* px = bytes.data() + 54 + row * rowSize + col * 3;
            px[0] = static_cast<std::uint8_t>(rgb);        // blue
            px[1] = static_cast<std::uint8_t>(rgb >> 8);   // green
            px[2] = static_cast<std::uint8_t>(rgb >> 16);  // red
        }
    }
    return bytes;
}

// The cells follow the 8-byte header in list order and are neither sorted nor counted. A map
// without cells is the header alone.
Bytes FileBytes(const MapFile& map) {
    Bytes bytes = MapHeaderBytes(map.width, map.height);
    Bytes cells = FileBytes(map.cells);
    bytes.insert(bytes.end(), cells.begin(), cells.end());
    return bytes;
}

}  // namespace rec
