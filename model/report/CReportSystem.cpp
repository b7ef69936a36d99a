/*
 * Imports a turn report into the open game. OpenReport checks a chosen file's header and remembers
 * its path; CreateTurnBase needs that to have succeeded, then opens the file again and runs the
 * import steps in sequence. Steps find their data through the header's section table and write
 * turn files to the staging object rather than to the game folder. Commit comes last: it has the
 * staging moved into place and only then updates the registry, the model and the host, so a failed
 * step leaves those three unchanged.
 */
#include "model/report/CReportSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/map/CGameMap.h"
#include "model/report/CReportStaging.h"
#include "platform/AsciiCase.h"
#include "platform/FileOps.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// Compared with its terminating zero: nine characters and the zero fill bytes 0 to 9, which is why
// the game name starts at offset 10.
const char kMagic[] = "Varnu 1.0";
const char* const kNotReport = "This file isn't report!";
const char* const kCantOpen = "Error CReportSystem::CreateTurnBase() - Can't open ReportFile";
const char* const kCantCreateTurn =
    "Error CReportSystem::CreateTurnBase() - Can't create directory for this turn.";

// The fields adjoin: game name in bytes 10 to 15, turn in 16 to 19, player in 20 to 23, then map
// width and height as four bytes each. Changing one width shifts every offset after it.
constexpr std::size_t kGameNameOffset = 10;
constexpr std::size_t kGameNameWidth = 6;
constexpr std::size_t kTurnOffset = 16;
constexpr std::size_t kPlayerOffset = 20;
constexpr std::size_t kPlayerWidth = 4;
constexpr std::size_t kMapWidthOffset = 24;
constexpr std::size_t kMapHeightOffset = 28;
constexpr std::size_t kEventsSection = 25;

// Changes only a to z, whatever the locale; other bytes pass through unchanged.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The pattern must hold exactly two %s. Its length plus both arguments is always enough room,
// since the specifiers themselves drop out; the result is then cut to the count snprintf returns.
std::string Format(const char* pattern, const std::string& a, const std::string& b) {
    std::string text(std::strlen(pattern) + a.size() + b.size(), '\0');
    const int n = std::snprintf(text.data(), text.size() + 1, pattern, a.c_str(), b.c_str());
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

}  // namespace

CReportSystem::CReportSystem() = default;
CReportSystem::~CReportSystem() {
    CloseReportFile();
}

// Answers from m_Header, so it describes the report accepted by OpenReport, or the header read
// again once OpenReportFile has run.
std::uint32_t CReportSystem::GetReportTurn() const {
    return platform::ByteReader(m_Header).u32(kTurnOffset);
}

std::string CReportSystem::GetReportPlayer() const {
    return platform::ByteReader(m_Header).text(kPlayerOffset, kPlayerWidth);
}

// Shows the reason itself before returning false, so callers add no message of their own. The size
// test must stay first: it keeps memcmp and the field reads inside the buffer when the file is
// short.
bool CReportSystem::CheckHeader(const platform::ByteReader& header) const {
    if (!header.has(0, kHeaderSize) || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
        platform::ShowMessage(kNotReport);
        return false;
    }
    const std::string game = header.text(kGameNameOffset, kGameNameWidth);
    // Without an open game there is no folder to import into.
    if (Reg().m_strGameName.empty() || Upper(game) != Upper(Reg().m_strGameName)) {
        platform::ShowMessage(Format("This report of %s game, pls select %s game before.", game, game));
        return false;
    }
    const std::uint32_t width = header.u32(kMapWidthOffset);
    const std::uint32_t height = header.u32(kMapHeightOffset);
    if (!CGameMap::IsValidSize(width, height)) {
        platform::ShowMessage(kNotReport);
        return false;
    }
    return true;
}

bool CReportSystem::OpenReport(const fs::path& path) {
    // An import killed before left its staging: the game becomes whole first.
    if (!Reg().m_strGameName.empty() && !Reg().m_strExeDir.empty())
        CReportStaging::Recover(Reg().m_strExeDir / Reg().m_strGameName);
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    platform::Bytes header(kHeaderSize, 0);
    file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(kHeaderSize));
    // A file shorter than the header leaves a shorter buffer, which CheckHeader turns down by its
    // size.
    header.resize(static_cast<std::size_t>(file.gcount()));
    if (!CheckHeader(platform::ByteReader(header))) return false;
    // Path and header change only after the check, so a rejected file leaves an earlier choice in
    // force.
    m_strReportPath = path;
    m_Header = std::move(header);
    return true;
}

