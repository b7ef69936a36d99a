#pragma once
// What the buy-caravan dialog shows and decides: the caravan for sale, the
// buyers of the player (his treasury and his cities) with their money, and a
// quantity and price whose cost the buyer's money always covers.

#include <cstdint>
#include <string>
#include <vector>

#include "orders/ICommandPrompt.h"

class CGameObject;
class CGameUnit;

class CDlgBuyCaravanLogic {
public:
    static constexpr const char* kCaption = "  Buy Caravan";

    struct Buyer {
        std::string m_strLabel;
        CGameObject* m_pObject = nullptr;
    };

    // In: the caravan for sale.
    CGameUnit* m_pCaravan = nullptr;
    // Shown.
    std::string m_strName, m_strOwner, m_strCargo, m_strCaravanPrice, m_strCaravanQuantity;
    std::vector<Buyer> m_Buyers;  // sorted by label
    int m_nBuyer = -1;
    std::int32_t m_nMoney = 0;
    std::int32_t m_nQuantity = 0;
    float m_fPrice = 0.0f;
    float m_fCost = 0.0f;

    void OnInitDialog();
    void OnSelectBuyer(int index);
    // The quantity or price the player finished typing.
    void OnQuantityEntered(std::int32_t quantity);
    void OnPriceEntered(float price);
    // One spin step; up raises.
    void OnQuantitySpin(bool up);
    void OnPriceSpin(bool up);
    BuyCaravanChoice Result() const;
    std::string CostText() const;
    std::string PriceText() const;

    // A price change lowers the quantity, a quantity change the price, so
    // that the cost stays within the buyer's money.
    void PriceRule();
    void QuantityRule();

private:
    std::int32_t MaxQuantity() const;
};
