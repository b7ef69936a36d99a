#pragma once
// What the Trade page computes: its three lists, the buyers of new buy
// requests with the money each can spend, the start values of the price and
// quantity window and which trade routes this city may accept. Rows and buyers
// keep codes and ids and are looked up again on use.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/city/CSetPriceQuantityLogic.h"

class CGameCity;
class CGameObject;
class CGameTradeRoute;

class CTradePageLogic {
public:
    static constexpr const char* kCaption = "City Trade";
    static constexpr const char* kYourGovernment = "Your Government";

    struct Buyer {
        std::uint32_t kind = 0;  // government or city
        std::string id;
        std::string text;
        bool operator==(const Buyer& other) const { return kind == other.kind && id == other.id; }
    };
    struct ResourceRow {
        std::string code;
        std::string cells[6];
    };
    struct RequestRow {
        std::string resource;
        std::string seller;
        Buyer buyer;
        std::string cells[4];
    };
    struct RouteRow {
        std::string id;
        std::string cells[7];
    };
    // The window's start values.
    struct Offer {
        float price = 0.0f;
        std::int32_t quantity = 0;
        std::int32_t available = 0;
        float money = CSetPriceQuantityLogic::kNoLimit;
        std::string name;
    };

    static std::vector<Buyer> Buyers(const CGameCity& city);
    static std::vector<ResourceRow> ResourceRows(const CGameCity& city);
    static std::vector<RequestRow> RequestRows(const CGameCity& city);
    static std::vector<RouteRow> RouteRows(const CGameCity& city);
    static CGameObject* BuyerObject(const Buyer& buyer);
    // The money the buyer can spend, recalculated; 0 for none.
    static std::int32_t MoneyOf(const Buyer* buyer);

    // Buyers again, the first one chosen, with its money.
    void Refresh(const CGameCity& city);
    const Buyer* CurrentBuyer() const;
    // Chooses the buyer by its kind and id; false when the list has no such one.
    bool ChooseBuyer(const Buyer& buyer);
    bool ChooseBuyer(int index);

    static Offer SellStart(const CGameCity& city, const std::string& code);
    // The refusal of "Buy request", or empty with the start values set.
    std::string BuyRequestStart(const CGameCity& city, const std::string& code, Offer* offer) const;
    // After OK: a price of 0 takes the quantity to 0, a quantity of 0 the price.
    static void Settle(float* price, std::int32_t* quantity);
    // A request in state 1 made by another city to this one.
    static bool CanAccept(const CGameTradeRoute& route, const CGameCity& city);

    std::vector<Buyer> m_Buyers;
    int m_nBuyer = -1;
    std::int32_t m_nMoneyLeft = 0;
};
