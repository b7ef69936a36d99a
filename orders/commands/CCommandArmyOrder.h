#pragma once
// "Army Order" (code 4): the mission of one of the player's armies or spy
// groups. A group that guards the city it stands on (Defence city, Security)
// is off the cell's moving list; a new mission puts it back or takes it off.

#include <cstdint>
#include <string>

#include "orders/commands/CCommandGroupLetter.h"

class CGameArmy;

class CCommandArmyOrder : public CCommandGroupLetter {
public:
    static constexpr std::uint32_t kCode = 4;

    explicit CCommandArmyOrder(CGameArmy* army = nullptr);

    void SetOrder(const std::string& letter) { m_strOrder = letter; }
    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameArmy* m_pArmy;
    std::string m_strOrder;

protected:
    bool IsValidLetter(const std::string& letter) const override;
};
