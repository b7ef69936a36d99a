#pragma once
// What the orders on one unit or ship share: the kind letters of ids, the
// fields that count people or goods, and the removal of a group that lost
// its last member.

#include <cstdint>
#include <string>
#include <string_view>

#include "orders/OrderLine.h"

class CGameArmy;
class CGameFleet;
class CGameUnit;

namespace orders {

// The fourth letter of an id: 'u' unit, 'c' caravan, 'n' spy; of a carrier
// 'g' army, 'n' spy group, 's' ship.
inline char KindLetter(const std::string& id) {
    return id.size() > 3 ? id[3] : '\0';
}
inline bool IsAboardShipId(const std::string& carrierId) {
    return KindLetter(carrierId) == 's';
}

// People, crews and quantities of an order line: 1..65535, never cut.
inline bool ParseCount(std::string_view field, std::uint16_t& value) {
    return ParseUInt16(field, value) && value != 0;
}
inline bool IsCount(std::int64_t value) {
    return value >= 1 && value <= 65535;
}

// The group's speed from its members; a group left without any leaves the
// information view and the model, the others get their picture again.
void UpdateArmyAfterLoss(CGameArmy* army);
void UpdateFleetAfterLoss(CGameFleet* fleet);

}  // namespace orders
