#pragma once
// City wonder: costs and the four bonus percentages.

#include "ui/info/CDlgInfoType.h"

class CDlgInfoWonders : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoWonders(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
