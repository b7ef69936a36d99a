/*
 * Turns a bid on a caravan into an order and replays it on the model. StartCommand copies the
 * buyer, quantity and price from a prompt into the members, and AddOrder reads them from there to
 * write a new order or update the one already given for the same caravan and buyer. On disk the
 * order is a line of six fields, which DecodeOrderString checks against the model before it
 * rebuilds the order. Apply repeats the sale test, finds the buyer and files a buy request.
 */
#include "orders/commands/CCommandUnitBuyCaravan.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "orders/COrderSystem.h"
#include "orders/ICommandPrompt.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitShipRules.h"
#include "platform/MessageBox.h"

namespace {

// The highest price an order may carry, 9999.99 in money. DecodeOrderString and Apply both refuse
// anything above it.
constexpr std::int32_t kMaxPrice = 999999;  // hundredths

// A caravan whose goods may be bid for: not aboard a ship, no money, and of a
// government the player is not at war with.
bool IsOnSale(const CGameUnit* caravan) {
    const CGameModel* model = TheModel();
    if (model == nullptr || caravan == nullptr || !caravan->IsCaravan() ||
        orders::IsAboardShipId(caravan->m_strCarrierId) || caravan->m_strArmorCode == kResourceMoney)
        return false;
    // An owner with no government in the model also means no sale. The relation is compared as
    // text, and "4" is the one value refused.
    const CGameGovernment* owner = model->GetGovernment(caravan->GetOwnerId());
    return owner != nullptr && owner->m_strRelation != "4";
}

}  // namespace

CCommandUnitBuyCaravan::CCommandUnitBuyCaravan(CGameUnit* caravan) : CCommand("Buy Caravan", kCode), m_pCaravan(caravan) {}

bool CCommandUnitBuyCaravan::IsEnabled() {
    return IsOnSale(m_pCaravan);
}

void CCommandUnitBuyCaravan::StartCommand() {
    if (m_pCaravan == nullptr) return;
    if (m_pCaravan->m_fPrice == 0.0f) {
        platform::ShowMessage("Cargo of caravan don't sell.", {}, platform::MbButtons::Ok);
        return;
    }
    const std::optional<BuyCaravanChoice> choice = Prompt().AskBuyCaravan(*m_pCaravan);
    // The negated comparison also refuses a price that is not a number, which a plain test for <=
    // 0 would let through.
    if (!choice || choice->m_pBuyer == nullptr || choice->m_nQuantity <= 0 || !(choice->m_fPrice > 0.0f)) return;
    m_pBuyer = choice->m_pBuyer;
    m_nQuantity = choice->m_nQuantity;
    m_fPrice = choice->m_fPrice;
    AddOrder(0);
    platform::ShowMessage("The dial requested,the result you'll see the next turn.", {}, platform::MbButtons::Ok);
}

void CCommandUnitBuyCaravan::AddOrder(std::uint32_t) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr || m_pCaravan == nullptr || m_pBuyer == nullptr) return;
    const std::string buyerId = m_pBuyer->GetId();
    // A second bid by the same buyer changes the first instead of adding to it. A bid of 10 at
    // 2.00 followed by 20 at 2.50 leaves one order with quantity 20 and price 250, still with its
    // first two reserved ids. A bid from another city, or from the treasury, is an order of its
    // own.
    CGameOrder* earlier = system->FindOrder(m_nCode, m_pCaravan->m_strId, buyerId);
    std::unique_ptr<CGameOrder> item;
    CGameOrder* target = earlier;
    if (target == nullptr) {
        const std::string caravanId = NewCaravanId();
        const std::string armyId = NewArmyId();
        if (caravanId.empty() || armyId.empty()) return;
        item = std::make_unique<CGameOrder>(m_nCode);
        item->m_strParam0 = m_pCaravan->m_strId;
        item->m_strParam1 = buyerId;
        item->m_strParam2 = caravanId;
        item->m_strParam3 = armyId;
        target = item.get();
    }
    target->m_nValue1 = m_nQuantity;
    // The price travels as whole hundredths, so 12.5 is stored as 1250 and Apply turns it back
    // into 12.5.
    target->m_nValue2 = FloatToInt(static_cast<float>(m_fPrice * 100.0));
    if (earlier != nullptr)
        RecordUpdatedOrder(earlier);
    else
        RecordOrder(std::move(item));
}

bool CCommandUnitBuyCaravan::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || !orders::IsCount(order->m_nValue1) || order->m_nValue2 < 1 ||
        order->m_nValue2 > kMaxPrice)
        return false;
    const float price = static_cast<float>(order->m_nValue2) * 0.01f;
    CGameUnit* caravan = model->GetUnit(order->m_strParam0);
    // The reserved ids must not belong to an existing unit or army, or the goods would arrive
    // under an id already in use.
    if (!IsOnSale(caravan) || model->GetUnit(order->m_strParam2) != nullptr ||
        model->GetArmy(order->m_strParam3) != nullptr)
        return false;
    CGameResource* cargo = model->GetResource(caravan->m_strArmorCode);
    if (cargo == nullptr) return false;

    // Only the player buys: his treasury, or one of his cities.
    const std::string player = GetIDPlayer();
    // The buyer's id alone tells the two cases apart: the player's own id means the treasury, and
    // any other id must name a city he owns.
    CGameGovernment* government = order->m_strParam1 == player ? model->GetGovernment(player) : nullptr;
    CGameCity* city = government == nullptr ? model->GetCity(order->m_strParam1) : nullptr;
    if (city != nullptr && city->GetOwnerId() != player) city = nullptr;
    if (government == nullptr && city == nullptr) return false;

    CGameObject* buyer = government != nullptr ? static_cast<CGameObject*>(government) : city;
    model->m_ListBuyRequest.SetBuyRequest(order->m_nValue1, price, cargo, caravan, buyer);
    // Recalculated after the request is filed, so that the buyer's figures are worked out with the
    // bid in place.
    if (government != nullptr)
        model->RecalcGovernment(government);
    else
        model->RecalcCity(city);
    // No unit or army is created under these ids here, so they have to be registered by hand. This
    // comes last, once nothing can refuse the order.
    RegisterUnitId(order->m_strParam2);
    RegisterArmyId(order->m_strParam3);
    return true;
}

std::string CCommandUnitBuyCaravan::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           order->m_strParam3,
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1)),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue2))});
}

std::unique_ptr<CGameOrder> CCommandUnitBuyCaravan::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t quantity = 0;
    if (!orders::SplitExactly(rest, 6, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::IsValidId(fields[2]) || !orders::IsValidId(fields[3]) || !orders::ParseCount(fields[4], quantity))
        return nullptr;
    for (std::size_t i = 0; i < 4; ++i)
        if (fields[i].empty()) return nullptr;
    const std::int32_t price = orders::ParseNumber(fields[5]);
    if (price < 1 || price > kMaxPrice) return nullptr;
    // The model must already hold the caravan when the line is read. Its people count is the
    // quantity of cargo, so a bid for 30 from a caravan carrying 20 is dropped.
    const CGameModel* model = TheModel();
    const CGameUnit* caravan = model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr;
    if (caravan == nullptr || !caravan->IsCaravan() || orders::IsAboardShipId(caravan->m_strCarrierId) ||
        quantity > caravan->m_nPeople)
        return nullptr;
    auto item = MakeOrder(fields, 4);
    item->m_nValue1 = quantity;
    item->m_nValue2 = price;
    return item;
}
