/*
 * Drives the trade between a seller city and a buyer of the player, from filling the lists to
 * giving the order. Fill builds the sellers, buyers, offers and pending requests; a click on an
 * offer or a request then chooses a resource and loads its price and quantity. Edits and steps
 * pass through ApplyPriceRule or ApplyQuantityRule, which lower the value being changed until the
 * cost fits m_fMoneyLimit. OnBuyRequest and OnDelete send the same command and then rebuild the
 * request rows, because these point into the model's own list.
 */
#include "orders/forms/CDlgBuyResourcesLogic.h"

#include <algorithm>
#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "orders/commands/CCommandCitySetBuyRequest.h"
#include "orders/commands/TradeOrderRules.h"
#include "platform/MessageBox.h"

namespace {

std::string Number(std::int32_t value) {
    return std::to_string(static_cast<std::uint32_t>(value));
}

std::string Price(float price) {
    char text[64];
    std::snprintf(text, sizeof text, "%6.2f", static_cast<double>(price));
    return text;
}

float Hundredths(float value) {
    TruncateToHundredths(&value);
    return value;
}

void Tell(const std::string& text) {
    platform::ShowMessage(text, CDlgBuyResourcesLogic::kMessageCaption, platform::MbButtons::Ok,
                          platform::MbIcon::Warning);
}

}  // namespace

// Null is never found, so the placeholder entry, whose object is null, cannot be matched by a
// missing seller.
int CDlgBuyResourcesLogic::IndexOf(const std::vector<ComboEntry>& entries, const CGameObject* object) {
    if (object == nullptr) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].object == object) return static_cast<int>(i);
    return -1;
}

// The order of the steps counts: FillGoods needs the seller settled, FillRequests reads the money
// of the settled buyer, and ApplyQuantityRule needs the limit that this leaves behind.
void CDlgBuyResourcesLogic::Fill() {
    m_nQuantity = 0;
    m_fPrice = 1.0f;
    m_Sellers.clear();
    m_Buyers.clear();
    CGameModel* model = TheModel();
    if (model != nullptr) {
        CGameGovernment* government = model->GetGovernment(GetIDPlayer());
        if (government != nullptr && government->HasCapital()) m_Buyers.push_back({"Your Government", government});
        for (CGameCity* city : model->m_MapCity) {
            if (city->IsWithoutOwner() || !city->IsCurrentInfo()) continue;
            // A city of the player with goods enters both lists, which is why OnBuyRequest has to
            // compare buyer and seller.
            if (!city->m_ListCityTrade.IsEmpty()) m_Sellers.push_back({city->m_strName, city});
            if (city->GetOwnerId() == GetIDPlayer()) m_Buyers.push_back({city->m_strName, city});
        }
    }
    if (m_Sellers.empty()) {
        m_Sellers.push_back({"No city with goods for sell.", nullptr});
        m_nSellerIndex = -1;
        m_pSeller = nullptr;
    } else {
        // A seller named by the caller is kept if it is listed; otherwise IndexOf gives -1 and the
        // first entry is taken. The buyer is settled the same way below.
        m_nSellerIndex = std::max(IndexOf(m_Sellers, m_pSeller), 0);
        m_pSeller = static_cast<CGameCity*>(m_Sellers[static_cast<std::size_t>(m_nSellerIndex)].object);
    }
    FillGoods();
    if (m_Buyers.empty()) {
        m_nBuyerIndex = -1;
        m_pBuyer = nullptr;
    } else {
        m_nBuyerIndex = std::max(IndexOf(m_Buyers, m_pBuyer), 0);
        m_pBuyer = m_Buyers[static_cast<std::size_t>(m_nBuyerIndex)].object;
    }
    FillRequests();
    ApplyQuantityRule(m_nQuantity);
    EnableButtons(false);
}

void CDlgBuyResourcesLogic::FillGoods() {
    m_Goods.clear();
    if (m_pSeller == nullptr) {
        // The null offer of this row makes a click on it clear the chosen resource.
        m_Goods.push_back({{"Not select City-Seller."}, nullptr});
        return;
    }
    for (const CityTrade* offer : m_pSeller->m_ListCityTrade) {
        const std::string name = offer->m_pResource != nullptr ? offer->m_pResource->m_strName : std::string();
        m_Goods.push_back({{name, Number(offer->m_nQuantity), Price(offer->m_fPrice)}, offer});
    }
}

