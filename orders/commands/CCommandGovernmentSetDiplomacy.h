#pragma once
// "Set Diplomacy" (code 81): the stance the player asks for toward one
// government, or toward all of them when it is his own; one item per
// government holds the latest stance.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameGovernment;

class CCommandGovernmentSetDiplomacy : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 81;

    CCommandGovernmentSetDiplomacy() : CCommandAddAtStart("Set Diplomacy", kCode) {}

    // The stance is the government's requested diplomacy status.
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    // Alliance, peace or war: the only stances a player can ask for.
    static bool IsStance(std::string_view stance);

    CGameGovernment* m_pGovernment = nullptr;
};
