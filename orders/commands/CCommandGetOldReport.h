#pragma once
// "Get Old Report" (code 103): the player asks the game master for the report
// of an earlier turn again. The request goes to settings.txt and changes
// nothing in the model.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"

class CCommandGetOldReport : public CCommand {
public:
    static constexpr std::uint32_t kCode = 103;

    CCommandGetOldReport();

    void AddOrder(std::uint32_t argument) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    // Refused below turn 1 and after the current turn.
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::uint32_t m_nTurn = 0;
};