// The table stores only starts: section 2 begins at entry 2 and ends where entry 3 begins, and the
// last section runs to the end of the file. Needs m_nFileLength from OpenReportFile. Equal bounds
// are valid and mean an empty section.
bool CReportSystem::GetSection(std::size_t k, Section& section) const {
    const platform::ByteReader header(m_Header);
    section.begin = header.u32(kSectionTableOffset + 4 * k);
    section.end = k + 1 < kSectionCount ? header.u32(kSectionTableOffset + 4 * (k + 1)) : m_nFileLength;
    return section.begin >= kHeaderSize && section.begin <= section.end && section.end <= m_nFileLength;
}

bool CReportSystem::LoadSection(const Section& section) {
    m_Section.resize(section.size());
    m_nSectionBase = section.begin;
    return platform::ReadAllAt(m_nReportFile, m_Section, section.begin);
}

// m_nReadPosition is an offset in the file, not in the buffer: with a section loaded from 1000 and
// the position at 1012, a read of 4 yields buffer bytes 12 to 15 and moves on to 1016. The
// position is compared with the section's end before the subtraction, which would otherwise wrap.
// The span points into m_Section and is good only until that buffer is loaded again or released.
bool CReportSystem::Read(const Section& section, std::size_t length, std::span<const std::uint8_t>& bytes) {
    if (m_nReadPosition < m_nSectionBase || m_nReadPosition > section.end ||
        length > section.end - m_nReadPosition || section.end > m_nSectionBase + m_Section.size())
        return false;
    bytes = std::span<const std::uint8_t>(m_Section).subspan(m_nReadPosition - m_nSectionBase, length);
    m_nReadPosition += length;
    return true;
}

// Usable only while CreateTurnBase runs, as m_pStaging is null again afterwards.
bool CReportSystem::WriteTurnFile(const std::string& name, std::span<const std::uint8_t> bytes) const {
    return m_pStaging->WriteTurnFile(name, bytes);
}

bool CReportSystem::CopySection(std::size_t k, const std::string& file, const std::string& message,
                                std::span<const std::uint8_t> prefix) {
    Section section;
    if (!GetSection(k, section)) {
        platform::ShowMessage(message);
        return false;
    }
    // An empty section counts as success and produces no file, even when a prefix was given.
    if (section.size() == 0) return true;
    if (!m_pStaging->CopyTurnFile(file, m_nReportFile, section.begin, section.size(), prefix)) {
        platform::ShowMessage(message);
        return false;
    }
    return true;
}

bool CReportSystem::ReadTurnSummary() {
    return CopySection(0, "summary.dat", "Error CReportSystem::ReadTurnSummary().");
}

bool CReportSystem::ReadVisiblePoints() {
    const char* const message = "Error CReportSystem::ReadVisiblePoints().";
    // visible.dat starts with the map width and height, four bytes each, ahead of the section's
    // own bytes.
    platform::Bytes prefix(8, 0);
    const platform::ByteReader header(m_Header);
    platform::ByteWriter(prefix).u32(0, header.u32(kMapWidthOffset));
    platform::ByteWriter(prefix).u32(4, header.u32(kMapHeightOffset));
    return CopySection(2, "visible.dat", message, prefix) && CopySection(3, "minerals.dat", message);
}

bool CReportSystem::ReadArmies() {
    return CopySection(4, "armies.dat", "Error CReportSystem::ReadArmies().");
}
bool CReportSystem::ReadFleets() {
    return CopySection(5, "fleets.dat", "Error CReportSystem::ReadFleets().");
}
bool CReportSystem::ReadBuildings() {
    return CopySection(6, "builds.dat", "Error CReportSystem::ReadBuildings().");
}
bool CReportSystem::ReadCities() {
    return CopySection(7, "cities.dat", "Error CReportSystem::ReadCities().");
}
bool CReportSystem::ReadCityResources() {
    return CopySection(8, "cityres.dat", "Error CReportSystem::ReadCityResources().");
}
bool CReportSystem::ReadCityTrades() {
    return CopySection(9, "citytrd.dat", "Error CReportSystem::ReadCityTrades().");
}
bool CReportSystem::ReadUnits() {
    return CopySection(10, "units.dat", "Error CReportSystem::ReadUnits().");
}
bool CReportSystem::ReadShips() {
    return CopySection(11, "ships.dat", "Error CReportSystem::ReadShips().");
}
bool CReportSystem::ReadCargoRoutes() {
    return CopySection(13, "cargorts.dat", "Error CReportSystem::ReadCargoRoutes().");
}
bool CReportSystem::ReadTradeRoutes() {
    return CopySection(14, "traderts.dat", "Error CReportSystem::ReadTradeRoutes().");
}
bool CReportSystem::ReadEvents() {
    return CopySection(kEventsSection, "events_t.dat", "Error CReportSystem::ReadEvents().");
}

