#pragma once
// "Army Change Name" (code 1): the player renames one of his armies; one item
// per army and turn holds its latest name.

#include <cstdint>

#include "orders/commands/CCommandGroupRename.h"

class CGameArmy;

class CCommandArmyChangeName : public CCommandGroupRename {
public:
    static constexpr std::uint32_t kCode = 1;

    explicit CCommandArmyChangeName(CGameArmy* army = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameArmy* m_pArmy;
};
