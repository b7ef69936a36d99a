/*
 * Carries a new address from the command into an order item, from there into the model, and to and
 * from a line. AddOrder copies m_strEMail as it stands, so the caller fills it first; of the steps
 * here only decoding tests the text.
 */
#include "orders/commands/CCommandSetNewEMail.h"

#include <limits>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"

CCommandSetNewEMail::CCommandSetNewEMail() : CCommand("Set New e-Mail", kCode) {}

void CCommandSetNewEMail::AddOrder(std::uint32_t) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_strEMail;
    RecordOrder(std::move(item));
}

bool CCommandSetNewEMail::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    model->SetMyEMail(order->m_strParam0);
    return true;
}

std::string CCommandSetNewEMail::EncodeOrderString(const CGameOrder* order) {
    if (order == nullptr) return {};
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0});
}

// The largest size_t is passed as the limit, so length alone never refuses an address.
std::unique_ptr<CGameOrder> CCommandSetNewEMail::DecodeOrderString(std::string_view rest) {
    // The whole rest is the address, refused where the address dialog refuses it.
    if (rest.empty() || !orders::IsValidField(rest, std::numeric_limits<std::size_t>::max())) return nullptr;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = std::string(rest);
    return item;
}
