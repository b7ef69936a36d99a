/*
 * Stores a group's id, a letter and the time used as an order item, and converts the item to a
 * three-field line and back.
 */
#include "orders/commands/CCommandGroupLetter.h"

#include <vector>

#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"

// Takes the time left but stores the time used, which is what the line carries.
void CCommandGroupLetter::RecordLetter(const std::string& id, const std::string& letter, std::int16_t timeLeft) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = id;
    item->m_strParam1 = letter;
    item->m_nTime = orders::TimeUsed(timeLeft);
    RecordOrder(std::move(item));
}

std::string CCommandGroupLetter::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1,
                                           std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandGroupLetter::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    // The subclass decides which letters count, so a letter that one code accepts may be refused
    // under another.
    if (!orders::SplitExactly(rest, 3, fields) || !orders::IsValidId(fields[0]) ||
        !IsValidLetter(std::string(fields[1])) || !orders::ParseTime(fields[2], time))
        return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nTime = time;
    return item;
}
