#pragma once
// The quantity and price limits of the trade orders, shared by their
// decoders and their Apply, and the price in whole hundredths.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/map/MapGeometry.h"

namespace orders {

inline constexpr std::int32_t kMaxTradeQuantity = 10000;
inline constexpr std::int32_t kMaxTradePrice = 999999;  // hundredths

inline bool IsTradeQuantity(std::int32_t quantity) {
    return quantity >= 0 && quantity <= kMaxTradeQuantity;
}
inline bool IsTradePrice(std::int32_t hundredths) {
    return hundredths >= 0 && hundredths <= kMaxTradePrice;
}
// A quantity held within what the order line may carry.
inline std::int32_t WithinTradeLimit(std::int32_t quantity) {
    return std::min(quantity, kMaxTradeQuantity);
}
// Single precision, as the order line has always carried it: 12.34 -> 1234.
// A price beyond the 32-bit range (or not a number) gives a value the limits refuse.
inline std::int32_t PriceToHundredths(float price) {
    const float hundredths = price * 100.0f;
    if (!(hundredths < 2.0e9f)) return std::numeric_limits<std::int32_t>::max();
    if (hundredths < -2.0e9f) return std::numeric_limits<std::int32_t>::min();
    return FloatToInt(hundredths);
}
inline float HundredthsToPrice(std::int32_t hundredths) {
    return static_cast<float>(hundredths) * 0.01f;
}

}  // namespace orders
