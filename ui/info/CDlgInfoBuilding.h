#pragma once
// City building type: costs, production line, productivity, people and upkeep.

#include "ui/info/CDlgInfoType.h"

class CDlgInfoBuilding : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoBuilding(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
