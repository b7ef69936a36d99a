// The report sections that carry records of their own: sciences with the types
// they open, governments with legends and banners, and ground battles.

#include <string>
#include <vector>

#include "model/battle/CBattleFile.h"
#include "model/collections/CMapGovernment.h"
#include "model/events/CNoteFile.h"
#include "model/report/CReportStaging.h"
#include "model/report/CReportSystem.h"
#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

namespace {

constexpr std::size_t kSciencesSection = 1;
constexpr std::size_t kGovernmentsSection = 12;
constexpr std::size_t kBattlesSection = 15;

constexpr std::size_t kTypeRecordSize = 84;  // a ScienceRecord or a TypeRecord
constexpr std::size_t kCodeWidth = 6;
// Offsets of 32-bit byte counts; zero means that no such block follows the record. Offset 64 is
// read in both kinds of record: in a science it counts the description, in a type the picture,
// whose description count sits at 60.
constexpr std::size_t kScienceDescriptionLength = 64;
constexpr std::size_t kTypeDescriptionLength = 60;
constexpr std::size_t kTypePictureLength = 64;
// The types a science opens, in the order they follow it: the building type
// (to buildtp.dat), then the resource, the ship hull and the fourth type (to resource.dat).
constexpr std::size_t kOpenedTypes[] = {40, 34, 46, 52};

constexpr std::size_t kGovernmentRecordSize = CMapGovernment::kRecordSize;
constexpr std::size_t kIdWidth = 4;
constexpr std::size_t kPopulation = 140;
constexpr std::size_t kLegendLength = 188;
constexpr std::size_t kBannerLength = 192;

constexpr std::size_t kDescriptionKeyWidth = 8;
constexpr std::size_t kDescriptionHeadSize = 12;
constexpr std::size_t kPictureNameLength = 5;

const char* const kSciencesError = "Error CReportSystem::ReadSciences().";
const char* const kGovernmentsError = "Error CReportSystem::ReadGovernments().";
const char* const kBattlesError = "CReportSystem::ReadGroundBattlies() - Error. Wrong Report";

// A name from the report that becomes a file in the game's Bitmaps folder: one
// short safe component, and never one of the system sheets.
bool IsPictureName(const std::string& name) {
    if (!platform::IsSafePathComponent(name, kPictureNameLength)) return false;
    // Refuses sys1 to sys9 in any letter case, so "SYS3" fails here just as "sys3" does.
    for (char n = '1'; n <= '9'; ++n) {
        if (platform::EqualsNoCase(name, std::string("sys") + n)) return false;
    }
    return true;
}

void Append(platform::Bytes& file, std::span<const std::uint8_t> bytes) {
    file.insert(file.end(), bytes.begin(), bytes.end());
}

}  // namespace

// Puts the name on the staged bitmap list and among this report's new bitmaps, once in each. A
// name the game's list already has also counts as success and still joins m_NewBitmaps.
bool CReportSystem::RegisterBitmap(const std::string& name) {
    if (!m_pStaging->AddBitmapRecord(name)) return false;
    for (const std::string& known : m_NewBitmaps) {
        if (known == name) return true;
    }
    m_NewBitmaps.push_back(name);
    return true;
}

// Takes the next length bytes of the section as the text of the record just read and adds an entry
// to descrpt: the code as key, the length, then the text. The caller must have consumed all that
// precedes the text.
bool CReportSystem::AddDescription(platform::Bytes& descrpt, const platform::ByteReader& record,
                                   std::uint32_t length, const Section& section) {
    std::span<const std::uint8_t> text;
    if (!Read(section, length, text)) {
        platform::ShowMessage("Error, CReportSystem::AddDescription()");
        return false;
    }
    const std::size_t at = descrpt.size();
    platform::ByteWriter head(descrpt, at);
    head.text(0, kDescriptionKeyWidth, record.text(0, kCodeWidth));
    head.u32(kDescriptionKeyWidth, length);
    // Fixes the head at 12 bytes, 8 of key and 4 of length, so that the text starts right behind
    // it. A text of 100 bytes makes an entry of 112.
    descrpt.resize(at + kDescriptionHeadSize);
    Append(descrpt, text);
    return true;
}

