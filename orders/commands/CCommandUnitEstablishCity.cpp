/*
 * Turns a unit on land into a city and sorts out the army it leaves. AddOrder reserves two ids,
 * one for the remaining army and one for the city, and stamps the order with the army's time left.
 * Apply founds the city first and only then looks at the army, which is either deleted or goes on
 * under the reserved id.
 */
#include "orders/commands/CCommandUnitEstablishCity.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

CCommandUnitEstablishCity::CCommandUnitEstablishCity(CGameUnit* unit)
    : CCommand("Establish City", kCode), m_pUnit(unit) {}

bool CCommandUnitEstablishCity::IsEnabled() {
    const CGameModel* model = TheModel();
    // Caravans, spies and units outside a land army cannot found a city. The land army test also
    // comes before the lookup below, which reads the carrier id as an army's id.
    if (model == nullptr || !orders::IsPlayersReadyUnit(m_pUnit) || m_pUnit->IsCaravan() || m_pUnit->IsSpy() ||
        !orders::IsInLandArmy(*m_pUnit))
        return false;
    const CGameArmy* army = model->GetArmy(m_pUnit->m_strCarrierId);
    return army != nullptr && model->CheckCityPoint(army->m_nX, army->m_nY) != CGameModel::kCityPointWrong;
}

void CCommandUnitEstablishCity::StartCommand() {
    if (m_pUnit == nullptr) return;
    const std::optional<std::string> name = Prompt().AskNewName("");
    // No value means the prompt gave no answer and the command stops; an empty answer goes on with
    // the default name.
    if (!name) return;
    m_strCityName = name->empty() ? "Noname City" : *name;
    AddOrder(0);
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitEstablishCity::AddOrder(std::uint32_t) {
    const CGameModel* model = TheModel();
    const CGameArmy* army = model != nullptr && m_pUnit != nullptr ? model->GetArmy(m_pUnit->m_strCarrierId) : nullptr;
    if (army == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    // The ids are drawn one after the other, and the first failure drops the unfinished order.
    item->m_strParam1 = NewArmyId();
    if (item->m_strParam1.empty()) return;
    item->m_strParam2 = NewCityId();
    if (item->m_strParam2.empty()) return;
    item->m_strParam0 = m_pUnit->m_strId;
    item->m_strParam3 = m_strCityName;
    item->m_nTime = orders::StampOf(army->m_nTimeLeft);
    RecordOrder(std::move(item));
}

bool CCommandUnitEstablishCity::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersObject(unit) || orders::IsAboardShip(*unit) || unit->IsCaravan() || unit->IsSpy())
        return false;
    // The army is fetched now because the code still needs it after EstablishCity has used the
    // unit.
    CGameArmy* army = model->GetArmy(unit->m_strCarrierId);
    // Both new ids are checked first, so that a refusal changes nothing.
    if (army == nullptr || order->m_strParam1.empty() || order->m_strParam2.empty() ||
        model->GetArmy(order->m_strParam1) != nullptr || model->GetCity(order->m_strParam2) != nullptr)
        return false;
    // The unit leaves the views before the model turns it into a city. If that fails it has to be
    // added again, or it would remain in the model without being shown.
    Views().DeleteObject(unit);
    CGameCity* city = model->EstablishCity(unit, order->m_strParam2, order->m_strParam3);
    if (city == nullptr) {
        Views().AddObject(unit);
        return false;
    }
    Views().AddObject(city);
    model->RecalcCity(city);
    army->m_nSpeed = model->GetArmySpeed(army);
    // A speed of -1 is the sign that the army is to go, and the id reserved for it is then not
    // used. Otherwise the army takes that id, and its picture is set anew because it has lost a
    // unit.
    if (army->m_nSpeed == -1) {
        Views().DeleteObject(army);
        model->DeleteArmy(army);
    } else {
        model->ChangeArmyId(army, order->m_strParam1);
        model->SetArmyPicture(army);
    }
    return true;
}

std::string CCommandUnitEstablishCity::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                  orders::NameField(order->m_strParam3), std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandUnitEstablishCity::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 5, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidName(fields[3]) ||
        !orders::IsNewIdField(fields[1]) || !orders::IsNewIdField(fields[2]) || !orders::ParseTime(fields[4], time))
        return nullptr;
    const CGameModel* model = TheModel();
    // Both reserved ids must still be free when the line is read, as they must be again in Apply.
    if (!orders::IsPlayersObject(model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr) ||
        model->GetArmy(std::string(fields[1])) != nullptr || model->GetCity(std::string(fields[2])) != nullptr)
        return nullptr;
    auto item = MakeOrder(fields, 4);
    item->m_nTime = time;
    return item;
}
