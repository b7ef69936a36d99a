#pragma once
// "Unit Change Name" (code 21): the player renames one of his units; one item
// per unit holds its latest name.

#include <cstdint>

#include "orders/commands/CCommandGroupRename.h"

class CGameUnit;

class CCommandUnitChangeName : public CCommandGroupRename {
public:
    static constexpr std::uint32_t kCode = 21;

    explicit CCommandUnitChangeName(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
};
