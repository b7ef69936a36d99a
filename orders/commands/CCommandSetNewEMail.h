#pragma once
// "Set New e-Mail" (code 101): the player asks the game master to send the
// reports to a new address. The request goes to settings.txt, not to the
// order file; the model keeps the address as the player's own.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"

class CCommandSetNewEMail : public CCommand {
public:
    static constexpr std::uint32_t kCode = 101;

    CCommandSetNewEMail();

    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strEMail;
};
