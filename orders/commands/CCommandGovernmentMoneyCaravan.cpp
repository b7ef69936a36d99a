/*
 * Sends treasury money out as a caravan unit with an army of its own at the capital. The values
 * from SetParams wait in m_strName and m_nAmount until AddOrder copies them into an item with two
 * new ids, so SetParams has to come before StartCommand. Apply checks the item against the model
 * and builds the unit and the army, while the encode and decode pair turns it into a four-field
 * line and back.
 */
#include "orders/commands/CCommandGovernmentMoneyCaravan.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"

namespace {

CGameGovernment* PlayerGovernment(const CGameModel& model) {
    return model.GetGovernment(GetIDPlayer());
}

// The upper bound keeps the later cast to 16 bits lossless: 65535 passes, while 65536 would turn
// into 0 and is refused.
bool IsAmount(std::int32_t amount) {
    return amount >= 1 && amount <= CCommandGovernmentMoneyCaravan::kMaxAmount;
}

}  // namespace

void CCommandGovernmentMoneyCaravan::SetParams(const std::string& name, std::int32_t amount) {
    m_strName = name;
    m_nAmount = amount;
}

bool CCommandGovernmentMoneyCaravan::IsEnabled() {
    const CGameModel* model = TheModel();
    if (model == nullptr) return false;
    const CGameGovernment* government = PlayerGovernment(*model);
    return government != nullptr && government->m_nAvailableMoney > 0 &&
           model->GetCity(government->m_strCapitalId) != nullptr;
}

void CCommandGovernmentMoneyCaravan::StartCommand() {
    AddOrder(0);
    Views().InvalidateTactic();
}

void CCommandGovernmentMoneyCaravan::AddOrder(std::uint32_t) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = NewCaravanId();
    // An empty id means none could be had, so the item is dropped before it is recorded.
    if (item->m_strParam0.empty()) return;
    item->m_strParam1 = NewArmyId();
    if (item->m_strParam1.empty()) return;
    item->m_strParam2 = m_strName;
    item->m_nValue1 = m_nAmount;
    RecordOrder(std::move(item));
}

bool CCommandGovernmentMoneyCaravan::Apply(CGameOrder* order) {
    // Cleared before the first test, so a refused order can't leave the army id of an earlier one
    // behind.
    m_strArmyId.clear();
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameGovernment* government = PlayerGovernment(*model);
    if (government == nullptr) return false;
    const CGameCity* capital = model->GetCity(government->m_strCapitalId);
    if (capital == nullptr) return false;
    // Both ids must be unused, which also makes a second Apply of the same item fail while its
    // caravan or army exists.
    if (!orders::IsValidId(order->m_strParam0) || !orders::IsValidId(order->m_strParam1) ||
        model->GetUnit(order->m_strParam0) != nullptr || model->GetArmy(order->m_strParam1) != nullptr)
        return false;
    if (!IsAmount(order->m_nValue1) || order->m_strParam2.empty() || !orders::IsValidName(order->m_strParam2) ||
        government->m_nAvailableMoney < order->m_nValue1)
        return false;
    CGameUnit* caravan = model->CreateMoneyCaravan(order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                                   static_cast<std::uint16_t>(order->m_nValue1));
    if (caravan == nullptr) return false;
    CGameArmy* army = model->CreateArmy(caravan, capital->m_nX, capital->m_nY);
    if (army == nullptr) {
        // The unit already exists at this point, so it is deleted to keep a failed order from
        // leaving a caravan without an army.
        model->DeleteUnit(caravan);
        return false;
    }
    army->m_strName = order->m_strParam2;
    Views().AddObject(army);
    Views().AddObject(caravan);
    model->RecalcGovernment(government);
    m_strArmyId = army->m_strId;
    return true;
}

std::string CCommandGovernmentMoneyCaravan::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1,
                                           orders::NameField(order->m_strParam2),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandGovernmentMoneyCaravan::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 4, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::IsValidName(fields[2]))
        return nullptr;
    const std::int32_t amount = orders::ParseNumber(fields[3]);
    if (!IsAmount(amount)) return nullptr;
    // The ids are tested against the model here, but money and capital are not; Apply tests those.
    CGameModel* model = TheModel();
    if (model == nullptr || model->GetUnit(std::string(fields[0])) != nullptr ||
        model->GetArmy(std::string(fields[1])) != nullptr)
        return nullptr;
    auto item = MakeOrder(fields, 3);
    item->m_nValue1 = amount;
    return item;
}
