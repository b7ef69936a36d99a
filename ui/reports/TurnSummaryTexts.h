#pragma once
// The twenty texts of the turn summary from the turn's summary.dat (a 52-byte
// head, then the game master's text) and the model's scores.

#include <filesystem>
#include <string>

class CGameModel;

struct TurnSummaryTexts {
    // The nation's figures.
    std::string m_strUnits, m_strSpies, m_strCaravans, m_strCities, m_strShips, m_strGovernmentMoney,
        m_strCitiesMoney, m_strPopulation, m_strScience;
    // The scores by field.
    std::string m_strScorePopulation, m_strScoreMoney, m_strScoreMilitary, m_strScoreProduction,
        m_strScoreIntelligence, m_strScoreScience;
    std::string m_strLevel, m_strRatingPlace, m_strTotalScore, m_strSummaryText, m_strCredit;
    bool m_bNegativeCredit = false;

    // All texts empty when the file is missing or shorter than its head.
    static TurnSummaryTexts Read(const std::filesystem::path& summaryFile, const CGameModel& model);
};