// On failure the descriptor may still be open; the caller releases it with CloseReportFile.
bool CReportSystem::OpenReportFile() {
    m_nReportFile = ::open(m_strReportPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // Section bounds are checked against st_size, which gives a dependable length only for a
    // regular file.
    if (m_nReportFile < 0 || ::fstat(m_nReportFile, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    m_nFileLength = static_cast<std::size_t>(status.st_size);
    // The file may have changed since OpenReport: its header is read and checked again.
    if (!LoadSection({0, std::min(m_nFileLength, kHeaderSize)})) return false;
    m_Header = m_Section;
    return true;
}

// Can be called repeatedly, since the descriptor is set to -1 after closing. Assigning a new
// buffer lets go of the section's memory instead of keeping it until the next import.
void CReportSystem::CloseReportFile() {
    if (m_nReportFile >= 0) ::close(m_nReportFile);
    m_nReportFile = -1;
    m_Section = platform::Bytes();
}

bool CReportSystem::CreateTurnBase() {
    CRegistry& reg = Reg();
    if (m_Header.size() < kHeaderSize || !OpenReportFile()) {
        CloseReportFile();
        platform::ShowMessage(kCantOpen);
        return false;
    }
    bool done = false;
    if (CheckHeader(platform::ByteReader(m_Header))) {
        CReportStaging staging(reg.m_strExeDir / reg.m_strGameName);
        // Points at a local object, so it is cleared below before the staging goes out of scope.
        m_pStaging = &staging;
        m_Governments.clear();
        m_NewBitmaps.clear();
        std::error_code error;
        if (!fs::is_directory(reg.m_strExeDir / reg.m_strGameName, error) ||
            !staging.Begin(GetReportTurn())) {
            platform::ShowMessage(kCantCreateTurn);
        } else {
            // The first step that fails stops the chain, so Commit is reached only when all the
            // others returned true.
            done = ReadTurnSummary() && ReadSciences() && ReadVisiblePoints() && ReadArmies() &&
                   ReadFleets() && ReadBuildings() && ReadCities() && ReadCityResources() &&
                   ReadCityTrades() && ReadUnits() && ReadShips() && ReadGovernments() && ReadCargoRoutes() &&
                   ReadTradeRoutes() && ReadGroundBattlies() && ReadEvents() && Commit();
        }
        m_pStaging = nullptr;
    }
    CloseReportFile();
    return done;
}

// The staging's own Commit must succeed first: the registry would otherwise name a turn folder
// that was never put in place.
bool CReportSystem::Commit() {
    if (!m_pStaging->Commit()) {
        platform::ShowMessage(kCantCreateTurn);
        return false;
    }
    CRegistry& reg = Reg();
    const platform::ByteReader header(m_Header);
    reg.m_strIDPlayer = GetReportPlayer();
    reg.m_nTurnNumber = GetReportTurn();
    reg.m_strGameDir = reg.m_strExeDir / reg.m_strGameName;
    // Turn 12 gives the folder Turn12 inside the game folder.
    reg.m_strTurnDir = reg.m_strGameDir / ("Turn" + std::to_string(reg.m_nTurnNumber));
    reg.m_nMapWidth = static_cast<int>(header.u32(kMapWidthOffset));
    reg.m_nMapHeight = static_cast<int>(header.u32(kMapHeightOffset));
    if (CGameModel* model = TheModel()) {
        for (const platform::Bytes& record : m_Governments) {
            // The object stays, so that whatever holds it keeps pointing at it;
            // its history entry was written with the staged files.
            const platform::ByteReader fields(record);
            // A known government is reset to a blank object before the record is added, so no
            // value from the earlier turn remains in it.
            if (CGameGovernment* known = model->m_MapGovernment.Lookup(fields.text(0, kPlayerWidth)))
                *known = CGameGovernment();
            model->m_MapGovernment.AddGovernment(fields);
        }
    }
    // The host hears of new bitmaps only now, when their staged files have been moved into the
    // game folder.
    for (const std::string& name : m_NewBitmaps) Host().AddNewBitmap(name);
    return true;
}