// Rebuilding drops the selected row and switches Delete off, since the old index may now mean
// another request. The buyer's money is read again at the end.
void CDlgBuyResourcesLogic::FillRequests() {
    m_Requests.clear();
    m_nRequestRow = -1;
    m_bDeleteEnabled = false;
    if (const CGameModel* model = TheModel()) {
        for (const BuyRequest& request : model->m_ListBuyRequest) {
            // Bids for caravans are no deals with a city.
            if (request.m_pSeller != nullptr && request.m_pSeller->m_nKind != KIND_CITY) continue;
            // A request without a seller passes the filter above and is shown with an empty name.
            const std::string seller = request.m_pSeller != nullptr ? request.m_pSeller->GetName() : std::string();
            std::string buyer;
            if (request.m_pBuyer != nullptr)
                buyer = request.m_pBuyer->m_nKind == KIND_GOVERNMENT ? "Government" : request.m_pBuyer->GetName();
            const std::string resource = request.m_pResource != nullptr ? request.m_pResource->m_strName : "";
            m_Requests.push_back(
                {{seller, buyer, resource, Number(request.m_nQuantity), Price(request.m_fPrice)}, &request});
        }
    }
    TakeBuyerMoney();
}

// With no buyer, or one that is neither a city nor a government, the money is 0. The limit is the
// same amount as a float, for the arithmetic of the two rules.
void CDlgBuyResourcesLogic::TakeBuyerMoney() {
    m_nMoneyLeft = 0;
    CGameModel* model = TheModel();
    if (model != nullptr && m_pBuyer != nullptr) {
        if (m_pBuyer->m_nKind == KIND_CITY) {
            auto* city = static_cast<CGameCity*>(m_pBuyer);
            model->RecalcCity(city);
            m_nMoneyLeft = city->m_nMoneyWithoutOverhead;
        } else if (m_pBuyer->m_nKind == KIND_GOVERNMENT) {
            m_nMoneyLeft = static_cast<CGameGovernment*>(m_pBuyer)->m_nAvailableMoney;
        }
    }
    m_fMoneyLimit = static_cast<float>(m_nMoneyLeft);
}

void CDlgBuyResourcesLogic::EnableButtons(bool resourceChosen) {
    // The argument is needed besides the pointer: Fill switches the buttons off while m_pResource
    // may still hold an earlier choice.
    m_bInfoEnabled = resourceChosen && m_pResource != nullptr;
    // A request needs a seller city and a buyer as well.
    m_bBuyEnabled = m_bInfoEnabled && m_pSeller != nullptr && m_pBuyer != nullptr;
}

void CDlgBuyResourcesLogic::ChooseNoResource() {
    m_pResource = nullptr;
    m_strResourceName.clear();
    m_nQuantity = 0;
    m_fPrice = 0.0f;
    m_pChosenResource = nullptr;
    EnableButtons(false);
}

// Lets a repeated click on the same deal keep the price and quantity the player has edited. A null
// resource never matches, so clearing m_pChosenResource alone is enough to forget the last choice.
bool CDlgBuyResourcesLogic::IsChosen(const CGameResource* resource, const CGameCity* seller,
                                     const CGameObject* buyer) const {
    return resource != nullptr && resource == m_pChosenResource && seller == m_pChosenSeller &&
           buyer == m_pChosenBuyer;
}

// Records m_pSeller and m_pBuyer as they are now, so a caller that changes them must do so before
// this call.
void CDlgBuyResourcesLogic::Choose(CGameResource* resource) {
    m_pResource = resource;
    m_strResourceName = resource != nullptr ? resource->m_strName : std::string();
    m_pChosenResource = resource;
    m_pChosenSeller = m_pSeller;
    m_pChosenBuyer = m_pBuyer;
}

void CDlgBuyResourcesLogic::OnSellerSelected(int index) {
    if (index < 0 || index >= static_cast<int>(m_Sellers.size())) return;
    m_nSellerIndex = index;
    m_pSeller = static_cast<CGameCity*>(m_Sellers[static_cast<std::size_t>(index)].object);
    // The next click on an offer takes it, whatever was chosen before.
    m_pChosenResource = nullptr;
    FillGoods();
    EnableButtons(m_pResource != nullptr);
}

