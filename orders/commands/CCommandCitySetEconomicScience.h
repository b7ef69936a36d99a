#pragma once
// "Set Research" in the economic branch ('e') of one city.

#include "orders/commands/CCommandCityResearchLauncher.h"

class CCommandCitySetEconomicScience : public CCommandCityResearchLauncher {
public:
    explicit CCommandCitySetEconomicScience(CGameCity* city = nullptr)
        : CCommandCityResearchLauncher(city, 'e', "  Economic Science") {}
};
