#pragma once
// Resource (weapon, armour, equipment, material, navy weapon): costs and department values.

#include "dialogs/CDlgInfoType.h"

class CDlgInfoResource : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoResource(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
