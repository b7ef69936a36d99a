#pragma once
// Fleet Info: the fleet's owner, orders and moves, and its ships one by one.

#include <memory>

#include "ui/info/CDlgInfoGroup.h"

class CFleetInfoTexts;
class CGameFleet;

class CDlgInfoFleet : public CDlgInfoGroup {
    Q_OBJECT

public:
    explicit CDlgInfoFleet(QWidget* parent = nullptr);
    ~CDlgInfoFleet() override;

    CGameFleet* m_pFleet = nullptr;

protected:
    void OnInitDialog() override;
    bool Step(int delta) override;

private:
    std::unique_ptr<CFleetInfoTexts> m_pTexts;
};
