#pragma once
// A city of the turn: its people, money, food and stock, its tax and ration
// settings, the yields of the nine cells around it, its research per branch and
// the turn economy that the model recalculates from its buildings, units and ships.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/objects/CGameObject.h"
#include "model/collections/CListCityResource.h"
#include "model/collections/CListCityTrade.h"

class CGameBuilding;
namespace platform {
class ByteReader;
}

class CGameCity : public CGameObject {
public:
    CGameCity() : CGameObject(KIND_CITY) {}

    std::string GetId() const override { return m_strId; }
    std::string GetOwnerId() const override { return OwnerOfId(m_strId); }
    std::string GetName() const override { return m_strName; }
    short GetX() const override { return m_nX; }
    short GetY() const override { return m_nY; }

    // Stock by resource code; "ppppp" is the food and "ddddd" the money of the city.
    std::int32_t GetResourceQuantity(const std::string& code) const;
    void IncreaseResource(std::int32_t amount, const std::string& code);
    void DecreaseResource(std::int32_t amount, const std::string& code);
    void AddResourceProduction(std::int32_t amount, const std::string& code);
    void ResetResourceProduction();
    CityTrade* GetTrade(const std::string& code) const;
    void SetTrade(std::int32_t quantity, float price, const std::string& code);

    std::int32_t GetFreePeople() const;
    std::int32_t GetRecruitLimit() const;
    void InitRecruitLimit();

    // The science researched in a branch 'n', 's', 'e', 'i', 'm' or 'v'; "" for any other letter.
    std::string GetResearch(char branch) const;
    // Sets the science researched in a branch; false (nothing set) for any other letter.
    bool SetResearch(char branch, const std::string& scienceId);
    // The research points of the turn in a branch; 0 for any other letter.
    std::int16_t GetBranchScience(char branch) const;
    void AddBranchScience(char branch, std::int32_t points);
    void ResetBranchScience();

    bool IsCapital() const;
    bool IsWithoutOwner() const { return OwnerViewOfId(m_strId) == "***"; }
    bool IsCurrentInfo() const;

    // Tax at any rate (the money page's slider), truncated toward zero.
    std::int32_t GetTaxIncome(std::uint32_t rate) const;
    std::int32_t GetKingdomTax() const;
    // Sets the city tax income and returns the kingdom's part.
    std::int32_t CalcCityTaxIncome();
    std::int32_t GetKingdomBuildingIncome() const;
    // Sets the city building income and returns the kingdom's part.
    std::int32_t CalcCityBuildingIncome();
    void CalcMoneyBalance();
    void CalcFoodBalance();
    void CalcHealthChange();
    void BalanceMorale();

    void CalcZoneProduction();
    // The deposits of the code's kind (its second letter) around the city; kept in
    // the deposit quantity.
    std::int16_t GetDepositQuantity(const std::string& code);
    void RecountDefence();
    void IncreaseScienceProduction(const CGameBuilding& building);
    void DecreaseScienceProduction(const CGameBuilding& building);

    // Copies every field, with new elements for the lists (same resources).
    void CopyFrom(const CGameCity& city);

    // Reads a turn file of fixed records that begin with a city id (9 bytes) and
    // hands each record to its city of the model; records of unknown cities are
    // skipped. A missing file reads nothing; a damaged one shows the error text
    // after the whole records and gives false.
    static bool ReadCityRecords(const char* fileName, std::size_t recordSize, const char* error,
                                const std::function<void(CGameCity&, const platform::ByteReader&)>& read);

