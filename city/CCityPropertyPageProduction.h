#pragma once
// The city window's "Production" page.

#include "city/CCityPropertyPage.h"

class CCityPropertyPageProduction : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageProduction() : CCityPropertyPage("Production", 385) {}
};
