/*
 * Turns a world and a report description into the bytes of a turn report. CutSections builds each
 * section through ReportSectionBytes and shortens it, Table derives the offsets from the lengths
 * that remain, and ReportBytes writes the header and appends the sections in the same order. A
 * cut, table entry or file length that does not fit throws std::invalid_argument, so a mistake in
 * a fixture does not pass for the damage a test asked for.
 */
#include "ReportBuilder.h"

#include <stdexcept>

#include "RecordBuilder.h"

namespace {

using rec::Bytes;

void Append(Bytes& to, const Bytes& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

void Append(Bytes& to, const std::string& text) {
    to.insert(to.end(), text.begin(), text.end());
}

// A type record with its description and picture behind it.
template <class T>
void AppendType(Bytes& to, const T& type) {
    Append(to, rec::RecordBytes(type));
    Append(to, type.description);
    Append(to, type.picture);
}

// The first match wins when a code occurs twice. The reference points into the vector passed in,
// so it holds only while that vector is unchanged.
template <class T>
const T& FindType(const std::vector<T>& types, const std::string& code) {
    for (const T& t : types)
        if (t.code == code) return t;
    throw std::invalid_argument("a science opens \"" + code + "\", which the world does not hold");
}

Bytes Sciences(const World& world) {
    Bytes bytes;
    for (const rec::Science& s : world.sciences) {
        Append(bytes, rec::RecordBytes(s));
        Append(bytes, s.description);
        if (!s.newBuildingType.empty()) AppendType(bytes, FindType(world.buildingTypes, s.newBuildingType));
        // All three codes are looked up in the same list, and their types follow in this order,
        // after the building type. An empty code adds no bytes.
        for (const std::string* code : {&s.newResource, &s.newShipType, &s.newMineral})
            if (!code->empty()) AppendType(bytes, FindType(world.resources, *code));
    }
    return bytes;
}

// The player's record as WriteTurn writes gvrnmnt.dat, then the others.
Bytes Governments(const World& world) {
    std::vector<rec::Government> all = world.turnGovernments;
    // Without turnGovernments a record with just the player's id and relation "1" takes its place;
    // without a player id there is none, and the section starts with world.governments.
    if (all.empty() && !world.player.empty()) all.push_back({.id = world.player, .relation = "1"});
    all.insert(all.end(), world.governments.begin(), world.governments.end());
    Bytes bytes;
    for (const rec::Government& g : all) {
        Append(bytes, rec::RecordBytes(g));
        Append(bytes, g.legend);
        Append(bytes, g.banner);
    }
    return bytes;
}

Bytes Battles(const Report& report) {
    Bytes bytes;
    for (const BattleFileBuilder& b : report.battles) Append(bytes, b.Bytes());
    return bytes;
}

// The sections after the cuts.
std::array<Bytes, Report::kSectionCount> CutSections(const World& world, const Report& report) {
    std::array<Bytes, Report::kSectionCount> sections;
    for (std::size_t k = 0; k < sections.size(); ++k) sections[k] = ReportSectionBytes(world, report, k);
    for (const auto& [k, n] : report.cutSections) {
        // A cut may equal the section's length, which leaves it empty, but not exceed it: the
        // sizes are unsigned, and the subtraction below would wrap round to a huge one.
        if (k >= sections.size() || n > sections[k].size())
            throw std::invalid_argument("cut beyond the start of section " + std::to_string(k));
        sections[k].resize(sections[k].size() - n);
    }
    return sections;
}

// Each offset is the header size plus the lengths of the sections before it. Lengths of 100, 0 and
// 40 give 156, 256, 256 and then 296 for the fourth: an empty section shares its offset with the
// next one.
std::array<std::uint32_t, Report::kSectionCount> Table(
    const std::array<Bytes, Report::kSectionCount>& sections) {
    std::array<std::uint32_t, Report::kSectionCount> table{};
    std::size_t offset = Report::kHeaderSize;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        table[k] = static_cast<std::uint32_t>(offset);
        offset += sections[k].size();
    }
    return table;
}

}  // namespace

