#pragma once
// The city window's "Science" page.

#include "city/CCityPropertyPage.h"

class CCityPropertyPageScience : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageScience() : CCityPropertyPage("Science", 385) {}
};
