#pragma once
// "Set Research" in the military branch ('m') of one city.

#include "orders/commands/CCommandCityResearchLauncher.h"

class CCommandCitySetMilitaryScience : public CCommandCityResearchLauncher {
public:
    explicit CCommandCitySetMilitaryScience(CGameCity* city = nullptr)
        : CCommandCityResearchLauncher(city, 'm', "  Military Science") {}
};
