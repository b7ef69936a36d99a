#pragma once
// Ship Info: one ship with the values of the fleet dialog's ship panel.

#include "ui/info/CDlgInfo.h"

class CGameShip;

class CDlgInfoShip : public CDlgInfo {
    Q_OBJECT

public:
    explicit CDlgInfoShip(QWidget* parent = nullptr);

    CGameShip* m_pShip = nullptr;

protected:
    void OnInitDialog() override;
};