bool CReportSystem::AddBitmapFile(const platform::ByteReader& record, std::uint32_t length,
                                  const Section& section) {
    std::span<const std::uint8_t> picture;
    if (!Read(section, length, picture)) {
        platform::ShowMessage("Error, CReportSystem::AddBitmapFile()");
        return false;
    }
    const std::string code = record.text(0, kCodeWidth);
    // The order matters: the code is checked before it becomes a file name, and the bitmap is
    // listed only once its picture is accepted. AddPicture also accepts a picture equal to the
    // game's own, so an unchanged one is still registered.
    if (!IsPictureName(code) || !m_pStaging->AddPicture(code, picture) || !RegisterBitmap(code)) {
        platform::ShowMessage("Error, CReportSystem::AddBitmapFile() - can't create bitmap file");
        return false;
    }
    return true;
}

// Walks the section as one stream of blocks whose sizes only the records tell, sorting them into
// four buffers. These are written after the whole section has been read, so a broken section
// leaves none of the four files, though pictures met before the break are already staged.
bool CReportSystem::ReadSciences() {
    Section section;
    if (!GetSection(kSciencesSection, section) || !LoadSection(section)) {
        platform::ShowMessage(kSciencesError);
        return false;
    }
    platform::Bytes science, buildtp, resource, descrpt;
    // Read moves this position past what it returns. A science with a description of 100 bytes
    // that opens one type with a description of 50 and no picture takes 84 + 100 + 84 + 50 = 318
    // bytes.
    m_nReadPosition = section.begin;
    while (m_nReadPosition < section.end) {
        std::span<const std::uint8_t> bytes;
        if (!Read(section, kTypeRecordSize, bytes)) {
            platform::ShowMessage(kSciencesError);
            return false;
        }
        const platform::ByteReader record(bytes);
        Append(science, bytes);
        const std::uint32_t described = record.u32(kScienceDescriptionLength);
        if (described != 0 && !AddDescription(descrpt, record, described, section)) return false;
        for (std::size_t field : kOpenedTypes) {
            // A zero byte means the science opens no type of this kind and no record for it is in
            // the stream. Reading one anyway would shift everything after it.
            if (record.u8(field) == 0) continue;
            std::span<const std::uint8_t> typeBytes;
            if (!Read(section, kTypeRecordSize, typeBytes)) {
                platform::ShowMessage(kSciencesError);
                return false;
            }
            const platform::ByteReader type(typeBytes);
            // The first entry of kOpenedTypes selects buildtp, so reordering the table would
            // change both the reading order and the file a type goes to.
            Append(field == kOpenedTypes[0] ? buildtp : resource, typeBytes);
            const std::uint32_t typeDescribed = type.u32(kTypeDescriptionLength);
            if (typeDescribed != 0 && !AddDescription(descrpt, type, typeDescribed, section)) return false;
            const std::uint32_t pictured = type.u32(kTypePictureLength);
            // The picture lies behind the description, so the two reads can't be swapped.
            if (pictured != 0 && !AddBitmapFile(type, pictured, section)) return false;
        }
    }
    // The four files are written even for an empty section.
    const struct {
        const char* name;
        const platform::Bytes& bytes;
        const char* message;
    } files[] = {
        {"science.dat", science, "CReportSystem::ReadSciences() - Can't create science.dat file."},
        {"buildtp.dat", buildtp, "CReportSystem::ReadSciences() - Can't create buildtp.dat file."},
        {"resource.dat", resource, "CReportSystem::ReadSciences() - Can't create resource.dat file."},
        {"descrpt.dat", descrpt, "CReportSystem::ReadSciences() - Can't descrpt.dat file."},
    };
    for (const auto& file : files) {
        if (!WriteTurnFile(file.name, file.bytes)) {
            platform::ShowMessage(file.message);
            return false;
        }
    }
    return true;
}

