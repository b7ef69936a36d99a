/*
 * Sorts the choice entries into rows and resolves the selected row to its object for OK and Info.
 * The rows are pointers to the entries in m_ListChoice, so the list must be filled before
 * OnInitDialog and left unchanged while the rows are in use.
 */
#include "orders/forms/CDlgSelectObjectLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/IGameHost.h"
#include "model/objects/CGameObject.h"
#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"

namespace {

// Bytes are compared as unsigned, so characters from 0x80 up sort after the ASCII letters even
// where char is signed.
bool LabelBefore(const ChoiceEntry* a, const ChoiceEntry* b) {
    return std::lexicographical_compare(
        a->m_strLabel.begin(), a->m_strLabel.end(), b->m_strLabel.begin(), b->m_strLabel.end(),
        [](char x, char y) {
            return static_cast<unsigned char>(platform::AsciiLower(x)) <
                   static_cast<unsigned char>(platform::AsciiLower(y));
        });
}

}  // namespace

void CDlgSelectObjectLogic::OnInitDialog() {
    m_Rows.clear();
    for (const ChoiceEntry& entry : m_ListChoice.Entries()) m_Rows.push_back(&entry);
    // "Iron" and "iron" compare as equal, and a stable sort keeps them in list order.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), LabelBefore);
    m_nSelected = m_Rows.empty() ? -1 : 0;
    m_pPicked = nullptr;
}

bool CDlgSelectObjectLogic::PickSelected() {
    if (m_nSelected < 0 || m_nSelected >= static_cast<int>(m_Rows.size())) {
        platform::ShowMessage("Select Item");
        return false;
    }
    m_pPicked = m_Rows[m_nSelected]->m_pObject;
    return true;
}

bool CDlgSelectObjectLogic::OnOK() {
    // A row without an object is refused too, but without a message.
    return PickSelected() && m_pPicked != nullptr;
}

void CDlgSelectObjectLogic::OnInfo() {
    if (!PickSelected() || m_pPicked == nullptr) return;
    const CGameModel* model = TheModel();
    if (model == nullptr) return;
    const std::string id = m_pPicked->GetId();
    if (m_pPicked->m_nKind == KIND_RESOURCE) {
        CGameObject* resource = model->GetResource(id);
        // Resources whose id begins with 'v' open the ship hull dialog instead of the general one.
        if (!id.empty() && id[0] == 'v')
            Host().ShowDetails(IGameHost::DetailsDialog::ShipHull, resource, "  Ship Hull - ");
        else
            Host().ShowDetails(IGameHost::DetailsDialog::Resource, resource, "Resource - ");
    } else if (m_pPicked->m_nKind == KIND_SCIENCE) {
        Host().ShowDetails(IGameHost::DetailsDialog::Science, model->GetScience(id), "Science - ");
    }
}
