/*
 * Collects a city's stock, buy requests and trade routes as rows of text, and works out who can
 * buy and for how much. The row builders are static and read the model anew on each call; only the
 * buyer list, the chosen index and that buyer's money are kept. Refresh must run before a buyer
 * can be chosen, since both ChooseBuyer forms look in the list it fills. BuyRequestStart then
 * joins the chosen buyer's money, the city's selling offer and any earlier request into start
 * values, which Settle makes consistent afterwards.
 */
#include "ui/city/CTradePageLogic.h"

#include <algorithm>
#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameTradeRoute.h"
#include "orders/commands/TradeOrderRules.h"
#include "ui/city/CityStockRules.h"

namespace {

// Read from the registry on each call and possibly null, so callers test it before use.
CGameModel* Model() { return Reg().m_pGameModel; }

// The width of 6 pads short prices on the left: 1.5 becomes two spaces and 1.50.
std::string PriceText(float price) {
    char text[64];
    std::snprintf(text, sizeof text, "%6.2f", static_cast<double>(price));
    return text;
}

std::string CityName(const std::string& id) {
    const CGameCity* city = Model() ? Model()->GetCity(id) : nullptr;
    return city ? city->m_strName : "City not found!";
}

std::string ResourceName(const std::string& code) {
    const CGameResource* resource = Model() ? Model()->GetResource(code) : nullptr;
    return resource ? resource->m_strName : std::string();
}

// The 16 bits are reread as signed, so a stored 65535 is passed on as -1.
std::string Quantity(std::uint16_t quantity) { return SignedText(static_cast<std::int16_t>(quantity)); }

}  // namespace

std::vector<CTradePageLogic::Buyer> CTradePageLogic::Buyers(const CGameCity& city) {
    std::vector<Buyer> buyers;
    const CGameModel* model = Model();
    if (!model) return buyers;
    const CGameGovernment* government = model->GetGovernment(GetIDPlayer());
    // The government is offered only while it has a capital. It goes in first, which makes it the
    // choice Refresh starts with.
    if (government && government->HasCapital()) buyers.push_back({KIND_GOVERNMENT, government->m_strId, kYourGovernment});
    for (const CGameCity* other : model->m_MapCity)
        if (other->GetOwnerId() == GetIDPlayer() && other->m_strId != city.m_strId)
            buyers.push_back({KIND_CITY, other->m_strId, other->m_strName});
    return buyers;
}

std::vector<CTradePageLogic::ResourceRow> CTradePageLogic::ResourceRows(const CGameCity& city) {
    std::vector<ResourceRow> rows;
    // The last three cells start as dashes, and an offer priced above 0 fills the last two. An
    // offer at price 0 therefore looks the same as no offer.
    auto add = [&](const std::string& code, const std::string& name, std::int32_t quantity, std::int32_t production) {
        ResourceRow row{code, {name, UnsignedText(quantity), UnsignedText(production), "-", "-", "-"}};
        if (const CityTrade* offer = city.GetTrade(code); offer && offer->m_fPrice > 0.0f) {
            row.cells[4] = UnsignedText(offer->m_nQuantity);
            row.cells[5] = PriceText(offer->m_fPrice);
        }
        rows.push_back(row);
    };
    // Food is held in the city's own field and not taken from the resource list, so it gets its
    // row here, under the kResourcePeople code.
    if (city.m_nFood > 0) add(kResourcePeople, "Food", city.m_nFood, city.m_nFoodBuildings);
    for (const CityResource* entry : city.m_ListCityResource)
        if (entry->m_pResource && IsOfferedCode(entry->m_pResource->m_strCode))
            add(entry->m_pResource->m_strCode, entry->m_pResource->m_strName, entry->m_nQuantity, entry->m_nProduction);
    return rows;
}

