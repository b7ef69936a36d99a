/*
 * Keeps price, quantity and cost of an offer in step. Init sets the start values and the limits;
 * after that each change goes through SetPrice or SetQuantity, which clamp the new value, lower it
 * further if the cost would pass the money, and end in UpdateCost. The value being changed gives
 * way, while the other is normally kept. The step functions are the same setters moved by one
 * notch.
 */
#include "ui/city/CSetPriceQuantityLogic.h"

#include <cmath>
#include <cstdio>

#include "model/map/MapGeometry.h"
#include "orders/commands/TradeOrderRules.h"

namespace {

// Float products compared with a little slack, so that 6 x 8.33 stays within 49.98.
constexpr double kSlack = 1e-4;

}  // namespace

void CSetPriceQuantityLogic::Init(float price, std::int32_t quantity, float moneyLimit, std::int32_t available) {
    m_fPrice = price;
    // Never more than the order line may carry.
    m_nQuantity = orders::WithinTradeLimit(quantity);
    m_fMoney = moneyLimit;
    m_nAvailable = orders::WithinTradeLimit(available);
    m_fCost = static_cast<float>(static_cast<double>(m_nQuantity) * price);
}

// Without a money limit nothing is too dear. The product is taken in double, so a large quantity
// cannot overflow.
bool CSetPriceQuantityLogic::OverMoney(std::int64_t quantity, float price) const {
    return HasLimit() && static_cast<double>(quantity) * price > static_cast<double>(m_fMoney) + kSlack;
}

void CSetPriceQuantityLogic::SetPrice(float price) {
    if (price > kHighestPrice) price = kHighestPrice;
    // Written as a negation so that a price that is not a number also becomes 0.
    if (!(price >= 0.0f)) price = 0.0f;
    // With money 50 and quantity 6, a price of 9 is too dear: 5000 / 6 gives 833 whole hundredths,
    // so the price becomes 8.33 and the cost 49.98.
    if (OverMoney(m_nQuantity, price)) {
        // Keeps the division below from meeting a quantity of 0, which can get here only when the
        // money is below zero.
        if (m_nQuantity < 1) {
            m_fPrice = 0.0f;
            m_nQuantity = 0;
        } else {
            // Rounded down to whole hundredths: the cost stays within the money.
            std::int64_t hundredths =
                static_cast<std::int64_t>(std::floor(static_cast<double>(m_fMoney) * 100.0 / m_nQuantity + kSlack));
            while (hundredths > 0 && OverMoney(m_nQuantity, static_cast<float>(hundredths) * 0.01f)) --hundredths;
            m_fPrice = static_cast<float>(hundredths) * 0.01f;
        }
    } else {
        m_fPrice = price;
    }
    UpdateCost();
}

void CSetPriceQuantityLogic::SetQuantity(std::int32_t quantity) {
    if (quantity < 0) quantity = 0;
    if (quantity > m_nAvailable) quantity = m_nAvailable;
    if (OverMoney(quantity, m_fPrice)) {
        if (m_fPrice <= 0.0f) {
            m_fPrice = 0.0f;
            m_nQuantity = 0;
        } else {
            // With money 50 and price 8.33 the quotient is just above 6, so 6 units remain. The
            // loop takes away a unit if rounding still left the cost too high.
            std::int64_t most = static_cast<std::int64_t>(static_cast<double>(m_fMoney) / m_fPrice + kSlack);
            while (most > 0 && OverMoney(most, m_fPrice)) --most;
            if (most > m_nAvailable) most = m_nAvailable;
            m_nQuantity = static_cast<std::int32_t>(most < 0 ? 0 : most);
        }
    } else {
        m_nQuantity = quantity;
    }
    UpdateCost();
}

void CSetPriceQuantityLogic::StepPrice(int step) {
    if (step < 0) SetPrice(m_fPrice + 0.01f);
    else if (step > 0) SetPrice(m_fPrice - 0.01f);
}

void CSetPriceQuantityLogic::StepQuantity(int step) {
    // The test avoids overflow at the largest number; going down from 0 passes -1, which
    // SetQuantity raises to 0 again.
    if (step < 0) SetQuantity(m_nQuantity < INT32_MAX ? m_nQuantity + 1 : m_nQuantity);
    else if (step > 0) SetQuantity(m_nQuantity - 1);
}

void CSetPriceQuantityLogic::UpdateCost() {
    float cost = static_cast<float>(static_cast<double>(m_nQuantity) * m_fPrice);
    TruncateToHundredths(&cost);
    m_fCost = cost;
}

std::string CSetPriceQuantityLogic::CostText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%6.2f", static_cast<double>(m_fCost));
    return text;
}

std::string CSetPriceQuantityLogic::PriceText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(m_fPrice));
    return text;
}
