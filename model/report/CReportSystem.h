#pragma once
// The importer of a turn report (*.rpt), the game master's one input: checks
// the report's header against the open game and unpacks its sections into the
// turn folder of the report's turn. The import is all or nothing: every file
// goes to a staging folder first (CReportStaging) and is put in place, with the
// model's governments, the pictures, the player id, the turn number, the paths
// and the map size, only when every step has succeeded.
//
// Header (156 bytes): magic "Varnu 1.0" (char[10]), game name (char[6]), turn
// (u32 at 16), player id (char[4] at 20), map width and height (u32 at 24, 28),
// then at 52 the offsets of the 26 sections. Section k runs from entry k to
// entry k + 1; the last one, the events, to the end of the file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/ByteCodec.h"

class CReportStaging;

class CReportSystem {
public:
    static constexpr std::size_t kHeaderSize = 156;
    static constexpr std::size_t kSectionCount = 26;
    static constexpr std::size_t kSectionTableOffset = 52;

    CReportSystem();
    ~CReportSystem();
    CReportSystem(const CReportSystem&) = delete;
    CReportSystem& operator=(const CReportSystem&) = delete;

    // Checks the header; true when the report belongs to the open game and may be
    // imported. A file that cannot be opened answers false without a message.
    // Nothing of the program's state changes here.
    bool OpenReport(const std::filesystem::path& path);
    // Unpacks the report kept by OpenReport into its turn folder; true only when
    // every step succeeded and everything was put in place.
    bool CreateTurnBase();

    // What the header accepted by OpenReport says.
    std::uint32_t GetReportTurn() const;
    std::string GetReportPlayer() const;

private:
    struct Section {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t size() const { return end - begin; }
    };

    // Magic, game name and map size; shows the refusal's message.
    bool CheckHeader(const platform::ByteReader& header) const;
    // The bounds of section k; false when they lie out of order, inside the
    // header or past the end of the file.
    bool GetSection(std::size_t k, Section& section) const;
    // Reads the section into memory for Read; false on a short read.
    bool LoadSection(const Section& section);
    // The next `length` bytes at the read position, when they lie inside the
    // section last loaded; advances the read position.
    bool Read(const Section& section, std::size_t length, std::span<const std::uint8_t>& bytes);
    bool WriteTurnFile(const std::string& name, std::span<const std::uint8_t> bytes) const;
    // One section copied unchanged into a turn file; an empty section writes nothing.
    bool CopySection(std::size_t k, const std::string& file, const std::string& message,
                     std::span<const std::uint8_t> prefix = {});
    bool Commit();
    // The report kept by OpenReport, opened for CreateTurnBase, and its header read again.
    bool OpenReportFile();
    void CloseReportFile();

    bool ReadTurnSummary();
    bool ReadSciences();
    bool ReadVisiblePoints();
    bool ReadArmies();
    bool ReadFleets();
    bool ReadBuildings();
    bool ReadCities();
    bool ReadCityResources();
    bool ReadCityTrades();
    bool ReadUnits();
    bool ReadShips();
    bool ReadGovernments();
    bool ReadCargoRoutes();
    bool ReadTradeRoutes();
    bool ReadGroundBattlies();
    bool ReadEvents();
    // Appends the description that follows a record to descrpt; false on a short read.
    bool AddDescription(platform::Bytes& descrpt, const platform::ByteReader& record, std::uint32_t length,
                        const Section& section);
    // Stages the picture that follows a record as "<code>.bmp" and registers the
    // code; false on a short read or a code that cannot be a file name.
    bool AddBitmapFile(const platform::ByteReader& record, std::uint32_t length, const Section& section);
    // Registers a picture name in bitmaps.dat (staged) and, after the import, with the host.
    bool RegisterBitmap(const std::string& name);

    std::filesystem::path m_strReportPath;
    platform::Bytes m_Header;   // the header accepted by OpenReport
    int m_nReportFile = -1;     // open while CreateTurnBase runs
    platform::Bytes m_Section;  // the section that LoadSection read
    std::size_t m_nSectionBase = 0;
    std::size_t m_nFileLength = 0;
    std::size_t m_nReadPosition = 0;
    CReportStaging* m_pStaging = nullptr;  // while CreateTurnBase runs

    // Changes of the model and the host that wait for the import to succeed.
    std::vector<platform::Bytes> m_Governments;  // foreign government records, in report order
    std::vector<std::string> m_NewBitmaps;
};
