#pragma once
// "Set Research" in the social branch ('s') of one city.

#include "orders/commands/CCommandCityResearchLauncher.h"

class CCommandCitySetSocialScience : public CCommandCityResearchLauncher {
public:
    explicit CCommandCitySetSocialScience(CGameCity* city = nullptr)
        : CCommandCityResearchLauncher(city, 's', "  Social Science") {}
};