// Reads each government with its optional legend and banner, then sends the record by its owner:
// the report's player to gvrnmnt.dat, the others to m_Governments and, if populated, to the
// intelligence history.
bool CReportSystem::ReadGovernments() {
    Section section;
    if (!GetSection(kGovernmentsSection, section) || !LoadSection(section)) {
        platform::ShowMessage(kGovernmentsError);
        return false;
    }
    const std::string player = GetReportPlayer();
    auto fail = [] {
        platform::ShowMessage(kGovernmentsError);
        return false;
    };
    // Legends and history entries are gathered and each file is written once.
    std::vector<CNoteFile::Note> legends;
    std::vector<platform::ByteReader> intelligence;
    m_nReadPosition = section.begin;
    while (m_nReadPosition < section.end) {
        std::span<const std::uint8_t> bytes;
        if (!Read(section, kGovernmentRecordSize, bytes)) return fail();
        const platform::ByteReader record(bytes);
        const std::string id = record.text(0, kIdWidth);
        // Checked for each record, even one without a banner, because the id is registered as a
        // bitmap below in either case.
        if (!IsPictureName(id)) return fail();

        if (const std::uint32_t length = record.u32(kLegendLength); length != 0) {
            std::span<const std::uint8_t> legend;
            if (!Read(section, length, legend)) return fail();
            legends.push_back({id, platform::ByteReader(legend).text(0, legend.size())});
        }
        if (const std::uint32_t length = record.u32(kBannerLength); length != 0) {
            std::span<const std::uint8_t> banner;
            if (!Read(section, length, banner) || !m_pStaging->AddPicture(id, banner)) return fail();
        }
        if (!RegisterBitmap(id)) return fail();

        // This test comes after the legend and banner, which the player's record may have too;
        // they must be consumed before the next record is read. The player's own government stays
        // out of m_Governments and the history.
        if (id == player) {
            if (!WriteTurnFile("gvrnmnt.dat", bytes)) return fail();
            continue;
        }
        // A population of zero or less gives no history entry, but the government is still kept in
        // m_Governments.
        if (record.i32(kPopulation) > 0) intelligence.push_back(record);
        m_Governments.emplace_back(bytes.begin(), bytes.end());
    }
    // One buffer serves both files, since ReadGameFile replaces its content. A missing game file
    // is read as empty and isn't a failure; only one that can't be read is. With nothing gathered,
    // the file is left alone.
    platform::Bytes file;
    if (!legends.empty() &&
        (!m_pStaging->ReadGameFile("legend.dat", file) || !CNoteFile::PutNotes(file, legends) ||
         !m_pStaging->PutGameFile("legend.dat", file)))
        return fail();
    if (!intelligence.empty() && (!m_pStaging->ReadGameFile("intgvrn.dat", file) ||
                                  !CMapGovernment::PutIntelligence(file, GetReportTurn(), intelligence) ||
                                  !m_pStaging->PutGameFile("intgvrn.dat", file)))
        return fail();
    return true;
}

// Cuts the section into one file for each battle, relying on the length in each header to find the
// next. An empty section writes nothing and succeeds.
bool CReportSystem::ReadGroundBattlies() {
    Section section;
    if (!GetSection(kBattlesSection, section) || !LoadSection(section)) {
        platform::ShowMessage(kBattlesError);
        return false;
    }
    unsigned count = 0;
    m_nReadPosition = section.begin;
    while (m_nReadPosition < section.end) {
        const std::size_t start = m_nReadPosition;
        std::span<const std::uint8_t> head;
        if (!Read(section, BattleHeader::kSize, head)) {
            platform::ShowMessage(kBattlesError);
            return false;
        }
        const BattleHeader header = BattleHeader::Read(platform::ByteReader(head));
        // Goes back to the header's first byte, because m_nFileLength includes the header and the
        // battle file must begin with it. Without this the read would start one header too late
        // and run into the next battle.
        m_nReadPosition = start;
        std::span<const std::uint8_t> battle;
        // The length must cover the side records and agree with the header's
        // record counts, so that every battle file written can be read back.
        if (!CBattleFile::CheckLayout(header, header.m_nFileLength) ||
            !Read(section, header.m_nFileLength, battle)) {
            platform::ShowMessage(kBattlesError);
            return false;
        }
        // Counted only after the battle has passed its checks, so the files run from GB1.btl
        // without gaps in the order of the report; the tenth is GB10.btl.
        ++count;
        if (!WriteTurnFile("GB" + std::to_string(count) + ".btl", battle)) {
            platform::ShowMessage("CReportSystem::ReadGroundBattlies() - Error. Can't create BattleFile");
            return false;
        }
    }
    return true;
}
