/*
 * Turns a requested turn number into an order item and the item into a one-field line, and reads
 * such a line back.
 */
#include "orders/commands/CCommandGetOldReport.h"

#include "model/CRegistry.h"
#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"

CCommandGetOldReport::CCommandGetOldReport() : CCommand("Get Old Report", kCode) {}

void CCommandGetOldReport::AddOrder(std::uint32_t) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_nValue1 = static_cast<std::int32_t>(m_nTurn);
    RecordOrder(std::move(item));
}

std::string CCommandGetOldReport::EncodeOrderString(const CGameOrder* order) {
    if (order == nullptr) return {};
    return orders::MakeOrderLine(m_nCode, {std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandGetOldReport::DecodeOrderString(std::string_view rest) {
    const std::int32_t turn = orders::ParseNumber(rest);
    // The lower bound is tested first, so the cast never meets a negative number; on turn 12 a
    // line may ask for turns 1 to 12.
    if (turn < 1 || static_cast<std::uint32_t>(turn) > Reg().m_nTurnNumber) return nullptr;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_nValue1 = turn;
    return item;
}
