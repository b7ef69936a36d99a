#pragma once
// "Training Unit Experience" (code 37): a unit of the player trains this turn
// in a group of its own on its army's cell; the government pays for it.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameUnit;

class CCommandUnitTrainingExperience : public CCommand {
public:
    static constexpr std::uint32_t kCode = 37;

    explicit CCommandUnitTrainingExperience(CGameUnit* unit = nullptr);

    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
};