void CDlgBuyResourcesLogic::OnBuyerSelected(int index) {
    if (index < 0 || index >= static_cast<int>(m_Buyers.size())) return;
    m_nBuyerIndex = index;
    m_pBuyer = m_Buyers[static_cast<std::size_t>(index)].object;
    m_pChosenResource = nullptr;
    TakeBuyerMoney();
    // The new buyer's money bounds the quantity at once.
    ApplyQuantityRule(m_nQuantity);
    EnableButtons(m_pResource != nullptr);
}

void CDlgBuyResourcesLogic::OnGoodsClick(int row) {
    if (row < 0 || row >= static_cast<int>(m_Goods.size())) return;
    const CityTrade* offer = m_Goods[static_cast<std::size_t>(row)].offer;
    if (offer == nullptr) {
        ChooseNoResource();
        return;
    }
    // Only a new choice loads values. The offer's price is the start, but a pending request for
    // the same resource, seller and buyer overrides it: an offer at 2.50 with a request at 3.00
    // opens at 3.00.
    if (!IsChosen(offer->m_pResource, m_pSeller, m_pBuyer)) {
        Choose(offer->m_pResource);
        m_fPrice = offer->m_fPrice;
        if (const CGameModel* model = TheModel())
            if (const BuyRequest* request = model->m_ListBuyRequest.FindBuyRequest(m_pResource, m_pSeller, m_pBuyer))
                m_fPrice = request->m_fPrice;
        // m_nAvailable is the upper bound that ApplyQuantityRule later holds the quantity to.
        m_nQuantity = m_nAvailable = orders::WithinTradeLimit(offer->m_nQuantity);
    }
    EnableButtons(true);
}

void CDlgBuyResourcesLogic::OnRequestClick(int row) {
    // A click outside the rows clears the resource and leaves Delete nothing to withdraw.
    if (row < 0 || row >= static_cast<int>(m_Requests.size())) {
        ChooseNoResource();
        m_nRequestRow = -1;
        m_bDeleteEnabled = false;
        return;
    }
    const BuyRequest& request = *m_Requests[static_cast<std::size_t>(row)].request;
    m_nRequestRow = row;
    m_bDeleteEnabled = true;
    auto* seller = static_cast<CGameCity*>(request.m_pSeller);  // the list holds city deals only
    if (!IsChosen(request.m_pResource, seller, request.m_pBuyer)) {
        // The request brings its own seller and buyer into the dialog; the goods are listed again
        // only if the seller differs.
        if (seller != m_pSeller) {
            m_pSeller = seller;
            FillGoods();
        }
        m_pBuyer = request.m_pBuyer;
        Choose(request.m_pResource);
        // The seller may no longer offer the resource. Then nothing is available, and the quantity
        // is 0 at the opening price of 1.
        const CityTrade* offer =
            m_pSeller != nullptr && m_pResource != nullptr ? m_pSeller->GetTrade(m_pResource->m_strCode) : nullptr;
        if (offer != nullptr) {
            m_nQuantity = m_nAvailable = orders::WithinTradeLimit(offer->m_nQuantity);
            m_fPrice = request.m_fPrice;
        } else {
            m_nQuantity = m_nAvailable = 0;
            m_fPrice = 1.0f;
        }
        // Either index becomes -1 when the request's buyer or seller is not in its list, for
        // instance a city that has no goods left.
        m_nBuyerIndex = IndexOf(m_Buyers, m_pBuyer);
        m_nSellerIndex = IndexOf(m_Sellers, m_pSeller);
        TakeBuyerMoney();
    }
    EnableButtons(true);
}

// The quantity stands and the price gives way. With a limit of 1000, 300 pieces at 5.00 would cost
// 1500, so the price becomes 1000 / 300 = 3.333, cut to 3.33.
void CDlgBuyResourcesLogic::ApplyPriceRule(float price) {
    if (price > kMaxPrice) price = kMaxPrice;
    // Written as a negation so that a NaN, which fails every comparison, also becomes 0.
    if (!(price >= 0.0f)) price = 0.0f;
    price = Hundredths(price);
    if (static_cast<double>(price) * m_nQuantity <= static_cast<double>(m_fMoneyLimit)) {
        m_fPrice = price;
    } else if (m_nQuantity < 1) {
        // A quantity of 0 costs nothing, so it gets here only when the limit is below zero; it
        // must not reach the division below.
        m_nQuantity = 0;
        m_fPrice = 0.0f;
    } else {
        m_fPrice = Hundredths(std::max(0.0f, m_fMoneyLimit / static_cast<float>(m_nQuantity)));
    }
    m_fMoneyNeed = Hundredths(static_cast<float>(m_nQuantity) * m_fPrice);
}

