#pragma once
// Non-city building type (roads, bridges, mines, irrigation): costs and bonus.

#include "dialogs/CDlgInfoType.h"

class CDlgInfoNonCityBuilding : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoNonCityBuilding(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
