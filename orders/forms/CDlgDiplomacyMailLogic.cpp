/*
 * Lists the governments with their leaders and e-mail addresses, and hands out an address only
 * after it passes IsMailAddress. MailAddress reads it from the row's government, not from the
 * displayed cell.
 */
#include "orders/forms/CDlgDiplomacyMailLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "platform/MessageBox.h"

void CDlgDiplomacyMailLogic::OnInitDialog() {
    m_Rows.clear();
    if (const CGameModel* model = TheModel())
        for (CGameGovernment* government : model->m_MapGovernment)
            m_Rows.push_back({government, {government->m_strName, government->m_strLeader, government->m_strEMail}});
}

bool CDlgDiplomacyMailLogic::IsMailAddress(const std::string& address) {
    // In a mail link '?' and '&' introduce further fields, '%' starts an escape, and ',' or ';'
    // may separate several addresses.
    static constexpr std::string_view kRefused = "\r\n \t?&%,;<>";
    if (std::count(address.begin(), address.end(), '@') != 1) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        return kRefused.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20;
    });
}

std::optional<std::string> CDlgDiplomacyMailLogic::MailAddress(int row) const {
    if (row < 0 || row >= static_cast<int>(m_Rows.size()) || m_Rows[static_cast<std::size_t>(row)].government == nullptr)
        return std::nullopt;
    const std::string& address = m_Rows[static_cast<std::size_t>(row)].government->m_strEMail;
    if (address.empty()) {
        platform::ShowMessage("This nation has no e-mail address.");
        return std::nullopt;
    }
    if (!IsMailAddress(address)) {
        platform::ShowMessage("This e-mail address can't be opened.");
        return std::nullopt;
    }
    return address;
}
