#pragma once
// Resource (weapon, armour, equipment, material, navy weapon): costs and department values.

#include "ui/info/CDlgInfoType.h"

class CDlgInfoResource : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoResource(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
