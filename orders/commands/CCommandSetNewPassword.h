#pragma once
// "Set New Password" (code 102): an account request that only the factory
// makes. It writes no line, and every line of its code is refused.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"

class CCommandSetNewPassword : public CCommand {
public:
    static constexpr std::uint32_t kCode = 102;

    CCommandSetNewPassword();

    void AddOrder(std::uint32_t argument) override;

    std::string m_strPassword;
};
