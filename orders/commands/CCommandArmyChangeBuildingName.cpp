/*
 * Lets an army rename a building on its own cell. StartCommand picks the building, asks for a
 * name, writes it into the building and then calls AddOrder, which takes the ids, the new name and
 * the time from m_pArmy and m_pBuilding; both must be set by then. Apply finds army and building
 * again by id and checks their positions anew.
 */
#include "orders/commands/CCommandArmyChangeBuildingName.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "orders/CGameOrder.h"
#include "orders/ICommandPrompt.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"
#include "platform/MessageBox.h"

CCommandArmyChangeBuildingName::CCommandArmyChangeBuildingName(CGameArmy* army)
    : CCommand("Army Change BuildingName", kCode), m_pArmy(army) {}

bool CCommandArmyChangeBuildingName::IsEnabled() {
    CGameModel* model = TheModel();
    return model != nullptr && orders::IsPlayersReadyGroup(m_pArmy) &&
           model->GetMapBuilding(m_pArmy->m_nX, m_pArmy->m_nY) != nullptr &&
           model->GetMapCity(m_pArmy->m_nX, m_pArmy->m_nY) == nullptr;
}

// Needs a model and a non-null m_pArmy, which StartCommand checks before the call. A null result,
// from an empty cell or from the selection, ends the command.
CGameBuilding* CCommandArmyChangeBuildingName::ChooseBuilding() const {
    CGameModel* model = TheModel();
    const CListMapObject* fixed = model->m_GameMap.GetListObject(m_pArmy->m_nX, m_pArmy->m_nY);
    if (fixed == nullptr) return nullptr;
    // The cell's list can mix kinds of objects, so the buildings are gathered apart; the casts
    // below rely on this list holding nothing else.
    CListMapObject buildings;
    for (CGameObject* object : *fixed)
        if (object->m_nKind == KIND_BUILDING) buildings.AddTail(object);
    if (buildings.IsEmpty()) {
        platform::ShowMessage("Error,CCommandArmyChangeBuildingName::StartCommand()");
        return nullptr;
    }
    if (buildings.GetCount() == 1) return static_cast<CGameBuilding*>(buildings.GetHead());
    return static_cast<CGameBuilding*>(Prompt().SelectGroup(buildings, "Select Building"));
}

void CCommandArmyChangeBuildingName::StartCommand() {
    if (m_pArmy == nullptr || TheModel() == nullptr) return;
    m_pBuilding = ChooseBuilding();
    if (m_pBuilding == nullptr) return;
    const std::optional<std::string> name = Prompt().AskNewName(m_pBuilding->m_strName);
    // An empty or unchanged name counts like a cancel: nothing is written and no item is recorded.
    if (!name || name->empty() || *name == m_pBuilding->m_strName) return;
    m_pBuilding->m_strName = *name;
    AddOrder(0);
}

void CCommandArmyChangeBuildingName::AddOrder(std::uint32_t) {
    if (m_pArmy == nullptr || m_pBuilding == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pArmy->m_strId;
    item->m_strParam1 = m_pBuilding->m_strId;
    item->m_strParam2 = m_pBuilding->m_strName;
    item->m_nTime = orders::TimeUsed(m_pArmy->m_nTimeLeft);
    RecordOrder(std::move(item));
}

bool CCommandArmyChangeBuildingName::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameArmy* army = model != nullptr && order != nullptr ? model->GetArmy(order->m_strParam0) : nullptr;
    // The owner test comes first because army is null for an unknown id or without a model, and
    // the city lookup reads through both.
    if (!orders::IsPlayersGroup(army) || model->GetMapCity(army->m_nX, army->m_nY) != nullptr) return false;
    CGameBuilding* building = model->GetBuilding(order->m_strParam1);
    // Compared with the army's present cell: an army at 10,12 cannot rename a building at 10,13,
    // even if it stood there when the order was recorded.
    if (building == nullptr || building->GetX() != army->m_nX || building->GetY() != army->m_nY) return false;
    m_pArmy = army;
    m_pBuilding = building;
    building->m_strName = order->m_strParam2;
    return true;
}

std::string CCommandArmyChangeBuildingName::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1,
                                           orders::NameField(order->m_strParam2),
                                           std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandArmyChangeBuildingName::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    // The fields come in the order EncodeOrderString writes them: army id, building id, name,
    // time.
    if (!orders::SplitExactly(rest, 4, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::IsValidName(fields[2]) || !orders::ParseTime(fields[3], time))
        return nullptr;
    auto item = MakeOrder(fields, 3);
    item->m_nTime = time;
    return item;
}
