// Feeds arbitrary bytes to the report import in a temporary game: a game
// folder with turn 1, a picture list, a legend and a model with one foreign
// government. Half of the inputs get a valid magic and game name in front, so
// that the sections behind the header are reached. Every input starts from a
// fresh game folder; no crash, leak or sanitizer report is allowed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "FuzzFolder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/report/CReportSystem.h"
#include "platform/FileOps.h"

namespace fs = std::filesystem;

namespace {

const char kPrefix[] = "Varnu 1.0\0GAME";  // magic with its NUL, then the game name

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzFolder("report-fuzz");
    AnswerMessagesOk();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& exeDir = FuzzFolder("report-fuzz");
    const fs::path gameDir = exeDir / "GAME";
    platform::RemoveTree(gameDir);
    fs::create_directories(gameDir / "Turn1");
    fs::create_directories(gameDir / "Bitmaps");
    std::vector<std::uint8_t> bitmaps(15, 0);
    std::copy_n("00ct", 4, bitmaps.begin());
    std::copy_n("00ct", 4, bitmaps.begin() + 6);
    WriteFuzzFile(gameDir / "bitmaps.dat", bitmaps);

    std::vector<std::uint8_t> report(data, data + size);
    if (!report.empty() && (report[0] & 1)) {
        report.resize(std::max(report.size(), sizeof kPrefix));
        std::copy(kPrefix, kPrefix + sizeof kPrefix, report.begin());
    }
    const fs::path reportPath = exeDir / "input.rpt";
    WriteFuzzFile(reportPath, report);

    CScopedRegistry reg;
    CGameModel model;
    reg->m_pGameModel = &model;
    reg->m_strExeDir = exeDir;
    reg->m_strGameName = "GAME";
    reg->m_strGameDir = gameDir;
    reg->m_strTurnDir = gameDir / "Turn1";
    reg->m_nTurnNumber = 1;
    reg->m_strIDPlayer = "abc";
    std::vector<std::uint8_t> government(196, 0);
    std::copy_n("xyz", 3, government.begin());
    model.m_MapGovernment.AddGovernment(platform::ByteReader(government));

    CReportSystem importer;
    if (importer.OpenReport(reportPath)) importer.CreateTurnBase();
    return 0;
}
