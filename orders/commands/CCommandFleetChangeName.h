#pragma once
// "Fleet Change Name" (code 11): the player renames one of his fleets; one item
// per fleet and turn holds its latest name.

#include <cstdint>

#include "orders/commands/CCommandGroupRename.h"

class CGameFleet;

class CCommandFleetChangeName : public CCommandGroupRename {
public:
    static constexpr std::uint32_t kCode = 11;

    explicit CCommandFleetChangeName(CGameFleet* fleet = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameFleet* m_pFleet;
};
