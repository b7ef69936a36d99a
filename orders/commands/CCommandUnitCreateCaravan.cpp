/*
 * Loads goods from a city into a new caravan with an army of its own. The design is an ordinary
 * unit object whose armor code names the cargo and whose people count is the quantity. AddOrder
 * copies it into an order under new ids, and Apply checks owner and stock, then creates caravan
 * and army and recalculates the city. As with recruiting, m_pCity must be set before StartCommand
 * or no order is recorded.
 */
#include "orders/commands/CCommandUnitCreateCaravan.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitShipRules.h"

CCommandUnitCreateCaravan::CCommandUnitCreateCaravan(CGameUnit* prototype)
    : CCommandUnitCreateCaravan("Create Caravan", kCode, prototype) {}

// Lets a derived command keep this behaviour under its own title and code. AddOrder and
// EncodeOrderString therefore use m_nCode, not kCode, so that its orders and lines carry the
// derived code.
CCommandUnitCreateCaravan::CCommandUnitCreateCaravan(std::string title, std::uint32_t code, CGameUnit* prototype)
    : CCommand(std::move(title), code), m_pPrototype(prototype) {}

void CCommandUnitCreateCaravan::StartCommand() {
    if (m_pPrototype == nullptr) return;
    // The default name is written into the caller's design and stays there after the command.
    if (m_pPrototype->m_strName.empty()) m_pPrototype->m_strName = "New Caravan";
    AddOrder(0);
    Views().InvalidateTactic();
}

void CCommandUnitCreateCaravan::AddOrder(std::uint32_t) {
    if (m_pPrototype == nullptr || m_pCity == nullptr) return;
    const std::string caravanId = NewCaravanId();
    const std::string armyId = NewArmyId();
    // Both ids are needed before an order is built; if either could not be drawn, nothing is
    // recorded.
    if (caravanId.empty() || armyId.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = caravanId;
    item->m_strParam1 = armyId;
    item->m_strParam2 = m_pCity->m_strId;
    item->m_strParam3 = m_pPrototype->m_strArmorCode;
    item->m_strParam4 = m_pPrototype->m_strName;
    item->m_nValue1 = m_pPrototype->m_nPeople;
    RecordOrder(std::move(item));
}

bool CCommandUnitCreateCaravan::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    if (model->GetUnit(order->m_strParam0) != nullptr || model->GetArmy(order->m_strParam1) != nullptr) return false;
    CGameCity* city = model->GetCity(order->m_strParam2);
    // The stock must cover the whole load: with 40 in the city an order for 50 is refused, not cut
    // down to 40.
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || !orders::IsCount(order->m_nValue1) ||
        city->GetResourceQuantity(order->m_strParam3) < order->m_nValue1)
        return false;
    CGameResource* cargo = model->GetResource(order->m_strParam3);
    if (cargo == nullptr) return false;

    // The leading true is what sets this caravan apart from that of "Create City Caravan", which
    // passes false.
    CGameUnit* caravan = model->CreateCaravan(true, order->m_strParam0, order->m_strParam1, city, cargo,
                                              order->m_strParam4, static_cast<std::uint16_t>(order->m_nValue1));
    if (caravan == nullptr) return false;
    CGameArmy* army = model->CreateArmy(caravan, city->m_nX, city->m_nY);
    if (army == nullptr) return false;
    army->m_strName = order->m_strParam4;
    // Comes after the caravan is created, so that the city's figures reflect the load it has given
    // up.
    model->RecalcCity(city);
    Views().AddObject(army);
    Views().AddObject(caravan);
    return true;
}

std::string CCommandUnitCreateCaravan::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           order->m_strParam3, orders::NameField(order->m_strParam4),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandUnitCreateCaravan::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t quantity = 0;
    if (!orders::SplitExactly(rest, 6, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::IsValidId(fields[2]) || !orders::IsValidId(fields[3]) || !orders::IsValidName(fields[4]) ||
        !orders::ParseCount(fields[5], quantity))
        return nullptr;
    for (std::size_t i = 0; i < 4; ++i)
        if (fields[i].empty()) return nullptr;
    const CGameModel* model = TheModel();
    if (model == nullptr) return nullptr;
    const CGameCity* city = model->GetCity(std::string(fields[2]));
    // A line whose caravan or army already exists is dropped. Apply tests the ids again, because
    // another order may have been applied between reading and applying. The stock is left to Apply
    // for the same reason.
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || model->GetArmy(std::string(fields[1])) != nullptr ||
        model->GetUnit(std::string(fields[0])) != nullptr)
        return nullptr;
    auto item = MakeOrder(fields, 5);
    item->m_nValue1 = quantity;
    return item;
}
