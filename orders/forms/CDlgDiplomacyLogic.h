#pragma once
// What the diplomacy dialog shows and does: "You" and every other nation
// with its status and the status the player asked for this turn; a stance
// button sets the request toward the chosen nation, or toward all of them
// from the "You" row.

#include <string>
#include <vector>

class CGameGovernment;

class CDlgDiplomacyLogic {
public:
    static constexpr const char* kCaption = "  Diplomacy";
    static constexpr const char* kColumns = "Country,180;Diplomatic Status,130;Your Diplomacy set,130";

    struct Row {
        CGameGovernment* government;
        std::string cells[3];
    };

    // "Alliance", "Peace", "War" for '2', '3', '4'; "Default" for anything else.
    static std::string StatusWord(const std::string& code);

    void OnInitDialog();
    // The row becomes the target (-1: none).
    void OnItemChanged(int row);
    // code '2', '3' or '4'; nothing when the target asks for it already.
    void OnStance(char code);
    void OnInfo();

    std::vector<Row> m_Rows;
    int m_nSelected = -1;
    CGameGovernment* m_pOwn = nullptr;
    CGameGovernment* m_pTarget = nullptr;
    bool m_bStancesEnabled = false;
};
