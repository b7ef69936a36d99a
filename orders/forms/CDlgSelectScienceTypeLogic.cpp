/*
 * Turns the selected row into its type code, refusing a row outside the table; a double click
 * selects first and then takes the same path.
 */
#include "orders/forms/CDlgSelectScienceTypeLogic.h"

#include "platform/MessageBox.h"

bool CDlgSelectScienceTypeLogic::OnOK() {
    if (m_nSelected < 0 || m_nSelected >= static_cast<int>(kRows.size())) {
        platform::ShowMessage("Select Item");
        return false;
    }
    m_strResult = kRows[m_nSelected].code;
    return true;
}

bool CDlgSelectScienceTypeLogic::OnDoubleClick(int row) {
    m_nSelected = row;
    return OnOK();
}
