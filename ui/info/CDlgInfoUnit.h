#pragma once
// Unit Info: one unit with the values of the army dialog's unit panel.

#include "ui/info/CDlgInfo.h"

class CGameUnit;

class CDlgInfoUnit : public CDlgInfo {
    Q_OBJECT

public:
    explicit CDlgInfoUnit(QWidget* parent = nullptr);

    CGameUnit* m_pUnit = nullptr;

protected:
    void OnInitDialog() override;
};
