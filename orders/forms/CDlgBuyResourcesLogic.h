#pragma once
// What the buy-resources dialog shows and decides: the sellers (cities that
// offer goods) and buyers (the player's government and cities), the chosen
// seller's offers, the player's buy requests, and the price and quantity of
// the next request under the buyer's money.

#include <cstdint>
#include <string>
#include <vector>

class CGameCity;
class CGameObject;
class CGameResource;
struct BuyRequest;
struct CityTrade;

class CDlgBuyResourcesLogic {
public:
    static constexpr const char* kCaption = "  Buy Resources";
    static constexpr const char* kMessageCaption = "  Buy resources";
    static constexpr const char* kGoodsColumns = "Resource,80;Quantity,60;Price,60";
    static constexpr const char* kRequestColumns = "Seller,65;Buyer,65;Resource,60;Quantity,50;Price,50";
    static constexpr float kMaxPrice = 9999.99f;

    struct ComboEntry {
        std::string text;
        CGameObject* object;  // null for the placeholder
    };
    struct GoodsRow {
        std::vector<std::string> cells;
        const CityTrade* offer;  // null for the placeholder row
    };
    struct RequestRow {
        std::vector<std::string> cells;
        const BuyRequest* request;
    };

    // Both may be named before the dialog opens: a seller city, or the buyer.
    CGameCity* m_pSeller = nullptr;
    CGameObject* m_pBuyer = nullptr;

    void Fill();
    void OnSellerSelected(int index);
    void OnBuyerSelected(int index);
    void OnGoodsClick(int row);
    void OnRequestClick(int row);
    void OnPriceEdited(float price);
    void OnQuantityEdited(std::int32_t quantity);
    // steps > 0 is the up arrow: one hundredth more, or one more.
    void OnPriceStep(int steps);
    void OnQuantityStep(int steps);
    void OnBuyRequest();
    // Withdraws the request of the last request row clicked.
    void OnDelete();
    void OnInfo();

    void ApplyPriceRule(float price);
    void ApplyQuantityRule(std::int32_t quantity);

    std::vector<ComboEntry> m_Sellers;
    std::vector<ComboEntry> m_Buyers;
    int m_nSellerIndex = -1;
    int m_nBuyerIndex = -1;
    std::vector<GoodsRow> m_Goods;
    std::vector<RequestRow> m_Requests;

    CGameResource* m_pResource = nullptr;
    std::string m_strResourceName;
    std::int32_t m_nQuantity = 0;
    std::int32_t m_nMoneyLeft = 0;
    float m_fPrice = 1.0f;
    float m_fMoneyNeed = 0.0f;
    std::int32_t m_nAvailable = 0;
    float m_fMoneyLimit = 0.0f;
    bool m_bBuyEnabled = false;
    bool m_bDeleteEnabled = false;
    bool m_bInfoEnabled = false;

private:
    void FillGoods();
    void FillRequests();
    // The buyer's spendable money as money left and money limit.
    void TakeBuyerMoney();
    void ChooseNoResource();
    void EnableButtons(bool resourceChosen);
    static int IndexOf(const std::vector<ComboEntry>& entries, const CGameObject* object);
    // The resource, seller and buyer of the last click that chose a resource,
    // while neither combo changed since.
    bool IsChosen(const CGameResource* resource, const CGameCity* seller, const CGameObject* buyer) const;
    void Choose(CGameResource* resource);

    const CGameResource* m_pChosenResource = nullptr;
    const CGameCity* m_pChosenSeller = nullptr;
    const CGameObject* m_pChosenBuyer = nullptr;
    // The request row the Delete button withdraws; -1 when none.
    int m_nRequestRow = -1;
};
