#pragma once
// "Set Your Leader Name" (code 84): the player renames his nation's leader.

#include <cstdint>

#include "orders/commands/CCommandGovernmentRename.h"

class CCommandGovernmentSetLeaderName : public CCommandGovernmentRename {
public:
    static constexpr std::uint32_t kCode = 84;

    CCommandGovernmentSetLeaderName() : CCommandGovernmentRename("Set Your Leader Name", kCode) {}

protected:
    std::string& NameOf(CGameGovernment& government) override;
};
