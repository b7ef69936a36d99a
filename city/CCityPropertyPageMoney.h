#pragma once
// The city window's "Money and Social" page.

#include "city/CCityPropertyPage.h"

class CCityPropertyPageMoney : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageMoney() : CCityPropertyPage("Money and Social", 385) {}
};
