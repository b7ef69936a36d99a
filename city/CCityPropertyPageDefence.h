#pragma once
// The city window's "City Defence and Wonders" page.

#include "city/CCityPropertyPage.h"

class CCityPropertyPageDefence : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageDefence() : CCityPropertyPage("City Defence and Wonders", 385) {}
};
