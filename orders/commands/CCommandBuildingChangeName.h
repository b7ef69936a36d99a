#pragma once
// "Building Change Name" (code 71): the player renames one of his buildings
// read from the turn; one item per building holds its latest name.

#include <cstdint>

#include "orders/commands/CCommandGroupRename.h"

class CGameBuilding;

class CCommandBuildingChangeName : public CCommandGroupRename {
public:
    static constexpr std::uint32_t kCode = 71;

    explicit CCommandBuildingChangeName(CGameBuilding* building = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameBuilding* m_pBuilding;
};
