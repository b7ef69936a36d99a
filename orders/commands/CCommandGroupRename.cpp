/*
 * Asks for a new name and keeps a single rename item per group, which it turns into a line and
 * back. A derived command calls AskName first and then hands the changed name to RecordName.
 * Decoding tests only the form of the line and leaves the group itself to the derived command.
 */
#include "orders/commands/CCommandGroupRename.h"

#include <vector>

#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/ICommandPrompt.h"
#include "orders/OrderLine.h"

bool CCommandGroupRename::AskName(CText& name, const char* noname) {
    const std::optional<std::string> typed = Prompt().AskNewName(name);
    // No value means that the dialog was cancelled; an unchanged name is no rename either.
    if (!typed || *typed == name) return false;
    name = typed->empty() ? noname : *typed;
    return true;
}

void CCommandGroupRename::RecordName(const std::string& id, const std::string& name) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr) return;
    // A second rename overwrites the item already in the order system: Hawk and then Wolf leave
    // one item with Wolf.
    if (CGameOrder* earlier = system->FindLastOrder(m_nCode, id)) {
        earlier->m_strParam1 = name;
        RecordUpdatedOrder(earlier);
        return;
    }
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = id;
    item->m_strParam1 = name;
    RecordOrder(std::move(item));
}

std::string CCommandGroupRename::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, orders::NameField(order->m_strParam1)});
}

std::unique_ptr<CGameOrder> CCommandGroupRename::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidName(fields[1]))
        return nullptr;
    auto item = MakeOrder(fields, 2);
    return item;
}
