#pragma once
// What the orders that move one member into another group share (join an
// army, join a fleet, board a ship): the line "member#target#time", and the
// two groups going on with the smaller of their times left.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"

namespace orders {

// The item of memberId going from the group own to targetId (of the group
// target). Apply stamps it again; a refused item still carries the moment it
// was given.
template <class TOwn, class TTarget>
std::unique_ptr<CGameOrder> MakeJoinOrder(std::uint32_t code, const std::string& memberId,
                                          const std::string& targetId, const TOwn& own,
                                          const TTarget& target) {
    auto item = std::make_unique<CGameOrder>(code);
    item->m_strParam0 = memberId;
    item->m_strParam1 = targetId;
    item->m_nTime = TimeUsed(std::min(own.m_nTimeLeft, target.m_nTimeLeft));
    return item;
}

// Both groups keep the smaller time left; the item carries the time used.
template <class TOwn, class TTarget>
void ShareTimeLeft(TOwn& own, TTarget& target, CGameOrder& order) {
    const std::int16_t timeLeft = std::min(own.m_nTimeLeft, target.m_nTimeLeft);
    own.m_nTimeLeft = timeLeft;
    target.m_nTimeLeft = timeLeft;
    order.m_nTime = TimeUsed(timeLeft);
}

inline std::string MakeJoinOrderLine(std::uint32_t code, const CGameOrder& order) {
    return MakeOrderLine(code,
                         {order.m_strParam0, order.m_strParam1, std::to_string(TimeField(order.m_nTime))});
}

// Two ids and a time stamp, nothing more.
inline bool SplitJoinOrderLine(std::string_view rest, std::vector<std::string_view>& fields,
                               std::int16_t& time) {
    return SplitExactly(rest, 3, fields) && IsValidId(fields[0]) && IsValidId(fields[1]) &&
           ParseTime(fields[2], time);
}

}  // namespace orders
