#pragma once
// Army Info: the army's owner, orders and moves, and its units one by one.

#include <memory>

#include "ui/info/CDlgInfoGroup.h"

class CArmyInfoTexts;
class CGameArmy;

class CDlgInfoArmy : public CDlgInfoGroup {
    Q_OBJECT

public:
    explicit CDlgInfoArmy(QWidget* parent = nullptr);
    ~CDlgInfoArmy() override;

    CGameArmy* m_pArmy = nullptr;

protected:
    void OnInitDialog() override;
    bool Step(int delta) override;

private:
    std::unique_ptr<CArmyInfoTexts> m_pTexts;
};
