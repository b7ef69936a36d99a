#pragma once
// What the trade-route request window chooses from and checks: the partner
// cities with their owners, what each side gives, the path routes both ways
// and, between two cities of the player, the way back made from the way there.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/city/CityStockRules.h"

class CGameCity;

class CRouteTradeLogic {
public:
    static constexpr const char* kWrongOwner = "Error, CDlgRouteTrade::OnInitDialog() - wrong city onwer";
    static constexpr const char* kIncomplete = "Select all parametrs of trade request.";
    static constexpr const char* kSameResources = "Resources in request must be differnt.";

    void Init(const CGameCity& city);
    std::string Caption() const;
    // False when no partner is chosen ("Select City.").
    bool SelectPartner(int index);
    void FillRoutes();
    // The reverse of route 1 made by the model; false without a partner ("Select City").
    bool MakeDefault();
    std::string Check() const;

    const CGameCity* City() const;
    const CGameCity* Partner() const;
    bool SameOwner() const;
    std::string OutgoingCode() const;
    std::string IncomingCode() const;
    std::uint16_t Route1() const;
    std::uint16_t Route2() const;
    std::string CityName() const;
    std::string PartnerName() const;
    bool Route2Enabled() const { return SameOwner(); }
    bool DefaultEnabled() const { return SameOwner() && Route1() != 0 && m_Routes2.empty(); }

    std::string m_strCityId;
    std::vector<Choice> m_Partners;  // key: city id, sorted
    std::vector<Choice> m_Outgoing;  // key: resource code
    std::vector<Choice> m_Incoming;
    std::vector<Choice> m_Routes1;  // from the partner to the city
    std::vector<Choice> m_Routes2;  // from the city to the partner
    int m_nPartner = -1;
    int m_nOutgoing = -1;
    int m_nIncoming = -1;
    int m_nRoute1 = -1;
    int m_nRoute2 = -1;
    std::int32_t m_nQuantityIn = 0;
    std::int32_t m_nQuantityOut = 0;
    // A partner city whose owner the model does not know was skipped in this opening.
    bool m_bWrongOwner = false;

private:
    void FillIncoming();
};
