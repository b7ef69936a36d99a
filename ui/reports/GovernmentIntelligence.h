#pragma once
// What intgvrn.dat of the game holds about one government: the turns on
// which intelligence arrived, as the report's combo lists them (sorted as
// text, each with its record number from 1), and the nine figures of one record.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace GovernmentIntelligence {

constexpr std::size_t kRecordSize = 200;

struct Entry {
    std::string m_strLabel;       // "Turn %u", or "No reports"
    std::uint32_t m_nRecord = 0;  // 0 for "No reports"
};

struct Figures {
    std::string m_strPopulation = "-", m_strGovernmentMoney = "-", m_strCitiesMoney = "-", m_strCities = "-",
                m_strUnits = "-", m_strShips = "-", m_strSpies = "-", m_strCaravans = "-",
                m_strScienceLevel = "-";
};

// The government's entries in the combo's order; "No reports" when there are
// none. A file that ends inside a record shows "CDlgReportGovernment::
// OnInitDialog() - wrong data in intgvrn.dat ." and keeps the entries before it.
std::vector<Entry> Entries(const std::filesystem::path& file, const std::string& governmentId);
// The figures of a record (from 1); none after "CDlgReportGovernment::
// OnSelchangeTurn() - wrong data in intgvrn.dat ." for a record past the end,
// and none without a message when the file does not open.
std::optional<Figures> Read(const std::filesystem::path& file, std::uint32_t record);

}  // namespace GovernmentIntelligence
