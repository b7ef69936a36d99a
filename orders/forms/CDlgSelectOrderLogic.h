#pragma once
// What the army-order dialog offers an army or a spy group (each entry with
// its mission letter), which entry it opens on, and the letter OK answers.

#include <string>
#include <vector>

class CGameArmy;

class CDlgSelectOrderLogic {
public:
    static constexpr const char* kCaption = "  Army Order";

    struct Entry {
        std::string strName;
        char letter;
    };

    // In: the army. Out: the mission letter after OK.
    CGameArmy* m_pArmy = nullptr;
    std::string m_strResult;

    // The missions of the army's kind, "Security" last for a spy group in a
    // city of its own government; the entry of the army's mission selected,
    // else the first, but none for Security when it is not offered.
    void OnInitDialog();
    const std::vector<Entry>& Entries() const { return m_Entries; }
    int Selected() const { return m_nSelected; }
    // True, with the letter of the selected entry; without one, "Select Item"
    // and false: the dialog stays open.
    bool OnOK(int selected);

private:
    std::vector<Entry> m_Entries;
    int m_nSelected = -1;
};
