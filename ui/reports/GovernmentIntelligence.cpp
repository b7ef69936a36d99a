/*
 * Reads intgvrn.dat as a run of 200-byte records, each with a turn, a government id and nine
 * figures. Entries picks the records of one government and hands out their numbers, and Read later
 * takes such a number to find the figures. Nothing is kept between the two calls: each loads the
 * file again, so a number holds only while the records keep their places.
 */
#include "ui/reports/GovernmentIntelligence.h"

#include <algorithm>

#include "platform/ByteCodec.h"
#include "platform/MessageBox.h"

namespace GovernmentIntelligence {

namespace {

// The government id runs from offset 4 up to the first figure at 136.
constexpr std::size_t kIdOffset = 4;
constexpr std::size_t kIdWidth = 132;

}  // namespace

std::vector<Entry> Entries(const std::filesystem::path& file, const std::string& governmentId) {
    std::vector<Entry> entries;
    platform::Bytes bytes;
    if (platform::ReadWholeFile(file, bytes) == platform::FileStatus::Ok) {
        const platform::ByteReader reader(bytes);
        const std::size_t whole = bytes.size() / kRecordSize;
        for (std::size_t i = 0; i < whole; ++i) {
            const platform::ByteReader record = reader.sub(i * kRecordSize, kRecordSize);
            if (record.text(kIdOffset, kIdWidth) != governmentId) continue;
            // The number counts the records of every government, not just the matches: if only the
            // third record matches, its entry gets 3.
            entries.push_back({"Turn " + std::to_string(record.u32(0)), std::uint32_t(i + 1)});
        }
        // A file of 450 bytes gives two whole records and this message for the 50 bytes left over.
        if (bytes.size() % kRecordSize != 0)
            platform::ShowMessage("CDlgReportGovernment::OnInitDialog() - wrong data in intgvrn.dat .");
    }
    // The combo sorts its entries as text.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.m_strLabel < b.m_strLabel; });
    // A missing file ends up here too; record 0 makes Read return nothing without opening the
    // file.
    if (entries.empty()) entries.push_back({"No reports", 0});
    return entries;
}

std::optional<Figures> Read(const std::filesystem::path& file, std::uint32_t record) {
    platform::Bytes bytes;
    if (record == 0 || platform::ReadWholeFile(file, bytes) != platform::FileStatus::Ok) return std::nullopt;
    // Record 3 starts at byte 400, so the file must hold at least 600 bytes.
    const std::size_t at = std::size_t(record - 1) * kRecordSize;
    if (at + kRecordSize > bytes.size()) {
        platform::ShowMessage("CDlgReportGovernment::OnSelchangeTurn() - wrong data in intgvrn.dat .");
        return std::nullopt;
    }
    const platform::ByteReader r = platform::ByteReader(bytes).sub(at, kRecordSize);
    Figures f;
    f.m_strCitiesMoney = std::to_string(r.i32(136));
    f.m_strGovernmentMoney = std::to_string(r.i32(140));
    f.m_strPopulation = std::to_string(r.i32(144));
    f.m_strCities = std::to_string(r.i16(154));
    f.m_strScienceLevel = std::to_string(r.i16(156));
    f.m_strCaravans = std::to_string(r.i16(168));
    f.m_strShips = std::to_string(r.i16(170));
    f.m_strSpies = std::to_string(r.i16(172));
    f.m_strUnits = std::to_string(r.i16(174));
    return f;
}

}  // namespace GovernmentIntelligence
