/*
 * Records the password held in m_strPassword as an order item; the caller sets it before AddOrder.
 */
#include "orders/commands/CCommandSetNewPassword.h"

#include "orders/CGameOrder.h"

CCommandSetNewPassword::CCommandSetNewPassword() : CCommand("Set New Password", kCode) {}

void CCommandSetNewPassword::AddOrder(std::uint32_t) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_strPassword;
    RecordOrder(std::move(item));
}
