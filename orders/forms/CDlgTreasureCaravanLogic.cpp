/*
 * Makes treasure caravans for the player's government, one after another, through an order
 * command. ReadTreasure sets the limit that the amount is held to, so it runs at opening and again
 * after each command. Only an amount of 0 closes the dialog; refusals and successes alike leave it
 * open.
 */
#include "orders/forms/CDlgTreasureCaravanLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "orders/commands/CCommandGovernmentMoneyCaravan.h"
#include "orders/forms/CDlgNewNameLogic.h"
#include "platform/MessageBox.h"

namespace {

void Tell(const std::string& text) {
    platform::ShowMessage(text, CDlgTreasureCaravanLogic::kMessageCaption, platform::MbButtons::Ok,
                          platform::MbIcon::Warning);
}

}  // namespace

void CDlgTreasureCaravanLogic::ReadTreasure() {
    m_nTreasure = m_pGovernment != nullptr ? m_pGovernment->m_nAvailableMoney : 0;
    // A treasury of 25000 allows 10000, one of 3000 allows 3000, and a debt allows 0.
    m_nMaximum = std::clamp(m_nTreasure, 0, kMaxAmount);
}

void CDlgTreasureCaravanLogic::OnInitDialog() {
    CGameModel* model = TheModel();
    m_pGovernment = model != nullptr ? model->GetGovernment(GetIDPlayer()) : nullptr;
    ReadTreasure();
    m_nAmount = std::clamp(m_nAmount, 0, m_nMaximum);
}

void CDlgTreasureCaravanLogic::OnAmountEdited(std::int32_t amount) {
    m_nAmount = std::clamp(amount, 0, m_nMaximum);
}

CDlgTreasureCaravanLogic::Outcome CDlgTreasureCaravanLogic::OnCreate(const std::optional<std::string>& name,
                                                                     std::int32_t amount) {
    // Stored before the checks, so a refused amount stays as the player entered it.
    m_nAmount = amount;
    // Tested before the name, so that a bad name cannot keep the dialog from closing.
    if (amount == 0) return Outcome::Close;
    if (amount < 0 || amount > m_nMaximum) {
        Tell("Your treasure less this caravan.");
        return Outcome::Stay;
    }
    // The name is dereferenced below, so a missing one must be turned away here.
    if (!CheckTypedName(name, kMaxNameLength, kMessageCaption)) return Outcome::Stay;
    // An empty name would end its order line in a separator, which no reader takes.
    m_strName = name->empty() ? "New Caravan" : *name;
    CCommandGovernmentMoneyCaravan command;
    command.SetParams(m_strName, amount);
    command.StartCommand();
    // The next caravan is limited by what the treasury holds after this one.
    ReadTreasure();
    if (!command.m_strArmyId.empty()) Tell("Treasure caravan created in capital");
    return Outcome::Stay;
}
