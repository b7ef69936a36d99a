#pragma once
// What the object selection dialog shows and does, without a window: the rows
// of its choice list sorted by label, the selected row, OK and Info.

#include <string>
#include <vector>

#include "orders/CListChoice.h"

class CGameObject;

class CDlgSelectObjectLogic {
public:
    // Sorts the rows and selects the first one.
    void OnInitDialog();
    // False (after "Select Item") without a selected row; else the row's object is picked.
    bool OnOK();
    // Picks the selected row's object and shows its information, if it has any.
    void OnInfo();

    // The entries in the order the rows show them: by label, letters compared
    // without case, equal labels in list order.
    const std::vector<const ChoiceEntry*>& Rows() const { return m_Rows; }

    CListChoice m_ListChoice;
    std::string m_strTitle;
    std::string m_strLabel;
    bool m_bShowInfo = true;
    int m_nSelected = -1;  // row; -1 for none
    CGameObject* m_pPicked = nullptr;

private:
    bool PickSelected();

    std::vector<const ChoiceEntry*> m_Rows;
};