// The price stands and the quantity gives way. With a limit of 1000 and a price of 3.00, a wish
// for 500 pieces is lowered to 333, the fraction of 333.33 being dropped.
void CDlgBuyResourcesLogic::ApplyQuantityRule(std::int32_t quantity) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires ordered
    // bounds.
    quantity = std::clamp(quantity, 0, std::max(m_nAvailable, 0));
    if (static_cast<double>(quantity) * m_fPrice > static_cast<double>(m_fMoneyLimit)) {
        // A price of zero cannot be a divisor; the branch is met when the limit is negative.
        if (m_fPrice <= 0.0f) {
            m_fPrice = 0.0f;
            m_nQuantity = 0;
        } else {
            // A buyer in debt affords nothing.
            const double affordable = std::max(0.0, static_cast<double>(m_fMoneyLimit / m_fPrice));
            m_nQuantity = static_cast<std::int32_t>(std::min<double>(affordable, std::max(m_nAvailable, 0)));
        }
    } else {
        m_nQuantity = quantity;
    }
    m_fMoneyNeed = Hundredths(static_cast<float>(m_nQuantity) * m_fPrice);
}

void CDlgBuyResourcesLogic::OnPriceEdited(float price) {
    ApplyPriceRule(price);
}

void CDlgBuyResourcesLogic::OnQuantityEdited(std::int32_t quantity) {
    ApplyQuantityRule(quantity);
}

// Only the sign of steps counts: a value of 3 still moves the price by one hundredth, and the rule
// then applies its bounds.
void CDlgBuyResourcesLogic::OnPriceStep(int steps) {
    ApplyPriceRule(m_fPrice + (steps > 0 ? 0.01f : -0.01f));
}

void CDlgBuyResourcesLogic::OnQuantityStep(int steps) {
    // The test against INT32_MAX avoids a signed overflow before the rule can clamp. There is no
    // wrapping: a step down from 0 stays at 0.
    ApplyQuantityRule(steps > 0 ? (m_nQuantity < INT32_MAX ? m_nQuantity + 1 : m_nQuantity)
                                : (m_nQuantity > 0 ? m_nQuantity - 1 : 0));
}

void CDlgBuyResourcesLogic::OnBuyRequest() {
    // Tested before the null check, so the player is told about this case, while a missing buyer,
    // seller or resource ends the call silently.
    if (m_pBuyer != nullptr && m_pBuyer == m_pSeller) {
        Tell("City-Buyer can't be once City-Seller.");
        return;
    }
    if (m_pBuyer == nullptr || m_pSeller == nullptr || m_pResource == nullptr) return;
    CCommandCitySetBuyRequest command(m_pBuyer);
    command.m_pSeller = m_pSeller;
    command.m_pResource = m_pResource;
    command.m_nQuantity = m_nQuantity;
    command.m_fPrice = m_fPrice;
    command.StartCommand();
    // The new request shows up only through this refill, which also reads the buyer's money again.
    FillRequests();
    Tell("The deal requested,the result you'll see the next turn.");
}

// A request is withdrawn by sending it again for the same buyer, seller and resource with quantity
// and price 0.
void CDlgBuyResourcesLogic::OnDelete() {
    if (m_nRequestRow < 0 || m_nRequestRow >= static_cast<int>(m_Requests.size())) return;
    const BuyRequest& request = *m_Requests[static_cast<std::size_t>(m_nRequestRow)].request;
    CCommandCitySetBuyRequest command(request.m_pBuyer);
    command.m_pSeller = static_cast<CGameCity*>(request.m_pSeller);
    command.m_pResource = request.m_pResource;
    command.m_nQuantity = 0;
    command.m_fPrice = 0.0f;
    // The command has taken what it needs by now; request refers into the model's list, which the
    // command may change, so it must not be read after this.
    command.StartCommand();
    FillRequests();
}

void CDlgBuyResourcesLogic::OnInfo() {
    // Needs no seller or buyer, in step with m_bInfoEnabled, which asks for a resource alone.
    if (m_pResource == nullptr) return;
    Host().ShowDetails(IGameHost::DetailsDialog::Resource, m_pResource, "  Resource - ");
}