Bytes ReportSectionBytes(const World& world, const Report& report, std::size_t section) {
    switch (section) {
        case Report::kSummary:
            return rec::RecordBytes(world.summary);
        case Report::kSciences:
            return Sciences(world);
        case Report::kVisible:
            return rec::FileBytes(world.visible.cells);
        case Report::kMinerals:
            return rec::FileBytes(world.turnMinerals);
        case Report::kArmies:
            return rec::FileBytes(world.armies);
        case Report::kFleets:
            return rec::FileBytes(world.fleets);
        case Report::kBuildings:
            return rec::FileBytes(world.buildings);
        case Report::kCities:
            return rec::FileBytes(world.cities);
        case Report::kCityResources:
            return rec::FileBytes(world.cityResources);
        case Report::kCityTrades:
            return rec::FileBytes(world.cityTrades);
        case Report::kUnits:
            return rec::FileBytes(world.units);
        case Report::kShips:
            return rec::FileBytes(world.ships);
        case Report::kGovernments:
            return Governments(world);
        case Report::kCargoRoutes:
            return rec::FileBytes(world.cargoRoutes);
        case Report::kTradeRoutes:
            return rec::FileBytes(world.tradeRoutes);
        case Report::kBattles:
            return Battles(report);
        case Report::kEvents:
            return rec::FileBytes(report.events);
        default:
            // Sections 16 to 24 map to indices 0 to 8, so section 20 is unread[4].
            if (section >= Report::kFirstUnread && section <= Report::kLastUnread)
                return report.unread[section - Report::kFirstUnread];
            throw std::invalid_argument("no report section " + std::to_string(section));
    }
}

std::array<std::uint32_t, Report::kSectionCount> ReportTable(const World& world, const Report& report) {
    return Table(CutSections(world, report));
}

Bytes ReportBytes(const World& world, const Report& report) {
    const std::array<Bytes, Report::kSectionCount> sections = CutSections(world, report);
    std::array<std::uint32_t, Report::kSectionCount> table = Table(sections);
    // Overrides change only the number written. The sections stay where Table placed them, so an
    // entry can point into another section or past the end of the file.
    for (const auto& [k, offset] : report.tableEntries) {
        if (k >= table.size()) throw std::invalid_argument("no table entry " + std::to_string(k));
        table[k] = offset;
    }
    // The unread bytes start at 32 and the table at 52. A 21st byte would fall on the first table
    // entry and be overwritten by it below.
    if (report.headerUnread.size() > 20) throw std::invalid_argument("more than 20 unread header bytes");

    RecordBuilder header(Report::kHeaderSize);
    header.Record();
    rec::PutText(header, 0, 10, report.magic.value_or("Varnu 1.0"));
    rec::PutText(header, 10, 6, report.game.value_or(world.game));
    header.U32(16, world.turn);
    rec::PutText(header, 20, 4, world.player);
    header.U32(24, report.mapWidth.value_or(world.visible.width));
    header.U32(28, report.mapHeight.value_or(world.visible.height));
    for (std::size_t i = 0; i < report.headerUnread.size(); ++i) header.U8(32 + i, report.headerUnread[i]);
    // 26 entries of 4 bytes from byte 52 end at 156, exactly where the first section begins.
    for (std::size_t k = 0; k < table.size(); ++k) header.U32(Report::kTableOffset + 4 * k, table[k]);

    Bytes bytes = std::move(header.Bytes());
    for (const Bytes& s : sections) Append(bytes, s);
    // This comes last, so the table still holds the offsets of the uncut file. A length of 0 is
    // valid and gives an empty file; a longer one than the file is refused, since resize would pad
    // it with zeros.
    if (report.fileLength) {
        if (*report.fileLength > bytes.size()) throw std::invalid_argument("file cut beyond its end");
        bytes.resize(*report.fileLength);
    }
    return bytes;
}

void WriteReport(const World& world, const Report& report, const std::filesystem::path& path) {
    WriteBytes(path, ReportBytes(world, report));
}
