#pragma once
// "Ship Change Name" (code 41): the player renames one of his ships; one item
// per ship and turn holds its latest name.

#include <cstdint>

#include "orders/commands/CCommandGroupRename.h"

class CGameShip;

class CCommandShipChangeName : public CCommandGroupRename {
public:
    static constexpr std::uint32_t kCode = 41;

    explicit CCommandShipChangeName(CGameShip* ship = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameShip* m_pShip;
};
