/*
 * Keeps one order per buyer, seller and resource for a purchase, and enters the deal in the
 * model's buy request list when the order is applied. AddOrder reads the buyer, seller, resource,
 * quantity and price from the command's fields, so these must be set first. Apply and the two
 * string methods work from the item alone. Prices are floats in the command and the model but
 * whole hundredths in the item and its line.
 */
#include "orders/commands/CCommandCitySetBuyRequest.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/OrderLine.h"
#include "orders/commands/TradeOrderRules.h"

namespace {

constexpr const char* kEnemy = "4";

// The government that owns the object exists and is no enemy of the player.
bool IsTradingPartner(const CGameModel& model, const CGameObject& object) {
    // An object whose owner has no government fails here, so IsEnabled and Apply both refuse it.
    const CGameGovernment* government = model.GetGovernment(object.GetOwnerId());
    return government != nullptr && government->m_strRelation != kEnemy;
}

}  // namespace

CCommandCitySetBuyRequest::CCommandCitySetBuyRequest(CGameObject* buyer)
    : CCommandAddAtStart("Set Buy Request", kCode), m_pBuyer(buyer) {}

CGameObject* CCommandCitySetBuyRequest::GetBuyer(const std::string& id) {
    CGameModel* model = TheModel();
    if (model == nullptr) return nullptr;
    // The player's id has to be tested first, since it names a government and any other id is
    // looked up among the cities.
    if (id == GetIDPlayer()) return model->GetGovernment(id);
    return model->GetCity(id);
}

bool CCommandCitySetBuyRequest::IsEnabled() {
    const CGameModel* model = TheModel();
    return model != nullptr && m_pBuyer != nullptr && IsTradingPartner(*model, *m_pBuyer);
}

void CCommandCitySetBuyRequest::AddOrder(std::uint32_t) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr || m_pBuyer == nullptr || m_pSeller == nullptr || m_pResource == nullptr) return;
    const std::string buyer = m_pBuyer->GetId();
    const std::string resource = m_pResource->GetId();
    // The three ids are the key of the deal: a second request with the same three changes the item
    // found here, while another seller or resource gets an item of its own.
    CGameOrder* item = system->FindOrder(m_nCode, buyer, m_pSeller->m_strId, resource);
    std::unique_ptr<CGameOrder> made;
    if (item == nullptr) {
        made = std::make_unique<CGameOrder>(m_nCode);
        made->m_strParam0 = buyer;
        made->m_strParam1 = m_pSeller->m_strId;
        made->m_strParam2 = resource;
        item = made.get();
    }
    // The ids are taken once and stay with the deal through every change.
    if (item->m_strParam3.empty()) item->m_strParam3 = NewCaravanId();
    if (item->m_strParam4.empty()) item->m_strParam4 = NewArmyId();
    // Without both ids the deal is not recorded. A new item is then dropped with its unique_ptr,
    // and an existing one keeps its old quantity and price.
    if (item->m_strParam3.empty() || item->m_strParam4.empty()) return;
    item->m_nValue1 = m_nQuantity;
    // A price of 1.25 is held as 125, so the order line carries whole numbers.
    item->m_nValue2 = orders::PriceToHundredths(m_fPrice);
    // A new item is handed over with its ownership. A found one already belongs to the order
    // system, so only its change is reported.
    if (made != nullptr)
        RecordOrder(std::move(made));
    else
        RecordUpdatedOrder(item);
}

bool CCommandCitySetBuyRequest::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameCity* seller = model->GetCity(order->m_strParam1);
    if (seller == nullptr) return false;
    CGameObject* buyer = GetBuyer(order->m_strParam0);
    // The buyer must belong to the player and be a different object from the seller, so a city
    // can't buy from itself.
    if (buyer == nullptr || buyer == seller || buyer->GetOwnerId() != GetIDPlayer()) return false;
    CGameResource* resource = model->GetResource(order->m_strParam2);
    if (resource == nullptr || !IsTradingPartner(*model, *seller)) return false;
    // Everything is checked before the ids are registered, so a refused order leaves neither the
    // id registers nor the request list changed.
    if (!orders::IsValidId(order->m_strParam3) || !orders::IsValidId(order->m_strParam4) ||
        !orders::IsTradeQuantity(order->m_nValue1) || !orders::IsTradePrice(order->m_nValue2))
        return false;
    RegisterUnitId(order->m_strParam3);
    RegisterArmyId(order->m_strParam4);
    model->m_ListBuyRequest.SetBuyRequest(order->m_nValue1, orders::HundredthsToPrice(order->m_nValue2), resource,
                                          seller, buyer);
    return true;
}

std::string CCommandCitySetBuyRequest::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           order->m_strParam3, order->m_strParam4,
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1)),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue2))});
}

std::unique_ptr<CGameOrder> CCommandCitySetBuyRequest::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int32_t quantity = 0;
    std::int32_t price = 0;
    if (!orders::SplitExactly(rest, 7, fields)) return nullptr;
    // The first five fields are buyer, seller, resource, caravan and army ids, in the order
    // EncodeOrderString writes them. Only their form is checked here; whether buyer and seller
    // exist is left to Apply.
    for (std::size_t i = 0; i < 5; ++i)
        if (!orders::IsValidId(fields[i])) return nullptr;
    if (!orders::ParseQuantity(fields[5], quantity) || !orders::IsTradeQuantity(quantity) ||
        !orders::ParseQuantity(fields[6], price) || !orders::IsTradePrice(price))
        return nullptr;
    CGameModel* model = TheModel();
    // The caravan and its army are next turn's: their ids must be new.
    if (model == nullptr || model->GetResource(std::string(fields[2])) == nullptr ||
        model->GetUnit(std::string(fields[3])) != nullptr || model->GetArmy(std::string(fields[4])) != nullptr)
        return nullptr;
    // The quantity and price were parsed above and are set by hand, after the five ids.
    auto item = MakeOrder(fields, 5);
    item->m_nValue1 = quantity;
    item->m_nValue2 = price;
    return item;
}
