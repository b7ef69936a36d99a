#pragma once
// "Set Research" in the natural branch ('n') of one city.

#include "orders/commands/CCommandCityResearchLauncher.h"

class CCommandCitySetNaturalScience : public CCommandCityResearchLauncher {
public:
    explicit CCommandCitySetNaturalScience(CGameCity* city = nullptr)
        : CCommandCityResearchLauncher(city, 'n', "  Natural Science") {}
};
