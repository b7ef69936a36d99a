#pragma once
// Ship hull: costs, damage, crew, speed and capacity.

#include "ui/info/CDlgInfoType.h"

class CDlgInfoShipHull : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoShipHull(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
