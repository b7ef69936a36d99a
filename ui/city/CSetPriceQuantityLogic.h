#pragma once
// The price and quantity of a sell offer or a buy request: the price held in
// 0..9999.99, the quantity in 0..available and never above what the order
// line carries, and with a money limit the cost (quantity x price) never
// above the money.

#include <cstdint>
#include <string>

class CSetPriceQuantityLogic {
public:
    static constexpr float kNoLimit = -1.0f;
    static constexpr float kHighestPrice = 9999.99f;

    // The caller's start values; the cost follows them.
    void Init(float price, std::int32_t quantity, float moneyLimit, std::int32_t available);
    void SetPrice(float price);
    void SetQuantity(std::int32_t quantity);
    // A negative step is the up arrow: a hundredth or one unit more.
    void StepPrice(int step);
    void StepQuantity(int step);

    bool HasLimit() const { return m_fMoney != kNoLimit; }
    // "%6.2f"
    std::string CostText() const;
    std::string PriceText() const;

    float m_fPrice = 0.0f;
    std::int32_t m_nQuantity = 0;
    float m_fCost = 0.0f;
    float m_fMoney = kNoLimit;
    std::int32_t m_nAvailable = 0;

private:
    void UpdateCost();
    bool OverMoney(std::int64_t quantity, float price) const;
};