std::vector<CTradePageLogic::RequestRow> CTradePageLogic::RequestRows(const CGameCity& city) {
    std::vector<RequestRow> rows;
    const CGameModel* model = Model();
    if (!model) return rows;
    for (const BuyRequest& request : model->m_ListBuyRequest) {
        // The seller is compared by address, so the city passed in must be the model's own object;
        // a copy would match no request.
        if (request.m_pSeller != &city || !request.m_pResource || !request.m_pBuyer) continue;
        const bool government = request.m_pBuyer->m_nKind == KIND_GOVERNMENT;
        Buyer buyer{request.m_pBuyer->m_nKind, request.m_pBuyer->GetId(),
                    government ? kYourGovernment : request.m_pBuyer->GetName()};
        rows.push_back({request.m_pResource->m_strCode,
                        city.m_strId,
                        buyer,
                        {government ? "Government" : request.m_pBuyer->GetName(), request.m_pResource->m_strName,
                         UnsignedText(request.m_nQuantity), PriceText(request.m_fPrice)}});
    }
    return rows;
}

std::vector<CTradePageLogic::RouteRow> CTradePageLogic::RouteRows(const CGameCity& city) {
    std::vector<RouteRow> rows;
    const CGameModel* model = Model();
    if (!model) return rows;
    for (const CGameTradeRoute* route : model->m_MapTradeRoute) {
        if (route->m_strCityA == city.m_strId) {
            // Each route is told from this city's side: the partner's name first, then what this
            // city gives, then what it gets. The branch for side B swaps the A and B fields to
            // keep that order.
            rows.push_back({route->m_strId,
                            {CityName(route->m_strCityB), route->GetStateName(), ResourceName(route->m_strResourceA),
                             Quantity(route->m_nQuantityA), ResourceName(route->m_strResourceB),
                             Quantity(route->m_nQuantityB), RouteName(route->m_nRouteNumberA, "No route path!")}});
        } else if (route->m_strCityB == city.m_strId) {
            // Side B has its own wording for the state; a state other than 1 to 3 leaves the cell
            // empty.
            std::string state;
            if (route->m_nState == 1) state = "Request";
            else if (route->m_nState == 2) state = "Set Accept";
            else if (route->m_nState == 3) state = "Set Accept-ERROR!!!";
            rows.push_back({route->m_strId,
                            {CityName(route->m_strCityA), state, ResourceName(route->m_strResourceB),
                             Quantity(route->m_nQuantityB), ResourceName(route->m_strResourceA),
                             Quantity(route->m_nQuantityA), RouteName(route->m_nRouteNumberB, "No route path!")}});
        }
    }
    return rows;
}

CGameObject* CTradePageLogic::BuyerObject(const Buyer& buyer) {
    CGameModel* model = Model();
    if (!model) return nullptr;
    if (buyer.kind == KIND_GOVERNMENT) return model->GetGovernment(buyer.id);
    if (buyer.kind == KIND_CITY) return model->GetCity(buyer.id);
    return nullptr;
}

// Recalculates the buyer before reading its money, so the call changes the model's objects. A kind
// other than city is looked up as a government, and a buyer that is no longer found has 0.
std::int32_t CTradePageLogic::MoneyOf(const Buyer* buyer) {
    CGameModel* model = Model();
    if (!buyer || !model) return 0;
    if (buyer->kind == KIND_CITY) {
        CGameCity* city = model->GetCity(buyer->id);
        if (!city) return 0;
        model->RecalcCity(city);
        return city->m_nMoneyWithoutOverhead;
    }
    CGameGovernment* government = model->GetGovernment(buyer->id);
    if (!government) return 0;
    model->RecalcGovernment(government);
    return government->m_nAvailableMoney;
}

void CTradePageLogic::Refresh(const CGameCity& city) {
    m_Buyers = Buyers(city);
    m_nBuyer = m_Buyers.empty() ? -1 : 0;
    m_nMoneyLeft = MoneyOf(CurrentBuyer());
}

// Null also when the chosen buyer has since gone from the model. The pointer leads into m_Buyers,
// so it must not be kept across a Refresh, which replaces that list.
const CTradePageLogic::Buyer* CTradePageLogic::CurrentBuyer() const {
    const Buyer* buyer = ChoiceAt(m_Buyers, m_nBuyer);
    return buyer && BuyerObject(*buyer) ? buyer : nullptr;
}

