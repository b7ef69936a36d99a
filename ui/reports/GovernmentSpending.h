#pragma once
// What the own-government report shows of this turn: the extra spending of
// the government (new money caravans, spies, training), one row per item with
// the unit's id, and the nation's totals from the turn's summary.dat.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/reports/GovernmentIntelligence.h"

class CGameGovernment;
class CGameModel;

namespace GovernmentSpending {

struct Row {
    std::string m_strItem;
    std::string m_strMoney;
    std::string m_strUnitId;
};

std::vector<Row> Rows(const CGameModel& model, const CGameGovernment& government);
// The nine totals from the head of summary.dat; none when it can't be read.
std::optional<GovernmentIntelligence::Figures> Totals(const std::filesystem::path& summaryFile);

}  // namespace GovernmentSpending
