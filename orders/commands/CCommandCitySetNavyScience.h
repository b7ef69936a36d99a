#pragma once
// "Set Research" in the navy branch ('v') of one city.

#include "orders/commands/CCommandCityResearchLauncher.h"

class CCommandCitySetNavyScience : public CCommandCityResearchLauncher {
public:
    explicit CCommandCitySetNavyScience(CGameCity* city = nullptr)
        : CCommandCityResearchLauncher(city, 'v', "  Navy Science") {}
};