bool CTradePageLogic::ChooseBuyer(const Buyer& buyer) {
    // Equality looks at kind and id alone, so a buyer taken from a request row matches even if its
    // text differs.
    const auto found = std::find(m_Buyers.begin(), m_Buyers.end(), buyer);
    if (found == m_Buyers.end()) return false;
    return ChooseBuyer(static_cast<int>(found - m_Buyers.begin()));
}

bool CTradePageLogic::ChooseBuyer(int index) {
    // A bad index leaves the earlier choice and its money untouched.
    if (!ChoiceAt(m_Buyers, index)) return false;
    m_nBuyer = index;
    m_nMoneyLeft = MoneyOf(CurrentBuyer());
    return true;
}

CTradePageLogic::Offer CTradePageLogic::SellStart(const CGameCity& city, const std::string& code) {
    Offer offer;
    // The order line carries at most its limit, whatever the stock.
    offer.available = orders::WithinTradeLimit(city.GetResourceQuantity(code));
    offer.name = code == kResourcePeople ? std::string("Food") : ResourceName(code);
    if (const CityTrade* trade = city.GetTrade(code)) {
        offer.price = trade->m_fPrice;
        offer.quantity = orders::WithinTradeLimit(trade->m_nQuantity);
    } else {
        // With no offer set yet, the window starts at a price of 1 for all that is available.
        offer.price = 1.0f;
        offer.quantity = offer.available;
    }
    return offer;
}

// The checks run from the resource to the buyer, the buyer's money and the city's offer, and the
// first failure is the one reported. The offer is written only after all of them pass, so a
// refusal leaves it as it was; it must not be null.
std::string CTradePageLogic::BuyRequestStart(const CGameCity& city, const std::string& code, Offer* offer) const {
    if (code.empty()) return "Select resource for buy.";
    const Buyer* buyer = CurrentBuyer();
    if (!buyer) return "Select buyer.";
    const std::int32_t money = MoneyOf(buyer);
    if (money < 1) return "Not enough money for deal.";
    const CityTrade* trade = city.GetTrade(code);
    if (!trade || trade->m_fPrice == 0.0f || trade->m_nQuantity < 1) return "Set price and quantity of selling resource.";
    offer->available = orders::WithinTradeLimit(trade->m_nQuantity);
    offer->money = static_cast<float>(money);
    offer->name = code == kResourcePeople ? std::string("Food") : ResourceName(code);
    offer->price = trade->m_fPrice;
    offer->quantity = offer->available;
    const CGameModel* model = Model();
    const BuyRequest* request =
        model ? model->m_ListBuyRequest.FindBuyRequest(model->GetResource(code), &city, BuyerObject(*buyer)) : nullptr;
    if (request) {
        // An earlier request by the same buyer pulls the start values towards it, with the higher
        // price and the smaller quantity. An offer of 100 at 2.0 and a request for 40 at 2.5 start
        // at 40 for 2.5.
        offer->price = std::max(offer->price, request->m_fPrice);
        offer->quantity = std::min(offer->quantity, request->m_nQuantity);
    }
    // The total is computed in double, so a large quantity cannot overflow. If it exceeds the
    // money, the quantity is cut and rounded down: 40 at 2.5 costs 100, and with 50 to spend it
    // becomes 20.
    if (static_cast<double>(offer->quantity) * offer->price > money) {
        if (offer->price > 0.0f)
            offer->quantity = static_cast<std::int32_t>(static_cast<double>(money) / offer->price);
        else
            offer->price = 0.0f;
    }
    return "";
}

// The price is tested first, and the second test then sees the changed quantity. Either value at 0
// ends with both at 0: 3.0 with 0 becomes 0 with 0.
void CTradePageLogic::Settle(float* price, std::int32_t* quantity) {
    if (*price == 0.0f) *quantity = 0;
    if (*quantity == 0) *price = 0.0f;
}

bool CTradePageLogic::CanAccept(const CGameTradeRoute& route, const CGameCity& city) {
    return route.m_nState == CGameTradeRoute::STATE_REQUEST && route.m_strCityA != city.m_strId &&
           route.m_strCityB == city.m_strId;
}
