#pragma once
// What the cargo-route window chooses from and checks: the resources of the
// city, the player's other cities, the path routes from the city to the
// destination and the quantity. Choices keep codes, ids and route numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/city/CityStockRules.h"

class CGameCity;

class CRouteCargoLogic {
public:
    static constexpr const char* kIncomplete = "Select all parametrs of cargo route.";

    void Init(const CGameCity& city);
    std::string Caption() const;
    // False when no destination is chosen ("Select City.").
    bool SelectDestination(int index);
    void SelectResource(int index) { m_nResource = index; }
    void SelectRoute(int index) { m_nRoute = index; }
    // The routes again, as after the route advisor closed.
    void FillRoutes();
    void QuantityFinished(std::int64_t quantity) { m_nQuantity = WrapRouteQuantity(quantity); }
    // The refusal of "Create cargo route ", empty when the order can be made.
    std::string Check() const;

    const CGameCity* City() const;
    const CGameCity* Destination() const;
    std::string ResourceCode() const;
    // 0 when none is chosen (route numbers begin at 1).
    std::uint16_t RouteNumber() const;

    std::string m_strCityId;
    std::vector<Choice> m_Resources;     // key: resource code
    std::vector<Choice> m_Destinations;  // key: city id, sorted
    std::vector<Choice> m_Routes;        // number: path route
    int m_nResource = -1;
    int m_nDestination = -1;
    int m_nRoute = -1;
    std::int32_t m_nQuantity = 0;
};