    CText m_strId;  // owner "***": a ruin or a city of nobody
    CText m_strName;
    short m_nX = -1;
    short m_nY = -1;
    std::int32_t m_nPopulation = 0;
    std::int16_t m_nTaxRate = 33;      // percent
    std::int16_t m_nKingdomShare = 0;  // percent of tax and money building income for the government
    std::int32_t m_nMoney = 0;
    // The city's morale in percent (the city record calls it productivity): the
    // header and the Cities report show it; it scales the buildings' output.
    std::int16_t m_nProductivity = 75;
    std::int16_t m_nHealth = 75;
    std::int32_t m_nRecordValue = 0;  // carried from the city record
    std::int32_t m_nFood = 0;         // in store
    std::int16_t m_nFoodRation = 2;   // eaten per person per turn
    // Yields of the nine zone cells.
    std::int16_t m_nZoneScience = 0;
    std::int16_t m_nZoneProduction = 0;
    std::int16_t m_nZoneFood = 0;
    std::int16_t m_nZoneMoney = 0;
    std::int16_t m_nDefence = 1;
    // The science researched per branch, in the order n s e i m v.
    CText m_strResearch[6];
    std::int32_t m_nPeopleFood = 0;     // in food buildings
    std::int32_t m_nPeopleScience = 0;  // in science buildings
    std::int32_t m_nPeopleOther = 0;    // in all other buildings and on construction
    CListCityResource m_ListCityResource;
    CListCityTrade m_ListCityTrade;
    std::int32_t m_nRecruitLimit = 0;  // people that may still be recruited this turn
    std::int16_t m_nTimeLeft = 20;     // for a city founded this turn
    std::int32_t m_nInfoTurn = -1;     // turn of the report that described the city
    // Research points of the turn per branch, in the order e i m n v s.
    std::int16_t m_nBranchScience[6] = {};
    std::int32_t m_nFoodBalance = 0;
    std::int32_t m_nFoodBuildings = 0;  // output of the food buildings
    std::int32_t m_nFoodSupport = 0;    // eaten by the city's units and ships (0 or negative)
    std::int32_t m_nFoodCaravan = 0;
    std::int32_t m_nFoodForSale = 0;  // the city's own offer of food
    std::int32_t m_nMorale = 0;       // this turn's change of the morale, shown behind it
    std::int32_t m_nMoraleAdjustment = 0;  // set by the tax order and the city window
    std::int32_t m_bRecruited = 0;         // a unit or ship was recruited here this turn
    std::int32_t m_nHealthChange = 0;
    std::int32_t m_nMoneyBalance = 0;
    std::int32_t m_nMoneySupport = 0;     // upkeep of the city's units and ships (0 or negative)
    std::int32_t m_nMoneyTerm = 0;        // a further term of the money without overhead
    std::int32_t m_nMaintenance = 0;      // of the buildings (0 or negative)
    std::int32_t m_nConstruction = 0;     // buildings started this turn (0 or negative)
    std::int32_t m_nMoneyCaravan = 0;     // unloaded from caravans this turn
    std::int32_t m_nTradeMoney = 0;       // held back for buy requests, plus the money caravan income
    std::int32_t m_nProductionCosts = 0;  // paid by the production buildings (0 or negative)
    std::int32_t m_nCityTaxIncome = 0;    // tax income minus the kingdom's part
    std::int32_t m_nMoneyBuildingIncome = 0;
    std::int32_t m_nCityBuildingIncome = 0;  // money building income minus the kingdom's part
    std::int32_t m_nMoneyWithoutOverhead = 0;
    std::uint32_t m_dwBannerColor = 0xFFFF00;
    std::int32_t m_bEstablished = 1;      // 0 for a city founded this turn
    std::int16_t m_nDepositQuantity = 0;  // of the last GetDepositQuantity

private:
    // The tax income at the city's own tax rate.
    std::int32_t GetOwnTaxIncome() const;
    // The cell's yields added to the zone yields, and its deposits of a kind to the deposit quantity.
    void AddCellYield(short x, short y);
    void AddCellDeposit(short x, short y, char kind);
    // Adds (sign 1) or takes away (sign -1) a science building's output.
    void ChangeScienceProduction(const CGameBuilding& building, int sign, const char* error);
    // Shows a notice of the recalculation the first time its cause comes up.
    void NoticeOnce(const std::string& cause, const std::string& text);

    // Causes whose notice the player has seen: a few at most.
    std::vector<std::string> m_NoticesShown;
};
