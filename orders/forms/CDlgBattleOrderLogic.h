#pragma once
// What the battle-order dialog offers an army or a fleet, which entry it
// opens on, and the letter OK answers.

#include <string>
#include <vector>

class CGameObject;

class CDlgBattleOrderLogic {
public:
    static constexpr const char* kCaption = "  Battle Order";

    // In: the army or fleet. Out: the letter after OK.
    CGameObject* m_pObject = nullptr;
    std::string m_strResult;

    // Defence, Advance, Attack for an army, and Boarding, Run for a fleet;
    // the entry of the group's battle order selected (Defence for any other).
    void OnInitDialog();
    const std::vector<std::string>& Entries() const { return m_Entries; }
    int Selected() const { return m_nSelected; }
    // The letter of the selected entry (-1: none, which answers "a").
    void OnOK(int selected);

private:
    std::vector<std::string> m_Entries;
    int m_nSelected = -1;
};
