#pragma once
// A nation of the game as the player knows it, with its relation to the player
// and the money figures the model computes for the player's own government.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

// How groups and cities of a government are flagged on the map: the banner's
// colour (0x00BBGGRR) and the left edge of its 48-pixel cell in the banner sheet.
struct BannerStyle {
    std::uint32_t nColour;
    std::uint32_t nOffset;
};

class CGameGovernment : public CGameObject {
public:
    CGameGovernment() : CGameObject(KIND_GOVERNMENT) {}

    std::string GetId() const override { return m_strId; }
    std::string GetOwnerId() const override { return m_strId; }
    std::string GetName() const override { return m_strName; }

    std::string GetRulerTitle() const;
    bool HasCapital() const;
    BannerStyle GetBanner() const { return GetBannerByRelation(m_strRelation); }

    // Relation code: '1' own (or empty), '2' alliance, '3' neutral, '4' enemy.
    static BannerStyle GetBannerByRelation(const std::string& relation);

    std::string m_strId;
    std::string m_strEMail;
    std::string m_strName;  // nation name
    std::string m_strLeader;
    std::string m_strCapitalId;
    std::string m_strRuler;  // one letter 'a'..'h'
    std::int32_t m_nMoney = 0;
    std::int32_t m_nCitiesMoney = 0;
    std::int32_t m_nPopulation = 0;
    std::int32_t m_nPeopleInUnits = 0;
    std::string m_strRelation = "3";
    std::int16_t m_nCities = 0;
    std::int16_t m_nScienceLevel = 0;
    std::int16_t m_nSpyTrainingCost = 0;  // committed for each spy trained this turn
    std::int16_t m_nSpySupportCost = 0;   // committed each turn for each spy
    std::int32_t m_nRecordValue = 0;      // carried from the record
    std::int16_t m_nShips = 0;
    std::int16_t m_nUnits = 0;
    std::int16_t m_nSpies = 0;
    std::int16_t m_nCaravans = 0;
    std::string m_strDiplomacyStatus;  // the relation as read, then as diplomacy orders ask
    // Computed by the model's recalculation.
    std::int32_t m_nAvailableMoney = 0;
    std::int32_t m_nCityIncome = 0;
    std::int32_t m_nForecast = 0;
    std::int32_t m_nCommittedMoney = 0;
};
