/*
 * Renames the player's government through one name field that a subclass picks with NameOf.
 * StartCommand asks for the name and keeps it in m_strName, AddOrder puts it in an item, and Apply
 * writes it to the model and then calls OnRenamed. The name is the whole line after the code, so
 * decoding needs no split.
 */
#include "orders/commands/CCommandGovernmentRename.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/ICommandPrompt.h"
#include "orders/OrderLine.h"

namespace {

CGameGovernment* PlayerGovernment() {
    CGameModel* model = TheModel();
    return model != nullptr ? model->GetGovernment(GetIDPlayer()) : nullptr;
}

// A name that its line can carry and a reader takes back.
bool IsWritableName(const std::string& name) {
    return !name.empty() && orders::IsValidName(name);
}

}  // namespace

void CCommandGovernmentRename::StartCommand() {
    CGameGovernment* government = PlayerGovernment();
    if (government == nullptr) return;
    const std::optional<std::string> name = Prompt().AskNewName(NameOf(*government));
    // No answer from the prompt, or an empty, unchanged or unwritable name, ends the command
    // before m_strName changes.
    if (!name || name->empty() || *name == NameOf(*government) || !orders::IsValidName(*name)) return;
    m_strName = *name;
    AddOrder(0);
}

void CCommandGovernmentRename::AddOrder(std::uint32_t) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr || !IsWritableName(m_strName)) return;
    // An item found here stays in the order system; its name is replaced in place and no second
    // item is made.
    if (CGameOrder* item = system->FindOrder(m_nCode)) {
        item->m_strParam0 = m_strName;
        RecordUpdatedOrder(item);
        return;
    }
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_strName;
    RecordOrder(std::move(item));
}

bool CCommandGovernmentRename::Apply(CGameOrder* order) {
    CGameGovernment* government = PlayerGovernment();
    if (government == nullptr || order == nullptr || !IsWritableName(order->m_strParam0)) return false;
    // NameOf returns a reference, so this assignment changes the government's own field.
    NameOf(*government) = order->m_strParam0;
    OnRenamed();
    return true;
}

std::string CCommandGovernmentRename::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {orders::NameField(order->m_strParam0)});
}

std::unique_ptr<CGameOrder> CCommandGovernmentRename::DecodeOrderString(std::string_view rest) {
    if (rest.empty() || !orders::IsValidName(rest)) return nullptr;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = std::string(rest);
    return item;
}
