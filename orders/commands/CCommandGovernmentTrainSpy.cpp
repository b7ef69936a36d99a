/*
 * Trains a spy in a city of the player and gives it an army of its own there. SetParams stores the
 * city and the name, AddOrder adds new unit and army ids, and Apply tests the item and builds both
 * objects. Ownership, money and whether the ids are free are tested in Apply, while
 * DecodeOrderString looks at the form of the fields alone.
 */
#include "orders/commands/CCommandGovernmentTrainSpy.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"

namespace {

CGameGovernment* PlayerGovernment() {
    CGameModel* model = TheModel();
    return model != nullptr ? model->GetGovernment(GetIDPlayer()) : nullptr;
}

}  // namespace

CCommandGovernmentTrainSpy::CCommandGovernmentTrainSpy() : CCommand("Train Spy", kCode) {}

void CCommandGovernmentTrainSpy::SetParams(const std::string& cityId, const std::string& name) {
    m_strCityId = cityId;
    m_strName = name;
}

bool CCommandGovernmentTrainSpy::IsEnabled() {
    const CGameGovernment* government = PlayerGovernment();
    return government != nullptr && government->HasCapital();
}

void CCommandGovernmentTrainSpy::AddOrder(std::uint32_t) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_strCityId;
    item->m_strParam1 = NewSpyUnitId();
    // If either id comes back empty the item is dropped, so a recorded order carries both.
    if (item->m_strParam1.empty()) return;
    item->m_strParam2 = NewSpyArmyId();
    if (item->m_strParam2.empty()) return;
    item->m_strParam3 = m_strName;
    RecordOrder(std::move(item));
}

bool CCommandGovernmentTrainSpy::Apply(CGameOrder* order) {
    // Emptied first, so that after a refusal the army of an earlier spy can't be read here.
    m_strSpyArmyId.clear();
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameCity* city = model->GetCity(order->m_strParam0);
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || model->GetUnit(order->m_strParam1) != nullptr ||
        model->GetArmy(order->m_strParam2) != nullptr)
        return false;
    CGameGovernment* government = PlayerGovernment();
    // Having exactly the cost is enough: with a cost of 500, 500 available passes and 499 is
    // refused.
    if (government == nullptr || !government->HasCapital() ||
        government->m_nAvailableMoney < government->m_nSpyTrainingCost)
        return false;
    CGameUnit* spy = model->CreateSpy(order->m_strParam1, order->m_strParam2, order->m_strParam3, city);
    if (spy == nullptr) return false;
    CGameArmy* army = model->CreateArmy(spy, city->m_nX, city->m_nY);
    if (army == nullptr) {
        // Undoes CreateSpy, as the spy would otherwise stay in the model without an army.
        model->DeleteUnit(spy);
        return false;
    }
    army->m_strName = order->m_strParam3;
    army->m_strMission = "k";
    army->m_strBattleOrder.clear();
    Views().AddObject(army);
    Views().AddObject(spy);
    // Runs once the spy and its army are in place; no line here takes the cost off
    // m_nAvailableMoney directly.
    model->RecalcGovernment(government);
    m_strSpyArmyId = army->m_strId;
    return true;
}

std::string CCommandGovernmentTrainSpy::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           orders::NameField(order->m_strParam3)});
}

std::unique_ptr<CGameOrder> CCommandGovernmentTrainSpy::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 4, fields) || !orders::IsValidId(fields[0]) ||
        !orders::IsValidId(fields[1]) || !orders::IsValidId(fields[2]) || !orders::IsValidName(fields[3]))
        return nullptr;
    auto item = MakeOrder(fields, 4);
    return item;
}
