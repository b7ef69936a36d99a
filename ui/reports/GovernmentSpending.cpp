/*
 * Works out the two halves of the own-government report. Rows walks the units of the model and
 * turns those owned by the government into expense lines, while Totals decodes fixed offsets of
 * the summary file into the same Figures that the intelligence records fill. The two share no data
 * and can be called in either order.
 */
#include "ui/reports/GovernmentSpending.h"

#include "model/CGameModel.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "platform/ByteCodec.h"

namespace GovernmentSpending {

namespace {

// The sign is put before the digits as text, so the amount is passed as a positive cost.
std::string Minus(long long amount) {
    return "-" + std::to_string(amount);
}

}  // namespace

std::vector<Row> Rows(const CGameModel& model, const CGameGovernment& government) {
    std::vector<Row> rows;
    for (const CGameUnit* unit : model.m_MapUnit) {
        if (unit->GetOwnerId() != government.m_strId) continue;
        // The fourth character of the id tells the kind of unit; a shorter id gives 0, which
        // matches no kind below.
        const char kind = unit->m_strId.size() > 3 ? unit->m_strId[3] : 0;
        if (kind == 'c' && !unit->m_bReady && !unit->m_bRemovedCity && unit->m_strArmorCode == "ddddd")
            rows.push_back({"Create money caravan", Minus(unit->m_nPeople), unit->m_strId});
        if (kind == 'n') {
            if (unit->m_bReady)
                rows.push_back({unit->m_strName + "(Support)", Minus(government.m_nSpySupportCost), unit->m_strId});
            else
                rows.push_back({"Training new spy", Minus(government.m_nSpyTrainingCost), unit->m_strId});
        }
        // Tested apart from the kinds above, so one unit can add two rows. An 'n' unit costs a
        // flat 200 here, others their m_nPeople.
        if (unit->m_bTraining)
            rows.push_back({unit->m_strName + "(Training)", Minus(kind == 'n' ? 200 : unit->m_nPeople), unit->m_strId});
    }
    return rows;
}

std::optional<GovernmentIntelligence::Figures> Totals(const std::filesystem::path& summaryFile) {
    platform::Bytes bytes;
    // The last figure read ends at byte 32, but a file under 52 bytes is refused whole.
    if (platform::ReadWholeFile(summaryFile, bytes) != platform::FileStatus::Ok || bytes.size() < 52)
        return std::nullopt;
    const platform::ByteReader h(bytes);
    GovernmentIntelligence::Figures f;
    f.m_strPopulation = std::to_string(h.u32(8));
    f.m_strGovernmentMoney = std::to_string(h.u32(12));
    // Signed 16-bit figures are shown signed.
    f.m_strScienceLevel = std::to_string(h.i16(16));
    f.m_strCities = std::to_string(h.i16(18));
    f.m_strShips = std::to_string(h.i16(20));
    f.m_strUnits = std::to_string(h.i16(22));
    f.m_strCaravans = std::to_string(h.i16(24));
    f.m_strSpies = std::to_string(h.i16(26));
    f.m_strCitiesMoney = std::to_string(h.u32(28));
    return f;
}

}  // namespace GovernmentSpending
