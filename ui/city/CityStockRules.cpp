/*
 * Gives the stock and route windows their common lookups, number texts and name order. The route
 * functions read the current model from the registry at each call and cope with there being none,
 * so they keep no state between calls. RoutesBetween yields route numbers, and RouteName turns
 * such a number into the text to show.
 */
#include "ui/city/CityStockRules.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"

bool IsOfferedCode(const std::string& code) {
    // The empty test must come first: strchr also finds the terminating zero, so an empty code
    // would otherwise count as offered.
    return !code.empty() && std::strchr("aceivwz", code[0]) != nullptr;
}

std::int16_t ResourceValue(const CGameResource& resource, int number) {
    switch (number) {
        case 1: return resource.m_nAttack;
        case 2: return resource.m_nRange;
        case 3: return resource.m_nAmmo;
        case 4: return resource.m_nDefence;
        case 5: return resource.m_nSpeed;
        case 6: return resource.m_nWeight;
        case 7: return resource.m_nCapacity;
        default: return 0;
    }
}

std::string UnsignedText(std::int64_t value) {
    char text[32];
    // The value is cut to its low 32 bits, so -1 prints as 4294967295.
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return text;
}

std::string SignedText(std::int64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<std::int32_t>(value)));
    return text;
}

bool NameLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative char values, which 8-bit letters may have, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

std::vector<std::uint16_t> RoutesBetween(const CGameCity& from, const CGameCity& to) {
    std::vector<std::uint16_t> numbers;
    const CGameModel* model = Reg().m_pGameModel;
    if (!model) return numbers;
    for (const CGameRoute* route : model->m_MapRoute) {
        // The direction counts: a route from the second city to the first is not listed. City
        // coordinates are compared as unsigned 16-bit values.
        if (route->m_nStartX == static_cast<std::uint16_t>(from.m_nX) &&
            route->m_nStartY == static_cast<std::uint16_t>(from.m_nY) &&
            route->m_nFinishX == static_cast<std::uint16_t>(to.m_nX) &&
            route->m_nFinishY == static_cast<std::uint16_t>(to.m_nY))
            numbers.push_back(route->m_nNumber);
    }
    return numbers;
}

std::string RouteName(std::uint16_t number, const char* missing) {
    const CGameModel* model = Reg().m_pGameModel;
    const CGameRoute* route = model ? model->GetRoute(number) : nullptr;
    return route ? route->m_strName : std::string(missing);
}

std::int32_t WrapRouteQuantity(std::int64_t quantity) {
    // Stepping down from 1 arrives as 0 and gives 9999; stepping up from 9999 arrives as 10000 and
    // gives 1.
    if (quantity < 1) return 9999;
    if (quantity > 9999) return 1;
    return static_cast<std::int32_t>(quantity);
}
