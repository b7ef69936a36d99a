/*
 * Records and applies a stance toward a government. AddOrder reads the stance from m_pGovernment,
 * so that pointer and the government's m_strDiplomacyStatus have to be set first. Apply works from
 * the item's two strings, the government id and the stance, and DecodeOrderString rebuilds them
 * from a line.
 */
#include "orders/commands/CCommandGovernmentSetDiplomacy.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/OrderLine.h"

namespace {

constexpr std::size_t kGovernmentIdLength = 3;

}  // namespace

bool CCommandGovernmentSetDiplomacy::IsStance(std::string_view stance) {
    return stance == "2" || stance == "3" || stance == "4";
}

void CCommandGovernmentSetDiplomacy::AddOrder(std::uint32_t) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr || m_pGovernment == nullptr) return;
    // The search goes by code and government id, so changing one government's stance from "2" to
    // "4" updates its own item and leaves those of other governments alone.
    if (CGameOrder* item = system->FindOrder(m_nCode, m_pGovernment->m_strId)) {
        item->m_strParam1 = m_pGovernment->m_strDiplomacyStatus;
        RecordUpdatedOrder(item);
        return;
    }
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pGovernment->m_strId;
    item->m_strParam1 = m_pGovernment->m_strDiplomacyStatus;
    RecordOrder(std::move(item));
}

bool CCommandGovernmentSetDiplomacy::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || !IsStance(order->m_strParam1)) return false;
    // The player's own id stands for all governments; this branch leaves m_pGovernment as it was.
    if (order->m_strParam0 == GetIDPlayer()) {
        model->SetDiplomacyToAll(order->m_strParam1);
        return true;
    }
    // Apply moves m_pGovernment too: an unknown id leaves it null, and AddOrder then does nothing
    // until it is set again.
    m_pGovernment = model->GetGovernment(order->m_strParam0);
    if (m_pGovernment == nullptr) return false;
    m_pGovernment->m_strDiplomacyStatus = order->m_strParam1;
    return true;
}

std::string CCommandGovernmentSetDiplomacy::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandGovernmentSetDiplomacy::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidField(fields[0], kGovernmentIdLength) ||
        !IsStance(fields[1]))
        return nullptr;
    CGameModel* model = TheModel();
    if (model == nullptr || model->GetGovernment(std::string(fields[0])) == nullptr) return nullptr;
    auto item = MakeOrder(fields, 2);
    return item;
}
