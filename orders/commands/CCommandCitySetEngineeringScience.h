#pragma once
// "Set Research" in the engineering branch ('i') of one city.

#include "orders/commands/CCommandCityResearchLauncher.h"

class CCommandCitySetEngineeringScience : public CCommandCityResearchLauncher {
public:
    explicit CCommandCitySetEngineeringScience(CGameCity* city = nullptr)
        : CCommandCityResearchLauncher(city, 'i', "  Engineering Science") {}
};
