/*
 * Turns a group's battle order letter into a row of the list and the chosen row back into a
 * letter, both by the distance from 'a'. OnInitDialog must run first, since OnOK checks the row
 * against the entries it listed.
 */
#include "orders/forms/CDlgBattleOrderLogic.h"

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"

namespace {

// The order matters: the index is the letter's distance from 'a', and an army gets just the first
// three.
constexpr const char* kBattleOrders[] = {"Defence", "Advance", "Attack", "Boarding", "Run"};

// The entry of a letter: 'a' is 0, ...; any other letter is Defence.
int EntryOf(char letter, int count) {
    // For example 'd' gives 3: Boarding among a fleet's five entries, but 0 among an army's three.
    const int position = letter - 'a';
    return position >= 0 && position < count ? position : 0;
}

}  // namespace

void CDlgBattleOrderLogic::OnInitDialog() {
    m_Entries.clear();
    m_nSelected = -1;
    if (m_pObject == nullptr) return;
    int count = 0;
    char letter = 0;
    if (m_pObject->m_nKind == KIND_ARMY) {
        count = 3;
        letter = static_cast<const CGameArmy*>(m_pObject)->GetBattleOrder();
    } else if (m_pObject->m_nKind == KIND_FLEET) {
        count = 5;
        letter = static_cast<const CGameFleet*>(m_pObject)->GetBattleOrder();
    } else {
        return;
    }
    m_Entries.assign(std::begin(kBattleOrders), std::begin(kBattleOrders) + count);
    m_nSelected = EntryOf(letter, count);
}

void CDlgBattleOrderLogic::OnOK(int selected) {
    const bool listed = selected > 0 && selected < static_cast<int>(m_Entries.size());
    m_strResult = std::string(1, static_cast<char>('a' + (listed ? selected : 0)));
}
