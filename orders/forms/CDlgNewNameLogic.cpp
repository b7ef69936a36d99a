/*
 * CheckTypedName tests a typed name and shows the reason for a refusal; OnOK stores the name only
 * after it passes.
 */
#include "orders/forms/CDlgNewNameLogic.h"

#include "orders/OrderLine.h"
#include "platform/MessageBox.h"

bool CheckTypedName(const std::optional<std::string>& typed, std::size_t maxLength, const std::string& caption) {
    // A text of 26 bytes against a limit of 25 gets the length message; a missing text falls
    // through to the next test.
    if (typed && typed->size() > maxLength) {
        platform::ShowMessage("Please enter no more than " + std::to_string(maxLength) + " characters.");
        return false;
    }
    if (!typed || !orders::IsValidField(*typed, maxLength)) {
        platform::ShowMessage("A name can't hold '#', line breaks or characters outside Windows-1252.", caption,
                              platform::MbButtons::Ok, platform::MbIcon::Warning);
        return false;
    }
    return true;
}

bool CDlgNewNameLogic::OnOK(const std::optional<std::string>& typed) {
    if (!CheckTypedName(typed, kMaxLength, kCaption)) return false;
    m_strName = *typed;
    return true;
}
