#pragma once
// The city window's "Food and Health" page.

#include "city/CCityPropertyPage.h"

class CCityPropertyPageFood : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageFood() : CCityPropertyPage("Food and Health", 385) {}
};
