/*
 * Lists the player's cities and trains a spy in the chosen one by running an order command.
 * OnInitDialog must come first: it finds the government and builds the sorted list that Train
 * indexes, so the window has to show the cities in that same order. Train checks city, money and
 * name in turn, and only then runs the command and refreshes the money shown.
 */
#include "orders/forms/CDlgTrainSpiesLogic.h"

#include <algorithm>
#include <cctype>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "orders/commands/CCommandGovernmentTrainSpy.h"
#include "orders/forms/CDlgNewNameLogic.h"
#include "platform/MessageBox.h"

namespace {

void Tell(const std::string& text) {
    platform::ShowMessage(text, CDlgTrainSpiesLogic::kMessageCaption, platform::MbButtons::Ok,
                          platform::MbIcon::Warning);
}

// The list's order: names without regard to letter case.
bool NameBefore(const CGameCity* a, const CGameCity* b) {
    return std::lexicographical_compare(a->m_strName.begin(), a->m_strName.end(), b->m_strName.begin(),
                                        b->m_strName.end(), [](unsigned char x, unsigned char y) {
                                            // The characters arrive as unsigned char because
                                            // tolower is undefined for negative values, which
                                            // accented letters could give as plain char.
                                            return std::tolower(x) < std::tolower(y);
                                        });
}

}  // namespace

void CDlgTrainSpiesLogic::OnInitDialog() {
    m_Cities.clear();
    CGameModel* model = TheModel();
    m_pGovernment = model != nullptr ? model->GetGovernment(GetIDPlayer()) : nullptr;
    if (model != nullptr) {
        for (CGameCity* city : model->m_MapCity)
            if (city->GetOwnerId() == GetIDPlayer()) m_Cities.push_back(city);
    }
    // The stable sort leaves cities whose names differ only in case in the order of the model.
    std::stable_sort(m_Cities.begin(), m_Cities.end(), NameBefore);
    if (m_pGovernment != nullptr) {
        m_nMoney = m_pGovernment->m_nAvailableMoney;
        m_nTrainingCost = m_pGovernment->m_nSpyTrainingCost;
        m_nSupportCost = m_pGovernment->m_nSpySupportCost;
    }
}

bool CDlgTrainSpiesLogic::Train(int selected, const std::optional<std::string>& name) {
    if (selected < 0 || selected >= static_cast<int>(m_Cities.size())) {
        Tell("Select City");
        return false;
    }
    // The money must exceed the cost: a government with exactly the training cost is refused.
    if (m_pGovernment == nullptr || m_pGovernment->m_nAvailableMoney <= m_pGovernment->m_nSpyTrainingCost) {
        Tell("Not enough money to train spy.");
        return false;
    }
    // The name is dereferenced below, so this check has to come before it and turn a missing name
    // away.
    if (!CheckTypedName(name, kMaxNameLength, kMessageCaption)) return false;
    // An empty name would end its order line in a separator, which no reader takes.
    m_strName = name->empty() ? "Spy" : *name;
    const CGameCity* city = m_Cities[static_cast<std::size_t>(selected)];
    CCommandGovernmentTrainSpy command;
    command.SetParams(city->m_strId, m_strName);
    command.StartCommand();
    // Read again after the command, so that the next spy is chosen against the current money.
    m_nMoney = m_pGovernment->m_nAvailableMoney;
    // The command's spy army id is the sign of success; without one there is no new spy to
    // announce.
    if (command.m_strSpyArmyId.empty()) return false;
    Tell("New spy created in " + city->m_strName);
    return true;
}
