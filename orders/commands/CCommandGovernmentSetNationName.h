#pragma once
// "Set Your Nation Name" (code 83): the player renames his nation; the main
// window's title follows at once.

#include <cstdint>

#include "orders/commands/CCommandGovernmentRename.h"

class CCommandGovernmentSetNationName : public CCommandGovernmentRename {
public:
    static constexpr std::uint32_t kCode = 83;

    CCommandGovernmentSetNationName() : CCommandGovernmentRename("Set Your Nation Name", kCode) {}

protected:
    std::string& NameOf(CGameGovernment& government) override;
    void OnRenamed() override;
};
