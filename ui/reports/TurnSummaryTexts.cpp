/*
 * Turns the fixed head of the turn file into display strings by reading integers at set byte
 * offsets, then adds three scores and the ruler's title from the model. The trailing text is taken
 * only when its stated length fits the file. A failed or short read returns the default struct
 * before the model is asked for anything.
 */
#include "ui/reports/TurnSummaryTexts.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "platform/ByteCodec.h"

namespace {

constexpr std::size_t kHeadSize = 52;

std::string U(std::uint32_t value) {
    return std::to_string(value);
}

}  // namespace

TurnSummaryTexts TurnSummaryTexts::Read(const std::filesystem::path& summaryFile, const CGameModel& model) {
    TurnSummaryTexts t;
    platform::Bytes bytes;
    // This size check covers the fixed offsets used below: the last field starts at 48 and takes 4
    // bytes, ending exactly at 52.
    if (platform::ReadWholeFile(summaryFile, bytes) != platform::FileStatus::Ok || bytes.size() < kHeadSize) return t;
    const platform::ByteReader h(bytes);
    // Signed 16-bit figures are shown signed.
    t.m_strUnits = std::to_string(h.i16(22));
    t.m_strSpies = std::to_string(h.i16(26));
    t.m_strCaravans = std::to_string(h.i16(24));
    t.m_strCities = std::to_string(h.i16(18));
    t.m_strShips = std::to_string(h.i16(20));
    t.m_strGovernmentMoney = U(h.u32(12));
    t.m_strCitiesMoney = U(h.u32(28));
    t.m_strPopulation = U(h.u32(8));
    t.m_strScience = std::to_string(h.i16(16));
    t.m_strScorePopulation = U(h.u32(8) / 100);
    // The sum is made in 64 bits because two large 32-bit amounts could wrap: 3,000,000,000 +
    // 2,000,000,000 gives 5,000,000,000, and divided by 200 that is 25,000,000, which fits 32 bits
    // again.
    t.m_strScoreMoney = U(std::uint32_t((std::uint64_t{h.u32(12)} + h.u32(28)) / 200));
    t.m_strScoreMilitary = U(std::uint32_t(model.GetMilitaryScore()));
    t.m_strScoreProduction = U(std::uint32_t(model.GetProductionScore()));
    t.m_strScoreIntelligence = U(std::uint32_t(model.GetIntelligenceScore()));
    t.m_strScoreScience = U(h.u32(40) / 100);
    const CGameGovernment* own = model.GetGovernment(GetIDPlayer());
    t.m_strLevel = own ? own->GetRulerTitle() : "ERROR";
    const std::uint32_t total = h.u32(0), best = h.u32(4);
    // A best score of zero gives 0 percent instead of a division by zero; 50 against a best of 200
    // gives 25.00.
    const float percent = best > 0 ? float(total) * 100.0f / float(best) : 0.0f;
    t.m_strRatingPlace = std::to_string(h.i16(44));
    char text[128];
    std::snprintf(text, sizeof text, "%u (%5.2f%%)  from  %u (100%%)", total, double(percent), best);
    t.m_strTotalScore = text;
    // The text's length is checked against the file before it is read.
    const std::uint32_t length = h.u32(48);
    if (length != 0 && length <= bytes.size() - kHeadSize)
        t.m_strSummaryText = h.text(kHeadSize, length);
    const std::string currency = h.text(36, 4);
    if (currency.empty()) {
        t.m_strCredit = "Unlimited";
    } else {
        // The amount is held in hundredths, so 12345 is shown as 123.45 followed by the currency.
        const std::int32_t credit = h.i32(32);
        std::snprintf(text, sizeof text, "%7.2f %s", credit / 100.0, currency.c_str());
        t.m_strCredit = text;
        t.m_bNegativeCredit = credit <= 0;
    }
    return t;
}
