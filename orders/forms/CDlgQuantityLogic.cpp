/*
 * Keeps a quantity between 0 and the maximum, clamping it on opening, typing and stepping.
 */
#include "orders/forms/CDlgQuantityLogic.h"

#include <algorithm>

std::int32_t CDlgQuantityLogic::HeldNumber(std::string_view typed, std::int32_t maximum) {
    // 64 bits leave room for high + 1 and for ten times that, even at the largest 32-bit maximum.
    const std::int64_t high = std::max<std::int32_t>(maximum, 0);
    std::int64_t value = 0;
    for (const char c : typed) {
        if (c < '0' || c > '9') break;
        // Past the maximum nothing more can change the result.
        value = std::min<std::int64_t>(value * 10 + (c - '0'), high + 1);
    }
    // With maximum 50, "999" runs 9, 51, 51 and ends as 50.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, high));
}

void CDlgQuantityLogic::OnInitDialog() {
    m_nQuantity = std::clamp(m_nQuantity, 0, High());
}

void CDlgQuantityLogic::OnEdited(std::string_view typed) {
    m_nQuantity = HeldNumber(typed, m_nMaximum);
}

void CDlgQuantityLogic::OnStepped(std::int32_t pos) {
    m_nQuantity = std::clamp(pos, 0, High());
}
