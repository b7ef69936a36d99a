#pragma once
// Ship hull: costs, damage, crew, speed and capacity.

#include "dialogs/CDlgInfoType.h"

class CDlgInfoShipHull : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoShipHull(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
