#pragma once
// Non-city building type (roads, bridges, mines, irrigation): costs and bonus.

#include "ui/info/CDlgInfoType.h"

class CDlgInfoNonCityBuilding : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoNonCityBuilding(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
